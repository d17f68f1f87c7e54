/*
 * Draws into a bitmap in pixel coordinates with y running down, sampling at pixel centres (hence
 * the + 0.5f). Fills and gradients set pixels outright, while the other drawing blends over what
 * is already there. Geometric shapes are described by a signed distance, negative inside, which
 * one shared routine turns into soft-edged coverage; scaled bitmaps and glows run their own loops.
 * The bitmap is touched once after a drawing's pixels are written.
 */
#include "art/painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw {

namespace {
Color32 mix(Color32 a, Color32 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// Folds the point into one quadrant around the centre and measures from an inner box shrunk by the
// radius. For a 10 by 10 box at the origin with radius 2, the centre gives -5 and the point (12,
// 5) gives 2. The radius is capped at half the shorter side, so an oversized one yields a capsule.
float rounded_box_distance(float px, float py, Rect r, float radius) {
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    radius = std::min(radius, std::min(r.w, r.h) / 2);
    const float qx = std::abs(px - cx) - (r.w / 2 - radius);
    const float qy = std::abs(py - cy) - (r.h / 2 - radius);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}
}  // namespace

void Painter::fill(Color32 c) {
    for (int y = 0; y < m_bitmap.height(); ++y)
        for (int x = 0; x < m_bitmap.width(); ++x) m_bitmap.set_pixel(x, y, c);
    m_bitmap.touch();
}

void Painter::vertical_gradient(Color32 top, Color32 bottom) {
    const int h = m_bitmap.height();
    for (int y = 0; y < h; ++y) {
        // The first row is exactly top and the last exactly bottom; a single row takes top,
        // avoiding a division by zero.
        const Color32 c = mix(top, bottom, h > 1 ? float(y) / float(h - 1) : 0.f);
        for (int x = 0; x < m_bitmap.width(); ++x) m_bitmap.set_pixel(x, y, c);
    }
    m_bitmap.touch();
}

void Painter::radial_gradient(Vec2 centre, float radius, Color32 inner, Color32 outer) {
    for (int y = 0; y < m_bitmap.height(); ++y)
        for (int x = 0; x < m_bitmap.width(); ++x) {
            const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / radius;
            m_bitmap.set_pixel(x, y, mix(inner, outer, d));
        }
    m_bitmap.touch();
}

// Distances must be in pixels, since the edge ramp is one pixel wide: -0.5 or less is full
// coverage, 0 is half, 0.5 or more is none. Nothing is drawn beyond the bounds plus a small margin
// for that ramp, so bounds must enclose the whole shape.
void Painter::shape(Rect bounds, const std::function<float(float, float)>& distance, Color32 c) {
    const int x0 = std::max(0, int(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, int(std::floor(bounds.y)) - 1);
    const int x1 = std::min(m_bitmap.width(), int(std::ceil(bounds.x + bounds.w)) + 1);
    const int y1 = std::min(m_bitmap.height(), int(std::ceil(bounds.y + bounds.h)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float d = distance(x + 0.5f, y + 0.5f);
            blend(x, y, c, std::clamp(0.5f - d, 0.f, 1.f));
        }
    m_bitmap.touch();
}

void Painter::draw_bitmap(const Bitmap& src, Rect dest, Color32 tint) {
    // Also keeps the scale divisions below from dividing by zero.
    if (src.width() <= 0 || src.height() <= 0 || dest.w <= 0 || dest.h <= 0) return;
    const int x0 = std::max(0, int(std::floor(dest.x))), x1 = std::min(m_bitmap.width(), int(std::ceil(dest.x + dest.w)));
    const int y0 = std::max(0, int(std::floor(dest.y))), y1 = std::min(m_bitmap.height(), int(std::ceil(dest.y + dest.h)));
    const float sx = float(src.width()) / dest.w, sy = float(src.height()) / dest.h;
    if (sx == 1 && sy == 1 && dest.x == std::floor(dest.x) && dest.y == std::floor(dest.y)) {
        // Unscaled at a whole-pixel offset: each texel lands on one pixel.
        const int ox = int(dest.x), oy = int(dest.y);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // The destination is as large as the source here, so the clipped loop keeps these
                // indices inside it.
                const Color32 t = src.pixel(x - ox, y - oy);
                if (t.a == 0) continue;
                // Adding 127 rounds to nearest, and a tint channel of 255 leaves the texel
                // unchanged.
                const auto ch = [](uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); };
                blend(x, y, {ch(t.r, tint.r), ch(t.g, tint.g), ch(t.b, tint.b), 255}, t.a / 255.f * tint.a / 255.f);
            }
        m_bitmap.touch();
        return;
    }
    // Each column's two texels and weight, worked out once for all rows.
    struct Tap {
        int a, b;
        float t;
    };
    // A destination wholly off the bitmap makes x1 - x0 negative, which would become a huge size
    // without the max.
    std::vector<Tap> cols(size_t(std::max(0, x1 - x0)));
    for (int x = x0; x < x1; ++x) {
        // Maps pixel centre to texel centre. With 4 texels drawn 8 wide from 0, x = 3 gives 1.25:
        // texels 1 and 2, with weight 0.25 on the second. The clamp repeats the border texels
        // instead of reading outside.
        const float u = std::clamp((x + 0.5f - dest.x) * sx - 0.5f, 0.f, float(src.width() - 1));
        const int u0 = int(u);
        cols[size_t(x - x0)] = {u0, std::min(u0 + 1, src.width() - 1), u - float(u0)};
    }
    for (int y = y0; y < y1; ++y) {
        const float v = std::clamp((y + 0.5f - dest.y) * sy - 0.5f, 0.f, float(src.height() - 1));
        const int v0 = int(v), v1 = std::min(v0 + 1, src.height() - 1);
        const float fv = v - float(v0);
        const Color32* r0 = src.data() + size_t(v0) * src.width();
        const Color32* r1 = src.data() + size_t(v1) * src.width();
        for (int x = x0; x < x1; ++x) {
            const Tap c = cols[size_t(x - x0)];
            const Color32 t00 = r0[c.a], t01 = r0[c.b], t10 = r1[c.a], t11 = r1[c.b];
            if ((t00.a | t01.a | t10.a | t11.a) == 0) continue;
            // Weight colour by alpha so transparent texels do not darken edges.
            const float w00 = (1 - c.t) * (1 - fv) * t00.a, w01 = c.t * (1 - fv) * t01.a;
            const float w10 = (1 - c.t) * fv * t10.a, w11 = c.t * fv * t11.a;
            // The interpolated alpha, 0 to 255. Halfway between opaque red and a clear texel it is
            // 127.5, and dividing by it keeps the red at 255 while only the opacity halves.
            const float wa = w00 + w01 + w10 + w11;
            if (wa <= 0) continue;
            const float inv = 1 / wa;
            const auto ch = [&](uint8_t a, uint8_t b, uint8_t cc, uint8_t d, uint8_t t) {
                // The min stops float rounding from pushing a channel past 255, where the
                // narrowing would go wrong.
                return uint8_t(std::min(255.f, (a * w00 + b * w01 + cc * w10 + d * w11) * inv) * t / 255.f + 0.5f);
            };
            blend(x, y,
                  {ch(t00.r, t01.r, t10.r, t11.r, tint.r), ch(t00.g, t01.g, t10.g, t11.g, tint.g), ch(t00.b, t01.b, t10.b, t11.b, tint.b), 255},
                  wa / 255.f * tint.a / 255.f);
        }
    }
    m_bitmap.touch();
}

void Painter::rounded_rect(Rect r, float radius, Color32 c) {
    shape(r, [&](float x, float y) { return rounded_box_distance(x, y, r, radius); }, c);
}

void Painter::rounded_rect_outline(Rect r, float radius, float thickness, Color32 c) {
    // Shifting by half the thickness puts the stroke wholly inside r: at thickness 4 it runs from
    // the edge to 4 pixels in.
    shape(r, [&](float x, float y) { return std::abs(rounded_box_distance(x, y, r, radius) + thickness / 2) - thickness / 2; }, c);
}

void Painter::circle(Vec2 o, float radius, Color32 c) {
    shape({o.x - radius, o.y - radius, 2 * radius, 2 * radius},
          [&](float x, float y) { return std::hypot(x - o.x, y - o.y) - radius; }, c);
}

// Here the band straddles the radius: radius 10 with thickness 4 covers 8 to 12.
void Painter::ring(Vec2 o, float radius, float thickness, Color32 c) {
    shape({o.x - radius - thickness, o.y - radius - thickness, 2 * (radius + thickness), 2 * (radius + thickness)},
          [&](float x, float y) { return std::abs(std::hypot(x - o.x, y - o.y) - radius) - thickness / 2; }, c);
}

// Measures to the nearest point of the segment. Clamping t to its ends gives round caps, and two
// equal points draw a dot as wide as the thickness.
void Painter::line(Vec2 a, Vec2 b, float thickness, Color32 c) {
    const Rect bounds{std::min(a.x, b.x) - thickness, std::min(a.y, b.y) - thickness, std::abs(a.x - b.x) + 2 * thickness,
                      std::abs(a.y - b.y) + 2 * thickness};
    shape(bounds,
          [&](float x, float y) {
              const float dx = b.x - a.x, dy = b.y - a.y;
              const float len2 = dx * dx + dy * dy;
              const float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
              return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)) - thickness / 2;
          },
          c);
}

// The outline closes itself from the last point to the first, and either winding works. Where it
// crosses itself the even-odd rule applies, so doubly enclosed areas stay empty.
void Painter::polygon(const std::vector<Vec2>& pts, Color32 c) {
    if (pts.size() < 3) return;
    float minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
    for (auto p : pts) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    shape({minx, miny, maxx - minx, maxy - miny},
          [&](float x, float y) {
              // Signed distance to a polygon: nearest edge, sign by crossings.
              float best = 1e9f;
              bool inside = false;
              for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                  const Vec2 a = pts[j], b = pts[i];
                  const float dx = b.x - a.x, dy = b.y - a.y;
                  const float len2 = dx * dx + dy * dy;
                  const float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
                  best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
                  // Counts edges crossed by a ray towards larger x. The strict comparison on one
                  // side only makes a vertex at the ray's height count consistently, and it skips
                  // level edges before the division by dy.
                  if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * dx / dy) inside = !inside;
              }
              return inside ? -best : best;
          },
          c);
}

// Alternates outer and inner vertices, starting straight up at rotation 0 and turning clockwise on
// screen. Five points make ten vertices 36 degrees apart; fewer than two points draw nothing, as
// polygon needs three vertices.
void Painter::star(Vec2 o, float outer, float inner, int points, float rotation_deg, Color32 c) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (rotation_deg - 90.f) * 3.14159265f / 180.f + float(i) * 3.14159265f / float(points);
        const float r = i % 2 ? inner : outer;
        pts.push_back({o.x + r * std::cos(a), o.y + r * std::sin(a)});
    }
    polygon(pts, c);
}

// Fades with the square of the remaining distance: full strength at the centre, a quarter at half
// the radius, nothing at the rim. It bypasses the shared shape routine, whose ramp is only a pixel
// wide.
void Painter::glow(Vec2 o, float radius, Color32 c) {
    const int x0 = std::max(0, int(o.x - radius)), x1 = std::min(m_bitmap.width(), int(o.x + radius) + 1);
    const int y0 = std::max(0, int(o.y - radius)), y1 = std::min(m_bitmap.height(), int(o.y + radius) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float d = std::hypot(x + 0.5f - o.x, y + 0.5f - o.y) / radius;
            if (d < 1) blend(x, y, c, (1 - d) * (1 - d));
        }
    m_bitmap.touch();
}

}  // namespace gw
