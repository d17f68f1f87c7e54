// The SDL renderer on the headless surface: geometry (placement, letterbox,
// rotation, fill, clip), tinting, texture caches and render textures,
// checked on the pixels it produced.
#include <stb/stb_image.h>

#include <cstring>
#include <functional>
#include <memory>

#include "headless_fixture.hpp"

namespace gw::test {
namespace {

using RenderTest = HeadlessTest;

TEST_F(RenderTest, SolidLandsOnItsPixelsOverTheClearColour) {
    DrawList list;
    list.clear = kBlue;
    list.items.push_back(solid_item({960, 540}, {200, 100}, kRed));
    const Bitmap f = draw(list);
    ASSERT_EQ(f.width(), 1920);
    ASSERT_EQ(f.height(), 1080);
    EXPECT_EQ(f.pixel(960, 540), kRed32);
    EXPECT_EQ(f.pixel(860, 490), kRed32);    // top-left pixel of the box
    EXPECT_EQ(f.pixel(1059, 589), kRed32);   // bottom-right pixel
    EXPECT_EQ(f.pixel(859, 540), kBlue32);
    EXPECT_EQ(f.pixel(1060, 540), kBlue32);
    EXPECT_EQ(f.pixel(960, 489), kBlue32);
    EXPECT_EQ(f.pixel(960, 590), kBlue32);
}

TEST_F(RenderTest, TintAndAlphaBlendOverWhatIsBelow) {
    Bitmap white(8, 8, {255, 255, 255, 255});
    DrawList list;
    list.clear = kBlack;
    DrawItem item = bitmap_item(white, {100, 100}, {8, 8});
    item.color = {1, 0.5f, 0, 0.5f};
    list.items.push_back(item);
    list.items.push_back(solid_item({300, 100}, {8, 8}, {0, 0, 1, 0.25f}));
    const Bitmap f = draw(list);
    EXPECT_TRUE(near(f.pixel(100, 100), {128, 64, 0, 255})) << int(f.pixel(100, 100).r) << "," << int(f.pixel(100, 100).g);
    EXPECT_TRUE(near(f.pixel(300, 100), {0, 0, 64, 255})) << int(f.pixel(300, 100).b);
}

// The part of a tint above 1 (a hover highlight) comes as a glow: the
// item's picture (white for a solid) once more, scaled by the glow, added.
TEST_F(RenderTest, GlowAddsLightOverPicturesAndSolids) {
    Bitmap grey(8, 8, {100, 100, 100, 255});
    DrawList list;
    list.clear = kBlack;
    DrawItem picture = bitmap_item(grey, {100, 100}, {8, 8});
    picture.glow = {0.2f, 0.2f, 0.2f, 1};
    list.items.push_back(picture);
    DrawItem solid = solid_item({300, 100}, {8, 8}, {0.5f, 0.25f, 0, 1});
    solid.glow = {0.25f, 0.25f, 0.25f, 1};
    list.items.push_back(solid);
    const Bitmap f = draw(list);
    EXPECT_TRUE(near(f.pixel(100, 100), {120, 120, 120, 255})) << int(f.pixel(100, 100).r);
    EXPECT_TRUE(near(f.pixel(300, 100), {191, 128, 64, 255})) << int(f.pixel(300, 100).r) << "," << int(f.pixel(300, 100).b);
}

TEST_F(RenderTest, NonWideRenderTextureIsLetterboxed) {
    const RenderTexture square(400, 400);
    DrawList list;
    list.clear = kGreen;
    // The canvas's top-left tenth.
    list.items.push_back(solid_item({96, 54}, {192, 108}, kBlue));
    renderer().render(list, &square);
    Bitmap f;
    ASSERT_TRUE(renderer().read_pixels(&square, f));
    ASSERT_EQ(f.width(), 400);
    // 1920x1080 scaled by 400/1920 is 400x225, centred: rows 88..312.
    EXPECT_EQ(f.pixel(200, 10), kBlack32);
    EXPECT_EQ(f.pixel(200, 86), kBlack32);
    EXPECT_EQ(f.pixel(200, 314), kBlack32);
    EXPECT_EQ(f.pixel(200, 390), kBlack32);
    EXPECT_EQ(f.pixel(200, 200), kGreen32);
    EXPECT_EQ(f.pixel(200, 90), kGreen32);
    EXPECT_EQ(f.pixel(20, 99), kBlue32);   // 0..40 x 88..110
    EXPECT_EQ(f.pixel(60, 99), kGreen32);
    EXPECT_EQ(f.pixel(20, 120), kGreen32);
    // The screen was not touched by drawing into the texture.
    EXPECT_EQ(renderer().screen_width(), 1920);
}

// The bars take the list's bar colour (the game gives them its sky's
// darkest), the canvas its own clear colour.
TEST_F(RenderTest, LetterboxBarsTakeTheBarColour) {
    const RenderTexture square(400, 400);
    DrawList list;
    list.clear = kGreen;
    list.bars = {12 / 255.f, 10 / 255.f, 30 / 255.f, 1};
    renderer().render(list, &square);
    Bitmap f;
    ASSERT_TRUE(renderer().read_pixels(&square, f));
    EXPECT_EQ(f.pixel(200, 10), (Color32{12, 10, 30, 255}));
    EXPECT_EQ(f.pixel(200, 390), (Color32{12, 10, 30, 255}));
    EXPECT_EQ(f.pixel(200, 200), kGreen32);
}

struct RotationCase {
    float angle;
    Vec2 inked, empty;  // offsets from the centre
};

class RotationTest : public HeadlessTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationTest, BarTurnsClockwiseAboutItsCentre) {
    const RotationCase c = GetParam();
    DrawList list;
    list.clear = kBlack;
    DrawItem bar = solid_item({960, 540}, {400, 30}, kRed);
    bar.angle = c.angle;
    list.items.push_back(bar);
    const Bitmap f = draw(list);
    EXPECT_EQ(f.pixel(960 + int(c.inked.x), 540 + int(c.inked.y)), kRed32);
    EXPECT_EQ(f.pixel(960 + int(c.empty.x), 540 + int(c.empty.y)), kBlack32);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotationTest,
                         ::testing::Values(RotationCase{0, {150, 0}, {0, 150}}, RotationCase{90, {0, 150}, {150, 0}},
                                           // y points down, so clockwise takes +x towards +y.
                                           RotationCase{45, {100, 100}, {100, -100}},
                                           RotationCase{-45, {100, -100}, {100, 100}}));

// A 400x40 bitmap of four stripes A B C D, drawn at its own size.
struct FillCase {
    float fill;
    bool flip;
    float angle;
    std::array<int, 4> quarters;  // stripe seen in each screen quarter, -1 none
};

class FillTest : public HeadlessTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillKeepsTheLeftOfThePicture) {
    const FillCase c = GetParam();
    const Color32 stripes[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    Bitmap b(400, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 400; ++x) b.set_pixel(x, y, stripes[x / 100]);
    DrawList list;
    list.clear = kBlack;
    DrawItem item = bitmap_item(b, {960, 540}, {400, 40});
    item.fill = c.fill;
    item.flip_x = c.flip;
    item.angle = c.angle;
    list.items.push_back(item);
    const Bitmap f = draw(list);
    for (int q = 0; q < 4; ++q) {
        const Color32 expected = c.quarters[q] < 0 ? kBlack32 : stripes[c.quarters[q]];
        EXPECT_TRUE(near(f.pixel(760 + 100 * q + 50, 540), expected, 4)) << "quarter " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, FillTest,
                         ::testing::Values(FillCase{1, false, 0, {0, 1, 2, 3}}, FillCase{0.5f, false, 0, {0, 1, -1, -1}},
                                           FillCase{0.25f, false, 0, {0, -1, -1, -1}},
                                           FillCase{0.5f, true, 0, {-1, -1, 1, 0}},
                                           FillCase{0.5f, false, 180, {-1, -1, 1, 0}},
                                           FillCase{0, false, 0, {-1, -1, -1, -1}}));

TEST_F(RenderTest, ClipCutsItsItemOnly) {
    DrawList list;
    list.clear = kBlack;
    DrawItem clipped = solid_item({960, 540}, {400, 400}, kRed);
    clipped.clip = {900, 500, 100, 50};
    list.items.push_back(clipped);
    list.items.push_back(solid_item({200, 200}, {20, 20}, kGreen));
    const Bitmap f = draw(list);
    EXPECT_EQ(f.pixel(950, 520), kRed32);
    EXPECT_EQ(f.pixel(899, 520), kBlack32);
    EXPECT_EQ(f.pixel(1000, 520), kBlack32);
    EXPECT_EQ(f.pixel(950, 550), kBlack32);
    EXPECT_EQ(f.pixel(800, 400), kBlack32);
    EXPECT_EQ(f.pixel(200, 200), kGreen32);  // the next item is not clipped
}

TEST_F(RenderTest, BitmapIsUploadedAgainOnlyWhenTouched) {
    Bitmap b(16, 16, {255, 0, 0, 255});
    DrawList list;
    list.items.push_back(bitmap_item(b, {100, 100}, {16, 16}));
    EXPECT_EQ(draw(list).pixel(100, 100), kRed32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) b.set_pixel(x, y, kGreen32);
    EXPECT_EQ(draw(list).pixel(100, 100), kRed32);  // edited but not touched: the cached copy
    b.touch();
    EXPECT_EQ(draw(list).pixel(100, 100), kGreen32);
    EXPECT_EQ(renderer().stats().bitmap_uploads, 2u);
}

// An opaque picture under a steady opaque tint is copied with the tint
// baked in: each channel times the tint, rounded to nearest, whatever the
// picture's width (rows that are no whole number of four pixels too).
TEST_F(RenderTest, TintedCopyHoldsEachChannelTimesTheTint) {
    const Color32 tint{140, 128, 191, 255};
    for (int width : {1, 3, 4, 7, 13}) {
        Bitmap b(width, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                b.set_pixel(x, y, {uint8_t(37 * x + 91 * y), uint8_t(255 - 29 * x), uint8_t(7 * x * y + 200), 255});
        DrawList list;
        list.clear = kBlack;
        DrawItem item = bitmap_item(b, {100.f + float(width) / 2, 101.5f}, {float(width), 3});
        item.color = to_color(tint);
        list.items.push_back(item);
        const Bitmap f = draw(list);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                const Color32 p = b.pixel(x, y);
                const Color32 want{uint8_t((p.r * tint.r + 127) / 255), uint8_t((p.g * tint.g + 127) / 255),
                                   uint8_t((p.b * tint.b + 127) / 255), 255};
                ASSERT_EQ(f.pixel(100 + x, 100 + y), want) << "width " << width << " at " << x << "," << y;
            }
    }
    EXPECT_EQ(renderer().stats().scaled_textures_built, 5u) << "one tinted copy a picture";
}

// What lies under an opaque picture over the whole screen is not seen: it
// is not drawn, nor uploaded. A cover with see-through pixels hides nothing.
TEST_F(RenderTest, WhatAnOpaqueFullScreenPictureHidesIsNotDrawn) {
    const Bitmap below(64, 64, kRed32);
    for (const bool see_through : {false, true}) {
        Bitmap cover(96, 54, kBlue32);
        // Over the red square, half see-through.
        for (int y = 25; y < 29 && see_through; ++y)
            for (int x = 46; x < 50; ++x) cover.set_pixel(x, y, {0, 0, 255, 128});
        DrawList list;
        list.clear = kBlack;
        list.items.push_back(bitmap_item(below, {960, 540}, {64, 64}));
        list.items.push_back(bitmap_item(cover, {960, 540}, {1920, 1080}));
        list.items.push_back(solid_item({100, 100}, {20, 20}, kGreen));
        const uint64_t uploads = renderer().stats().bitmap_uploads;
        const Bitmap f = draw(list);
        EXPECT_EQ(f.pixel(100, 100), kGreen32) << "what comes after the cover is drawn";
        EXPECT_TRUE(near(f.pixel(300, 300), kBlue32));
        if (see_through) {
            EXPECT_TRUE(near(f.pixel(960, 540), {128, 0, 127, 255}, 3)) << int(f.pixel(960, 540).r);
        } else {
            EXPECT_EQ(f.pixel(960, 540), kBlue32);
            EXPECT_EQ(renderer().stats().bitmap_uploads - uploads, 1u) << "the cover alone";
        }
    }
}

// A picture not drawn for about ten seconds of the screen's frames is let
// go and uploaded again when it comes back; a video drawn into its target
// every frame meanwhile does not make it age faster.
TEST_F(RenderTest, PictureKeptForTenSecondsOfScreenFramesWhateverPlaysMeanwhile) {
    const Bitmap b(16, 16, {255, 0, 0, 255});
    DrawList picture, other, video;
    picture.items.push_back(bitmap_item(b, {100, 100}, {16, 16}));
    // Another screen, on which something moves: each of its frames is drawn.
    other.items.push_back(solid_item({500, 500}, {4, 4}, kGreen));
    video.width = video.height = 16;
    video.items.push_back(solid_item({8, 8}, {16, 16}, kGreen));
    const RenderTexture target(16, 16);
    auto frames = [&](int n, bool with_video) {
        for (int i = 0; i < n; ++i) {
            if (with_video) renderer().render(video, &target);
            other.items[0].centre.x = float(500 + i % 2);
            renderer().render(other, nullptr);
        }
    };
    draw(picture);
    frames(500, true);  // a thousand passes, five hundred frames
    EXPECT_EQ(draw(picture).pixel(100, 100), kRed32);
    EXPECT_EQ(renderer().stats().bitmap_uploads, 1u) << "kept";
    frames(700, false);
    EXPECT_EQ(draw(picture).pixel(100, 100), kRed32);
    EXPECT_EQ(renderer().stats().bitmap_uploads, 2u) << "let go, and uploaded again";
}

// A picture copied from another and then edited is drawn with its own
// pixels next to its source, however it was copied; so is one moved away.
TEST_F(RenderTest, ACopiedPictureIsDrawnAsItselfBesideItsSource) {
    const auto copy_construct = [](const Bitmap& source) { return std::make_unique<Bitmap>(source); };
    const auto copy_assign = [](const Bitmap& source) {
        auto b = std::make_unique<Bitmap>(2, 2);
        *b = source;
        return b;
    };
    const auto move_copy = [](const Bitmap& source) {
        Bitmap copy = source;
        return std::make_unique<Bitmap>(std::move(copy));
    };
    for (const auto& make : {std::function(copy_construct), std::function(copy_assign), std::function(move_copy)}) {
        Bitmap source(16, 16, kRed32);
        DrawList list;
        list.items.push_back(bitmap_item(source, {100, 100}, {16, 16}));
        ASSERT_EQ(draw(list).pixel(100, 100), kRed32);
        const std::unique_ptr<Bitmap> copy = make(source);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) copy->set_pixel(x, y, kGreen32);
        list.items.push_back(bitmap_item(*copy, {300, 100}, {16, 16}));
        const Bitmap f = draw(list);
        EXPECT_EQ(f.pixel(100, 100), kRed32);
        EXPECT_EQ(f.pixel(300, 100), kGreen32);
    }
}

TEST_F(RenderTest, StableScaledDrawGetsOnePrescaledCopy) {
    Bitmap b(64, 64, {0, 0, 255, 255});
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(bitmap_item(b, {500, 500}, {128, 128}));
    // Something else moves, so that each frame is drawn.
    list.items.push_back(solid_item({1800, 1000}, {4, 4}, kGreen));
    for (int i = 0; i < 6; ++i) {
        list.items[1].centre.x = float(1800 + i);
        const Bitmap f = draw(list);
        ASSERT_EQ(f.pixel(500, 500), kBlue32) << "pass " << i;
        ASSERT_EQ(f.pixel(437, 437), kBlue32) << "pass " << i;
        ASSERT_EQ(f.pixel(435, 500), kBlack32) << "pass " << i;
    }
    EXPECT_EQ(renderer().stats().scaled_textures_built, 1u);

    // A size that changes every frame (a tween) is never worth a copy.
    for (int i = 0; i < 6; ++i) {
        list.items[0].size = {float(70 + 3 * i), float(70 + 3 * i)};
        draw(list);
    }
    EXPECT_EQ(renderer().stats().scaled_textures_built, 1u);
}

// A large picture whose size moves every few frames (a glow that breathes)
// is not copied anew each time it holds for a moment; once it holds still
// for longer it gets its copy, drawn the same as before.
TEST_F(RenderTest, LargePictureIsCopiedOnlyOnceItsSizeHoldsStill) {
    Bitmap b(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) b.set_pixel(x, y, {uint8_t(x), uint8_t(y), 200, uint8_t(128 + x / 2)});
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(bitmap_item(b, {700, 500}, {600, 600}));
    for (int i = 0; i < 30; ++i) {
        const float side = float(600 + 2 * (i / 3));
        list.items[0].size = {side, side};
        draw(list);
    }
    EXPECT_EQ(renderer().stats().scaled_textures_built, 0u) << "a size held for three frames";
    list.items[0].size = {640, 640};
    const Bitmap before = draw(list);
    for (int i = 0; i < 20; ++i) {
        renderer().redraw();  // a still screen is otherwise not drawn again
        draw(list);
    }
    EXPECT_EQ(renderer().stats().scaled_textures_built, 1u) << "a size held for twenty frames";
    renderer().redraw();
    const Bitmap after = draw(list);
    int worst = 0;
    for (int y = 180; y < 820; y += 7)
        for (int x = 380; x < 1020; x += 7) {
            const Color32 p = before.pixel(x, y), q = after.pixel(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    EXPECT_LE(worst, 3);
}

// A fade (a tint that changes every pass) at a steady size: one untinted
// copy at that size, modulated as it is drawn, the same pixels throughout.
// (A picture this small; a larger one the software path blends itself.)
TEST_F(RenderTest, FadingScaledDrawGetsOneUntintedCopy) {
    Bitmap b(64, 64, {255, 255, 255, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) b.set_pixel(x, y, {uint8_t(x * 4), uint8_t(y * 4), 200, 255});
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(bitmap_item(b, {500, 500}, {120, 120}));
    Color32 first{};
    for (int i = 0; i < 8; ++i) {
        list.items[0].color = {1, 1, 1, 0.5f + 0.05f * float(i)};
        const Bitmap f = draw(list);
        // The picture's own pixel under the fade, pass after pass (drawn
        // scaled while blitting at first, from the copy later).
        const Color32 p = f.pixel(530, 485);
        const float a = 0.5f + 0.05f * float(i);
        if (i == 0) first = p;
        EXPECT_TRUE(near(p, {uint8_t(float(first.r) / 0.5f * a + 0.5f), uint8_t(float(first.g) / 0.5f * a + 0.5f),
                             uint8_t(float(first.b) / 0.5f * a + 0.5f), 255},
                         3))
            << "pass " << i << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
    EXPECT_EQ(renderer().stats().scaled_textures_built, 1u);
}


// A clip's target that a first opaque picture covers is copied to the
// screen rather than blended: the same pixels as blending it, over
// anything; one with see-through parts still lets what is below show.
TEST_F(RenderTest, OpaqueRenderTextureShowsTheSameAsBlended) {
    Bitmap sky(96, 54, {20, 30, 90, 255});
    const RenderTexture video(192, 108);
    struct Case {
        const char* what;
        bool sky_first;
        Color32 expected;
    };
    const Case cases[] = {
        {"covered by an opaque sky, then a half-clear solid", true, {138, 15, 45, 255}},
        {"only the half-clear solid: the blue below shows through", false, {64, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        DrawList into;
        into.clear = {0, 0, 0, 0};
        if (c.sky_first) into.items.push_back(bitmap_item(sky, {960, 540}, {1920, 1080}));
        into.items.push_back(solid_item({960, 540}, {200, 200}, {1, 0, 0, 0.5f}));
        renderer().render(into, &video);
        DrawList screen;
        screen.clear = kBlue;
        screen.items.push_back(texture_item(video, {960, 540}, {1920, 1080}));
        const Bitmap f = draw(screen);
        EXPECT_TRUE(near(f.pixel(100, 100), c.sky_first ? Color32{20, 30, 90, 255} : kBlue32)) << c.what;
        EXPECT_TRUE(near(f.pixel(960, 540), c.expected, 3))
            << c.what << ": " << int(f.pixel(960, 540).r) << "," << int(f.pixel(960, 540).g) << "," << int(f.pixel(960, 540).b);
    }
    renderer().release(video);
}

TEST_F(RenderTest, RenderTextureIsDrawnClearedAndReleased) {
    const RenderTexture video(192, 108);
    DrawList into;
    into.clear = kRed;
    renderer().render(into, &video);

    DrawList screen;
    screen.clear = kBlack;
    screen.items.push_back(texture_item(video, {400, 300}, {384, 216}));
    EXPECT_EQ(draw(screen).pixel(400, 300), kRed32);

    renderer().clear(video, {0, 0, 0, 0});
    Bitmap pixels;
    ASSERT_TRUE(renderer().read_pixels(&video, pixels));
    EXPECT_EQ(pixels.pixel(96, 54), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(draw(screen).pixel(400, 300), kBlack32);

    renderer().render(into, &video);
    renderer().release(video);
    ASSERT_TRUE(renderer().read_pixels(&video, pixels));  // made anew, empty
    EXPECT_EQ(pixels.pixel(96, 54), (Color32{0, 0, 0, 0}));
}

TEST_F(RenderTest, ReadPixelsSurvivesPngRoundTrip) {
    Bitmap art(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) art.set_pixel(x, y, {uint8_t(x * 8), uint8_t(y * 8), 200, 255});
    DrawList list;
    list.clear = {0.2f, 0.3f, 0.4f, 1};
    list.items.push_back(bitmap_item(art, {960, 540}, {32, 32}));
    list.items.push_back(solid_item({100, 900}, {300, 60}, kRed));
    const Bitmap frame = draw(list);
    EXPECT_EQ(frame.pixel(944 + 5, 524 + 7), (Color32{40, 56, 200, 255}));

    const std::vector<uint8_t> png = encode_png(frame);
    ASSERT_FALSE(png.empty());
    int w = 0, h = 0, channels = 0;
    unsigned char* decoded = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(w, frame.width());
    ASSERT_EQ(h, frame.height());
    EXPECT_EQ(std::memcmp(decoded, frame.data(), size_t(w) * size_t(h) * 4), 0);
    stbi_image_free(decoded);
}

}  // namespace
}  // namespace gw::test
