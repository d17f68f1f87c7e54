// Signed distances of the basic shapes (negative inside) and the ways to
// combine them: the building blocks of every generated symbol, portrait
// and weapon. Inline because they run once per pixel in the inner loops.
#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/math.hpp"

namespace gw::sdf {

constexpr float kPi = 3.14159265f;

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec2 rotate(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

inline float circle(Vec2 p, Vec2 centre, float r) { return length(p - centre) - r; }

// Axis-aligned ellipse; a close estimate, exact on the axes.
inline float ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
    const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    const float k = length(q);
    return (k - 1) * std::min(radii.x, radii.y);
}

// A segment with round ends, of radius r.
inline float capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = dot(ba, ba);
    const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
    return length(pa - ba * h) - r;
}

// A segment whose radius goes from ra at a to rb at b: limbs, locks of hair,
// teardrops (rb = 0).
inline float tapered(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
    const Vec2 ba = b - a;
    const float l = length(ba);
    if (l <= 1e-6f) return length(p - a) - std::max(ra, rb);
    // Work in the segment's frame: a at the origin, b on +y.
    const Vec2 axis = ba * (1.f / l);
    const Vec2 pa = p - a;
    Vec2 q{std::abs(axis.y * pa.x - axis.x * pa.y), dot(pa, axis)};
    const float cr = (ra - rb) / l;
    if (std::abs(cr) >= 1) return length(p - (ra > rb ? a : b)) - std::max(ra, rb);
    const float sa = std::sqrt(1 - cr * cr);
    const float k = -cr * q.x + sa * q.y;
    if (k < 0) return length(q) - ra;
    if (k > sa * l) return length(q - Vec2{0, l}) - rb;
    return q.x * sa + q.y * cr - ra;
}

// A box centred at `centre` with half sizes `half` and corner radius r.
inline float box(Vec2 p, Vec2 centre, Vec2 half, float r = 0) {
    const float qx = std::abs(p.x - centre.x) - half.x + r, qy = std::abs(p.y - centre.y) - half.y + r;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// A trapezium centred at `centre`, `top` and `bottom` half widths, `half_h`
// half height (y down).
inline float trapezoid(Vec2 p, Vec2 centre, float top, float bottom, float half_h) {
    const Vec2 q{std::abs(p.x - centre.x), p.y - centre.y};
    const Vec2 k1{bottom, half_h}, k2{bottom - top, 2 * half_h};
    const Vec2 ca{q.x - std::min(q.x, q.y < 0 ? top : bottom), std::abs(q.y) - half_h};
    const float h = std::clamp(dot(k1 - q, k2) / dot(k2, k2), 0.f, 1.f);
    const Vec2 cb = q - k1 + k2 * h;
    const float s = (cb.x < 0 && ca.y < 0) ? -1.f : 1.f;
    return s * std::sqrt(std::min(dot(ca, ca), dot(cb, cb)));
}

// Any simple polygon (exact distance, sign by winding crossings).
template <class Points>
float polygon(Vec2 p, const Points& v) {
    const size_t n = std::size(v);
    float d = dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const float len2 = dot(e, e);
        const float h = len2 > 0 ? std::clamp(dot(w, e) / len2, 0.f, 1.f) : 0.f;
        const Vec2 b = w - e * h;
        d = std::min(d, dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// A circular band of radius r and half thickness t, kept between two
// angles (radians, measured from +x towards +y, from < to).
inline float arc(Vec2 p, Vec2 centre, float r, float t, float from, float to) {
    const Vec2 q = p - centre;
    float a = std::atan2(q.y, q.x);
    const float mid = (from + to) / 2, half = (to - from) / 2;
    float rel = std::remainder(a - mid, 2 * kPi);
    if (std::abs(rel) <= half) return std::abs(length(q) - r) - t;
    a = mid + (rel > 0 ? half : -half);
    return length(q - Vec2{r * std::cos(a), r * std::sin(a)}) - t;
}

// A pointed almond between two points, bulging by `width` at the middle:
// leaves, spear heads, eyes.
inline float almond(Vec2 p, Vec2 a, Vec2 b, float width) {
    const Vec2 ab = b - a;
    const float l = length(ab);
    if (l <= 1e-6f) return length(p - a);
    const Vec2 axis = ab * (1.f / l);
    const Vec2 m = (a + b) * 0.5f;
    const Vec2 q{std::abs(dot(p - m, {-axis.y, axis.x})), std::abs(dot(p - m, axis))};
    // Intersection of two circles of radius R whose centres sit off the axis.
    const float h = l / 2;
    const float R = (h * h + width * width) / (2 * width);
    const float off = R - width;
    if (q.y * off > h * (q.x + off)) return length(q - Vec2{0, h});
    return length(q + Vec2{off, 0}) - R;
}

inline float unite(float a, float b) { return std::min(a, b); }
inline float unite(std::initializer_list<float> ds) { return std::min(ds); }
inline float subtract(float a, float b) { return std::max(a, -b); }
inline float intersect(float a, float b) { return std::max(a, b); }
// A union that melts the two shapes together over k.
inline float blend(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.f, 1.f);
    return b + (a - b) * h - k * h * (1 - h);
}

}  // namespace gw::sdf
