// A renderer for tests: a screen of a chosen size, remembers what it was
// asked to draw into, and reads back a known picture (or fails on request).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/renderer.hpp"

namespace gw {

class FakeRenderer : public Renderer {
public:
    FakeRenderer(int width, int height) : m_width(width), m_height(height) {}

    void render(const DrawList& list, const RenderTexture* target) override;
    void clear(const RenderTexture&, Color) override {}
    // Fills `out` with the target's size and the pattern of pixel_at().
    bool read_pixels(const RenderTexture* target, Bitmap& out) override;
    void present() override {}
    void release(const RenderTexture&) override { ++released; }
    int screen_width() const override { return m_width; }
    int screen_height() const override { return m_height; }

    // The picture read back: x and y in the low bytes, `shade` in blue.
    Color32 pixel_at(int x, int y) const { return {uint8_t(x), uint8_t(y), shade, 255}; }

    struct Render {
        const RenderTexture* target;
        int width, height;  // the target's, or the screen's
        size_t items;
    };
    std::vector<Render> renders;
    int released = 0;
    uint8_t shade = 0;
    bool fail_reads = false;

private:
    int m_width, m_height;
};

}  // namespace gw
