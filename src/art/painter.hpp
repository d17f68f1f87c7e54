// Draws shapes into a Bitmap with anti-aliased edges and alpha blending:
// the one drawing tool behind all of the game's generated art.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw {

class Painter {
public:
    explicit Painter(Bitmap& target) : m_bitmap(target) {}

    void fill(Color32 c);
    // Gradients over the whole bitmap: top to bottom, or from the centre out.
    void vertical_gradient(Color32 top, Color32 bottom);
    void radial_gradient(Vec2 centre, float radius, Color32 inner, Color32 outer);
    void rounded_rect(Rect r, float radius, Color32 c);
    void rounded_rect_outline(Rect r, float radius, float thickness, Color32 c);
    void circle(Vec2 centre, float radius, Color32 c);
    void ring(Vec2 centre, float radius, float thickness, Color32 c);
    void line(Vec2 a, Vec2 b, float thickness, Color32 c);
    // A filled polygon (even-odd), e.g. stars, gems and silhouettes.
    void polygon(const std::vector<Vec2>& points, Color32 c);
    void star(Vec2 centre, float outer, float inner, int points, float rotation_deg, Color32 c);
    // Soft glow: colour fading to nothing from the centre to `radius`.
    void glow(Vec2 centre, float radius, Color32 c);

    // Any shape given as a signed distance (negative inside), anti-aliased
    // over one pixel; `bounds` limits the pixels visited.
    void shape(Rect bounds, const std::function<float(float, float)>& distance, Color32 c);
    // The same with a colour per pixel, given the pixel centre and its signed
    // distance, for gradients, bevels and rim lights inside a shape. A
    // template so that the per-pixel calls inline in the art's inner loops;
    // the distance may be a close estimate but must not overstate by much.
    template <class Distance, class Colour>
    void shade(Rect bounds, Distance&& distance, Colour&& colour);
    // One pixel blended over, for pictures built pixel by pixel.
    void blend_pixel(int x, int y, Color32 c) { blend(x, y, c, 1); }
    // A bitmap scaled into `dest` (bilinear), blended over, times `tint`.
    void draw_bitmap(const Bitmap& source, Rect dest, Color32 tint = {255, 255, 255, 255});

    Bitmap& bitmap() { return m_bitmap; }

private:
    void blend(int x, int y, Color32 c, float coverage);
    Bitmap& m_bitmap;
};

// Inline: it runs once per pixel of every shape.
inline void Painter::blend(int x, int y, Color32 c, float coverage) {
    if (x < 0 || y < 0 || x >= m_bitmap.width() || y >= m_bitmap.height() || coverage <= 0) return;
    const float sa = c.a / 255.f * std::min(coverage, 1.f);
    if (sa >= 1) return m_bitmap.set_pixel(x, y, c);
    const Color32 d = m_bitmap.pixel(x, y);
    // Round by adding a half (the values are never negative): lround is a
    // library call that showed in the art's start-up time.
    if (d.a == 255) {
        const auto ch = [&](uint8_t s, uint8_t dd) { return uint8_t(dd + (s - dd) * sa + 0.5f); };
        return m_bitmap.set_pixel(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), 255});
    }
    const float da = d.a / 255.f;
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const float inv = 1 / oa, keep = da * (1 - sa);
    const auto ch = [&](uint8_t s, uint8_t dd) { return uint8_t((s * sa + dd * keep) * inv + 0.5f); };
    m_bitmap.set_pixel(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), uint8_t(oa * 255 + 0.5f)});
}

template <class Distance, class Colour>
void Painter::shade(Rect bounds, Distance&& distance, Colour&& colour) {
    const int x0 = std::max(0, int(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, int(std::floor(bounds.y)) - 1);
    const int x1 = std::min(m_bitmap.width(), int(std::ceil(bounds.x + bounds.w)) + 1);
    const int y1 = std::min(m_bitmap.height(), int(std::ceil(bounds.y + bounds.h)) + 1);
    // Blocks whose centre lies well outside the shape are skipped whole, so
    // thin shapes in large bounds stay cheap. The margin allows distances
    // that overestimate a little (warped or approximate shapes).
    constexpr int kBlock = 8;
    constexpr float kSkip = kBlock * 0.7072f * 1.3f + 1.f;
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            if (distance((bx + ex) * 0.5f, (by + ey) * 0.5f) > kSkip) continue;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    const float d = distance(px, py);
                    if (d < 0.5f) blend(x, y, colour(px, py, d), std::min(0.5f - d, 1.f));
                }
        }
    m_bitmap.touch();
}

}  // namespace gw
