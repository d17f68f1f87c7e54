#include "platform/transform.hpp"

#include <cmath>

namespace gw {

namespace {
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

bool WorldBox::contains(Vec2 p) const {
    const float det = cross(axis_x, axis_y);
    if (det == 0) return false;
    const Vec2 d = p - centre;
    // Solve d = a * axis_x + b * axis_y.
    const float a = cross(d, axis_y) / det;
    const float b = cross(axis_x, d) / det;
    return a >= -1 && a <= 1 && b >= -1 && b <= 1;
}

// Axis-aligned boxes, nearly all of them, skip the square root; the result
// is the same, since sqrt(x * x) is exactly |x|.
float WorldBox::width() const { return 2 * (axis_x.y == 0 ? std::abs(axis_x.x) : length(axis_x)); }
float WorldBox::height() const { return 2 * (axis_y.x == 0 ? std::abs(axis_y.y) : length(axis_y)); }

bool WorldBox::flipped() const { return cross(axis_x, axis_y) < 0; }

float WorldBox::angle_degrees() const {
    const Vec2 a = flipped() ? Vec2{-axis_x.x, -axis_x.y} : axis_x;
    if (a.y == 0 && a.x > 0) return 0;  // what atan2 gives, without its cost
    return std::atan2(a.y, a.x) * 180.f / 3.14159265358979f;
}

}  // namespace gw
