// Layers of the screen: which runs of a list count as standing still, and
// that a frame drawn from layers has the pixels of the same frame drawn
// item by item, also the frame after a layer's item changed; a screen
// frame that would show what the screen shows is not drawn again.
#include <gtest/gtest.h>

#include "headless_fixture.hpp"
#include "platform/sdl/layer_planner.hpp"

namespace gw::test {
namespace {

// A list of n solids, item i at x = 10 + 20 i, and the colour of each
// changed by `tweak` (a different value per frame moves it).
DrawList solids(size_t n, const std::vector<std::pair<size_t, float>>& tweak = {}) {
    DrawList list;
    for (size_t i = 0; i < n; ++i) list.items.push_back(solid_item({10 + 20 * float(i), 50}, {16, 16}, {0.5f, 0.5f, 0.5f, 1}));
    for (auto [i, v] : tweak) list.items[i].color.r = v;
    return list;
}

TEST(LayerPlanner, RunsThatStoodStillForTwoFrames) {
    using Run = LayerPlanner::Run;
    struct Case {
        const char* what;
        std::vector<DrawList> frames;
        bool upper;
        std::vector<Run> expected;  // of the last frame
    };
    const Case cases[] = {
        {"the first frame: nothing has stood still yet", {solids(10)}, true, {}},
        {"two frames alike: not yet settled", {solids(10), solids(10)}, true, {}},
        {"three frames alike: one base run of all", {solids(10), solids(10), solids(10)}, true, {{0, 10}}},
        {"one item moving each frame splits the list: a base below it, a layer above",
         {solids(12, {{3, 0.1f}}), solids(12, {{3, 0.2f}}), solids(12, {{3, 0.3f}})}, true, {{0, 3}, {4, 12}}},
        {"without composited layers only the base is kept",
         {solids(12, {{3, 0.1f}}), solids(12, {{3, 0.2f}}), solids(12, {{3, 0.3f}})}, false, {{0, 3}}},
        {"a run too short for a layer of its own is drawn as it is",
         {solids(9, {{3, 0.1f}}), solids(9, {{3, 0.2f}}), solids(9, {{3, 0.3f}})}, true, {{0, 3}}},
        {"a base of one item is no gain", {solids(8, {{1, 0.1f}}), solids(8, {{1, 0.2f}}), solids(8, {{1, 0.3f}})}, true,
         {{2, 8}}},
        {"an item added in the middle: those above still match counted from the back",
         {solids(12), solids(12), [] {
              DrawList l = solids(12);
              l.items.insert(l.items.begin() + 4, solid_item({500, 500}, {4, 4}, {1, 0, 0, 1}));
              return l;
          }()},
         true, {{0, 4}, {5, 13}}},
        {"a change restarts the count", {solids(10), solids(10), solids(10, {{0, 0.9f}}), solids(10, {{0, 0.9f}})}, true,
         {{1, 10}}},
    };
    for (const Case& c : cases) {
        LayerPlanner planner;
        std::vector<Run> runs;
        for (const DrawList& f : c.frames) runs = planner.plan(f, c.upper);
        EXPECT_EQ(runs, c.expected) << c.what;
    }
}

TEST(LayerPlanner, PicturesAndTextsCountTheirRevisionsAndVideoNeverStandsStill) {
    Bitmap picture(4, 4);
    DrawItem item = bitmap_item(picture, {10, 10}, {4, 4});
    const LayerPlanner::Key before = LayerPlanner::key_of(item);
    picture.touch();
    EXPECT_FALSE(before == LayerPlanner::key_of(item));
    EXPECT_TRUE(LayerPlanner::key_of(item) == LayerPlanner::key_of(item));
    const RenderTexture video(8, 8);
    const DrawItem shown = texture_item(video, {10, 10}, {8, 8});
    EXPECT_FALSE(LayerPlanner::key_of(shown) == LayerPlanner::key_of(shown));
}

using LayerDrawTest = HeadlessTest;

int differing_pixels(const Bitmap& a, const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += !(a.pixel(x, y) == b.pixel(x, y));
    return n;
}

// The frame drawn by a renderer that has seen no frame before: every item.
Bitmap whole_frame(const DrawList& list) {
    std::string error;
    auto whole = HeadlessBackend::create(error);
    EXPECT_TRUE(whole) << error;
    whole->sdl_renderer().render(list, nullptr);
    Bitmap out;
    EXPECT_TRUE(whole->sdl_renderer().read_pixels(nullptr, out));
    return out;
}

// A backdrop, pictures, a label and a moving glow; frames drawn from the
// layers against a renderer of its own that draws each frame whole once.
TEST_F(LayerDrawTest, FramesFromLayersHaveThePixelsOfWholeFrames) {
    Bitmap backdrop(96, 54);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x) backdrop.set_pixel(x, y, {uint8_t(x * 2), uint8_t(y * 4), 120, 255});
    Bitmap badge(32, 32, {250, 200, 90, 180});
    TextBlock label;
    label.set_text("Wish x10");
    label.set_font_size(40);
    auto frame = [&](int t, Color tint) {
        DrawList list;
        list.clear = kBlack;
        list.items.push_back(bitmap_item(backdrop, {960, 540}, {1920, 1080}));
        for (int i = 0; i < 3; ++i)
            list.items.push_back(solid_item({300 + 200 * float(i), 300}, {150, 90}, Color{0.2f * tint.r, 0.3f * tint.g, 0.9f * tint.b, 0.6f * tint.a}));
        list.items.push_back(solid_item({900 + 3 * float(t), 500}, {300, 300}, {1, 0.9f, 0.6f, 0.3f}));  // moves
        for (int i = 0; i < 6; ++i) {
            list.items.push_back(bitmap_item(badge, {400 + 150 * float(i), 700}, {120, 120}));
        }
        list.items.push_back(text_item(label, {960, 900}, {600, 80}));
        return list;
    };
    const Color plain{1, 1, 1, 1}, tinted{1, 0.5f, 0.5f, 0.8f};
    for (int t = 0; t < 8; ++t) {
        // On the fifth frame the solids change: the base layer that holds
        // them goes, and is made again once they settle.
        const DrawList list = frame(t, t < 4 ? plain : tinted);
        EXPECT_EQ(differing_pixels(draw(list), whole_frame(list)), 0) << "frame " << t;
    }
    EXPECT_EQ(renderer().stats().layers_built, 2u);
}

// A card over a backdrop, a spark moving over them all the while: the card
// moves, holds still (the base run grows over it) and moves again (the run
// shrinks back). The grown layer starts from the backdrop's, which stays
// for when the card moves again; every frame has the pixels of the same
// frame drawn whole.
TEST_F(LayerDrawTest, AGrownRunStartsFromItsFirstPartsLayerWhichStays) {
    Bitmap backdrop(96, 54);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x) backdrop.set_pixel(x, y, {uint8_t(x * 2), 90, uint8_t(y * 4), 255});
    auto frame = [&](float card_x, int t) {
        DrawList list;
        list.clear = kBlack;
        list.items.push_back(bitmap_item(backdrop, {960, 540}, {1920, 1080}));
        list.items.push_back(solid_item({960, 540}, {700, 700}, {0.9f, 0.7f, 1, 0.35f}));
        for (int i = 0; i < 3; ++i)
            list.items.push_back(solid_item({card_x + 40 * float(i), 500}, {300, 420}, {0.3f, 0.2f * float(i), 0.6f, 0.7f}));
        list.items.push_back(solid_item({100 + 5 * float(t), 100}, {20, 20}, kGreen));
        return list;
    };
    for (int t = 0; t < 14; ++t) {
        const bool still = t >= 6 && t < 10;
        const DrawList list = frame(still ? 800 : 700 + 10 * float(t), t);
        EXPECT_EQ(differing_pixels(draw(list), whole_frame(list)), 0) << "frame " << t;
    }
    EXPECT_EQ(renderer().stats().layers_built, 2u) << "the backdrop's, then the grown one; none made again";
}

// Frames in turn, each with whether it is drawn or, showing what the
// screen already shows, left as it is.
TEST_F(LayerDrawTest, AStillScreenIsNotDrawnAgainUntilSomethingChangesOrItIsAskedFor) {
    const RenderTexture video(8, 8);
    auto with_video = [&] {
        DrawList l = solids(4);
        l.items.push_back(texture_item(video, {200, 200}, {8, 8}));
        return l;
    };
    DrawList dark = solids(4);
    dark.clear = {0.1f, 0.1f, 0.2f, 1};
    struct Step {
        const char* what;
        DrawList list;
        bool ask_redraw;
        bool drawn;
    };
    const Step steps[] = {
        {"the first frame", solids(4), false, true},
        {"the same again", solids(4), false, false},
        {"and again", solids(4), false, false},
        {"another clear colour", dark, false, true},
        {"the same again", dark, false, false},
        {"asked to draw (the window was uncovered)", dark, true, true},
        {"an item moved", solids(4, {{2, 0.9f}}), false, true},
        {"a video on screen changes unseen", with_video(), false, true},
        {"so it is drawn each frame", with_video(), false, true},
    };
    uint64_t skipped = 0;
    for (const Step& s : steps) {
        if (s.ask_redraw) renderer().redraw();
        const Bitmap shown = draw(s.list);
        if (!s.drawn) ++skipped;
        EXPECT_EQ(renderer().stats().frames_skipped, skipped) << s.what;
        // Drawn or not, the screen holds the frame.
        EXPECT_EQ(differing_pixels(shown, whole_frame(s.list)), 0) << s.what;
    }
}

}  // namespace
}  // namespace gw::test
