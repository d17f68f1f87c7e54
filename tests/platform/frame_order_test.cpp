// The frame order every behaviour relies on: one frame with a click, an
// Esc, a physics hook, a fresh start, updates, an animation event, a routine, a
// delayed call, a dispatcher action, a removal and on_gui, checked as one
// sequence, and the layout done last.
#include "platform/animation.hpp"
#include "platform/button.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

Routine note_next_frame(Journal* journal, std::string line) {
    co_await next_frame();
    journal->add(std::move(line));
}

TEST_F(SceneTest, OneFrameRunsItsStepsInTheDocumentedOrder) {
    SceneObject& a = scene.create("a");
    Probe& probe = a.add_component<Probe>(j, "a");
    probe.register_handler("Ping", [&] { j.add("delayed call"); });
    probe.register_handler("Mark", [&] { j.add("animation event"); });
    Animation& anim = a.add_component<Animation>();
    anim.add_clip({"clip", 1.f, nullptr, {{0.01f, "Mark"}}});

    SceneObject& button = scene.create("button");
    button.add_component<Image>();
    button.add_component<Button>().add_listener([&] { j.add("click"); });

    ClosesOnEscape::attach(&scene.create("dialog"), [&] {
        j.add("escape");
        return true;
    });

    SceneObject& doomed = scene.create("doomed");
    doomed.add_component<Probe>(j, "doomed");
    scene.set_physics_step([&](float dt) {
        EXPECT_FLOAT_EQ(dt, float(kStep));
        j.add("physics");
    });
    step();

    // Arm one of each kind of work for the next frame.
    probe.start_routine(note_next_frame(&j, "routine"));
    probe.invoke("Ping", 0);
    scene.dispatcher().post([&] { j.add("dispatcher"); });
    ASSERT_TRUE(anim.play("clip"));
    doomed.destroy();
    scene.create("late").add_component<Probe>(j, "late");
    queue_click(kCentre);
    scene.input().queue_key(Key::Escape, true);
    // on_gui moves the button; the frame's final layout must see it.
    probe.when("on_gui", [&] { button.rect().local_position = {100, 0, 0}; });
    j.lines.clear();
    step();

    const std::vector<std::string> expected{
        "click",           "escape",                  // 2. input: pointer, then Esc
        "physics",                                    // 3. physics
        "late.start",                                 // 4. start of the newly shown
        "a.update",        "doomed.update", "late.update",  // 5. update, creation order
        "animation event",                            // 6. animations
        "routine",         "delayed call",            // 7. routines, then delayed calls
        "dispatcher",                                 // 8. dispatcher
        "doomed.on_disable", "doomed.on_destroy",     // 9. removals
        "a.on_gui",        "late.on_gui",             // 10. on_gui
    };
    EXPECT_EQ(j.lines, expected);
    EXPECT_EQ(scene.find("doomed"), nullptr);
    EXPECT_FLOAT_EQ(button.world_box().centre.x, kCentre.x + 100);  // 11. layout
    EXPECT_EQ(scene.time().frame_count, 2u);
}

}  // namespace
}  // namespace gw::test
