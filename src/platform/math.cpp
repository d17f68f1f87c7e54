#include "platform/math.hpp"

#include <algorithm>
#include <cmath>

namespace gw {

Color32 to_color32(Color c) {
    auto ch = [](float v) { return uint8_t(std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool parse_hex_color(const char* text, int length, Color& out) {
    if ((length != 7 && length != 9) || text[0] != '#') return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int v[4] = {0, 0, 0, 255};
    for (int i = 0; i < (length - 1) / 2; ++i) {
        const int hi = nibble(text[1 + 2 * i]), lo = nibble(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = hi * 16 + lo;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

namespace {
constexpr float deg = 3.14159265358979f / 180.f;
Quaternion multiply(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Quaternion axis_angle(float x, float y, float z, float degrees) {
    const float h = degrees * deg * 0.5f, s = std::sin(h);
    return {x * s, y * s, z * s, std::cos(h)};
}
}  // namespace

Quaternion Quaternion::from_euler(Vec3 e) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return multiply(multiply(axis_angle(0, 1, 0, e.y), axis_angle(1, 0, 0, e.x)), axis_angle(0, 0, 1, e.z));
}

float fmod_360(float degrees) {
    if (std::abs(degrees) < 360.f) return degrees;
    // Past 2^24 (and for inf, NaN) a float is a whole number of ulps too
    // coarse for the shortcut below.
    if (!(std::abs(degrees) < 16777216.f)) return std::fmod(degrees, 360.f);
    // Below it, in doubles, the whole turns and the difference are exact; a
    // quotient rounded up to the next turn leaves the sign wrong by a turn.
    const double d = degrees;
    double r = d - 360.0 * std::trunc(d / 360.0);
    if (d > 0 ? r < 0 : r > 0) r += d > 0 ? 360.0 : -360.0;
    return std::copysign(float(r), degrees);  // a whole number of turns keeps its sign, as fmod's zero does
}

Quaternion Quaternion::around_z(float degrees) { return axis_angle(0, 0, 1, degrees); }

Vec3 Quaternion::to_euler() const {
    // Inverse of from_euler's y-x-z order.
    const float sx = 2.f * (w * x - y * z);
    const float ex = std::abs(sx) >= 1.f ? std::copysign(90.f, sx) : std::asin(sx) / deg;
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) / deg;
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) / deg;
    if (std::abs(sx) > 0.999999f) {
        // Facing straight up or down, y and z turn about one axis and the
        // formulas above divide nothing by nothing: put the whole turn in y.
        ey = std::atan2(2.f * (w * y - x * z), 1.f - 2.f * (y * y + z * z)) / deg;
        ez = 0;
    }
    auto wrap = [](float a) { return a < 0 ? a + 360.f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::nlerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Take the short way round.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = dot < 0 ? -1.f : 1.f;
    Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
    const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (len > 0) r = {r.x / len, r.y / len, r.z / len, r.w / len};
    return r;
}

}  // namespace gw
