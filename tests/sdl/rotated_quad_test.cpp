// Pictures turned as two triangles on the software renderer: the corners'
// arithmetic as a table, when they are used, and the pixels they draw.
#include <gtest/gtest.h>

#include "headless_fixture.hpp"
#include "platform/sdl/rotated_quad.hpp"

namespace gw::test {
namespace {

TEST(RotatedQuad, TurnsTheCornersAboutTheCentre) {
    struct Case {
        const char* what;
        SDL_FRect dst;
        double degrees;
        SDL_Rect src;
        bool flip;
        SDL_FPoint top_left, top_right;  // where the picture's corners land
        SDL_FPoint uv_top_left, uv_bottom_right;
    };
    const Case cases[] = {
        {"level", {100, 100, 200, 20}, 0, {0, 0, 64, 8}, false, {100, 100}, {300, 100}, {0, 0}, {1, 1}},
        {"a quarter turn clockwise: the top edge runs down the right", {100, 100, 200, 20}, 90, {0, 0, 64, 8}, false,
         {210, 10}, {210, 210}, {0, 0}, {1, 1}},
        {"half a turn", {100, 100, 200, 20}, 180, {0, 0, 64, 8}, false, {300, 120}, {100, 120}, {0, 0}, {1, 1}},
        {"flipped: the left corner takes the source's right", {100, 100, 200, 20}, 0, {0, 0, 64, 8}, true, {100, 100},
         {300, 100}, {1, 0}, {0, 1}},
        {"a fill keeps the source's left part", {100, 100, 100, 20}, 0, {0, 0, 32, 8}, false, {100, 100}, {200, 100},
         {0, 0}, {0.5f, 1}},
    };
    for (const Case& c : cases) {
        const RotatedQuad q = RotatedQuad::of(c.dst, c.degrees, c.src, 64, 8, c.flip, {255, 128, 0, 200});
        EXPECT_NEAR(q.corners[0].position.x, c.top_left.x, 0.01f) << c.what;
        EXPECT_NEAR(q.corners[0].position.y, c.top_left.y, 0.01f) << c.what;
        EXPECT_NEAR(q.corners[1].position.x, c.top_right.x, 0.01f) << c.what;
        EXPECT_NEAR(q.corners[1].position.y, c.top_right.y, 0.01f) << c.what;
        EXPECT_NEAR(q.corners[0].tex_coord.x, c.uv_top_left.x, 1e-4f) << c.what;
        EXPECT_NEAR(q.corners[0].tex_coord.y, c.uv_top_left.y, 1e-4f) << c.what;
        EXPECT_NEAR(q.corners[2].tex_coord.x, c.uv_bottom_right.x, 1e-4f) << c.what;
        EXPECT_NEAR(q.corners[2].tex_coord.y, c.uv_bottom_right.y, 1e-4f) << c.what;
        // Opposite corners sit about the centre, and every corner carries the tint.
        EXPECT_NEAR(q.corners[0].position.x + q.corners[2].position.x, 2 * c.dst.x + c.dst.w, 0.01f) << c.what;
        EXPECT_NEAR(q.corners[1].position.y + q.corners[3].position.y, 2 * c.dst.y + c.dst.h, 0.01f) << c.what;
        for (const SDL_Vertex& v : q.corners) EXPECT_EQ(v.color.r + v.color.g + v.color.b + v.color.a, 255 + 128 + 200) << c.what;
    }
}

TEST(RotatedQuad, UsedWhereTheTurnedBoxIsMuchLarger) {
    struct Case {
        const char* what;
        float w, h;
        double degrees;
        bool worth;
    };
    const Case cases[] = {
        {"a long ray at 45 degrees", 1056, 70, 45, true},
        {"the same ray nearly level", 1056, 70, 3, false},
        {"the same ray upright", 1056, 70, 90, false},
        {"a square sparkle turned", 34, 34, 45, false},
        {"a small streak turned: too few pixels to matter", 100, 8, 45, false},
        {"a big square turned", 600, 600, 45, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RotatedQuad::worth_it(c.w, c.h, c.degrees), c.worth) << c.what;
}

using RotatedDrawTest = HeadlessTest;

// A long bar turned 45 degrees lands on the diagonal through its centre,
// tinted, covering its own area and not its bounding box.
TEST_F(RotatedDrawTest, ATurnedBarCoversItsOwnPixels) {
    Bitmap bar(64, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; ++x) bar.set_pixel(x, y, {255, 255, 255, 255});
    DrawItem item = bitmap_item(bar, {960, 540}, {600, 40});
    item.angle = 45;
    item.color = {1, 0.5f, 0, 1};
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(item);
    const Bitmap shown = draw(list);
    const Ink ink = ink_in(shown, kBlack32);
    // 600x40 pixels, give or take the edges.
    EXPECT_NEAR(ink.count, 600 * 40, 600 * 40 / 20);
    // Clockwise with y down: the right end goes down and right.
    const Color32 on_line = shown.pixel(960 + 150, 540 + 150);
    EXPECT_TRUE(near(on_line, {255, 128, 0, 255}, 3)) << int(on_line.r) << "," << int(on_line.g) << "," << int(on_line.b);
    EXPECT_TRUE(near(shown.pixel(960 + 150, 540 - 150), kBlack32));  // the other diagonal stays dark
    EXPECT_TRUE(near(shown.pixel(960 + 200, 540 + 150), kBlack32));  // and so does the box beside the bar
}

}  // namespace
}  // namespace gw::test
