// Draws cut to the clip before SDL sees them: the cut's arithmetic as a
// table, and the pixels of a cut draw against the same draw made whole.
#include <gtest/gtest.h>

#include "headless_fixture.hpp"
#include "platform/sdl/clipped_copy.hpp"

namespace gw::test {
namespace {

const SDL_Rect kScreen{0, 0, 1920, 1080};

TEST(ClippedCopy, CutsTheSourceToWhatShows) {
    struct Case {
        const char* what;
        SDL_Rect src, dst;
        bool flip;
        SDL_Rect clip;
        bool drawn, cut;
        SDL_Rect want_src;
        SDL_FRect want_dst;
    };
    const Case cases[] = {
        {"wholly inside: as it was", {0, 0, 64, 64}, {100, 100, 128, 128}, false, kScreen, true, false,
         {0, 0, 64, 64}, {100, 100, 128, 128}},
        {"wholly outside: not drawn", {0, 0, 64, 64}, {1920, 10, 128, 128}, false, kScreen, false, false, {}, {}},
        {"wholly above: not drawn", {0, 0, 64, 64}, {10, -128, 128, 128}, false, kScreen, false, false, {}, {}},
        {"hangs over the left, scaled up twice", {0, 0, 100, 100}, {-50, 10, 200, 200}, false, kScreen, true, true,
         {25, 0, 75, 100}, {0, 10, 150, 200}},
        {"hangs over the right, flipped: its left half shows the source's right", {0, 0, 100, 100},
         {1820, 10, 200, 200}, true, kScreen, true, true, {50, 0, 50, 100}, {1820, 10, 100, 200}},
        {"hangs over the left, flipped: the source's left shows", {0, 0, 100, 100}, {-50, 10, 200, 200}, true,
         kScreen, true, true, {0, 0, 75, 100}, {0, 10, 150, 200}},
        {"scaled down four times, over the bottom", {0, 0, 400, 400}, {10, 1030, 100, 100}, false, kScreen, true,
         true, {0, 0, 400, 200}, {10, 1030, 100, 50}},
        {"a fill's cut source keeps its origin", {0, 0, 50, 100}, {-25, 0, 100, 200}, false, kScreen, true, true,
         {12, 0, 38, 100}, {-1, 0, 76, 200}},
        {"the burst's glow, 128 source pixels over 4224, round the screen: whole source pixels, "
         "less than one of them over each edge",
         {0, 0, 128, 128}, {-1152, -1572, 4224, 4224}, false, kScreen, true, true, {34, 47, 60, 34},
         {-30, -21, 1980, 1122}},
        {"an item's own clip inside the screen", {0, 0, 100, 100}, {0, 0, 100, 100}, false, {20, 30, 10, 10}, true,
         true, {20, 30, 10, 10}, {20, 30, 10, 10}},
    };
    for (const Case& c : cases) {
        const auto copy = ClippedCopy::of(c.src, c.dst, c.flip, c.clip);
        ASSERT_EQ(copy.has_value(), c.drawn) << c.what;
        if (!copy) continue;
        EXPECT_EQ(copy->cut, c.cut) << c.what;
        EXPECT_TRUE(SDL_RectEquals(&copy->src, &c.want_src))
            << c.what << ": src " << copy->src.x << "," << copy->src.y << " " << copy->src.w << "x" << copy->src.h;
        EXPECT_NEAR(copy->dst.x, c.want_dst.x, 0.01f) << c.what;
        EXPECT_NEAR(copy->dst.y, c.want_dst.y, 0.01f) << c.what;
        EXPECT_NEAR(copy->dst.w, c.want_dst.w, 0.01f) << c.what;
        EXPECT_NEAR(copy->dst.h, c.want_dst.h, 0.01f) << c.what;
        // The cut covers every pixel that shows, and hangs over by less than a source pixel.
        SDL_Rect seen;
        SDL_IntersectRect(&c.dst, &c.clip, &seen);
        const float px_w = float(c.dst.w) / float(c.src.w), px_h = float(c.dst.h) / float(c.src.h);
        EXPECT_LE(copy->dst.x, float(seen.x) + 0.01f) << c.what;
        EXPECT_GE(copy->dst.x + copy->dst.w, float(seen.x + seen.w) - 0.01f) << c.what;
        EXPECT_LE(copy->dst.y, float(seen.y) + 0.01f) << c.what;
        EXPECT_GE(copy->dst.y + copy->dst.h, float(seen.y + seen.h) - 0.01f) << c.what;
        EXPECT_LT(float(seen.x) - copy->dst.x, px_w) << c.what;
        EXPECT_LT(float(seen.y) - copy->dst.y, px_h) << c.what;
    }
}

TEST(ClippedCopy, TurnedRectanglesTouchByTheirTurnedBox) {
    struct Case {
        const char* what;
        SDL_FPoint centre;
        float w, h;
        double degrees;
        bool touches;
    };
    const Case cases[] = {
        {"level, just off the left", {-60, 50}, 100, 10, 0, false},
        {"level, reaching in from the left", {-40, 50}, 100, 10, 0, true},
        {"upright, off the left", {-40, 50}, 100, 10, 90, false},
        {"half a turn is level again", {-40, 50}, 100, 10, 180, true},
        {"a ray turned 45 degrees past the bottom right corner", {2000, 1160}, 200, 10, 45, false},
        {"the same ray nearer, its corner in", {1950, 1110}, 200, 10, 45, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ClippedCopy::rotated_touches(c.centre, c.w, c.h, c.degrees, kScreen), c.touches) << c.what;
}

// A soft round glow, as the burst draws.
Bitmap glow_bitmap(int side) {
    Bitmap b(side, side);
    const float r = float(side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = (float(x) + 0.5f - r) / r, dy = (float(y) + 0.5f - r) / r;
            const float k = std::max(0.f, 1 - (dx * dx + dy * dy));
            b.set_pixel(x, y, {255, uint8_t(200 * k + 55 * (float(x) / float(side))), uint8_t(120 * k), uint8_t(255 * k)});
        }
    return b;
}

using ClippedDrawTest = HeadlessTest;

// The same glow hanging over the screen's corner, and drawn whole into a
// larger target where it fits: the pixels that show are the same. A large
// fade is blended by the software path itself, from no copy at all.
TEST_F(ClippedDrawTest, CutDrawGivesThePixelsOfTheWholeOne) {
    const Bitmap glow = glow_bitmap(64);
    struct Case {
        const char* what;
        Vec2 centre, size;
        bool flip;
        Color tint;
        bool copied;  // SDL draws it, from a copy of the part once it holds still
    };
    const Case cases[] = {
        {"over the top left corner, scaled up", {100, 80}, {900, 900}, false, {1, 1, 1, 1}, true},
        {"over the bottom right, flipped and faded", {1850, 1020}, {700, 500}, true, {1, 0.8f, 0.9f, 0.6f}, true},
        {"much larger than the screen, faded", {960, 540}, {2600, 2600}, false, {1, 1, 1, 0.85f}, false},
    };
    for (const Case& c : cases) {
        DrawItem item = bitmap_item(glow, c.centre, c.size);
        item.flip_x = c.flip;
        item.color = c.tint;
        DrawList clipped;
        clipped.clear = kBlack;
        clipped.items.push_back(item);

        // A target with room for the whole glow, the screen at (margin, margin) in it.
        const int margin = int(std::max(c.size.x, c.size.y));
        const RenderTexture big(1920 + 2 * margin, 1080 + 2 * margin);
        DrawList whole;
        whole.width = float(big.width());
        whole.height = float(big.height());
        whole.clear = kBlack;
        DrawItem placed = item;
        placed.centre = {c.centre.x + float(margin), c.centre.y + float(margin)};
        whole.items.push_back(placed);
        renderer().render(whole, &big);
        Bitmap reference;
        ASSERT_TRUE(renderer().read_pixels(&big, reference));
        renderer().release(big);

        // Cut as it is at first, from a copy of the part that shows once it
        // holds still (a large part waits the longer).
        const uint64_t copies = renderer().stats().scaled_textures_built;
        for (int pass = 0; pass < 20; ++pass) {
            renderer().redraw();  // a still screen is otherwise not drawn again
            const Bitmap shown = draw(clipped);
            int worst = 0, lit = 0;
            for (int y = 0; y < 1080; y += 3)
                for (int x = 0; x < 1920; x += 3) {
                    const Color32 a = shown.pixel(x, y), b = reference.pixel(x + margin, y + margin);
                    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    lit += a.r > 20;
                }
            EXPECT_GT(lit, 1000) << c.what;  // the glow is there to compare
            EXPECT_LE(worst, 3) << c.what << ", pass " << pass;
        }
        if (c.copied)
            EXPECT_GE(renderer().stats().scaled_textures_built, copies + 1) << c.what;  // the part (the whole may come too)
        else
            EXPECT_EQ(renderer().stats().scaled_textures_built, copies) << c.what;
    }
}

}  // namespace
}  // namespace gw::test
