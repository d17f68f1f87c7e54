// Small value types shared by the whole game: vectors, colours, rectangles
// and the rotation quaternion. Plain structs, no behaviour beyond arithmetic.
#pragma once
#include <cmath>
#include <cstdint>

namespace gw {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

// Widget colour: four floats in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color a, Color b) = default;
};

// 8-bit colour: four bytes 0..255.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color32 a, Color32 b) = default;
};

inline Color to_color(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
// Each channel clamped to 0..1, times 255, rounded to nearest, ties to even.
Color32 to_color32(Color c);
// "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
bool parse_hex_color(const char* text, int length, Color& out);

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(Rect a, Rect b) = default;
};

// std::fmod(degrees, 360.f), to the bit, without its slow walk over the
// bits of a large angle (a piece that has spun for a minute).
float fmod_360(float degrees);

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    // Euler angles in degrees, applied z, then x, then y (the editor convention).
    static Quaternion from_euler(Vec3 degrees);
    // from_euler({0, 0, degrees}) without the two turns that are none: a
    // physics body's spin is synced every step.
    static Quaternion around_z(float degrees);
    Vec3 to_euler() const;
    // Normalised linear interpolation; t is clamped to 0..1.
    static Quaternion nlerp(Quaternion a, Quaternion b, float t);
    friend bool operator==(Quaternion a, Quaternion b) = default;
};

}  // namespace gw
