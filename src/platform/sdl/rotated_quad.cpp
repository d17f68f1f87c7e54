/*
 * Computes a turned picture's four corners and judges by area whether drawing it as triangles
 * pays.
 */
#include "platform/sdl/rotated_quad.hpp"

#include <cmath>

namespace gw {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

RotatedQuad RotatedQuad::of(SDL_FRect dst, double degrees, SDL_Rect src, int tex_w, int tex_h, bool flip_x, SDL_Color color) {
    const double r = degrees * kPi / 180.0;
    const float c = float(std::cos(r)), s = float(std::sin(r));
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    float u0 = float(src.x) / float(tex_w), u1 = float(src.x + src.w) / float(tex_w);
    const float v0 = float(src.y) / float(tex_h), v1 = float(src.y + src.h) / float(tex_h);
    // Swapping only the texture coordinates mirrors the picture and leaves the corners in place.
    if (flip_x) std::swap(u0, u1);
    const float hx = dst.w / 2, hy = dst.h / 2;
    const float local[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    RotatedQuad q;
    for (int i = 0; i < 4; ++i) {
        const float x = local[i][0], y = local[i][1];
        // At 90 degrees the top-left offset (-hx, -hy) becomes (hy, -hx), the top right.
        q.corners[size_t(i)] = {{cx + x * c - y * s, cy + x * s + y * c}, color, {uv[i][0], uv[i][1]}};
    }
    return q;
}

bool RotatedQuad::worth_it(float w, float h, double degrees) {
    const double r = degrees * kPi / 180.0;
    const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // A 400 x 20 picture at 45 degrees has a box of 88200 pixels against its own 8000, so it
    // qualifies; a square's box never exceeds twice its area.
    const double box = (w * c + h * s) * (w * s + h * c);
    return box > 3.0 * double(w) * double(h) && w * h > 4096.f;
}

}  // namespace gw
