// The one error policy, a row per kind of game code the frame calls: a
// hook, a click handler, a listener, an animation event or pose, a routine,
// a task, a delayed call, a dispatcher action, the physics step, typed text
// and Esc. Each one fails three times on a fixture scene; every frame still
// ends (its on_gui ran), the fault is logged once with its source and
// counted three times, and the work beside it still ran.
#include <set>
#include <stdexcept>

#include "platform/animation.hpp"
#include "platform/button.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/input_field.hpp"
#include "platform/pointer_click_handler.hpp"
#include "platform/slider.hpp"
#include "platform/toggle.hpp"
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

[[noreturn]] void boom() { throw std::runtime_error("boom"); }

// Throws once from each hook or handler named in `armed`, then behaves.
class Thrower : public Behaviour {
public:
    explicit Thrower(std::set<std::string> hooks = {}) : armed(std::move(hooks)) {
        for (const char* name : {"Ping", "Mark"}) register_handler(name, [this, name] { fire(name); });
    }
    const char* class_name() const override { return "Thrower"; }
    void awake() override { fire("awake"); }
    void on_enable() override { fire("on_enable"); }
    void start() override { fire("start"); }
    void update() override { fire("update"); }
    void on_gui() override { fire("on_gui"); }
    void on_disable() override { fire("on_disable"); }
    void on_destroy() override { fire("on_destroy"); }
    void on_application_pause(bool) override { fire("on_application_pause"); }
    std::set<std::string> armed;

private:
    void fire(const std::string& hook) {
        if (armed.erase(hook)) boom();
    }
};

Routine fail_at_once() {
    boom();
    co_return;
}

class FaultPolicyTest;

struct FaultCase {
    const char* name;
    const char* source;  // as logged
    // Arms one failure; runs inside the witness's update, so whatever it
    // queues (a click, a key) fails on the next frame.
    void (*arm)(FaultPolicyTest&);
    const char* beside = nullptr;  // a journal line the failure must not stop, once per failure
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class FaultPolicyTest : public SceneTest, public testing::WithParamInterface<FaultCase> {
public:
    static constexpr int kFailures = 3;
    using SceneTest::scene;  // the table's arms reach it

    void SetUp() override {
        thrower_object = &scene.create("thrower");
        thrower = &thrower_object->add_component<Thrower>();
        animation = &thrower_object->add_component<Animation>();
        animation->add_clip({"clip", 1.f, nullptr, {{0.01f, "Mark"}}});
        animation->add_clip({"posed", 1.f,
                             [this](SceneObject&, float) {
                                 if (pose_armed && pose_armed--) boom();
                             },
                             {}});

        Button& b = widget("button", -600).add_component<Button>();
        b.add_listener(boom);
        b.add_listener([this] { j.add("beside"); });
        Toggle& t = widget("toggle", -300).add_component<Toggle>();
        t.add_listener([](bool) { boom(); });
        t.add_listener([this](bool) { j.add("beside"); });
        slider = &widget("slider", 300).add_component<Slider>();
        slider->max_value = 100;
        slider->add_listener([](float) { boom(); });
        slider->add_listener([this](float) { j.add("beside"); });
        widget("clicker", 0).add_component<PointerClickHandler>(boom);
        field = &widget("field", 600).add_component<InputField>();
        field->on_value_changed = [](const std::string&) { boom(); };
        ClosesOnEscape::attach(&scene.create("under"), [this] {
            j.add("under closed");
            return true;
        });
        ClosesOnEscape::attach(&scene.create("dialog"), [] { return boom(), true; });
        scene.set_physics_step([this](float) {
            if (physics_armed && physics_armed--) boom();
        });

        witness = &scene.create("witness").add_component<Probe>(j, "witness");
        witness->when("update", [this] {
            if (rounds_left && rounds_left--) GetParam().arm(*this);
        });
        scene.start();
    }

    // A 100 x 100 widget on the middle row, x canvas pixels off the centre.
    SceneObject& widget(const char* name, float x) {
        SceneObject& o = scene.create(name);
        o.rect().local_position = {x, 0, 0};
        return o;
    }
    void click_on(const char* name) {
        scene.layout();  // the first frame has not laid anything out yet
        queue_click(scene.find(name)->world_box().centre);
    }
    // An object shown with a Thrower armed for hook; it fails as soon as it is shown.
    void show_armed(const char* hook) {
        SceneObject& o = scene.create("late");
        o.set_active(false);
        o.add_component<Thrower>(std::set<std::string>{hook});
        o.set_active(true);
    }

    SceneObject* thrower_object = nullptr;
    Thrower* thrower = nullptr;
    Animation* animation = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    Probe* witness = nullptr;
    int rounds_left = kFailures;
    int physics_armed = 0;
    int pose_armed = 0;
};

TEST_P(FaultPolicyTest, FailureIsLoggedOnceWithItsSourceAndTheFrameGoesOn) {
    const FaultCase& c = GetParam();
    constexpr int kFrames = kFailures + 3;
    for (int i = 0; i < kFrames; ++i) ASSERT_NO_THROW(step()) << "frame " << i + 1;

    EXPECT_EQ(j.count("witness.on_gui"), size_t(kFrames));
    EXPECT_EQ(scene.faults().failures(c.source), size_t(kFailures));
    const std::string line = std::string(c.source) + " failed and was skipped: boom";
    size_t logged = 0, about_source = 0;
    for (const std::string& l : ts.log.lines()) {
        logged += l == line;
        about_source += l.find(c.source) != std::string::npos;
    }
    EXPECT_EQ(logged, 1u);
    EXPECT_EQ(about_source, 1u);
    if (c.beside) {
        EXPECT_EQ(j.count(c.beside), size_t(kFailures));
    }
    // A failed close takes the key: what lies under it stays open.
    EXPECT_FALSE(j.has("under closed"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FaultPolicyTest,
    testing::Values(
        FaultCase{"awake", "awake of Thrower on late", [](FaultPolicyTest& t) { t.show_armed("awake"); }},
        FaultCase{"on_enable", "on_enable of Thrower on late", [](FaultPolicyTest& t) { t.show_armed("on_enable"); }},
        FaultCase{"start", "start of Thrower on late", [](FaultPolicyTest& t) { t.show_armed("start"); }},
        FaultCase{"update", "update of Thrower on thrower", [](FaultPolicyTest& t) { t.thrower->armed.insert("update"); }},
        FaultCase{"on_gui", "on_gui of Thrower on thrower", [](FaultPolicyTest& t) { t.thrower->armed.insert("on_gui"); }},
        FaultCase{"on_disable", "on_disable of Thrower on thrower",
                  [](FaultPolicyTest& t) {
                      t.thrower->armed.insert("on_disable");
                      t.thrower_object->set_active(false);
                      t.thrower_object->set_active(true);
                  }},
        FaultCase{"on_destroy", "on_destroy of Thrower on doomed",
                  [](FaultPolicyTest& t) {
                      t.scene.create("doomed").add_component<Thrower>(std::set<std::string>{"on_destroy"});
                      t.scene.find("doomed")->destroy();
                  }},
        // The save at quit rides on the pause: the others still get it.
        FaultCase{"on_application_pause", "on_application_pause of Thrower on thrower",
                  [](FaultPolicyTest& t) {
                      t.thrower->armed.insert("on_application_pause");
                      t.scene.application_pause(true);
                  },
                  "witness.pause"},
        FaultCase{"button", "click handler 1 of the button button", [](FaultPolicyTest& t) { t.click_on("button"); }, "beside"},
        FaultCase{"toggle", "listener 1 of the toggle toggle", [](FaultPolicyTest& t) { t.click_on("toggle"); }, "beside"},
        FaultCase{"slider", "listener 1 of the slider slider",
                  [](FaultPolicyTest& t) { t.slider->set_value(t.slider->value() + 1); }, "beside"},
        FaultCase{"click_handler", "the pointer release on clicker", [](FaultPolicyTest& t) { t.click_on("clicker"); }},
        FaultCase{"typed_text", "typing into the text field field",
                  [](FaultPolicyTest& t) {
                      t.scene.input().set_focus(t.field);
                      t.scene.input().queue_text("a");
                  }},
        FaultCase{"animation_event", "the animation event Mark of Thrower on thrower",
                  [](FaultPolicyTest& t) {
                      t.thrower->armed.insert("Mark");
                      t.animation->play("clip");
                  }},
        FaultCase{"animation_pose", "the animation on thrower",
                  [](FaultPolicyTest& t) {
                      t.animation->play("posed");  // poses at once, outside the frame's animation step
                      ++t.pose_armed;
                  }},
        FaultCase{"routine", "a routine of Thrower on thrower",
                  [](FaultPolicyTest& t) { t.thrower->start_routine(fail_at_once()); }},
        FaultCase{"task", "a task of Thrower on thrower", [](FaultPolicyTest& t) { t.thrower->start_task(fail_at_once()); }},
        FaultCase{"delayed_call", "the delayed call Ping of Thrower on thrower",
                  [](FaultPolicyTest& t) {
                      t.thrower->armed.insert("Ping");
                      t.thrower->invoke("Ping", 0);
                  }},
        FaultCase{"dispatcher", "the banner refresh", [](FaultPolicyTest& t) { t.scene.dispatcher().post(boom, "the banner refresh"); }},
        FaultCase{"physics", "the physics step", [](FaultPolicyTest& t) { ++t.physics_armed; }},
        FaultCase{"escape", "Esc on dialog",
                  [](FaultPolicyTest& t) {
                      t.scene.input().queue_key(Key::Escape, false);
                      t.scene.input().queue_key(Key::Escape, true);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The count of the repeats is told once, when the scene ends.
TEST_F(SceneTest, RepeatedFailuresAreToldAsACountAtTheSceneEnd) {
    {
        Scene brief(ts.services());
        Thrower& t = brief.create("thrower").add_component<Thrower>();
        for (int i = 0; i < 4; ++i) {
            t.armed.insert("update");
            brief.frame(kStep);
        }
        EXPECT_FALSE(ts.log.contains("more times"));
    }
    EXPECT_TRUE(ts.log.contains("update of Thrower on thrower failed 3 more times after the first"));
}

}  // namespace
}  // namespace gw::test
