// What the frame's draw list holds after the layout and collect speed-ups
// the frame benchmark led to: order by canvas layer with scene order kept
// inside a layer, graphic subclasses drawn by their kind, group opacity,
// hiding and masks reaching leaves and inner objects alike, and a button's
// tint, whose part above 1 becomes the item's glow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/draw_list.hpp"
#include "platform/image.hpp"
#include "platform/rect_mask.hpp"
#include "platform/scene.hpp"
#include "platform/shadow.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"

namespace gw {
namespace {

// Builds small scenes, lays them out and inspects the items of the resulting draw list. tile()
// gives each object an image with its own red value, and reds() rebuilds the list and returns
// those values in drawing order, so order and presence show up as a plain list of numbers. The
// items stay in the fixture's list after reds() returns, where the tests read their kind, colour,
// clip and glow.
class Badge : public Image {};
class Caption : public Text {
public:
    Caption() : Text("caption") {}
};

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() : scene(ts.services()) {}
    // Each test image gets its own colour so items can be told apart.
    SceneObject& tile(const std::string& name, SceneObject* parent, float red) {
        SceneObject& o = parent ? parent->add_child(name) : scene.create(name);
        o.add_component<Image>(nullptr, Color{red, 0, 0, 1});
        return o;
    }
    std::vector<float> reds() {
        // Layout comes first, since the clips checked below depend on the boxes it works out. Each
        // build replaces the previous items, so a test may change the scene and call this again.
        scene.layout();
        scene.build_draw_list(list, 1920, 1080);
        std::vector<float> out;
        for (const DrawItem& item : list.items) out.push_back(item.color.r);
        return out;
    }
    // Declared before scene, which is constructed from its services and so has to be destroyed
    // first.
    TestServices ts;
    Scene scene;
    DrawList list;
};

TEST_F(DrawListTest, HigherCanvasLayersDrawLastAndEqualLayersKeepSceneOrder) {
    SceneObject& a = tile("a", nullptr, 0.1f);
    tile("a1", &a, 0.2f);
    tile("b", nullptr, 0.3f);
    SceneObject& c = tile("c", nullptr, 0.4f);
    tile("c1", &c, 0.5f);
    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));

    // The layer covers the object and its children: a1 moves along with a, while b, c and c1 stay
    // below.
    a.add_component<Canvas>(5);
    EXPECT_EQ(reds(), (std::vector<float>{0.3f, 0.4f, 0.5f, 0.1f, 0.2f}));
    c.add_component<Canvas>(5);
    EXPECT_EQ(reds(), (std::vector<float>{0.3f, 0.1f, 0.2f, 0.4f, 0.5f}));
}

TEST_F(DrawListTest, SubclassesOfImageAndTextDrawAsTheirKind) {
    SceneObject& badge = scene.create("badge");
    auto bitmap = std::make_shared<Bitmap>(4, 4);
    badge.add_component<Badge>().sprite = make_sprite("b", bitmap);
    Caption& caption = scene.create("caption").add_component<Caption>();
    reds();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Bitmap);
    // The item points at the bitmap and, below, at the caption's own text block, so both must
    // outlive the use of the list.
    EXPECT_EQ(list.items[0].bitmap, bitmap.get());
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.items[1].text, &caption.block);
}

TEST_F(DrawListTest, GroupOpacityHidingAndMasksReachLeavesAndInnerObjects) {
    SceneObject& panel = tile("panel", nullptr, 0.1f);
    panel.rect().size = {200, 100};
    panel.add_component<CanvasGroup>(0.5f);
    panel.add_component<RectMask>();
    SceneObject& inner = tile("inner", &panel, 0.2f);
    inner.add_component<CanvasGroup>(0.5f);
    tile("leaf", &inner, 0.3f);
    tile("gone", &inner, 0.4f).set_active(false);
    tile("side", &panel, 0.5f);

    EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f}));
    // Opacities multiply down the tree: panel 0.5, inner 0.5 * 0.5 = 0.25, leaf takes 0.25 from
    // inner, and side takes 0.5 from panel.
    const std::vector<float> alphas{list.items[0].color.a, list.items[1].color.a, list.items[2].color.a, list.items[3].color.a};
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.25f, 0.25f, 0.5f}));
    // The panel is centred on the screen: (1920 - 200) / 2 = 860 and (1080 - 100) / 2 = 490.
    const Rect mask{860, 490, 200, 100};
    // A zero width means no clip: the mask applies to what is under the panel, not to the panel's
    // own image.
    EXPECT_EQ(list.items[0].clip.w, 0);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(list.items[i].clip, mask) << i;
}

TEST_F(DrawListTest, ATintAboveOneBecomesTheGlowOfTheItemButNotOfItsShadow) {
    SceneObject& o = tile("button", nullptr, 0.5f);
    o.get_component<Image>()->set_color({1, 0.5f, 0.2f, 1});
    o.add_component<Shadow>(Color{0, 0, 0, 0.5f}, Vec2{4, -4});
    Button& button = o.add_component<Button>();
    button.highlighted_tint = {1.25f, 1.25f, 1.25f, 1};
    reds();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].glow.a, 0) << "at rest";
    // No frame runs in between: the tint is picked up when the list is built.
    button.hovered = true;
    reds();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].glow.a, 0) << "the shadow";
    const DrawItem& lit = list.items[1];
    // Red is 1 * 1.25 = 1.25, split into 1 and a glow of 0.25. Green 0.625 and blue 0.25 stay
    // under 1 and add no glow.
    EXPECT_EQ(lit.color, (Color{1, 0.625f, 0.25f, 1}));
    EXPECT_EQ(lit.glow, (Color{0.25f, 0, 0, 1}));
}

}  // namespace
}  // namespace gw
