// The small screen behaviours: the one-channel sound player, the two-page
// slider, the grow-and-shrink routine, the aspect keeper and the frame-time
// display.
#include <gtest/gtest.h>

#include <memory>

#include "allocation_counter.hpp"
#include "fake_renderer.hpp"
#include "platform/audio_source.hpp"
#include "platform/camera.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "ui/audio_manager.hpp"
#include "ui/fix_size.hpp"
#include "ui/fpsmeter.hpp"
#include "ui/kinetra.hpp"
#include "ui/open_close_anim.hpp"
#include "ui/round_anim.hpp"

namespace gw {
namespace {

// These tests step a scene by fixed frame times and check what each behaviour leaves behind: sizes
// and positions, sounds played, log lines and label text. A shared fixture holds the services, the
// scene and a sound player with numbered clips, and the slider and frame-time fixtures build on
// it. Many expected values depend on how many frames have run, and several behaviours take their
// first step as soon as they start or are shown, so adding or moving a frame call shifts the
// numbers after it.
SoundClipPtr clip(const std::string& name) {
    auto c = std::make_shared<SoundClip>();
    c->name = name;
    c->samples.assign(44100, 0);  // one second
    return c;
}

class SmallBehavioursTest : public ::testing::Test {
protected:
    SmallBehavioursTest() : scene(ts.services()) {
        scene.create("tweens").add_component<Kinetra>();
        SceneObject& sound = scene.create("sound");
        sound.add_component<AudioSource>();
        audio = &sound.add_component<audioManager>();
        // Valid indices are 0 to 11 here and 0 to 1 below, so 12 and -1 fall just outside their
        // lists.
        for (int i = 0; i < 12; ++i) audio->sounds.push_back(clip("ui" + std::to_string(i)));
        audio->firstgamesounds = {clip("catch"), clip("miss")};
    }
    void frame(double dt = 1.0 / 60) { scene.frame(dt); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // What the sound player's one source plays now.
    std::string heard() { return ts.audio.plays().empty() ? "" : ts.audio.audible(ts.audio.plays().back().source); }

    TestServices ts;
    Scene scene;
    audioManager* audio;
};

TEST_F(SmallBehavioursTest, SoundPlayerUsesTheSourceOnItsObject) {
    scene.start();
    EXPECT_EQ(audio->AS, audio->object().get_component<AudioSource>());
}

TEST_F(SmallBehavioursTest, ANewSoundCutsOffTheOneStillPlaying) {
    scene.start();
    audio->PlaySound(4);
    audio->PlaySound(8);
    EXPECT_EQ(heard(), "ui8");
    ASSERT_EQ(ts.audio.plays().size(), 2u);
    // Both plays use the same source, which is why the later sound replaces the earlier one.
    EXPECT_EQ(ts.audio.plays()[0].source, ts.audio.plays()[1].source);

    audio->PlayFSound(1);
    EXPECT_EQ(heard(), "miss");
    EXPECT_EQ(ts.audio.plays().back().source, ts.audio.plays()[0].source);
}

TEST_F(SmallBehavioursTest, ASoundMissingFromTheListIsLoggedAndTheCurrentOneGoesOn) {
    scene.start();
    audio->PlaySound(2);
    audio->PlaySound(12);
    audio->PlayFSound(-1);
    EXPECT_EQ(heard(), "ui2");
    // Neither bad index reached the audio device, so ui2 was not interrupted.
    EXPECT_EQ(ts.audio.plays().size(), 1u);
    EXPECT_TRUE(ts.log.contains("sounds[12]"));
    EXPECT_TRUE(ts.log.contains("firstgamesounds[-1]"));
}

class OpenCloseAnimTest : public SmallBehavioursTest {
protected:
    OpenCloseAnimTest() {
        SceneObject& root = scene.create("pages");
        strip = &root.add_child("strip");
        first = &strip->add_child("first");
        second = &strip->add_child("second");
        anim = &root.add_component<OpenCloseAnim>();
        anim->firstObj = first;
        anim->secondObj = second;
        anim->SMain = &strip->rect();
        anim->audioManager = audio;
        // Hidden before start, so that the first showing, with its sound and slide, happens inside
        // the test.
        root.set_active(false);
        scene.start();
    }
    float x() const { return strip->rect().local_position.x; }
    SceneObject *strip, *first, *second;
    OpenCloseAnim* anim;
};

TEST_F(OpenCloseAnimTest, ShowingSlidesToTheSecondPageAndCloseDialogSlidesBack) {
    anim->object().set_active(true);
    EXPECT_EQ(heard(), "ui3");
    // Showing already takes the first of 21 equal steps: 960 / 21 is about 45.7. Twenty more
    // frames complete the 960.
    EXPECT_NEAR(x(), 960 / 21.f, 1e-3);
    frames(20);
    EXPECT_NEAR(x(), 960, 1e-3);
    EXPECT_TRUE(first->active_self());
    // Arriving and hiding are separate: the page left behind goes one frame after the strip has
    // stopped.
    frame();
    EXPECT_FALSE(first->active_self());
    EXPECT_TRUE(second->active_self());

    anim->CloseDialog();
    EXPECT_TRUE(first->active_self());
    EXPECT_EQ(heard(), "ui0");
    // The way back runs from 960 to -960, so a step is 1920 / 21, about 91.4, and the first leaves
    // the strip near 868.6.
    EXPECT_NEAR(x(), 960 - 1920 / 21.f, 1e-3);
    frames(20);
    EXPECT_NEAR(x(), -960, 1e-2);
    EXPECT_TRUE(second->active_self());
    frame();
    EXPECT_FALSE(second->active_self());
    EXPECT_TRUE(first->active_self());
}

TEST_F(OpenCloseAnimTest, ShownTwiceTheSecondSlideStartsWhereTheStripIsAndStillHidesTheFirstPage) {
    anim->object().set_active(true);
    frames(21);
    ASSERT_FALSE(first->active_self());
    // Shown again by hand, so that the second slide has something to hide.
    first->set_active(true);
    anim->object().set_active(false);
    frame();

    const float from = x();
    anim->object().set_active(true);
    EXPECT_EQ(heard(), "ui3");
    EXPECT_EQ(ts.audio.plays().size(), 2u);
    // The step is a 21st of the distance still left. From 960 itself that is zero, yet the slide
    // still runs its full count of frames before the page is hidden.
    EXPECT_NEAR(x(), from + (960 - from) / 21, 1e-4);
    frames(20);
    EXPECT_TRUE(first->active_self());
    frame();
    EXPECT_FALSE(first->active_self());
    EXPECT_NEAR(x(), 960, 1e-3);
}

TEST_F(SmallBehavioursTest, RoundAnimGrowsOneAndShrinksTheOtherTwentyTimesOverTwoSeconds) {
    SceneObject& host = scene.create("round");
    SceneObject& round = host.add_child("Round");
    SceneObject& panel = host.add_child("Panel");
    round.rect().size = {100, 100};
    panel.rect().size = {500, 400};
    RoundAnim& anim = host.add_component<RoundAnim>();
    anim.Round = &round.rect();
    anim.Panel = &panel.rect();
    scene.start();
    // The first step of 10 is taken at start, before any wait.
    EXPECT_EQ(round.rect().size, (Vec2{110, 110}));
    EXPECT_EQ(panel.rect().size, (Vec2{490, 390}));
    // One step every 0.1 s of game time: six frames at 60 fps.
    frames(5);
    EXPECT_EQ(round.rect().size, (Vec2{110, 110}));
    frame();
    EXPECT_EQ(round.rect().size, (Vec2{120, 120}));
    // Six frames have run, and 113 more make 119. Steps fell at start and at frames 6, 12 and so
    // on to 114, which is 20 in all: 100 + 20 * 10 = 300.
    frames(19 * 6 - 1);
    EXPECT_EQ(round.rect().size, (Vec2{300, 300}));
    EXPECT_EQ(panel.rect().size, (Vec2{300, 200}));
    EXPECT_EQ(scene.scheduler().running_count(&anim), 1u);  // the 20th wait
    // Frame 120 ends the last wait, two seconds after the start, and the routine finishes without
    // another step.
    frame();
    EXPECT_EQ(scene.scheduler().running_count(&anim), 0u);
    frames(60);
    EXPECT_EQ(round.rect().size, (Vec2{300, 300}));
    EXPECT_EQ(panel.rect().size, (Vec2{300, 200}));
}

TEST_F(SmallBehavioursTest, FixSizeGivesTheWidthAndTheSpriteProportionsEachTimeItIsShown) {
    SceneObject& o = scene.create("art");
    o.add_component<Image>(make_sprite("wide", std::make_shared<Bitmap>(64, 32)));
    FixSize& fix = o.add_component<FixSize>();
    fix.targetWidth = 300;
    scene.start();
    // The sprite is 64 by 32, so the height is half the width: 300 gives 150.
    EXPECT_EQ(o.rect().size, (Vec2{300, 150}));

    fix.targetWidth = 90;
    // Hiding and showing again is what makes the new width take effect.
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(o.rect().size, (Vec2{90, 45}));
}

TEST_F(SmallBehavioursTest, FixSizeWithoutASpriteKeepsTheSizeAndSaysSo) {
    SceneObject& o = scene.create("blank");
    o.add_component<Image>();
    o.rect().size = {40, 30};
    o.add_component<FixSize>().targetWidth = 300;
    scene.start();
    EXPECT_EQ(o.rect().size, (Vec2{40, 30}));
    EXPECT_TRUE(ts.log.contains("FixSize: blank"));
}

class FpsMeterTest : public SmallBehavioursTest {
protected:
    FpsMeterTest() { meter = &scene.create("fps").add_component<fpsmeter>(); }
    fpsmeter* meter;
};

TEST_F(FpsMeterTest, SettlesOnTheSteadyFrameTimeAfterShowingTooFewMillisecondsAtFirst) {
    frame(0.02);
    // The average starts at zero and moves a tenth of the way to each frame: 20 ms gives 2 ms,
    // shown as 500 fps.
    EXPECT_EQ(meter->text(), "2.0 ms (500 fps)");
    // After 100 frames the gap is 20 ms * 0.9^100, about 0.0005 ms, too small to show in one
    // decimal.
    frames(99, 0.02);
    EXPECT_EQ(meter->text(), "20.0 ms (50 fps)");
    ASSERT_EQ(scene.gui().label_count(), 1u);
    EXPECT_EQ(scene.gui().label_block(0).text(), "20.0 ms (50 fps)");
}

TEST_F(FpsMeterTest, ASteadyFrameAllocatesNothing) {
    // The text settles first, so that the count covers a steady frame and not the warming up.
    frames(100, 0.02);
    const size_t before = allocations_so_far();
    frame(0.02);
    EXPECT_EQ(allocations_so_far(), before);
    EXPECT_EQ(meter->text(), "20.0 ms (50 fps)");
}

TEST_F(FpsMeterTest, AveragesUnscaledFrameTime) {
    // Scaled time would settle at 5.0 ms (200 fps) instead.
    scene.time().time_scale = 0.25f;
    frames(100, 0.02);
    EXPECT_EQ(meter->text(), "20.0 ms (50 fps)");
}

TEST_F(FpsMeterTest, RoundsHalvesAwayFromZero) {
    // Rounding halves to even would give 12 fps and 0.2 ms for these two.
    struct Case {
        float deltaTime;
        const char* text;
    };
    // 80.0 ms is exactly 12.5 fps; 0.25 ms is exact as well.
    for (const Case& c : {Case{0.08f, "80.0 ms (13 fps)"}, Case{0.00025f, "0.3 ms (4000 fps)"}}) {
        // Setting the average directly saves running the frames it would need to settle.
        meter->deltaTime = c.deltaTime;
        frame(c.deltaTime);  // a steady frame leaves the average where it is
        EXPECT_EQ(meter->text(), c.text);
    }
}

TEST_F(FpsMeterTest, TextIsBlackBottomRightAndTwoHundredthsOfTheScreenHigh) {
    frame();
    ASSERT_EQ(scene.gui().label_count(), 1u);
    // Two hundredths of 1080 is 21.6, and the fraction is dropped; 1920 below gives 38.4 and so
    // 38.
    EXPECT_EQ(scene.gui().label_block(0).font_size(), 21);  // no camera: 1080 high

    FakeRenderer portrait(1080, 1920);
    scene.set_renderer(&portrait);
    SceneObject& eye = scene.create("camera");
    eye.set_tag("MainCamera");
    eye.add_component<Camera>();
    frame();
    const TextBlock& block = scene.gui().label_block(0);
    EXPECT_EQ(block.font_size(), 38);
    EXPECT_EQ(block.alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(block.color(), (Color{0, 0, 0, 1}));
    DrawList list;
    scene.build_draw_list(list, 1080, 1920);
    ASSERT_FALSE(list.items.empty());
    // The label spans the screen's width, font size high, along the bottom, where no control is.
    const DrawItem& label = list.items.back();
    // The draw list measures on a 1920 by 1080 grid whatever the screen's shape, so the 1080 pixel
    // width comes out as 1920, and the label's middle, 1901 pixels down, as about 1069.3.
    EXPECT_FLOAT_EQ(label.size.x, 1920);
    EXPECT_FLOAT_EQ(label.centre.y, (1920 - 38 / 2.f) * 1080 / 1920);
}

}  // namespace
}  // namespace gw
