// Small helpers the generated clips draw with: a picture as a draw item,
// a colour at an alpha, and a smooth step.
#pragma once
#include <algorithm>

#include "platform/draw_list.hpp"

namespace gw::clip {

inline constexpr float pi = 3.14159265f;

inline DrawItem sprite(const Bitmap* b, Vec2 centre, Vec2 size, Color c, float angle = 0) {
    DrawItem i;
    i.kind = DrawItem::Kind::Bitmap;
    i.bitmap = b;
    i.centre = centre;
    i.size = size;
    i.color = c;
    i.angle = angle;
    return i;
}

inline Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, std::clamp(a, 0.f, 1.f)}; }

// 0 before a, 1 after b, eased in between.
inline float smooth(float a, float b, float t) {
    t = std::clamp((t - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace gw::clip
