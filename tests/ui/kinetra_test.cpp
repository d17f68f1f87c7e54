// The tween runner, frame by frame: step counts from the frame rate, the
// values each member writes, where a tween snaps, when toClose is hidden,
// and the dialog pop-in and pop-out pair built from two tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/canvas_group.hpp"
#include "platform/draw_list.hpp"
#include "platform/behaviour.hpp"
#include "platform/image.hpp"
#include "platform/recording_log.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "ui/kinetra.hpp"

namespace gw {
namespace {

// Starts tweens through Kinetra's static members and steps the scene one sixtieth of a second at a
// time, comparing what each tween has written after every frame. The fixture supplies the runner,
// a widget with a group and an image to animate, and a dialog that stands for the object hidden at
// the end. running() tells how many tweens are still alive on the runner. The first step of a
// tween is written inside the call that starts it, so the frame counts in these tests begin from a
// value that has already been set.
class KinetraTest : public ::testing::Test {
protected:
    KinetraTest() : scene(ts.services()) {
        runner = &scene.create("tweens").add_component<Kinetra>();
        widget = &scene.create("widget");
        group = &widget->add_component<CanvasGroup>();
        image = &widget->add_component<Image>();
        dialog = &scene.create("dialog");
        // Has to come before the first tween: the runner becomes Kinetra::instance when the scene
        // starts, and a tween without an instance is refused.
        scene.start();
    }
    void frame() { scene.frame(1.0 / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    size_t running() { return scene.scheduler().running_count(runner); }

    TestServices ts;
    Scene scene;
    // These point at objects living in the scene. After a test destroys the widget, widget, group
    // and image dangle and must not be read.
    Kinetra* runner;
    SceneObject* widget;
    CanvasGroup* group;
    Image* image;
    SceneObject* dialog;
};

TEST_F(KinetraTest, TheRunnerIsTheInstanceOnceTheSceneStarted) { EXPECT_EQ(Kinetra::instance, runner); }

// Step counts: a fixed-increment tween hides toClose on frame countStep.
TEST_F(KinetraTest, StepCountIsDurationTimesFrameRateTruncatedAndAtLeastOne) {
    struct Case {
        float duration;
        int countStep;
    };
    // At 60 frames a second 0.15 s makes 9 steps, and 0.01 s makes 0.6, which truncates to 0 and
    // is raised to 1. The exact product of 0.35f and 60 is about 20.9999996, so the expected 21
    // holds where the product is rounded to float before it is truncated.
    const Case cases[] = {{0.15f, 9}, {0.3f, 18}, {0.35f, 21}, {0.5f, 30}, {5.f, 300},
                          // Under one frame: one step, nothing divided by zero.
                          {0.01f, 1}, {0.f, 1}, {-1.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // The previous case ended by hiding the dialog.
        dialog->set_active(true);
        Kinetra::TransparentObj(*group, 1, 0, c.duration, dialog);
        // With 9 steps the call writes the first and frames 1 to 8 the rest; frame 9 hides the
        // dialog. With one step this loop does not run at all.
        for (int f = 1; f < c.countStep; ++f) {
            frame();
            ASSERT_TRUE(dialog->active_self()) << "hidden early on frame " << f;
        }
        frame();
        EXPECT_FALSE(dialog->active_self());
        EXPECT_TRUE(std::isfinite(group->alpha));
        // The steps are added one by one, up to 300 of them, so rounding leaves the end near 0 and
        // not exactly on it.
        EXPECT_NEAR(group->alpha, 0, 1e-4);
        EXPECT_EQ(running(), 0u);
    }
}

TEST_F(KinetraTest, FrameRateIsReadOnceWhenTheTweenStarts) {
    Kinetra::TransparentObj(*group, 0, 1, 0.5f, dialog);
    // The tween above already fixed its 30 steps at 60 frames a second. The same 0.5 s started
    // after this change takes 15.
    scene.time().target_frame_rate = 30;
    frames(29);
    EXPECT_TRUE(dialog->active_self());
    frame();
    EXPECT_FALSE(dialog->active_self());

    dialog->set_active(true);
    Kinetra::TransparentObj(*group, 0, 1, 0.5f, dialog);
    frames(15);
    EXPECT_FALSE(dialog->active_self());
}

// Every member, frame by frame: a fixed-increment member writes from + k/n of
// the way on frame k - 1 and is done on frame n; an interpolating member
// writes t = k/n on frame k and is done on frame n + 1.
struct MemberCase {
    const char* name;
    float duration;
    int countStep;
    bool interpolating;
    // The ends of the value that read returns, used to work out what each frame should show.
    float from, to;
    // Also puts the target in its starting state, since the members that take just an end value
    // begin from the current one.
    std::function<void(SceneObject& target, SceneObject* toClose)> start;
    std::function<float(SceneObject& target)> read;
    // What the member must leave alone, checked on every frame.
    std::function<void(SceneObject& target)> unchanged = [](SceneObject&) {};
};

RectTransform& rect_of(SceneObject& o) { return o.rect(); }
Image& image_of(SceneObject& o) { return *o.get_component<Image>(); }

// In each row the seconds passed inside start and countStep must agree at 60 frames a second, such
// as 0.15 s with 9; change them together.
const MemberCase kMembers[] = {
    {"TransparentObj", 0.15f, 9, false, 1, 0,
     [](SceneObject& o, SceneObject* c) { Kinetra::TransparentObj(*o.get_component<CanvasGroup>(), 1, 0, 0.15f, c); },
     [](SceneObject& o) { return o.get_component<CanvasGroup>()->alpha; }},
    {"MoveHorizontalTo", 0.35f, 21, false, 0, 960,
     [](SceneObject& o, SceneObject* c) {
         // Non-zero y and z, so that a member resetting them to 0 would be noticed.
         rect_of(o).local_position = {0, 30, 4};
         Kinetra::MoveHorizontalTo(rect_of(o), 960, 0.35f, c);
     },
     [](SceneObject& o) { return rect_of(o).local_position.x; },
     [](SceneObject& o) {
         EXPECT_EQ(rect_of(o).local_position.y, 30);
         EXPECT_EQ(rect_of(o).local_position.z, 4);
     }},
    {"MoveHorizontalTo back", 0.35f, 21, false, 960, -960,
     [](SceneObject& o, SceneObject* c) {
         rect_of(o).local_position = {960, 0, 0};
         Kinetra::MoveHorizontalTo(rect_of(o), -960, 0.35f, c);
     },
     [](SceneObject& o) { return rect_of(o).local_position.x; }},
    {"MoveTo", 0.3f, 18, false, 0, 90,
     [](SceneObject& o, SceneObject* c) {
         rect_of(o).local_position = {5, 0, 7};
         // x and z are already on their targets, so their step is 0 and they can be compared
         // exactly.
         Kinetra::MoveTo(rect_of(o), {5, 90, 7}, 0.3f, c);
     },
     [](SceneObject& o) { return rect_of(o).local_position.y; },
     [](SceneObject& o) {
         EXPECT_EQ(rect_of(o).local_position.x, 5);
         EXPECT_EQ(rect_of(o).local_position.z, 7);
     }},
    {"Move on a UI rectangle", 0.3f, 18, false, -960, 0,
     [](SceneObject& o, SceneObject* c) { Kinetra::Move(rect_of(o), {-960, 0, 0}, {0, 0, 0}, 0.3f, c); },
     [](SceneObject& o) { return rect_of(o).local_position.x; },
     [](SceneObject& o) {
         EXPECT_EQ(rect_of(o).local_position.y, 0);
         EXPECT_EQ(rect_of(o).local_position.z, 0);
     }},
    {"Move on a plain transform", 0.3f, 18, false, 0, -300,
     [](SceneObject& o, SceneObject* c) { Kinetra::Move(o.transform(), {0, 50, 0}, {-300, 50, 0}, 0.3f, c); },
     [](SceneObject& o) { return o.transform().local_position.x; },
     [](SceneObject& o) { EXPECT_EQ(o.transform().local_position.y, 50); }},
    {"ScaleObj", 0.15f, 9, false, 0.95f, 1,
     [](SceneObject& o, SceneObject* c) { Kinetra::ScaleObj(rect_of(o), {0.95f, 0.95f, 0.95f}, {1, 1, 1}, 0.15f, c); },
     [](SceneObject& o) { return rect_of(o).local_scale.x; },
     [](SceneObject& o) { EXPECT_EQ(rect_of(o).local_scale.x, rect_of(o).local_scale.y); }},
    {"MoveVerticalTo", 0.3f, 18, true, 20, 200,
     [](SceneObject& o, SceneObject* c) {
         rect_of(o).local_position = {10, 20, 5};
         Kinetra::MoveVerticalTo(rect_of(o), 200, 0.3f, c);
     },
     [](SceneObject& o) { return rect_of(o).local_position.y; },
     [](SceneObject& o) {
         EXPECT_EQ(rect_of(o).local_position.x, 10);
         EXPECT_EQ(rect_of(o).local_position.z, 5);
     }},
    {"EditColor from and to", 0.15f, 9, true, 0, 1,
     [](SceneObject& o, SceneObject* c) { Kinetra::EditColor(image_of(o), Color32{0, 0, 0, 255}, Color32{255, 0, 0, 255}, 0.15f, c); },
     [](SceneObject& o) { return image_of(o).color().r; },
     [](SceneObject& o) { EXPECT_EQ(image_of(o).color().a, 1); }},
    {"EditColor to a transparent copy of the current colour", 0.3f, 18, true, 1, 0,
     [](SceneObject& o, SceneObject* c) {
         // In eight bits this colour is 51, 102, 153, the same as the target's, so alpha is the
         // one channel that moves.
         image_of(o).set_color({0.2f, 0.4f, 0.6f, 1});
         Kinetra::EditColor(image_of(o), Color32{51, 102, 153, 0}, 0.3f, c);
     },
     [](SceneObject& o) { return image_of(o).color().a; },
     [](SceneObject& o) {
         EXPECT_EQ(image_of(o).color().r, 51 / 255.f);
         EXPECT_EQ(image_of(o).color().g, 102 / 255.f);
         EXPECT_EQ(image_of(o).color().b, 153 / 255.f);
     }},
    {"EditSize", 0.5f, 30, true, 100, 300,
     [](SceneObject& o, SceneObject* c) { Kinetra::EditSize(rect_of(o), {100, 50}, {300, 150}, 0.5f, c); },
     [](SceneObject& o) { return rect_of(o).size.x; },
     [](SceneObject& o) { EXPECT_NEAR(rect_of(o).size.y, rect_of(o).size.x / 2, 1e-3); }},
};

TEST_F(KinetraTest, EveryMemberStepsFrameByFrameAndEndsOnItsFrame) {
    for (const MemberCase& m : kMembers) {
        // The second pass checks that a null toClose is accepted and that the dialog then stays
        // visible.
        for (SceneObject* toClose : {dialog, static_cast<SceneObject*>(nullptr)}) {
            SCOPED_TRACE(std::string(m.name) + (toClose ? " with toClose" : " without toClose"));
            dialog->set_active(true);
            widget->set_active(true);
            const int end = m.interpolating ? m.countStep + 1 : m.countStep;
            // Scaled with the distance, as rounding grows with it: 0.096 for a move of 960, but
            // 1e-4 for an opacity.
            const float tolerance = 1e-4f * std::max(1.f, std::abs(m.to - m.from));
            m.start(*widget, toClose);
            // Frame 0 is the state right after start, before the scene has advanced.
            for (int f = 0; f < end; ++f) {
                if (f > 0) frame();
                // With 9 steps a fixed-increment member shows 1/9 on frame 0 and 9/9 on frame 8;
                // an interpolating one shows 0 on frame 0 and 9/9 on frame 9.
                const int k = m.interpolating ? f : f + 1;
                ASSERT_NEAR(m.read(*widget), m.from + (m.to - m.from) * float(k) / float(m.countStep), tolerance)
                    << "frame " << f;
                m.unchanged(*widget);
                ASSERT_TRUE(dialog->active_self()) << "hidden early on frame " << f;
                ASSERT_EQ(running(), 1u) << "ended early on frame " << f;
            }
            // The frame that ends the tween and hides toClose; the value is at its end by now.
            frame();
            EXPECT_EQ(running(), 0u);
            EXPECT_EQ(dialog->active_self(), toClose == nullptr);
            EXPECT_TRUE(widget->active_self());
            const float ended = m.read(*widget);
            EXPECT_NEAR(ended, m.to, tolerance);
            // A tween that was still writing would move the value during these frames, hence the
            // exact comparison after them.
            frames(3);
            EXPECT_EQ(m.read(*widget), ended);
        }
    }
}

TEST_F(KinetraTest, MoveVerticalToStartsInPlaceAndSnapsExactlyToTheTarget) {
    RectTransform& r = widget->rect();
    r.local_position = {10, 20, 5};
    Kinetra::MoveVerticalTo(r, 200.3f, 0.3f, dialog);
    EXPECT_EQ(r.local_position, (Vec3{10, 20, 5}));  // t = 0
    frames(18);                                       // t = 1, up to rounding
    EXPECT_TRUE(dialog->active_self());
    // Frame 19 assigns the target itself instead of interpolating, which is why 200.3f can be
    // compared exactly.
    frame();
    EXPECT_EQ(r.local_position, (Vec3{10, 200.3f, 5}));
    EXPECT_FALSE(dialog->active_self());
}

TEST_F(KinetraTest, RotateTakesCountStepsThenSnapsToTheEndRotation) {
    RectTransform& r = widget->rect();
    const Quaternion s = Quaternion::from_euler({0, 0, 0}), l = Quaternion::from_euler({0, 0, 90});
    Kinetra::Rotate(r, {0, 0, 0}, {0, 0, 90}, 5.f, dialog);
    // Runs t from 0 to 299/300. Unlike the interpolating members in the table, Rotate has no step
    // at t = 1: frame 300 goes straight to the end rotation.
    for (int f = 0; f < 300; ++f) {
        if (f > 0) frame();
        const Quaternion want = Quaternion::nlerp(s, l, float(f) / 300.f);
        ASSERT_NEAR(r.local_rotation.z, want.z, 1e-4) << "frame " << f;
        ASSERT_NEAR(r.local_rotation.w, want.w, 1e-4) << "frame " << f;
    }
    EXPECT_NEAR(r.local_rotation.to_euler().z, 89.7f, 0.05f);  // t = 299/300 is the last step
    EXPECT_TRUE(dialog->active_self());
    frame();
    EXPECT_EQ(r.local_rotation, l);
    EXPECT_FALSE(dialog->active_self());
}

// Move leaves an axis that is on its target alone; MoveTo still adds its step.
TEST_F(KinetraTest, MoveSkipsAnAxisOnItsTargetWhileMoveToStillSteps) {
    RectTransform& r = widget->rect();
    Kinetra::Move(r, {0, 0, 0}, {9, 0, 0}, 0.15f);
    frames(2);
    // Nine steps of 1: the call and two frames have brought x to 3. Putting it on the target by
    // hand makes the next frame leave it alone.
    r.local_position.x = 9;
    frame();
    EXPECT_EQ(r.local_position.x, 9);

    // Lets the Move run out first, or both tweens would write to the same rectangle.
    frames(10);
    r.local_position = {0, 0, 0};
    Kinetra::MoveTo(r, {9, 0, 0}, 0.15f);
    frames(2);
    r.local_position.x = 9;
    frame();
    // MoveTo adds its step of 1 without comparing with the target, so 9 becomes 10.
    EXPECT_FLOAT_EQ(r.local_position.x, 10);
}

TEST_F(KinetraTest, MoveHorizontalToHoldsYAndZAtTheirStartValues) {
    RectTransform& r = widget->rect();
    r.local_position = {0, 30, 4};
    Kinetra::MoveHorizontalTo(r, 90, 0.15f);
    r.local_position.y = 500;
    r.local_position.z = -1;
    // y and z were captured at the start and are written back with every step, which undoes the
    // two changes above. x goes from 10, set by the call, to 20.
    frame();
    EXPECT_EQ(r.local_position.y, 30);
    EXPECT_EQ(r.local_position.z, 4);
    EXPECT_NEAR(r.local_position.x, 20, 1e-4);
}

TEST_F(KinetraTest, EditColorToStartsFromTheCurrentColourRoundedToEightBits) {
    // 0.3 * 255 is 76.5: ties go to the even 76.
    image->set_color({0.3f, 0.3f, 0.3f, 1});
    Kinetra::EditColor(*image, Color32{0, 0, 0, 255}, 0.3f);
    // Read before a frame has run: the colour at t = 0 is written by the call, so the rounded
    // start value is already visible.
    EXPECT_EQ(image->color(), (Color{76 / 255.f, 76 / 255.f, 76 / 255.f, 1}));
}

TEST_F(KinetraTest, RandomColoursDrawRedGreenBlueEveryStepAndKeepTheLast) {
    // 0.05 s: 3 steps, 4 colours (t = 0 to 1).
    ts.random.push({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    Kinetra::EditColor(*image, 0.05f);
    EXPECT_EQ(image->color(), (Color{10 / 255.f, 20 / 255.f, 30 / 255.f, 1}));
    // The call used the first three numbers and these frames the other nine. The tween is still
    // alive afterwards and needs one more frame to end.
    frames(3);
    EXPECT_EQ(image->color(), (Color{100 / 255.f, 110 / 255.f, 120 / 255.f, 1}));
    EXPECT_EQ(running(), 1u);
    frame();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(image->color(), (Color{100 / 255.f, 110 / 255.f, 120 / 255.f, 1}));
    // Four colours of three channels; the ending frame draws no further numbers.
    ASSERT_EQ(ts.random.calls().size(), 12u);
    for (const auto& call : ts.random.calls()) {
        EXPECT_EQ(call.min, 0);
        EXPECT_EQ(call.max, 256);
    }
    EXPECT_TRUE(ts.log.lines().empty());
}

TEST_F(KinetraTest, WaitBeforeAnimationWaitsGameTimeAndNeverRunsTheAction) {
    int calls = 0;
    Kinetra::WaitBeforeAnimation(
        Kinetra::MoveAction([&](RectTransform&, Vec3, Vec3, float, SceneObject*) { ++calls; }), 0.5f);
    Kinetra::WaitBeforeAnimation(Kinetra::MoveToAction([&](RectTransform&, Vec3, float, SceneObject*) { ++calls; }), 0.25f);
    EXPECT_EQ(running(), 2u);
    // 0.25 s is 15 frames, so the second wait ends here, while the first needs all 30.
    frames(15);
    EXPECT_EQ(running(), 1u);
    frames(14);
    EXPECT_EQ(running(), 1u);
    frame();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(KinetraTest, HidingTheAnimatedObjectDoesNotStopItsTween) {
    Kinetra::Move(widget->rect(), {0, 0, 0}, {90, 0, 0}, 0.15f, dialog);
    frame();
    widget->set_active(false);
    // The tween lives on the runner, so the hidden widget keeps moving: the call and eight frames
    // make the nine steps of 10 up to 90, and the ninth frame hides the dialog.
    frames(7);
    EXPECT_NEAR(widget->rect().local_position.x, 90, 1e-3);
    frame();
    EXPECT_FALSE(dialog->active_self());
}

// A widget taken off the scene mid-tween ends its tweens quietly (the
// sanitiser build catches any write to the freed widget); the object to
// hide at the end stays as it is, since the tween never finished.
TEST_F(KinetraTest, DestroyingTheTargetEndsItsTweens) {
    Kinetra::Move(widget->rect(), {0, 0, 0}, {90, 0, 0}, 0.15f, dialog);
    Kinetra::TransparentObj(*group, 1, 0, 0.15f);
    Kinetra::EditColor(*image, Color32{255, 255, 255, 255}, 0.15f);
    frame();
    EXPECT_EQ(running(), 3u);
    widget->destroy();
    // More than the nine or ten frames these tweens would need, so one that had survived would
    // have hidden the dialog by now.
    frames(12);
    EXPECT_EQ(running(), 0u);
    EXPECT_TRUE(dialog->active_self());
}

TEST_F(KinetraTest, RemovingTheTargetComponentEndsOnlyItsTween) {
    Kinetra::TransparentObj(*group, 1, 0, 0.15f);
    Kinetra::EditColor(*image, Color32{0, 0, 0, 255}, Color32{255, 255, 255, 255}, 0.15f);
    frame();
    // The widget and its group remain, so the fade must still reach 0 while the colour tween ends
    // with its image.
    widget->destroy_component(*image);
    frames(12);
    EXPECT_EQ(running(), 0u);
    EXPECT_NEAR(group->alpha, 0, 1e-3);
}

// Dialogs pop in with a scale from 0.95 and a fade from 0, and pop out with
// a scale to 0.9 and a fade to 0 that hides the dialog.
TEST_F(KinetraTest, DialogPopsInAndOut) {
    SceneObject& box = scene.create("box");
    box.add_component<Image>();
    CanvasGroup& fade = box.add_component<CanvasGroup>(0.f);
    // The box begins hidden and fully faded, the state in which a dialog waits before it opens.
    box.set_active(false);
    frame();

    box.set_active(true);
    Kinetra::ScaleObj(box.rect(), {0.95f, 0.95f, 0.95f}, {1, 1, 1}, 0.15f);
    Kinetra::TransparentObj(fade, 0, 1, 0.15f);
    // Already faded in one step when the frame is drawn: never at its old opacity.
    scene.layout();
    DrawList list;
    scene.build_draw_list(list, 1920, 1080);
    // Stays at -1, and so fails the check, if the box is not in the list.
    float drawn_alpha = -1;
    // Items are matched by centre and the last match wins. The box was created after the widget,
    // so its item comes later even if both share a centre.
    for (const DrawItem& item : list.items)
        if (item.centre == box.world_box().centre) drawn_alpha = item.color.a;
    EXPECT_NEAR(drawn_alpha, 1 / 9.f, 1e-5);
    // One step of nine from 0.95 to 1 is taken in the call: 0.95 + 0.05 / 9 is about 0.9556.
    EXPECT_NEAR(box.rect().local_scale.x, 0.95f + 0.05f / 9, 1e-6);
    // Eight frames finish the steps and the ninth ends both tweens; with no toClose given, the box
    // stays visible.
    frames(9);
    EXPECT_NEAR(fade.alpha, 1, 1e-5);
    EXPECT_NEAR(box.rect().local_scale.z, 1, 1e-5);
    EXPECT_TRUE(box.active_self());

    Kinetra::ScaleObj(box.rect(), {1, 1, 1}, {0.9f, 0.9f, 0.9f}, 0.15f);
    // The box is handed over as its own toClose, so the fade hides the object it animates. The
    // scale tween has none, or the box would have two tweens hiding it.
    Kinetra::TransparentObj(fade, 1, 0, 0.15f, &box);
    frames(8);
    EXPECT_NEAR(fade.alpha, 0, 1e-5);
    EXPECT_TRUE(box.active_self());
    frame();
    EXPECT_FALSE(box.active_self());
    EXPECT_NEAR(box.rect().local_scale.y, 0.9f, 1e-5);
}

// A scene without a runner: the tween is refused with a log line, where a
// release build once went on to a null runner.
TEST(KinetraRunner, ATweenWithNoRunnerIsRefusedAndTheFrameGoesOn) {
    class Mover : public Behaviour {
    public:
        const char* class_name() const override { return "Mover"; }
        void update() override {
            // The refusal is thrown from here, so the line below is not reached. The scene catches
            // it for this one behaviour, logs it and carries on with the frame.
            Kinetra::MoveTo(object().rect(), {100, 0, 0}, 0.2f);
            ++updates;
        }
        int updates = 0;
    };
    TestServices ts;
    Scene scene(ts.services());
    // The fixture tests run in the same program, so this also requires that a runner destroyed
    // with its scene no longer stands as the instance.
    ASSERT_EQ(Kinetra::instance, nullptr);
    Mover& mover = scene.create("mover").add_component<Mover>();
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(scene.frame(1.0 / 60));
    EXPECT_TRUE(ts.log.contains("update of Mover on mover failed and was skipped: a tween was started with no tween runner"));
    EXPECT_EQ(mover.updates, 0);  // the step after the refused tween is skipped
    EXPECT_EQ(scene.find("mover")->rect().local_position.x, 0.f);
}

}  // namespace
}  // namespace gw
