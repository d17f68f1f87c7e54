// The software path's own blending: the SoftCompositor's arithmetic on a
// block of pixels, and the runs the renderer hands it, checked on the
// pixels against what SDL's blend gives.
#include "platform/sdl/soft_compositor.hpp"

#include <vector>

#include "headless_fixture.hpp"

namespace gw::test {
namespace {

// SDL's blend of a see-through fill, one channel: the colour premultiplied,
// what is below by the rest, each divided by 255 dropping the remainder.
int blended(int top, int alpha, int below) { return top * alpha / 255 + below * (255 - alpha) / 255; }

// Seven pixels a row: four at a time and the three left over take the same
// sums, SDL's to the last bit.
TEST(SoftCompositor, FillBlendsLikeSdlAtEveryAlpha) {
    for (int alpha : {0, 1, 77, 128, 200, 254, 255}) {
        std::vector<uint32_t> pixels(7 * 2, 0xFF204060u);  // opaque (32, 64, 96) below
        SoftCompositor soft;
        soft.begin(pixels.data(), 7 * 4, {10, 20, 7, 2}, 1);
        soft.fill({0, 0, 100, 100}, {0, 0, 100, 100}, {250, 128, 3, uint8_t(alpha)});
        for (uint32_t p : pixels) {
            SCOPED_TRACE(alpha);
            EXPECT_EQ(p >> 24, 255u);  // opaque stays opaque
            EXPECT_EQ(int(p >> 16 & 255), blended(250, alpha, 0x20));
            EXPECT_EQ(int(p >> 8 & 255), blended(128, alpha, 0x40));
            EXPECT_EQ(int(p & 255), blended(3, alpha, 0x60));
        }
    }
}

TEST(SoftCompositor, DrawsOnlyInsideTheClipAndItsArea) {
    std::vector<uint32_t> pixels(10 * 10, 0xFF000000u);
    SoftCompositor soft;
    soft.begin(pixels.data(), 10 * 4, {100, 100, 10, 10}, 1);
    const Bitmap white(4, 4, {255, 255, 255, 255});
    // Over the area's left half, but clipped to its top rows.
    soft.picture(white, {90, 90, 15, 40}, {0, 0, 2000, 103}, {255, 255, 255, 255});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x < 5 && y < 3;
            EXPECT_EQ(pixels[size_t(y * 10 + x)], inside ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
        }
}

using SoftRunTest = HeadlessTest;

// Large fades, see-through solids and turned pictures are blended by the
// software path itself: the pixels SDL's blend gives, and no texture made
// for the picture at all.
TEST_F(SoftRunTest, FadedTurnedAndSeeThroughItemsBlendAsSdlWould) {
    const Bitmap orange(32, 32, {240, 120, 40, 255});
    Bitmap half_clear(32, 32, {40, 200, 240, 128});
    // Orange on the left half, green on the right: where its pixels land.
    Bitmap halves(200, 160, {240, 120, 40, 255});
    for (int y = 0; y < 160; ++y)
        for (int x = 100; x < 200; ++x) halves.set_pixel(x, y, {40, 200, 80, 255});
    struct Case {
        const char* what;
        DrawItem item;
        Vec2 at;            // a pixel it covers
        Color32 expected;   // there, over the blue clear colour
        Vec2 outside;       // a pixel it leaves blue
    };
    auto with = [](DrawItem item, Color color, float angle = 0) {
        item.color = color;
        item.angle = angle;
        return item;
    };
    const Case cases[] = {
        {"a faded picture scaled up", with(bitmap_item(orange, {600, 500}, {500, 400}), {1, 1, 1, 0.5f}), {600, 500},
         {120, 60, 148, 255}, {600, 710}},
        {"a tinted fade", with(bitmap_item(orange, {600, 500}, {500, 400}), {0.5f, 1, 0, 0.8f}), {400, 320},
         {96, 96, 51, 255}, {340, 500}},
        {"a picture of its own half alpha, faded", with(bitmap_item(half_clear, {900, 500}, {320, 320}), {1, 1, 1, 0.5f}),
         {900, 500}, {10, 50, 251, 255}, {900, 670}},
        {"a faded picture at its own size, left of its middle", with(bitmap_item(halves, {500, 400}, {200, 160}), {1, 1, 1, 0.5f}),
         {499, 400}, {120, 60, 148, 255}, {500, 480}},
        {"a faded picture at its own size, right of its middle", with(bitmap_item(halves, {500, 400}, {200, 160}), {1, 1, 1, 0.5f}),
         {500, 400}, {20, 100, 168, 255}, {600, 400}},
        {"a see-through solid over the whole screen", with(solid_item({960, 540}, {1920, 1080}, kRed), {1, 0, 0, 0.3f}),
         {5, 5}, {77, 0, 179, 255}, {-1, -1}},
        {"a picture turned a quarter", with(bitmap_item(orange, {960, 540}, {800, 100}), {1, 1, 1, 1}, 90), {960, 900},
         {240, 120, 40, 255}, {1200, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.clear = kBlue;
        list.items.push_back(c.item);
        const uint64_t uploads = renderer().stats().bitmap_uploads;
        const Bitmap f = draw(list);
        const Color32 p = f.pixel(int(c.at.x), int(c.at.y));
        EXPECT_TRUE(near(p, c.expected, 2)) << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a);
        if (c.outside.x >= 0) {
            EXPECT_EQ(f.pixel(int(c.outside.x), int(c.outside.y)), kBlue32);
        }
        EXPECT_EQ(renderer().stats().bitmap_uploads, uploads);
    }
}

// A faded render texture (a clip fading in) is read back and blended the
// same way: its pixels as they are at the time, under the fade.
TEST_F(SoftRunTest, AFadedRenderTextureBlendsItsCurrentPixels) {
    const RenderTexture clip(400, 300);
    DrawList frame;
    frame.width = 400;
    frame.height = 300;
    frame.clear = {0, 0, 0, 0};
    DrawList screen;
    screen.clear = kBlue;
    DrawItem shown = texture_item(clip, {960, 540}, {800, 600});
    shown.color = {1, 1, 1, 0.5f};
    screen.items.push_back(shown);
    for (Color32 colour : {Color32{200, 100, 50, 255}, Color32{20, 240, 120, 255}}) {
        frame.items = {solid_item({200, 150}, {400, 300}, to_color(colour))};
        renderer().render(frame, &clip);
        const Bitmap f = draw(screen);
        const Color32 p = f.pixel(700, 400);
        EXPECT_TRUE(near(p, {uint8_t(colour.r * 128 / 255), uint8_t(colour.g * 128 / 255), uint8_t(colour.b * 128 / 255 + 127), 255}))
            << int(p.r) << "," << int(p.g) << "," << int(p.b);
        EXPECT_EQ(f.pixel(400, 540), kBlue32);
    }
}

// A run goes on over the small items after its first and ends at a label:
// each lands over what came before it, the label over all.
TEST_F(SoftRunTest, ARunKeepsTheOrderOfItsItemsAndEndsAtALabel) {
    const Bitmap white(16, 16, {255, 255, 255, 255});
    TextBlock label;
    label.set_text("Wish");
    label.set_font_size(60);
    label.set_color({1, 1, 0, 1});
    DrawList list;
    list.clear = kBlack;
    DrawItem faded = bitmap_item(white, {960, 540}, {800, 800});
    faded.color = {1, 0, 0, 0.5f};
    list.items.push_back(faded);
    list.items.push_back(solid_item({960, 540}, {60, 60}, kGreen));  // small: drawn in the run
    DrawItem bar = bitmap_item(white, {960, 540}, {300, 20});
    bar.color = kBlue;
    bar.angle = 45;
    list.items.push_back(bar);
    list.items.push_back(text_item(label, {960, 800}, {400, 100}));
    const Bitmap f = draw(list);
    EXPECT_TRUE(near(f.pixel(960, 540), kBlue32)) << "the bar, last of the run, over the square";
    EXPECT_TRUE(near(f.pixel(935, 545), kGreen32)) << "the square beside the bar";
    EXPECT_TRUE(near(f.pixel(700, 300), {128, 0, 0, 255})) << "the fade";
    EXPECT_TRUE(near(f.pixel(1060, 640), kBlue32)) << "the bar turned to its corner";
    EXPECT_GT(ink_in(f, {128, 0, 0, 255}, 760, 750, 1160, 850).count, 200) << "the label over the fade";
}

}  // namespace
}  // namespace gw::test
