// Which widget gets a click: canvas sorting order first, then scene order;
// overlays that catch clicks block what lies below; non-interactable
// buttons and groups swallow; hidden objects never take part; boxes may be
// rotated, scaled and masked.
#include "platform/button.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/rect_mask.hpp"
#include "platform/text.hpp"
#include "scene_fixture.hpp"

namespace gw::test {
namespace {

// Builds widgets for a case; buttons write their name when clicked.
struct Widgets {
    Scene& scene;
    std::vector<std::string>& clicked;

    // Without a parent the widget is created straight in the scene. The default position centres
    // its 100x100 box on kC, so widgets built with the defaults overlap at the usual click point.
    SceneObject& object(const std::string& name, SceneObject* parent = nullptr, Vec2 pos = {}, Vec2 size = {100, 100}) {
        SceneObject& o = scene.create(name, parent);
        o.rect().local_position = {pos.x, pos.y, 0};
        o.rect().size = size;
        return o;
    }
    SceneObject& button(const std::string& name, SceneObject* parent = nullptr, Vec2 pos = {}, Vec2 size = {100, 100}) {
        SceneObject& o = object(name, parent, pos, size);
        o.add_component<Image>();
        // The listener holds its own copy of the name, because the reference parameter may be gone
        // by the time of the click. It reaches the clicked list through this, so the Widgets
        // object has to outlive the clicks.
        o.add_component<Button>().add_listener([this, name] { clicked.push_back(name); });
        return o;
    }
    // A picture standing alone has no listener, so a click it catches shows only as an empty
    // clicked list.
    SceneObject& image(const std::string& name, SceneObject* parent = nullptr, Vec2 size = {100, 100}) {
        SceneObject& o = object(name, parent, {}, size);
        o.add_component<Image>();
        return o;
    }
};

struct HitCase {
    const char* name;
    std::function<void(Widgets&)> build;
    Vec2 at;
    const char* expected;  // "" : nothing is clicked
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class HitTest : public SceneTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, ClickGoesToTheTopmostInteractableWidget) {
    std::vector<std::string> clicked;
    Widgets w{scene, clicked};
    GetParam().build(w);
    step();
    click(GetParam().at);
    const std::string expected = GetParam().expected;
    // The whole list is compared, so a click that also reached a lower button, or was delivered
    // twice, fails as well as one that went to the wrong widget.
    EXPECT_EQ(clicked, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
}

// The middle of the 1920x1080 reference canvas, where a widget with default anchors, pivot and
// position is centred.
constexpr Vec2 kC = {960, 540};

const HitCase kHitCases[] = {
    {"later_sibling_is_on_top", [](Widgets& w) { w.button("under"); w.button("over"); }, kC, "over"},
    {"higher_sorting_order_wins_over_scene_order",
     [](Widgets& w) {
         // The front canvas is created first, so scene order alone would put back_button on top;
         // only the sorting order, 5 against 0, can give the expected result.
         SceneObject& front = w.object("front");
         front.add_component<Canvas>(5);
         w.button("front_button", &front);
         w.object("back").add_component<Canvas>(0);
         w.button("back_button", w.scene.find("back"));
     },
     kC, "front_button"},
    {"nested_canvas_with_a_lower_order_goes_under",
     [](Widgets& w) {
         // The nested canvas comes after "top" in the scene and would cover it by scene order. Its
         // order of -1 against the panel's 0 sends it below, even though it is a child of that
         // panel.
         SceneObject& panel = w.object("panel");
         panel.add_component<Canvas>(0);
         w.button("top", &panel);
         SceneObject& sub = w.object("sub", &panel);
         sub.add_component<Canvas>(-1);
         w.button("sub_button", &sub);
     },
     kC, "top"},
    {"overlay_image_blocks", [](Widgets& w) { w.button("under"); w.image("veil"); }, kC, ""},
    {"hidden_overlay_does_not_block",
     [](Widgets& w) {
         w.button("under");
         w.image("veil").set_active(false);
     },
     kC, "under"},
    {"overlay_not_a_raycast_target_lets_through",
     [](Widgets& w) {
         w.button("under");
         w.image("veil").get_component<Image>()->raycast_target = false;
     },
     kC, "under"},
    {"text_label_lets_through",
     [](Widgets& w) {
         w.button("under");
         // The label keeps its default settings, unlike the picture in the case above, which has
         // to be told not to catch clicks.
         w.object("label").add_component<Text>("Wish x10");
     },
     kC, "under"},
    {"non_interactable_button_swallows",
     [](Widgets& w) {
         w.button("under");
         // The button is switched off but its box still catches the pointer, so the click is lost
         // instead of falling through to "under".
         w.button("over").get_component<Button>()->is_interactable = false;
     },
     kC, ""},
    {"non_interactable_group_swallows",
     [](Widgets& w) {
         w.button("under");
         SceneObject& group = w.object("group");
         // The flag sits on the parent, and the button's own is_interactable is left alone, so the
         // case shows that the group's setting reaches its children.
         group.add_component<CanvasGroup>().interactable = false;
         w.button("over", &group);
     },
     kC, ""},
    {"group_not_blocking_lets_through",
     [](Widgets& w) {
         w.button("under");
         SceneObject& group = w.object("group");
         // Unlike interactable, this flag takes the whole group out of the hit test, so the click
         // goes on to what lies below.
         group.add_component<CanvasGroup>().blocks_raycasts = false;
         w.button("over", &group);
     },
     kC, "under"},
    {"hidden_button_takes_no_click",
     [](Widgets& w) {
         w.button("under");
         w.button("over").set_active(false);
     },
     kC, "under"},
    {"button_under_a_hidden_parent_takes_no_click",
     [](Widgets& w) {
         w.button("under");
         SceneObject& parent = w.object("parent");
         w.button("over", &parent);
         // Only the parent is hidden, after the child has been built; the button's own active flag
         // is not touched.
         parent.set_active(false);
     },
     kC, "under"},
    {"picture_on_a_button_clicks_the_button",
     [](Widgets& w) { w.image("icon", &w.button("card"), {60, 60}); }, kC, "card"},
    {"nothing_under_the_pointer", [](Widgets& w) { w.button("only"); }, {10, 10}, ""},
    {"rotated_box_inside_its_turned_extent",
     [](Widgets& w) {
         // Turned by 90 degrees, the 200x20 bar covers x 950 to 970 and y 440 to 640. The click at
         // y 620 is inside, while the unturned bar would end at y 550.
         w.button("bar", nullptr, {}, {200, 20}).rect().local_rotation = Quaternion::from_euler({0, 0, 90});
     },
     {960, 540 + 80}, "bar"},
    {"rotated_box_outside_its_turned_extent",
     [](Widgets& w) {
         // The click at x 1040 lies within the unturned bar, which spans 860 to 1060, but outside
         // the turned one, which ends at 970.
         w.button("bar", nullptr, {}, {200, 20}).rect().local_rotation = Quaternion::from_euler({0, 0, 90});
     },
     {960 + 80, 540}, ""},
    {"scaled_box", [](Widgets& w) { w.button("big").rect().local_scale = {3, 3, 1}; }, {960 + 140, 540}, "big"},
    {"mirrored_box", [](Widgets& w) { w.button("mirror").rect().local_scale = {-1, 1, 1}; }, {960 + 40, 540}, "mirror"},
    {"nested_scale_moves_and_grows_the_child",
     [](Widgets& w) {
         SceneObject& holder = w.object("holder");
         holder.rect().local_scale = {2, 2, 1};
         // The holder's scale doubles both offset and size: the centre lands at x 1160 and the box
         // spans 1140 to 1180. The click at 1175 would miss a box that had moved but kept its
         // width of 20, since that ends at 1170.
         w.button("child", &holder, {100, 0}, {20, 20});
     },
     {960 + 200 + 15, 540}, "child"},
    {"nested_scale_leaves_the_unscaled_place_empty",
     [](Widgets& w) {
         SceneObject& holder = w.object("holder");
         holder.rect().local_scale = {2, 2, 1};
         // Ignoring the holder's scale would put this child at x 1050 to 1070, right under the
         // click at 1060.
         w.button("child", &holder, {100, 0}, {20, 20});
     },
     {960 + 100, 540}, ""},
    {"mask_clips_clicks_outside_it",
     [](Widgets& w) {
         SceneObject& viewport = w.object("viewport");
         viewport.add_component<RectMask>();
         // The row spans x 760 to 1160, but the 100x100 viewport lets through only 910 to 1010, so
         // the click at 1110 is on the row and outside the mask.
         w.button("row", &viewport, {}, {400, 40});
     },
     {960 + 150, 540}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, HitTest, testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    std::vector<std::string> clicked;
    Widgets w{scene, clicked};
    w.button("left", nullptr, {-200, 0});
    w.button("right", nullptr, {200, 0});
    step();
    // Both events are queued for the same frame. The press is at the centre of "left" and the
    // release at the centre of "right".
    scene.input().queue_pointer({PointerEvent::Type::Down, {760, 540}});
    scene.input().queue_pointer({PointerEvent::Type::Up, {1160, 540}});
    step();
    EXPECT_TRUE(clicked.empty());
    // A complete click afterwards shows that the broken-off press has left no state behind that
    // would block or misdirect the next one.
    click({1160, 540});
    EXPECT_EQ(clicked, std::vector<std::string>{"right"});
}

}  // namespace
}  // namespace gw::test
