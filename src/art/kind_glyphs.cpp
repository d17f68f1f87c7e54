// The twelve symbols, each composed from the basic distances in sdf.hpp,
// in a box from -1 to 1.
#include "art/kind_glyphs.hpp"

#include <array>

#include "art/sdf.hpp"

namespace gw {

namespace {
using namespace sdf;

// A flame tongue: a teardrop whose tip leans sideways as it rises.
float tongue(Vec2 p, Vec2 base, Vec2 tip, float r, float lean) {
    // y grows downwards, so this is the height above the base, and zero below it, which leaves the
    // foot unbent. The shift grows with its square: the flame's middle tip is 1.3 up, so a lean of
    // 0.1 moves it by 0.169, from x = -0.05 to about 0.12.
    const float rise = std::max(0.f, base.y - p.y);
    return tapered({p.x - lean * rise * rise, p.y}, base, tip, r, 0);
}

float flame(Vec2 p) {
    const float outer = blend(tongue(p, {0, 0.35f}, {-0.05f, -0.95f}, 0.52f, 0.1f),
                              unite(tongue(p, {-0.32f, 0.45f}, {-0.55f, -0.3f}, 0.3f, -0.12f),
                                    tongue(p, {0.34f, 0.48f}, {0.55f, -0.12f}, 0.28f, 0.12f)),
                              0.1f);
    const float inner = tongue(p, {0, 0.52f}, {0.02f, -0.18f}, 0.24f, 0.06f);
    return unite(subtract(outer, inner - 0.1f), inner);
}

float snowflake(Vec2 p) {
    // Fold the plane into one twelfth: each arm and its branches mirror.
    const float sector = kPi / 3;
    float a = std::atan2(p.y, p.x);
    // atan2 gives -pi to pi, and fmod would keep a minus sign, so a full turn is added first. The
    // next line folds the sector at its middle: -70 degrees becomes 290, then 50, then 10.
    a = std::fmod(a + 2 * kPi, sector);
    if (a > sector / 2) a = sector - a;
    const float r = length(p);
    // The fold keeps the radius, so distances hold as long as the shapes stay within 0 to 30
    // degrees. The longer branch ends at (0.535, 0.234), at 23.6 degrees; one crossing 30 would be
    // cut at the mirror line.
    const Vec2 q{r * std::cos(a), r * std::sin(a)};
    const float c60 = 0.5f, s60 = 0.866f;
    return unite({capsule(q, {0, 0}, {0.8f, 0}, 0.075f),
                  capsule(q, {0.4f, 0}, {0.4f + 0.27f * c60, 0.27f * s60}, 0.06f),
                  capsule(q, {0.64f, 0}, {0.64f + 0.16f * c60, 0.16f * s60}, 0.05f),
                  almond(q, {0.74f, 0}, {0.99f, 0}, 0.085f), std::abs(r - 0.17f) - 0.055f});
}

// A long hexagonal crystal, pointed at both ends, turned by `angle`.
float prism(Vec2 p, Vec2 centre, float half_w, float half_h, float point, float angle) {
    // Turning the point back by the angle lets the outline below stay upright.
    const Vec2 q = rotate(p - centre, -angle);
    // The lower point is blunter, 0.6 of the upper one. The shoulders must not cross, so 1.6 *
    // point has to stay below 2 * half_h; the middle crystal has its shoulders at -0.53 and 0.698.
    const std::array<Vec2, 6> v{{{0, -half_h},
                                 {half_w, -half_h + point},
                                 {half_w, half_h - point * 0.6f},
                                 {0, half_h},
                                 {-half_w, half_h - point * 0.6f},
                                 {-half_w, -half_h + point}}};
    return polygon(q, v);
}

float crystal(Vec2 p) {
    const float centre = prism(p, {0, 0}, 0.34f, 0.95f, 0.42f, 0);
    const float sides = unite(prism(p, {-0.6f, 0.32f}, 0.17f, 0.5f, 0.22f, -0.45f),
                              prism(p, {0.6f, 0.38f}, 0.15f, 0.44f, 0.2f, 0.45f));
    const float facet = capsule(p, {0, -0.56f}, {0, 0.62f}, 0.035f);
    // The side crystals are cut by the middle one grown by 0.09, so they seem to stand behind it
    // with a gap. The uncut middle is used here, or they would show through its groove.
    return unite(subtract(centre, facet), subtract(sides, centre - 0.09f));
}

// One arm of the swirl: a spiral from the centre out, swelling then tapering.
float swirl_arm(Vec2 p, float turn) {
    const Vec2 q = rotate(p, -turn);
    const float rho = length(q);
    float th = std::atan2(q.y, q.x);
    if (th < 0) th += 2 * kPi;
    // The sweep is in radians, about 246 degrees. As it is less than a full turn, the loop below
    // runs once, or not at all when the angle lies past the sweep; a longer sweep would give it
    // further windings to compare.
    constexpr float kSweep = 4.3f, kR0 = 0.1f, kR1 = 0.9f;
    // The sine is zero at both ends, so the half width goes from 0.02 through about 0.12 at the
    // middle and back to 0.02.
    const auto width = [](float s) { return 0.02f + 0.13f * std::sin(kPi * s) * (0.55f + 0.45f * s); };
    const auto radius = [](float s) { return kR0 + (kR1 - kR0) * s; };
    float best = 1e9f;
    for (float t = th; t <= kSweep; t += 2 * kPi) {
        const float s = t / kSweep;
        // This offset is measured along the radius rather than square to the spiral, so it can
        // exceed the true distance a little.
        best = std::min(best, std::abs(rho - radius(s)) - width(s));
    }
    const Vec2 tail{kR1 * std::cos(kSweep), kR1 * std::sin(kSweep)};
    // Round caps close both ends. At angles past the sweep they alone give the distance, since
    // best is still 1e9 there.
    return unite({best, length(q - Vec2{kR0, 0}) - width(0), length(q - tail) - width(1)});
}

float swirl(Vec2 p) {
    return unite({swirl_arm(p, 0), swirl_arm(p, 2 * kPi / 3), swirl_arm(p, 4 * kPi / 3), length(p) - 0.12f});
}

float bolt(Vec2 p) {
    static const std::array<Vec2, 7> v{
        {{0.12f, -0.95f}, {0.6f, -0.95f}, {0.2f, -0.16f}, {0.56f, -0.16f}, {-0.32f, 0.97f}, {-0.05f, 0.1f}, {-0.46f, 0.1f}}};
    return polygon(p, v);
}

float leaf(Vec2 p) {
    const Vec2 base{-0.6f, 0.6f}, tip{0.74f, -0.74f};
    const float body = unite(almond(p, base, tip, 0.44f), capsule(p, base, {-0.88f, 0.88f}, 0.055f));
    // Unit directions along the midrib and to its two sides. Mixed as 0.6 and 0.8 they again have
    // length 1, so each side vein is 0.3 long.
    const Vec2 along{0.7071f, -0.7071f}, up{-0.7071f, -0.7071f}, down{0.7071f, 0.7071f};
    float veins = capsule(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.035f);
    for (const float t : {-0.28f, 0.04f, 0.34f}) {
        const Vec2 m{t, -t};
        veins = unite({veins, capsule(p, m, m + (along * 0.6f + up * 0.8f) * 0.3f, 0.026f),
                       capsule(p, m, m + (along * 0.6f + down * 0.8f) * 0.3f, 0.026f)});
    }
    return subtract(body, veins);
}

float droplet(Vec2 p) {
    const float drop = tapered(p, {0, 0.3f}, {0, -0.97f}, 0.6f, 0);
    const float shine = unite(arc(p, {0, 0.3f}, 0.37f, 0.06f, 1.95f, 2.85f), circle(p, {-0.2f, -0.12f}, 0.06f));
    // A distance holds no colour, so the shine has to be a hole in the drop.
    return subtract(drop, shine);
}

// The weapons are drawn upright (tip at -y, from -1 to 1), grown by `grow`
// and laid on the diagonal, tip to the upper right.
template <class Upright>
float on_diagonal(Vec2 p, float grow, Upright&& upright) {
    // Dividing the point by grow enlarges the shape; multiplying the result puts the distance back
    // into the box's units, so edges keep their softness. With 1.18, a tip at (0, -1) lands at
    // about (0.83, -0.83).
    return upright(rotate(p, -kPi / 4) * (1.f / grow)) * grow;
}

float sword_glyph(Vec2 q) {
    static const std::array<Vec2, 5> blade{{{0, -1.0f}, {0.12f, -0.8f}, {0.12f, 0.32f}, {-0.12f, 0.32f}, {-0.12f, -0.8f}}};
    const float b = subtract(polygon(q, blade), capsule(q, {0, -0.7f}, {0, 0.22f}, 0.028f));
    const float guard = unite({capsule(q, {-0.34f, 0.4f}, {0.34f, 0.4f}, 0.065f), circle(q, {-0.38f, 0.34f}, 0.075f),
                               circle(q, {0.38f, 0.34f}, 0.075f)});
    return unite({b, guard, capsule(q, {0, 0.44f}, {0, 0.78f}, 0.055f), circle(q, {0, 0.88f}, 0.1f)});
}

float claymore_glyph(Vec2 q) {
    static const std::array<Vec2, 5> blade{{{0, -1.0f}, {0.23f, -0.74f}, {0.2f, 0.2f}, {-0.2f, 0.2f}, {-0.23f, -0.74f}}};
    static const std::array<Vec2, 4> pommel{{{0, 0.8f}, {0.12f, 0.9f}, {0, 1.02f}, {-0.12f, 0.9f}}};
    const float b = subtract(polygon(q, blade), capsule(q, {0, -0.66f}, {0, 0.08f}, 0.045f));
    return unite({b, box(q, {0, 0.28f}, {0.44f, 0.075f}, 0.05f), capsule(q, {0, 0.34f}, {0, 0.78f}, 0.065f),
                  polygon(q, pommel)});
}

float polearm_glyph(Vec2 q) {
    const float head = subtract(almond(q, {0, -0.28f}, {0, -1.04f}, 0.17f), circle(q, {0, -0.56f}, 0.05f));
    const float hooks = unite(tapered(q, {0.2f, -0.33f}, {0.3f, -0.55f}, 0.05f, 0.01f),
                              tapered(q, {-0.2f, -0.33f}, {-0.3f, -0.55f}, 0.05f, 0.01f));
    // The foot is what limits the growth: at 1.22 the disc's centre lands 0.863 out on both axes
    // and its radius becomes 0.098, so it ends at 0.96, still in the box.
    return unite({head, hooks, capsule(q, {-0.24f, -0.3f}, {0.24f, -0.3f}, 0.05f), capsule(q, {0, -0.3f}, {0, 0.98f}, 0.055f),
                  circle(q, {0, 1.0f}, 0.08f)});
}

float bow_glyph(Vec2 q) {
    // The limb follows x = -0.5 + 0.62 v^2; its distance is the offset over
    // the slope, tapering towards the tips.
    const auto limb_x = [](float v) { return -0.5f + 0.62f * v * v; };
    const auto limb_w = [](float v) { return 0.08f - 0.045f * std::abs(v); };
    const float vc = std::clamp(q.y, -0.95f, 0.95f);
    // The slope of the curve is 1.24 v, hence the root. Past the ends the formula would carry the
    // curve on, so the distance to the clamped end point takes over and rounds it off.
    const float limb = std::abs(q.y) <= 0.95f
                           ? std::abs(q.x - limb_x(q.y)) / std::sqrt(1 + 1.24f * 1.24f * q.y * q.y) - limb_w(q.y)
                           : length(q - Vec2{limb_x(vc), vc}) - limb_w(vc);
    const float tips = unite(circle(q, {limb_x(-0.95f), -0.95f}, 0.06f), circle(q, {limb_x(0.95f), 0.95f}, 0.06f));
    const float string = capsule(q, {limb_x(-0.95f), -0.95f}, {limb_x(-0.95f), 0.95f}, 0.022f);
    static const std::array<Vec2, 3> head{{{-1.02f, 0}, {-0.8f, -0.1f}, {-0.8f, 0.1f}}};
    static const std::array<Vec2, 4> feather{{{0.28f, 0}, {0.42f, -0.12f}, {0.5f, -0.12f}, {0.4f, 0}}};
    static const std::array<Vec2, 4> feather2{{{0.28f, 0}, {0.42f, 0.12f}, {0.5f, 0.12f}, {0.4f, 0}}};
    const float arrow = unite({capsule(q, {0.45f, 0}, {-0.82f, 0}, 0.026f), polygon(q, head), polygon(q, feather),
                               polygon(q, feather2)});
    return unite({limb, tips, string, box(q, {-0.5f, 0}, {0.075f, 0.15f}, 0.04f), arrow});
}

float catalyst_glyph(Vec2 p) {
    const Vec2 c{0, 0.04f};
    const float orb = subtract(circle(p, c, 0.5f), arc(p, c, 0.34f, 0.06f, 3.5f, 4.5f));
    const Vec2 e = rotate(p - c, 0.36f);
    const float ring = std::abs(ellipse(e, {0, 0}, {0.92f, 0.3f})) - 0.045f;
    // The ring passes behind the orb on its far side and in front of it on
    // the near side; a gap around the crossing keeps the two readable.
    const float ring_part = e.y < 0 ? subtract(ring, circle(p, c, 0.58f)) : ring;
    const float body = e.y < 0 ? orb : subtract(orb, ring - 0.07f);
    const auto sparkle = [&](Vec2 at, float size) {
        const std::array<Vec2, 8> v{{{at.x, at.y - size},
                                     {at.x + size * 0.22f, at.y - size * 0.22f},
                                     {at.x + size, at.y},
                                     {at.x + size * 0.22f, at.y + size * 0.22f},
                                     {at.x, at.y + size},
                                     {at.x - size * 0.22f, at.y + size * 0.22f},
                                     {at.x - size, at.y},
                                     {at.x - size * 0.22f, at.y - size * 0.22f}}};
        return polygon(p, v);
    };
    return unite({body, ring_part, sparkle({0.7f, -0.68f}, 0.26f), sparkle({-0.74f, 0.66f}, 0.16f)});
}
}  // namespace

float KindGlyphs::distance(ArtKind kind, Vec2 p) {
    switch (kind) {
        case ArtKind::Pyro: return flame(p);
        case ArtKind::Cryo: return snowflake(p);
        case ArtKind::Geo: return crystal(p);
        case ArtKind::Anemo: return swirl(p);
        case ArtKind::Electro: return bolt(p);
        case ArtKind::Dendro: return leaf(p);
        case ArtKind::Hydro: return droplet(p);
        case ArtKind::Polearm: return on_diagonal(p, 1.22f, polearm_glyph);
        case ArtKind::Sword: return on_diagonal(p, 1.18f, sword_glyph);
        case ArtKind::Claymore: return on_diagonal(p, 1.18f, claymore_glyph);
        case ArtKind::Bow: return on_diagonal(p, 1.12f, bow_glyph);
        case ArtKind::Catalyst: return catalyst_glyph(p);
    }
    // A value outside the enumerators counts as far from everything, so nothing is drawn for it.
    return 1e9f;
}

}  // namespace gw
