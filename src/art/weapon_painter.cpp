// Each weapon is drawn in its own units (tip at -1, end at 1) through a
// frame that sets it upright on a card or across the diagonal of an icon.
#include "art/weapon_painter.hpp"

#include <vector>

#include <array>

#include "art/clip_items.hpp"
#include "art/kind_glyphs.hpp"
#include "art/layer_effects.hpp"
#include "art/name_random.hpp"
#include "art/painter.hpp"
#include "art/sdf.hpp"

namespace gw {

namespace {
using clip::smooth;
using namespace sdf;
using Pal = ArtPalette;

struct Metal {
    Color32 light, base, dark;
};
Metal metal_of(Color32 c) { return {Pal::tone(c, 0.55f), c, Pal::tone(c, -0.55f)}; }

// How the weapon's own units (its length runs from -1 at the tip to 1 at
// the end, `u` across) land on the picture.
struct Frame {
    Vec2 centre;
    float scale, angle;
    Vec2 to_local(Vec2 px) const { return rotate(px - centre, -angle) * (1.f / scale); }
    Vec2 to_pixel(Vec2 local) const { return centre + rotate(local * scale, angle); }
    Rect bounds(Vec2 lo, Vec2 hi) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vec2 c : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
            const Vec2 p = to_pixel(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4};
    }
};

struct WeaponLook {
    Metal blade, fitting, wood;
    Color32 gem, rune, cloth, ink;
    ArtKind sigil;  // the element whose colour the gems take and whose sign a tome bears
    ColourFamily rarity;
    int blade_style, guard_style, head_style, limb_style, catalyst_style;
    bool runes, tassel, serrated;
    float tilt, width;
    int orb_rings;    // 1 to 3 rings round an orb
    float ring_turn;  // how the rings sit
    bool leaning_left;  // an icon's weapon leans the other way
    float icon_shift;   // an icon's weapon lies off the diagonal, across itself, by this share of the icon
};

WeaponLook pick_weapon_look(std::string_view name, ArtKind kind, int rarity) {
    NameRandom r(name, 0x3E4A);
    WeaponLook l{};
    l.rarity = Pal::rarity(rarity);
    static constexpr std::array<Color32, 6> blades{{{206, 216, 232, 255}, {132, 140, 166, 255}, {236, 214, 164, 255},
                                                    {214, 120, 118, 255}, {150, 214, 196, 255}, {96, 84, 124, 255}}};
    l.blade = metal_of(rarity <= 3 ? blades[size_t(r.below(2))] : blades[size_t(r.below(int(blades.size())))]);
    const Color32 fittings = rarity >= 5 ? Color32{240, 192, 92, 255} : (rarity == 4 ? Color32{196, 182, 236, 255} : Color32{178, 150, 122, 255});
    l.fitting = metal_of(fittings);
    l.wood = metal_of(Pal::mix({118, 74, 52, 255}, Pal::kind(kind).dark, 0.3f));
    l.sigil = ArtKind(r.below(7));
    l.gem = Pal::kind(l.sigil).base;
    l.rune = Pal::mix(l.rarity.glow, l.gem, 0.4f);
    l.cloth = Pal::mix(Pal::kind(ArtKind(r.below(7))).base, l.rarity.base, 0.3f);
    l.ink = {28, 22, 40, 255};
    l.blade_style = r.below(4);
    l.guard_style = r.below(4);
    l.head_style = r.below(4);
    l.limb_style = r.below(3);
    l.catalyst_style = r.below(2);
    l.runes = rarity >= 4 || r.chance(0.3f);
    l.tassel = r.chance(0.5f);
    l.serrated = r.chance(0.35f);
    l.tilt = r.range(-0.16f, 0.16f);
    l.width = r.range(0.9f, 1.12f);
    // Drawn after the rest, so the looks picked before stay as they were.
    l.orb_rings = 1 + r.below(3);
    l.ring_turn = r.range(-0.45f, 0.45f);
    if (r.chance(0.34f)) l.catalyst_style = 2;
    l.leaning_left = r.chance(0.5f);
    // Two long weapons fitted to their icons at one slant would lie alike.
    l.icon_shift = r.range(-0.1f, 0.1f);
    return l;
}

class Forge {
public:
    Forge(Bitmap& layer, const Frame& f, const WeaponLook& l) : p(layer), F(f), L(l) {}
    // A forge that paints nothing and gathers into `reach` the pixel box
    // the weapon's shapes take, so that the frame can be fitted first.
    Forge(Bitmap& layer, const Frame& f, const WeaponLook& l, Rect& reach) : p(layer), F(f), L(l), reach_(&reach) {}

    // One part: its distance and colour are worked out in the weapon's
    // units; the outline is drawn in pixels.
    void part(Vec2 lo, Vec2 hi, auto&& dist, auto&& colour) {
        if (reach_) return measure(F.bounds(lo, hi), [&](float x, float y) { return dist(F.to_local({x, y})) * F.scale; });
        p.shade(F.bounds(lo, hi), [&](float x, float y) { return dist(F.to_local({x, y})) * F.scale; },
                [&](float x, float y, float d) {
                    const Color32 c = colour(F.to_local({x, y}), d);
                    return d > -3.2f ? Pal::mix(c, L.ink, smooth(-3.2f, -1.4f, d)) : c;
                });
    }
    // Bevelled metal: lit on the left of the ridge, shaded on the right.
    static Color32 bevel(const Metal& m, float across, float along) {
        const Color32 c = across < 0 ? Pal::mix(m.light, m.base, across + 1) : Pal::mix(m.base, m.dark, across * 0.9f);
        return Pal::mix(c, m.dark, smooth(0.2f, 1.f, along) * 0.3f);
    }
    void gem(Vec2 at, float r) {
        part({at.x - r * 1.6f, at.y - r * 1.6f}, {at.x + r * 1.6f, at.y + r * 1.6f},
             [&](Vec2 q) { return circle(q, at, r * 1.35f); }, [&](Vec2 q, float) { return bevel(L.fitting, (q.x - at.x) / r, 0); });
        part({at.x - r, at.y - r}, {at.x + r, at.y + r}, [&](Vec2 q) { return circle(q, at, r); }, [&](Vec2 q, float) {
            const float t = length(q - at + Vec2{r * 0.35f, r * 0.35f}) / (r * 1.6f);
            return Pal::mix(Pal::tone(L.gem, 0.6f), Pal::tone(L.gem, -0.5f), t);
        });
        const Vec2 shine = F.to_pixel(at - Vec2{r * 0.35f, r * 0.35f});
        if (!reach_) p.circle(shine, r * F.scale * 0.25f, {255, 255, 255, 220});
    }
    void glow_dot(Vec2 at, float r, Color32 c) {
        if (!reach_) p.glow(F.to_pixel(at), r * F.scale, c);
    }

    void make(ArtKind kind) {
        switch (kind) {
            case ArtKind::Sword: sword(false); break;
            case ArtKind::Claymore: sword(true); break;
            case ArtKind::Polearm: polearm(); break;
            case ArtKind::Bow: bow(); break;
            default: catalyst(); break;
        }
    }
    void sword(bool broad);
    void polearm();
    void bow();
    void catalyst();

private:
    Painter p;
    const Frame& F;
    const WeaponLook& L;
    Rect* reach_ = nullptr;

    // Widens the reach by where the part's shape lies in its box (past the
    // picture's edges too), sampled every few pixels: the fit's margin is
    // wider than a step.
    void measure(Rect box, auto&& dist) {
        const float step = std::max(1.f, F.scale / 64);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (float y = box.y; y <= box.y + box.h; y += step)
            for (float x = box.x; x <= box.x + box.w; x += step)
                if (dist(x, y) < step) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        if (x1 < x0) return;
        Rect& r = *reach_;
        const Rect b{x0 - step, y0 - step, x1 - x0 + 2 * step, y1 - y0 + 2 * step};
        if (r.w <= 0) {
            r = b;
            return;
        }
        const float rx1 = std::max(r.x + r.w, b.x + b.w), ry1 = std::max(r.y + r.h, b.y + b.h);
        r.x = std::min(r.x, b.x), r.y = std::min(r.y, b.y);
        r.w = rx1 - r.x, r.h = ry1 - r.y;
    }

    void guard(float v, float span);
    void grip(float from, float to, float r);
    void pommel(float v, float r);
    void tassel(Vec2 from, float length);
    // Glowing marks along the middle of a blade or a shaft.
    void runes(float from, float to, float u_off);
};

void Forge::sword(bool broad) {
    const float w0 = (broad ? 0.14f : 0.075f) * L.width, base_v = broad ? 0.2f : 0.3f;
    const float tip_len = broad ? 0.16f : 0.24f;
    const int style = L.blade_style;
    // The blade as a half-width profile along its length.
    const auto half_width = [&](float v) {
        float w = w0;
        if (style == 1) w *= 1 + 0.28f * std::sin((v + 1) * 2.2f);             // leaf
        if (style == 3) w += 0.012f * std::sin(v * 34);                          // wavy
        return w * std::clamp((v + 1) / tip_len, 0.f, 1.f);
    };
    const auto bend = [&](float v) { return style == 2 ? 0.09f * (base_v - v) * (base_v - v) : 0.f; };  // sabre
    const auto blade = [&](Vec2 q) {
        const float u = q.x - bend(q.y);
        float d = std::max({std::abs(u) - half_width(q.y), -1.f - q.y, q.y - base_v});
        // A broad blade may have teeth along its back.
        if (broad && L.serrated && u > 0 && q.y > -0.7f && q.y < 0.0f)
            d = std::max(d, -(length({u - half_width(q.y), std::fmod(q.y + 10, 0.09f) - 0.045f}) - 0.03f));
        return d * 0.9f;
    };
    part({-0.32f, -1.05f}, {0.32f, base_v + 0.02f}, blade, [&](Vec2 q, float) {
        const float u = q.x - bend(q.y), w = std::max(half_width(q.y), 1e-3f);
        Color32 c = bevel(L.blade, u / w, (q.y + 1) / 1.3f);
        // The fuller: a dark groove down the middle, with the edge's shine.
        if (std::abs(u) < w * 0.16f && q.y > -0.72f && q.y < base_v - 0.06f) c = Pal::mix(c, L.blade.dark, 0.55f);
        if (std::abs(std::abs(u) - w * 0.82f) < 0.006f) c = Pal::mix(c, {255, 255, 255, 255}, 0.45f);
        return c;
    });
    if (L.runes) runes(-0.66f, base_v - 0.1f, 0);
    guard(base_v + 0.04f, broad ? 0.34f : 0.26f);
    grip(base_v + 0.08f, broad ? 0.74f : 0.68f, broad ? 0.045f : 0.036f);
    pommel(broad ? 0.8f : 0.74f, broad ? 0.07f : 0.06f);
    if (L.tassel) tassel({0, broad ? 0.86f : 0.8f}, 0.28f);
}

void Forge::guard(float v, float span) {
    const int style = L.guard_style;
    const auto d = [&](Vec2 q) {
        switch (style) {
            case 0: return capsule(q, {-span, v}, {span, v}, 0.035f);                                        // bar
            case 1: return unite(tapered(q, {0, v + 0.02f}, {-span, v - 0.12f}, 0.05f, 0.015f),              // wings
                                 tapered(q, {0, v + 0.02f}, {span, v - 0.12f}, 0.05f, 0.015f));
            case 2: return unite(circle(q, {0, v}, 0.085f), capsule(q, {-span * 0.8f, v}, {span * 0.8f, v}, 0.03f));  // disc
            default: return std::abs(ellipse(q, {0, v + 0.1f}, {span, 0.14f})) - 0.025f + std::max(0.f, q.y - v) * 4;  // swept
        }
    };
    part({-span - 0.06f, v - 0.2f}, {span + 0.06f, v + 0.12f}, d,
         [&](Vec2 q, float) { return bevel(L.fitting, std::clamp((q.y - v) / 0.05f, -1.f, 1.f), 0); });
    gem({0, v}, 0.032f);
}

void Forge::grip(float from, float to, float r) {
    part({-r - 0.01f, from}, {r + 0.01f, to}, [&](Vec2 q) { return capsule(q, {0, from}, {0, to}, r); }, [&](Vec2 q, float) {
        // Leather wound round the grip.
        const float band = std::sin((q.y * 70 + q.x * 40));
        return Pal::mix(bevel(L.wood, q.x / r, 0), L.wood.dark, smooth(0.4f, 0.9f, band) * 0.6f);
    });
}

void Forge::pommel(float v, float r) {
    part({-r * 1.4f, v - r * 1.4f}, {r * 1.4f, v + r * 1.6f},
         [&](Vec2 q) {
             const std::array<Vec2, 4> diamond{{{0, v - r * 1.3f}, {r * 1.1f, v}, {0, v + r * 1.5f}, {-r * 1.1f, v}}};
             return L.guard_style % 2 ? circle(q, {0, v}, r) : polygon(q, diamond);
         },
         [&](Vec2 q, float) { return bevel(L.fitting, q.x / r, 0); });
    gem({0, v}, r * 0.45f);
}

void Forge::tassel(Vec2 from, float len) {
    // Bounds with room for the sway and the outline, so no edge of them shows.
    part({from.x - 0.2f, from.y - 0.08f}, {from.x + 0.24f, from.y + len + 0.12f},
         [&](Vec2 q) {
             const float wave = 0.03f * std::sin((q.y - from.y) * 16);
             return tapered({q.x - wave, q.y}, from, {from.x + 0.04f, from.y + len}, 0.012f, 0.04f);
         },
         [&](Vec2 q, float) { return Pal::mix(Pal::tone(L.cloth, 0.3f), L.cloth, (q.y - from.y) / len); });
}

void Forge::runes(float from, float to, float u_off) {
    for (float v = from; v < to; v += 0.075f) {
        const Vec2 at{u_off, v};
        glow_dot(at, 0.04f, Pal::alpha(L.rune, 0.5f));
        part({at.x - 0.02f, at.y - 0.03f}, {at.x + 0.02f, at.y + 0.03f},
             [&](Vec2 q) {
                 // Small marks: a bar or a diamond, by position.
                 const int k = int((v - from) / 0.075f) % 3;
                 const Vec2 r = q - at;
                 return k == 0 ? box(r, {0, 0}, {0.006f, 0.02f}) : (k == 1 ? std::abs(r.x) + std::abs(r.y) - 0.016f : circle(r, {0, 0}, 0.009f));
             },
             [&](Vec2, float) { return Pal::tone(L.rune, 0.5f); });
    }
}

void Forge::polearm() {
    const float head_v = -0.46f;
    part({-0.05f, head_v}, {0.05f, 1.0f}, [&](Vec2 q) { return capsule(q, {0, head_v}, {0, 0.98f}, 0.026f); }, [&](Vec2 q, float) {
        Color32 c = bevel(L.wood, q.x / 0.026f, 0);
        // Metal bands along the shaft.
        if (std::fmod(q.y + 2, 0.3f) < 0.03f) c = bevel(L.fitting, q.x / 0.026f, 0);
        return c;
    });
    const int style = L.head_style;
    const auto head = [&](Vec2 q) {
        const float spear = almond(q, {0, head_v + 0.02f}, {0, -1.0f}, 0.085f * L.width);
        switch (style) {
            case 0: return spear;
            case 1: {  // glaive: one curved edge
                const float back = q.x + 0.02f;
                return std::max(ellipse(q, {-0.1f, -0.7f}, {0.2f, 0.34f}), -back) * 0.9f;
            }
            case 2:  // halberd: a spear with an axe blade
                return unite(spear, std::max(ellipse(q, {0.02f, -0.58f}, {0.2f, 0.13f}), -q.x));
            default:  // trident
                return unite({almond(q, {0, head_v}, {0, -1.0f}, 0.05f), tapered(q, {-0.05f, head_v}, {-0.13f, -0.86f}, 0.03f, 0.005f),
                              tapered(q, {0.05f, head_v}, {0.13f, -0.86f}, 0.03f, 0.005f), capsule(q, {-0.1f, head_v}, {0.1f, head_v}, 0.03f)});
        }
    };
    part({-0.26f, -1.05f}, {0.26f, head_v + 0.05f}, head, [&](Vec2 q, float) { return bevel(L.blade, q.x / 0.12f, (q.y + 1) / 0.6f); });
    if (L.runes) runes(-0.9f, head_v - 0.1f, style == 1 ? -0.1f : 0);
    part({-0.07f, head_v - 0.03f}, {0.07f, head_v + 0.1f}, [&](Vec2 q) { return box(q, {0, head_v + 0.04f}, {0.05f, 0.05f}, 0.015f); },
         [&](Vec2 q, float) { return bevel(L.fitting, q.x / 0.05f, 0); });
    gem({0, head_v + 0.04f}, 0.026f);
    if (L.tassel) tassel({0.04f, head_v + 0.09f}, 0.3f);
    part({-0.05f, 0.9f}, {0.05f, 1.05f}, [&](Vec2 q) { return tapered(q, {0, 0.92f}, {0, 1.02f}, 0.035f, 0.008f); },
         [&](Vec2 q, float) { return bevel(L.fitting, q.x / 0.035f, 0); });
}

void Forge::bow() {
    const int style = L.limb_style;
    const float belly = -0.36f;
    // The limb's curve across (x) as it goes along (y); recurved tips flick
    // forward again.
    const auto curve = [&](float v) {
        const float a = std::abs(v);
        float x = belly + 0.5f * v * v;
        if (style == 1) x -= 0.22f * smooth(0.72f, 0.98f, a) * (a - 0.7f) * 4;
        if (style == 2) x += 0.04f * std::sin(v * 9);
        return x;
    };
    const auto limb = [&](Vec2 q) {
        const float v = std::clamp(q.y, -0.96f, 0.96f);
        const float slope = (curve(v + 0.01f) - curve(v - 0.01f)) / 0.02f;
        const float w = 0.045f - 0.025f * std::abs(v);
        const float d = std::abs(q.x - curve(v)) / std::sqrt(1 + slope * slope) - w;
        return std::abs(q.y) <= 0.96f ? d : length(q - Vec2{curve(v), v}) - w;
    };
    const float tip_x = curve(0.96f);
    part({tip_x - 0.01f, -0.97f}, {tip_x + 0.01f, 0.97f}, [&](Vec2 q) { return capsule(q, {tip_x, -0.96f}, {tip_x, 0.96f}, 0.006f); },
         [&](Vec2, float) { return Color32{236, 232, 220, 255}; });
    part({-0.5f, -1.0f}, {0.2f, 1.0f}, limb, [&](Vec2 q, float) {
        const float v = std::clamp(q.y, -0.96f, 0.96f);
        return bevel(L.blade, std::clamp((q.x - curve(v)) / 0.04f, -1.f, 1.f), std::abs(v));
    });
    if (L.runes)
        for (const float k : {-1.f, 1.f})
            for (float a = 0.25f; a < 0.8f; a += 0.12f) glow_dot({curve(a * k), a * k}, 0.03f, Pal::alpha(L.rune, 0.55f));
    part({belly - 0.06f, -0.17f}, {belly + 0.06f, 0.17f}, [&](Vec2 q) { return box(q, {belly, 0}, {0.042f, 0.15f}, 0.03f); },
         [&](Vec2 q, float) {
             const float band = std::sin(q.y * 80);
             return Pal::mix(bevel(L.wood, (q.x - belly) / 0.042f, 0), L.wood.dark, smooth(0.4f, 0.9f, band) * 0.5f);
         });
    gem({belly - 0.005f, -0.2f}, 0.03f);
    gem({belly - 0.005f, 0.2f}, 0.03f);
    for (const float k : {-1.f, 1.f}) gem({curve(0.93f * k) - 0.01f, 0.93f * k}, 0.022f);
    if (L.tassel) tassel({belly + 0.02f, 0.18f}, 0.3f);
}

void Forge::catalyst() {
    if (L.catalyst_style == 0) {
        // An orb of light held in a ring cage.
        const Vec2 c{0, -0.05f};
        part({-0.6f, -0.65f}, {0.6f, 0.55f}, [&](Vec2 q) { return circle(q, c, 0.5f); }, [&](Vec2 q, float) {
            const Vec2 r = q - c;
            const float t = length(r + Vec2{0.18f, 0.2f}) / 0.75f;
            Color32 col = Pal::mix(Pal::tone(L.gem, 0.65f), Pal::tone(L.gem, -0.6f), t);
            // A swirl of light inside the glass.
            const float ang = std::atan2(r.y, r.x) + length(r) * 9;
            return Pal::mix(col, Pal::tone(L.gem, 0.8f), smooth(0.75f, 1.f, std::sin(ang * 3)) * 0.35f * (1 - length(r) / 0.5f));
        });
        glow_dot({-0.2f, -0.25f}, 0.12f, {255, 255, 255, 200});
        for (int ring = 0; ring < L.orb_rings; ++ring) {
            const float tilt = L.ring_turn + (L.orb_rings == 1 ? 0.f : -0.5f + float(ring) / float(L.orb_rings - 1));
            part({-0.75f, -0.8f}, {0.75f, 0.7f},
                 [&](Vec2 q) {
                     const Vec2 e = rotate(q - c, tilt);
                     return std::abs(ellipse(e, {0, 0}, {0.68f, 0.2f})) - 0.025f;
                 },
                 [&](Vec2 q, float) { return bevel(L.fitting, std::clamp((q.y - c.y) / 0.2f, -1.f, 1.f), 0); });
        }
        part({-0.2f, 0.4f}, {0.2f, 0.8f}, [&](Vec2 q) { return trapezoid(q, {0, 0.58f}, 0.08f, 0.18f, 0.12f); },
             [&](Vec2 q, float) { return bevel(L.fitting, q.x / 0.18f, 0); });
        gem({0, 0.6f}, 0.05f);
        return;
    }
    if (L.catalyst_style == 2) {
        // A tall crystal of six facets in a halo, with shards drifting round it.
        part({-0.9f, -0.45f}, {0.9f, 0.45f},
             [&](Vec2 q) { return std::abs(ellipse(rotate(q, L.ring_turn), {0, 0}, {0.8f, 0.24f})) - 0.016f; },
             [&](Vec2, float) { return Pal::tone(L.rune, 0.4f); });
        const std::vector<Vec2> crystal{{0, -0.78f}, {0.3f, -0.38f}, {0.3f, 0.38f}, {0, 0.78f}, {-0.3f, 0.38f}, {-0.3f, -0.38f}};
        glow_dot({0, 0}, 0.55f, Pal::alpha(L.gem, 0.45f));
        part({-0.34f, -0.82f}, {0.34f, 0.82f}, [&](Vec2 q) { return polygon(q, crystal); }, [&](Vec2 q, float) {
            // Lit on the left facets, dark on the right, a bright ridge between.
            const Color32 facet = q.x < 0 ? Pal::tone(L.gem, 0.55f - std::abs(q.y) * 0.4f) : Pal::tone(L.gem, -0.35f - q.x);
            return Pal::mix(facet, Pal::tone(L.gem, 0.9f), smooth(0.05f, 0.f, std::abs(q.x)) * 0.7f);
        });
        for (int i = 0; i < 2 + L.orb_rings; ++i) {
            const float a = L.ring_turn * 4 + float(i) * 2.1f;
            const Vec2 at{0.62f * std::cos(a), 0.5f * std::sin(a)};
            part({at.x - 0.1f, at.y - 0.14f}, {at.x + 0.1f, at.y + 0.14f},
                 [&](Vec2 q) { return std::abs(q.x - at.x) * 1.6f + std::abs(q.y - at.y) - 0.1f; },
                 [&](Vec2 q, float) { return Pal::tone(L.gem, q.x < at.x ? 0.5f : -0.3f); });
        }
        glow_dot({-0.12f, -0.3f}, 0.08f, {255, 255, 255, 210});
        return;
    }
    // A tome with a glowing sigil on its cover, a ring of light behind it
    // and a ribbon marking its page.
    part({-0.95f, -0.5f}, {0.95f, 0.5f},
         [&](Vec2 q) { return std::abs(ellipse(rotate(q, -0.3f), {0, 0}, {0.9f, 0.28f})) - 0.014f; },
         [&](Vec2, float) { return Pal::tone(L.rune, 0.4f); });
    if (L.tassel) tassel({0.22f, 0.6f}, 0.32f);
    part({-0.55f, -0.75f}, {0.6f, 0.75f}, [&](Vec2 q) { return box(q, {0.04f, 0.02f}, {0.46f, 0.64f}, 0.04f); },
         [&](Vec2 q, float) { return Pal::mix({246, 236, 212, 255}, {200, 186, 160, 255}, smooth(0.3f, 0.5f, q.x)); });
    part({-0.56f, -0.72f}, {0.52f, 0.72f}, [&](Vec2 q) { return box(q, {-0.02f, 0}, {0.46f, 0.64f}, 0.05f); }, [&](Vec2 q, float d) {
        Color32 c = Pal::mix(Pal::tone(L.cloth, 0.1f), Pal::tone(L.cloth, -0.55f), (q.x + 0.48f) / 1.0f + (q.y + 0.6f) / 4);
        if (q.x < -0.36f) c = Pal::tone(c, -0.3f);  // the spine
        if (d > -0.06f * F.scale) c = bevel(L.fitting, std::clamp(q.x * 2, -1.f, 1.f), 0);
        // An embossed line round the cover, inside the metal edge.
        if (std::abs(d + 0.1f * F.scale) < 0.008f * F.scale) c = Pal::mix(c, L.fitting.light, 0.8f);
        return c;
    });
    for (const Vec2 corner : {Vec2{-0.44f, -0.6f}, Vec2{0.4f, -0.6f}, Vec2{-0.44f, 0.6f}, Vec2{0.4f, 0.6f}})
        part({corner.x - 0.1f, corner.y - 0.1f}, {corner.x + 0.1f, corner.y + 0.1f},
             [&](Vec2 q) { return box(q, corner, {0.08f, 0.08f}, 0.02f); }, [&](Vec2 q, float) { return bevel(L.fitting, (q.x - corner.x) / 0.08f, 0); });
    const Vec2 sigil{0.02f, -0.02f};
    glow_dot(sigil, 0.4f, Pal::alpha(L.rune, 0.6f));
    part({-0.3f, -0.35f}, {0.34f, 0.3f},
         [&](Vec2 q) { return unite(std::abs(length(q - sigil) - 0.26f) - 0.012f, KindGlyphs::distance(L.sigil, (q - sigil) * (1 / 0.2f)) * 0.2f); },
         [&](Vec2, float) { return Pal::tone(L.rune, 0.45f); });
}

// The soft light behind the weapon, painted small: the rarity's glow.
Bitmap soft_light(int w, int h, const WeaponLook& l) {
    constexpr int kStep = 4;
    Bitmap soft(std::max(1, w / kStep), std::max(1, h / kStep));
    const Vec2 c{soft.width() / 2.f, soft.height() / 2.f};
    // An ellipse that fades out before the edges, so no border shows.
    for (int y = 0; y < soft.height(); ++y)
        for (int x = 0; x < soft.width(); ++x) {
            const float t = std::clamp(1 - length(Vec2{(x + 0.5f - c.x) / c.x, (y + 0.5f - c.y) / c.y}), 0.f, 1.f);
            soft.set_pixel(x, y, Pal::alpha(l.rarity.glow, 0.55f * t * t));
        }
    return soft;
}

// A weapon that would reach past a margin of its picture (a bow in a
// narrow cell, a long polearm across an icon, a tassel under a card) is
// made smaller and moved just inside it; an upright one is set in the
// middle across. An icon's weapon otherwise keeps its place, which is part
// of what tells two of a kind apart.
void fit(Frame& frame, Bitmap& layer, const WeaponLook& look, ArtKind kind, bool upright) {
    Rect reach;
    Forge(layer, frame, look, reach).make(kind);
    if (reach.w <= 0) return;
    const float w = float(layer.width()), h = float(layer.height());
    // Wide enough to clear a collection tile's frame, drawn over the icon's edge.
    const float margin = std::max(6.f, std::min(w, h) * 0.07f);
    const float k = std::min({1.f, (w - 2 * margin) / reach.w, (h - 2 * margin) / reach.h});
    frame.scale *= k;
    // The box shrinks about the frame's centre.
    const float x0 = frame.centre.x + (reach.x - frame.centre.x) * k, y0 = frame.centre.y + (reach.y - frame.centre.y) * k;
    const auto inside = [margin](float from, float size, float room) {
        return from < margin ? margin - from : std::min(0.f, room - margin - (from + size));
    };
    frame.centre.x += upright ? w / 2 - (x0 + reach.w * k / 2) : inside(x0, reach.w * k, w);
    frame.centre.y += inside(y0, reach.h * k, h);
}
}  // namespace

std::shared_ptr<Bitmap> WeaponPainter::paint(std::string_view name, ArtKind kind, int rarity, int width, int height) {
    const WeaponLook look = pick_weapon_look(name, kind, rarity);
    const bool upright = height > width * 6 / 5;
    const float w = float(width), h = float(height), span = std::min(w, h);
    Frame frame{{w / 2, h / 2}, 0, 0};
    if (kind == ArtKind::Catalyst) {
        frame.scale = span * (upright ? 0.5f : 0.44f);
        frame.angle = look.tilt * (upright ? 1.f : 2.5f);
    } else if (upright) {
        frame.scale = h * 0.45f;
        frame.angle = kind == ArtKind::Bow ? 0 : look.tilt;
    } else {
        // Square pictures (icons): each weapon at its own slant and length,
        // so that two of one kind differ in shape at tile size.
        frame.scale = span * 0.6f * (0.86f + (look.width - 0.9f) * 0.65f);
        frame.angle = (kPi / 4 + look.tilt * 3.f) * (look.leaning_left ? -1.f : 1.f);
        frame.centre = frame.centre + rotate({span * look.icon_shift, 0}, frame.angle);
    }
    auto out = std::make_shared<Bitmap>(width, height);
    Bitmap& layer = *out;
    fit(frame, layer, look, kind, upright);
    // Sparkles around the weapon, taken into its glow.
    NameRandom sparkle(name, 0x5A7E);
    {
        Painter p(layer);
        for (int i = 0; i < (rarity >= 5 ? 14 : 7); ++i) {
            const float size = sparkle.range(3, 8) * span / 400;
            p.star({sparkle.range(0.08f, 0.92f) * w, sparkle.range(0.08f, 0.92f) * h}, size, size * 0.22f, 4, 0,
                   Pal::alpha(look.rarity.light, sparkle.range(0.4f, 0.9f)));
        }
    }
    Forge forge(layer, frame, look);
    forge.make(kind);
    LayerEffects::rim_light(layer, {0.7f, -0.7f}, std::max(2.f, span / 160), Pal::alpha(look.rarity.light, 0.7f));
    LayerEffects::compose(layer, soft_light(width, height, look), layer, {look.rarity.glow, int(span / 12), 1.6f});
    return out;
}

}  // namespace gw
