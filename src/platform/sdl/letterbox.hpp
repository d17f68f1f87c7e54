// The fit of the reference canvas into a target of another shape: one
// uniform scale and an offset that centres it, with bars on the long sides.
// The renderer maps draw items through it; the window maps pointer events
// back through its inverse.
#pragma once
#include "platform/math.hpp"

namespace gw {

class Letterbox {
public:
    Letterbox() = default;
    Letterbox(float content_w, float content_h, float target_w, float target_h);

    float scale() const { return m_scale; }
    // The canvas area inside the target, in target pixels.
    Rect area() const { return m_area; }
    Vec2 to_target(Vec2 content) const { return {content.x * m_scale + m_area.x, content.y * m_scale + m_area.y}; }
    Vec2 to_content(Vec2 target) const { return {(target.x - m_area.x) / m_scale, (target.y - m_area.y) / m_scale}; }
    Rect to_target(Rect content) const;

private:
    float m_scale = 1;
    Rect m_area;
};

}  // namespace gw
