/*
 * Works out the scale and the centred area once, so that mapping either way is plain arithmetic on
 * the two.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>

namespace gw {

Letterbox::Letterbox(float content_w, float content_h, float target_w, float target_h) {
    // An empty size leaves the scale at 1, so to_content does not divide by zero.
    if (content_w <= 0 || content_h <= 0 || target_w <= 0 || target_h <= 0) return;
    // 1920x1080 in 1280x1024 takes min(0.667, 0.948), giving 1280x720 with bars of 152 pixels
    // above and below.
    m_scale = std::min(target_w / content_w, target_h / content_h);
    const float w = content_w * m_scale, h = content_h * m_scale;
    m_area = {(target_w - w) / 2, (target_h - h) / 2, w, h};
}

Rect Letterbox::to_target(Rect content) const {
    const Vec2 p = to_target(Vec2{content.x, content.y});
    return {p.x, p.y, content.w * m_scale, content.h * m_scale};
}

}  // namespace gw
