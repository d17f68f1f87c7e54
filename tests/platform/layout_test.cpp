// The layout maths: where anchors, pivot, size, position, nested scale and
// rotation put a widget on the 1920x1080 reference canvas (y down).
#include <cmath>
#include <cstring>

#include "scene_fixture.hpp"

namespace gw::test {
namespace {

struct LayoutCase {
    const char* name;
    // Builds the objects and returns the one to measure.
    std::function<SceneObject&(Scene&)> build;
    Vec2 centre;
    // Measured along the box's own axes, so turning a box does not swap them: the rotated 40x10
    // child still measures 40 by 10.
    float width, height;
    // In degrees as seen on the y-down canvas, which reverses the sign: a local turn of +90 about
    // z is expected as -90.
    float angle = 0;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutTest : public SceneTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheBox) {
    const LayoutCase& c = GetParam();
    SceneObject& o = c.build(scene);
    scene.layout();
    const WorldBox& box = o.world_box();
    EXPECT_NEAR(box.centre.x, c.centre.x, 1e-3);
    EXPECT_NEAR(box.centre.y, c.centre.y, 1e-3);
    EXPECT_NEAR(box.width(), c.width, 1e-3);
    EXPECT_NEAR(box.height(), c.height, 1e-3);
    EXPECT_NEAR(box.angle_degrees(), c.angle, 1e-3);
    // No case here sets its turn through set_z_turn, so the stored turn must equal the one worked
    // out from the axes exactly, not just nearly.
    EXPECT_EQ(box.turn, box.angle_degrees());
}

// The size is the full extent only where both anchors coincide. On a stretched axis it is added to
// the anchored span, which is why some cases pass zero or a negative number.
SceneObject& sized(Scene& s, const char* name, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = s.create(name, parent);
    o.rect().size = size;
    return o;
}

const LayoutCase kLayoutCases[] = {
    {"default_sits_at_the_centre", [](Scene& s) -> SceneObject& { return s.create("o"); }, {960, 540}, 100, 100},
    {"bottom_left_anchor_and_pivot",
     [](Scene& s) -> SceneObject& {
         SceneObject& o = sized(s, "o", {100, 50});
         // The pivot corner starts at the canvas's bottom left, (0, 1080), and moves 10 right and
         // 20 up to (10, 1060). Half the size, 50 and 25, then gives the centre (60, 1035).
         o.rect().anchor_min = o.rect().anchor_max = o.rect().pivot = {0, 0};
         o.rect().local_position = {10, 20, 0};
         return o;
     },
     {60, 1035}, 100, 50},
    {"stretch_with_margins",
     [](Scene& s) -> SceneObject& {
         SceneObject& o = s.create("o");
         o.rect().stretch();
         // Negative sizes shrink the stretched box: 1920 - 20 is 1900 and 1080 - 40 is 1040. With
         // the central pivot the margin is split evenly between both sides.
         o.rect().size = {-20, -40};
         return o;
     },
     {960, 540}, 1900, 1040},
    {"top_bar_across_the_width",
     [](Scene& s) -> SceneObject& {
         SceneObject& o = sized(s, "o", {0, 80});
         o.rect().anchor_min = {0, 1};
         o.rect().anchor_max = {1, 1};
         // Anchor y 1 is the top edge, and pivot y 1 makes the bar hang down from it, so a height
         // of 80 puts the centre at y 40.
         o.rect().pivot = {0.5f, 1};
         return o;
     },
     {960, 40}, 1920, 80},
    {"partial_anchor_range_adds_the_size",
     [](Scene& s) -> SceneObject& {
         // The anchors span a quarter to three quarters of 1920, which is 960, and the size of -60
         // leaves 900. Vertically the anchors meet, so 50 is the plain height.
         SceneObject& o = sized(s, "o", {-60, 50});
         o.rect().anchor_min = {0.25f, 0.5f};
         o.rect().anchor_max = {0.75f, 0.5f};
         return o;
     },
     {960, 540}, 900, 50},
    {"pivot_at_the_top_right_corner",
     [](Scene& s) -> SceneObject& {
         SceneObject& o = s.create("o");
         // The box's top right corner sits on the canvas centre, so the box extends left and down
         // from there.
         o.rect().pivot = {1, 1};
         return o;
     },
     {910, 590}, 100, 100},
    {"stretched_box_moved_by_its_position",
     [](Scene& s) -> SceneObject& {
         SceneObject& o = s.create("o");
         o.rect().stretch();
         // The pivot lines up with the same fraction of the anchored span, here its bottom left,
         // so moving it does not shift a box that fills the span. Only the position counts: 960 +
         // 100 and 540 + 10.
         o.rect().pivot = {0, 0};
         o.rect().local_position = {100, -10, 0};
         return o;
     },
     {1060, 550}, 1920, 1080},
    {"child_anchored_to_its_parents_top_right",
     [](Scene& s) -> SceneObject& {
         SceneObject& parent = sized(s, "parent", {200, 100});
         // With its bottom left corner at the canvas centre, the parent covers x 960 to 1160 and y
         // 440 to 540. The child's centre belongs on the top right corner of that box, (1160,
         // 440).
         parent.rect().pivot = {0, 0};
         SceneObject& o = sized(s, "o", {20, 20}, &parent);
         o.rect().anchor_min = o.rect().anchor_max = {1, 1};
         return o;
     },
     {1160, 440}, 20, 20},
    {"child_stretched_inside_a_moved_parent",
     [](Scene& s) -> SceneObject& {
         SceneObject& parent = sized(s, "parent", {300, 200});
         parent.rect().local_position = {100, 50, 0};
         SceneObject& o = s.create("o", &parent);
         o.rect().stretch();
         // The child fills its parent's box, not the canvas: 300 - 10 by 200 - 10, around the
         // parent's centre at (1060, 490).
         o.rect().size = {-10, -10};
         return o;
     },
     {1060, 490}, 290, 190},
    {"nested_scale_moves_and_grows",
     [](Scene& s) -> SceneObject& {
         SceneObject& parent = s.create("parent");
         parent.rect().local_scale = {2, 2, 1};
         SceneObject& mid = s.create("mid", &parent);
         mid.rect().local_scale = {1, 1.5f, 1};
         SceneObject& o = sized(s, "o", {10, 10}, &mid);
         // The scales multiply to 2 across and 3 up. The offset (25, 10) becomes 50 right and 30
         // up, and the 10x10 box becomes 20x30.
         o.rect().local_position = {25, 10, 0};
         return o;
     },
     {1010, 510}, 20, 30},
    {"rotated_parent_turns_the_child_about_it",
     [](Scene& s) -> SceneObject& {
         SceneObject& parent = s.create("parent");
         parent.rect().local_rotation = Quaternion::from_euler({0, 0, 90});
         SceneObject& o = sized(s, "o", {40, 10}, &parent);
         // The parent's quarter turn swings the child's offset from right to straight up, so its
         // centre moves from y 540 to 490 and x stays at 960.
         o.rect().local_position = {50, 0, 0};
         return o;
     },
     {960, 490}, 40, 10, -90},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, FlippedBoxIsReportedAsFlipped) {
    SceneObject& o = scene.create("o");
    o.rect().local_scale = {-1, 1, 1};
    scene.layout();
    EXPECT_TRUE(o.world_box().flipped());
    // The scale is put back on the same object, so a flipped state kept from the earlier layout
    // would show here.
    o.rect().local_scale = {1, 1, 1};
    scene.layout();
    EXPECT_FALSE(o.world_box().flipped());
}

// A turn set in degrees (a physics body's spin) gives the box the turn
// its axes show, within rounding, in a frame that keeps angles: unturned,
// unmirrored, of even scale. Anywhere else, or once the rotation is written
// over, the turn is the one the axes give, to the bit.
struct ZTurnCase {
    const char* name;
    float degrees;
    Vec3 parent_scale{1, 1, 1};
    Vec3 own_scale{1, 1, 1};
    float parent_turn = 0;
    float written_over = 0;  // non-zero: the rotation is then set to this turn about z
    // True when the turn may come from the degrees given, which allows a rounding difference;
    // false demands the exact angle of the axes.
    bool from_degrees = true;
    friend void PrintTo(const ZTurnCase& c, std::ostream* os) { *os << c.name; }
};

class ZTurnTest : public SceneTest, public testing::WithParamInterface<ZTurnCase> {};

TEST_P(ZTurnTest, TurnsTheBoxAsItsAxesShow) {
    const ZTurnCase& c = GetParam();
    SceneObject& parent = scene.create("parent");
    parent.rect().local_scale = c.parent_scale;
    parent.rect().local_rotation = Quaternion::from_euler({0, 0, c.parent_turn});
    SceneObject& o = sized(scene, "o", {80, 40}, &parent);
    o.rect().local_scale = c.own_scale;
    o.set_z_turn(c.degrees);
    // Written after set_z_turn and before the layout, so the degrees remembered from that call no
    // longer describe the rotation and must not be used.
    if (c.written_over != 0) o.rect().local_rotation = Quaternion::from_euler({0, 0, c.written_over});
    scene.layout();
    const WorldBox& box = o.world_box();
    if (c.from_degrees) {
        // The remainder compares the angles as directions. Near a half turn one may read 180 and
        // the other -180, a difference of 360 that counts as none.
        EXPECT_NEAR(std::remainder(box.turn - box.angle_degrees(), 360.f), 0, 1e-3) << box.turn;
        EXPECT_GE(box.turn, -180);
        EXPECT_LE(box.turn, 180);
    } else {
        EXPECT_EQ(box.turn, box.angle_degrees());
    }
}

// The values after the degrees are parent scale, own scale, parent turn, overwriting turn and
// from_degrees. Turns beyond a full circle must come back into range: -3615.5 is ten whole turns
// and 15.5 degrees.
const ZTurnCase kZTurnCases[] = {
    {"a_little", 30},
    {"backwards", -75},
    {"past_a_half_turn", 200},
    {"a_half_turn", 180},
    {"many_turns_back", -3615.5f},
    {"in_an_evenly_scaled_frame", 47, {2, 2, 1}, {1.5f, 1.5f, 1}},
    {"mirrored_itself", 47, {1, 1, 1}, {-1, 1, 1}, 0, 0, false},
    {"in_an_unevenly_scaled_frame", 47, {2, 1, 1}, {1, 1, 1}, 0, 0, false},
    {"in_a_turned_frame", 47, {1, 1, 1}, {1, 1, 1}, 20, 0, false},
    {"its_rotation_written_over", 47, {1, 1, 1}, {1, 1, 1}, 0, 60, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ZTurnTest, testing::ValuesIn(kZTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, SameZTurnAgainGivesTheSameRotationAsAFreshOne) {
    SceneObject& o = scene.create("o");
    // The repeated 30 and 0 ask for the same turn twice running. The step from -0 to 0 matters
    // because the two compare equal as floats, yet their rotations may differ in the sign bit.
    for (float d : {30.f, 30.f, -0.f, 0.f, 0.f, 123.25f}) {
        // Wiping the rotation first means that a repeated turn must really be written again; a
        // call skipped because the degrees had not changed would fail.
        o.rect().local_rotation = {};
        o.set_z_turn(d);
        const Quaternion fresh = Quaternion::around_z(d);
        // Comparing bytes catches a zero of the wrong sign, which an ordinary float comparison
        // would let pass.
        EXPECT_EQ(std::memcmp(&o.rect().local_rotation, &fresh, sizeof fresh), 0) << d;
    }
}

// A layout after an edit places what the edit moved exactly as a first
// layout of the edited scene does, though it places only what moved.
struct RelayoutCase {
    const char* name;
    // Applied to two separate scenes, so an edit has to look its objects up by path in the scene
    // it is given and do the same in both.
    std::function<void(Scene&)> edit;
    friend void PrintTo(const RelayoutCase& c, std::ostream* os) { *os << c.name; }
};

// A panel with a row and its two cells, a hidden branch with a leaf, and a
// second panel.
void build_tree(Scene& s) {
    SceneObject& panel = sized(s, "panel", {800, 400});
    SceneObject& row = s.create("row", &panel);
    row.rect().anchor_min = {0, 0.5f};
    row.rect().anchor_max = {1, 0.5f};
    // The row stretches across the panel, so it is 800 - 40 = 760 wide, and 960 once a case widens
    // the panel to 1000. The cells at its two ends then have to move with it.
    row.rect().size = {-40, 100};
    for (const char* name : {"a", "b"}) {
        SceneObject& cell = sized(s, name, {80, 60}, &row);
        // Cell "a" is anchored to the row's left edge and "b" to its right.
        cell.rect().anchor_min = cell.rect().anchor_max = {name[0] == 'a' ? 0.f : 1.f, 0.5f};
    }
    SceneObject& hidden = sized(s, "hidden", {200, 200}, &panel);
    sized(s, "leaf", {20, 20}, &hidden).rect().local_position = {30, 0, 0};
    // Hidden before any layout, so the branch and its leaf first need a place when a case shows
    // them.
    hidden.set_active(false);
    sized(s, "other", {300, 300}).rect().local_position = {-500, 200, 0};
}

class RelayoutTest : public testing::TestWithParam<RelayoutCase> {};

TEST_P(RelayoutTest, PlacesWhatMovedAsAFirstLayoutDoes) {
    // Separate services keep the two scenes from sharing any state through them.
    TestServices once_services, twice_services;
    Scene once(once_services.services()), twice(twice_services.services());
    build_tree(once);
    build_tree(twice);
    // This extra layout is the only difference between the scenes: "once" is edited before its
    // first layout, "twice" after it, so the second has earlier boxes to bring up to date.
    twice.layout();
    GetParam().edit(once);
    GetParam().edit(twice);
    once.layout();
    twice.layout();
    std::vector<const SceneObject*> laid;
    once.for_each_object([&](SceneObject& o) {
        // Hidden objects are left out of the comparison.
        if (o.active_in_hierarchy()) laid.push_back(&o);
    });
    // The panel, row, two cells and second panel are active in every case, so fewer than five
    // would mean the loop below checks too little.
    ASSERT_GE(laid.size(), 5u);
    for (const SceneObject* o : laid) {
        SCOPED_TRACE(o->path());
        // Looked up by path after the edit, so an object moved to another parent has to be found
        // at its new place in both scenes.
        const SceneObject* same = twice.find(o->path());
        ASSERT_NE(same, nullptr);
        const WorldBox &a = o->world_box(), &b = same->world_box();
        // The boxes are compared exactly, without a tolerance: both scenes should go through the
        // same arithmetic, whichever objects were placed again.
        EXPECT_EQ(a.centre, b.centre);
        EXPECT_EQ(a.axis_x, b.axis_x);
        EXPECT_EQ(a.axis_y, b.axis_y);
    }
}

const RelayoutCase kRelayoutCases[] = {
    {"nothing", [](Scene&) {}},
    {"a_parent_moves_its_children", [](Scene& s) { s.find("panel")->rect().local_position = {120, -60, 0}; }},
    {"a_parent_grows_its_stretched_row", [](Scene& s) { s.find("panel")->rect().size = {1000, 400}; }},
    {"a_new_pivot_moves_the_children", [](Scene& s) { s.find("panel")->rect().pivot = {0, 1}; }},
    {"a_turned_and_mirrored_parent",
     [](Scene& s) {
         s.find("panel/row")->rect().local_rotation = Quaternion::from_euler({0, 0, 30});
         s.find("panel/row")->rect().local_scale = {-1, 2, 1};
     }},
    {"one_cell_moves_alone", [](Scene& s) { s.find("panel/row/b")->rect().local_position = {-10, 5, 0}; }},
    {"a_branch_shown_after_its_parent_moved",
     [](Scene& s) {
         s.find("panel")->rect().local_position = {0, 200, 0};
         // The panel's move is laid out while the branch is still hidden. Showing the branch later
         // must still bring it to the panel's new place, though the panel itself has not changed
         // since.
         s.layout();
         s.find("panel/hidden")->set_active(true);
     }},
    {"a_leaf_moved_to_another_parent", [](Scene& s) { s.find("panel/row/a")->set_parent(s.find("other")); }},
    {"a_new_child", [](Scene& s) { sized(s, "late", {10, 10}, s.find("panel/row")).rect().local_position = {7, 7, 0}; }},
    {"a_rectangle_written_with_its_own_values",
     [](Scene& s) {
         RectTransform& rt = s.find("panel")->rect();
         // Assigns the size it already has, so the layout must come out the same whether or not
         // this counts as a change.
         rt.size = Vec2{rt.size};
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, RelayoutTest, testing::ValuesIn(kRelayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame leaves the layout until it is needed: a box read after the frame
// shows what the frame moved.
TEST_F(SceneTest, ABoxReadAfterAFrameShowsWhatTheFrameMoved) {
    SceneObject& o = scene.create("o");
    step();
    // There is no explicit layout call between the frame and the read, so reading the box has to
    // be enough to get the current place.
    EXPECT_EQ(o.world_box().centre, kCentre);
    // Moved after its box has been read once, so the result of that first read must not be
    // returned again.
    o.rect().local_position = {100, 0, 0};
    step();
    EXPECT_EQ(o.world_box().centre, (Vec2{1060, 540}));
}

}  // namespace
}  // namespace gw::test
