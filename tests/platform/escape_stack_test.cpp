// The Esc stack: screens go on as they are shown and Esc closes the one
// opened last, whatever the order they were made in; a child shown with its
// parent sits above it; a screen closed another way, removed or destroyed
// is passed over; one that declines (not ready yet) lets the key down; a
// text field with the focus keeps Esc for itself.
#include "platform/closes_on_escape.hpp"
#include "platform/input_field.hpp"
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

class EscapeStackTest : public SceneTest {
protected:
    // A hidden screen that Esc closes by hiding it, written in the journal.
    SceneObject& screen(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = scene.create(name, parent);
        o.set_active(false);
        ClosesOnEscape::attach(&o, [this, &o] {
            j.add("closed " + o.name());
            o.set_active(false);
            return true;
        });
        return o;
    }
    void escape() {
        scene.input().queue_key(Key::Escape, true);
        step();
        scene.input().queue_key(Key::Escape, false);
        step();
    }
    std::vector<std::string> open_names() {
        std::vector<std::string> out;
        for (const SceneObject* o : scene.escape_stack().open()) out.push_back(o->name());
        return out;
    }
    void SetUp() override { scene.start(); }
};

using Names = std::vector<std::string>;

TEST_F(EscapeStackTest, EscClosesTheScreenOpenedLastThenTheOneUnderIt) {
    SceneObject& a = screen("a");
    SceneObject& b = screen("b");
    SceneObject& c = screen("c");
    c.set_active(true);
    a.set_active(true);
    b.set_active(true);
    a.set_active(false);
    a.set_active(true);  // opened again: on top again
    EXPECT_EQ(open_names(), (Names{"c", "b", "a"}));
    for (int i = 0; i < 4; ++i) escape();  // the fourth finds nothing open
    EXPECT_EQ(j.lines, (Names{"closed a", "closed b", "closed c"}));
    EXPECT_TRUE(open_names().empty());
}

TEST_F(EscapeStackTest, ChildShownWithItsParentSitsAboveIt) {
    SceneObject& parent = screen("parent");
    SceneObject& child = screen("child", &parent);
    child.set_active(true);  // still hidden with its parent
    EXPECT_TRUE(open_names().empty());
    parent.set_active(true);
    EXPECT_EQ(open_names(), (Names{"parent", "child"}));
    escape();
    EXPECT_EQ(j.lines, Names{"closed child"});
}

TEST_F(EscapeStackTest, ScreenClosedRemovedOrDestroyedIsPassedOver) {
    struct Case {
        const char* name;
        void (*take_away)(SceneObject& top, Scene& scene);
    };
    for (const Case& c : {Case{"hidden by its own button", [](SceneObject& top, Scene&) { top.set_active(false); }},
                          Case{"its component removed",
                               [](SceneObject& top, Scene&) { top.destroy_component(*top.get_component<ClosesOnEscape>()); }},
                          Case{"destroyed", [](SceneObject& top, Scene& s) {
                                   top.destroy();
                                   s.frame(kStep);
                               }}}) {
        SCOPED_TRACE(c.name);
        j.lines.clear();
        SceneObject& under = screen("under");
        SceneObject& top = screen("top");
        under.set_active(true);
        top.set_active(true);
        c.take_away(top, scene);
        escape();
        EXPECT_EQ(j.lines, Names{"closed under"});
    }
}

TEST_F(EscapeStackTest, ScreenThatIsNotReadyLetsTheKeyThrough) {
    SceneObject& under = screen("under");
    SceneObject& fading = scene.create("fading");
    fading.set_active(false);
    bool ready = false;
    ClosesOnEscape::attach(&fading, [&] {
        if (!ready) return false;
        j.add("closed fading");
        fading.set_active(false);
        return true;
    });
    under.set_active(true);
    fading.set_active(true);
    escape();
    EXPECT_EQ(j.lines, Names{"closed under"});
    ready = true;
    escape();
    EXPECT_EQ(j.lines, (Names{"closed under", "closed fading"}));
}

TEST_F(EscapeStackTest, TextFieldWithTheFocusEndsItsEditAndClosesNothing) {
    SceneObject& dialog = screen("dialog");
    dialog.set_active(true);
    InputField& field = dialog.add_child("field").add_component<InputField>();
    bool ended = false;
    field.on_end_edit = [&](const std::string&) { ended = true; };
    scene.input().set_focus(&field);
    escape();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(j.lines.empty());
    escape();
    EXPECT_EQ(j.lines, Names{"closed dialog"});
}

}  // namespace
}  // namespace gw::test
