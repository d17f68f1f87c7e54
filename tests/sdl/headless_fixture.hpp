// Shared by the SDL tests: a headless back end per test, draw-list builders
// and pixel helpers for checking what the software renderer drew.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/headless_backend.hpp"

namespace gw::test {

// The common base of the builders below; the fields it does not set keep DrawItem's defaults. The
// position is the middle of the item, not its corner.
inline DrawItem placed_item(DrawItem::Kind kind, Vec2 centre, Vec2 size) {
    DrawItem item;
    item.kind = kind;
    item.centre = centre;
    item.size = size;
    return item;
}

inline DrawItem solid_item(Vec2 centre, Vec2 size, Color color) {
    DrawItem item = placed_item(DrawItem::Kind::Solid, centre, size);
    item.color = color;
    return item;
}

// The item only points at the bitmap, so the bitmap must outlive the render; a temporary passed
// here would dangle. The texture and text builders have the same rule.
inline DrawItem bitmap_item(const Bitmap& bitmap, Vec2 centre, Vec2 size) {
    DrawItem item = placed_item(DrawItem::Kind::Bitmap, centre, size);
    item.bitmap = &bitmap;
    return item;
}

inline DrawItem texture_item(const RenderTexture& texture, Vec2 centre, Vec2 size) {
    DrawItem item = placed_item(DrawItem::Kind::Texture, centre, size);
    item.texture = &texture;
    return item;
}

inline DrawItem text_item(const TextBlock& block, Vec2 centre, Vec2 size) {
    DrawItem item = placed_item(DrawItem::Kind::Text, centre, size);
    item.text = &block;
    // The block's colour is copied now, so a later change to the block does not reach this item.
    item.color = block.color();
    return item;
}

// Each channel, alpha included, must be within the tolerance on its own.
inline bool near(Color32 a, Color32 b, int tolerance = 2) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance && d(a.a, b.a) <= tolerance;
}

// Pixels of the rectangle that differ from the background colour.
struct Ink {
    int count = 0;
    // The edges start inside out so that the first differing pixel sets all four. While count is 0
    // they mean nothing, so check it first.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    // Edges are inclusive pixel indices: left 10 and right 13 give 11.5.
    float centre_x() const { return (left + right) / 2.f; }
    float centre_y() const { return (top + bottom) / 2.f; }
};

// x1 and y1 are exclusive, and a negative one means the bitmap's own edge. The tolerance of 8
// keeps faint differences from counting as ink.
inline Ink ink_in(const Bitmap& b, Color32 background, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = b.width();
    if (y1 < 0) y1 = b.height();
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!near(b.pixel(x, y), background, 8)) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_backend = HeadlessBackend::create(error);
        // A fatal failure here makes GoogleTest skip the test body, so the body never meets a null
        // back end.
        ASSERT_TRUE(m_backend) << error;
    }
    SdlRenderer& renderer() { return m_backend->sdl_renderer(); }
    Bitmap draw(const DrawList& list) {
        renderer().render(list, nullptr);
        Bitmap out;
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(renderer().read_pixels(nullptr, out));
        return out;
    }
    std::unique_ptr<HeadlessBackend> m_backend;
};

constexpr Color kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Color32 kBlack32{0, 0, 0, 255}, kRed32{255, 0, 0, 255}, kGreen32{0, 255, 0, 255}, kBlue32{0, 0, 255, 255};

}  // namespace gw::test
