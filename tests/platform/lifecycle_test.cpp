// The behaviour lifecycle: awake across the whole scene before any start,
// hidden objects waking when first shown, enable/disable on each show and
// hide, routines ending with their object, and removal at the frame's one
// removal point with on_destroy once for the object and its children.
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SceneTest, AwakeRunsOnEveryShownObjectInSceneOrderBeforeAnyStart) {
    SceneObject& first = scene.create("first");
    first.add_component<Probe>(j, "first");
    SceneObject& second = scene.create("second");
    second.add_component<Probe>(j, "second");
    // Created last, but in scene order it comes between first and second.
    first.add_child("kid").add_component<Probe>(j, "kid");
    SceneObject& hidden = scene.create("hidden");
    hidden.add_component<Probe>(j, "hidden");
    hidden.set_active(false);

    scene.start();
    EXPECT_EQ(j.lines, (Lines{"first.awake", "first.on_enable", "kid.awake", "kid.on_enable", "second.awake",
                              "second.on_enable"}));
    step();
    Lines starts;
    size_t last_awake = 0, first_start = j.lines.size();
    for (size_t i = 0; i < j.lines.size(); ++i) {
        const std::string& l = j.lines[i];
        if (l.ends_with(".awake")) last_awake = i;
        if (l.ends_with(".start")) {
            first_start = std::min(first_start, i);
            starts.push_back(l);
        }
    }
    EXPECT_LT(last_awake, first_start);
    EXPECT_EQ(starts, (Lines{"first.start", "kid.start", "second.start"}));  // the order they were shown
    for (const std::string& l : j.lines) EXPECT_FALSE(l.starts_with("hidden.")) << l;
}

TEST_F(SceneTest, HiddenObjectWakesAndStartsWhenFirstShown) {
    SceneObject& box = scene.create("box");
    box.add_component<Probe>(j, "box");
    box.add_child("kid").add_component<Probe>(j, "kid");
    box.set_active(false);
    step(3);
    EXPECT_TRUE(j.lines.empty());

    box.set_active(true);
    EXPECT_EQ(j.lines, (Lines{"box.awake", "box.on_enable", "kid.awake", "kid.on_enable"}));
    step();
    EXPECT_EQ(Lines(j.lines.begin() + 4, j.lines.end()),
              (Lines{"box.start", "kid.start", "box.update", "kid.update", "box.on_gui", "kid.on_gui"}));

    // Later shows enable again but never wake or start again.
    box.set_active(false);
    box.set_active(true);
    step();
    EXPECT_EQ(j.count("box.awake"), 1u);
    EXPECT_EQ(j.count("box.start"), 1u);
    EXPECT_EQ(j.count("kid.on_enable"), 2u);
}

TEST_F(SceneTest, ObjectShownBeforeItsFirstFrameAndHiddenAgainStartsOnlyWhenShown) {
    SceneObject& box = scene.create("box");
    box.add_component<Probe>(j, "box");
    scene.start();
    box.set_active(false);
    step(2);
    EXPECT_FALSE(j.has("box.start"));
    box.set_active(true);
    step();
    EXPECT_EQ(j.count("box.start"), 1u);
    EXPECT_LT(j.index("box.start"), j.index("box.update"));
}

TEST_F(SceneTest, EnableAndDisableFollowEveryShowAndHideThroughTheHierarchy) {
    SceneObject& parent = scene.create("parent");
    SceneObject& kid = parent.add_child("kid");
    kid.add_component<Probe>(j, "kid");
    step();
    for (int i = 0; i < 3; ++i) {
        kid.set_active(false);
        kid.set_active(true);
    }
    EXPECT_EQ(j.count("kid.on_enable"), 4u);
    EXPECT_EQ(j.count("kid.on_disable"), 3u);

    // Hiding the parent hides the kid; hiding the kid meanwhile changes nothing
    // visible, and showing the parent then leaves the kid hidden.
    j.lines.clear();
    parent.set_active(false);
    kid.set_active(false);
    parent.set_active(true);
    EXPECT_EQ(j.lines, Lines{"kid.on_disable"});
    EXPECT_FALSE(kid.active_in_hierarchy());
    kid.set_active(true);
    EXPECT_EQ(j.lines, (Lines{"kid.on_disable", "kid.on_enable"}));
    // Steps 5 and 10 skip a hidden object.
    kid.set_active(false);
    j.lines.clear();
    step();
    EXPECT_TRUE(j.lines.empty());
}

Routine count_frames(int* counter) {
    for (;;) {
        ++*counter;
        co_await next_frame();
    }
}

struct StopCase {
    const char* name;
    bool destroy;  // else hide
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineOwnerTest : public SceneTest, public testing::WithParamInterface<StopCase> {};

TEST_P(RoutineOwnerTest, RoutinesStopWithTheirObject) {
    SceneObject& parent = scene.create("parent");
    Probe& probe = parent.add_child("kid").add_component<Probe>(j, "kid");
    step();
    int counter = 0;
    probe.start_routine(count_frames(&counter));
    step(2);
    ASSERT_EQ(counter, 3);
    ASSERT_EQ(scene.scheduler().running_count(&probe), 1u);

    if (GetParam().destroy) {
        parent.destroy();
        step();  // the removal comes after the routines' step
        EXPECT_EQ(counter, 4);
    } else {
        parent.set_active(false);
        EXPECT_EQ(scene.scheduler().running_count(&probe), 0u);
        step();
        parent.set_active(true);  // showing again does not bring the routine back
    }
    const int stopped_at = counter;
    step(3);
    EXPECT_EQ(counter, stopped_at);
    EXPECT_EQ(scene.scheduler().running_count(), 0u);
}

TEST_F(SceneTest, RoutineOnAHiddenObjectDoesNotStartAndIsLogged) {
    SceneObject& box = scene.create("box");
    Probe& probe = box.add_component<Probe>(j, "box");
    box.set_active(false);
    int counter = 0;
    probe.start_routine(count_frames(&counter));
    step(2);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(scene.scheduler().running_count(), 0u);
    EXPECT_TRUE(ts.log.contains("Routine not started: Probe is on hidden object box"));
}

INSTANTIATE_TEST_SUITE_P(Stops, RoutineOwnerTest, testing::Values(StopCase{"hidden", false}, StopCase{"destroyed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The update and on_gui passes leave out only a class that declares
// neither hook anywhere above Behaviour: one that inherits a hook from a
// class between gets it every frame, in creation order with the others.
struct Updates : Behaviour {
    explicit Updates(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void update() override { journal.add(name + ".update"); }
    Journal& journal;
    std::string name;
};
struct InheritsUpdates : Updates {
    using Updates::Updates;
};
struct DrawsText : Behaviour {
    explicit DrawsText(Journal& journal) : journal(journal) {}
    void on_gui() override { journal.add("text.on_gui"); }
    Journal& journal;
};
struct HasNoFrameHook : Behaviour {
    explicit HasNoFrameHook(Journal& journal) : journal(journal) {}
    void start() override { journal.add("none.start"); }
    Journal& journal;
};

TEST_F(SceneTest, FrameHooksReachEveryClassThatDeclaresOneInheritedOrNot) {
    SceneObject& o = scene.create("o");
    o.add_component<HasNoFrameHook>(j);
    o.add_component<Updates>(j, "own");
    o.add_component<DrawsText>(j);
    o.add_component<InheritsUpdates>(j, "inherited");
    step(2);
    EXPECT_EQ(j.lines, (Lines{"none.start", "own.update", "inherited.update", "text.on_gui", "own.update",
                              "inherited.update", "text.on_gui"}));
    // Hidden and shown again, they are back in the passes.
    o.set_active(false);
    step();
    o.set_active(true);
    j.lines.clear();
    step();
    EXPECT_EQ(j.lines, (Lines{"own.update", "inherited.update", "text.on_gui"}));
}

TEST_F(SceneTest, DestroyIsAppliedAtTheRemovalStepWithOnDestroyOnceForTheWholeTree) {
    SceneObject& parent = scene.create("parent");
    Probe& top = parent.add_component<Probe>(j, "parent");
    SceneObject& a = parent.add_child("a");
    a.add_component<Probe>(j, "a");
    a.add_child("grand").add_component<Probe>(j, "grand");
    Probe& b = parent.add_child("b").add_component<Probe>(j, "b");
    int calls = 0;
    b.register_handler("Later", [&] { ++calls; });
    step();
    b.invoke("Later", 0.5);
    const size_t roots = scene.root_count();

    parent.destroy();
    parent.destroy();  // twice is once
    a.destroy();       // also covered by the parent
    EXPECT_TRUE(parent.destroying());
    EXPECT_EQ(scene.find("parent/a/grand"), &parent.child(0).child(0));
    EXPECT_FALSE(j.has("parent.on_destroy"));

    // Hooks that destroy more of the same tree must not touch freed objects.
    top.when("on_destroy", [&] { scene.find("parent/a/grand")->destroy(); });
    j.lines.clear();
    step();
    for (const char* name : {"parent", "a", "grand", "b"}) {
        EXPECT_EQ(j.count(std::string(name) + ".on_destroy"), 1u) << name;
        EXPECT_LT(j.index(std::string(name) + ".on_disable"), j.index(std::string(name) + ".on_destroy")) << name;
        EXPECT_FALSE(j.has(std::string(name) + ".on_gui")) << name;
    }
    EXPECT_EQ(scene.find("parent"), nullptr);
    EXPECT_EQ(scene.root_count(), roots - 1);
    step(40);
    EXPECT_EQ(calls, 0) << "a destroyed behaviour's delayed call ran";
}

}  // namespace
}  // namespace gw::test
