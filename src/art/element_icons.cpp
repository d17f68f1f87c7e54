// Enamel icons and white-on-colour badges, both shaded from the symbol's
// distance: a glow, an outline, then the fill.
#include "art/element_icons.hpp"

#include <array>
#include <memory>
#include <string>

#include "art/kind_glyphs.hpp"
#include "art/painter.hpp"
#include "art/sdf.hpp"

namespace gw {

namespace {
// Indexed by the value of ArtKind, so the order must follow that enum.
constexpr std::array<const char*, kArtKindCount> kIconNames{
    "Element_Pyro",  "Element_Cryo",  "Element_Geo", "Element_Anemo", "Element_Electro", "Element_Dendro",
    "Element_Hydro", "Icon_Polearm", "Icon_Sword",  "Icon_Claymore", "Icon_Bow",        "Icon_Catalyst"};
// The badge table has its own order, kept apart from the enum's; element_variant caches by
// position in this list.
constexpr std::array<ArtKind, kArtKindCount> kVariantOrder{
    ArtKind::Anemo, ArtKind::Pyro,    ArtKind::Cryo,    ArtKind::Electro,  ArtKind::Dendro, ArtKind::Hydro,
    ArtKind::Geo,   ArtKind::Sword,   ArtKind::Polearm, ArtKind::Catalyst, ArtKind::Claymore, ArtKind::Bow};

std::string short_name(ArtKind kind) {
    const std::string full = kIconNames[size_t(kind)];
    // "Icon_Bow" gives "Bow". A name without '_' would come back whole, since npos + 1 wraps to 0.
    return full.substr(full.find('_') + 1);
}
}  // namespace

const char* ElementIcons::icon_name(ArtKind kind) { return kIconNames[size_t(kind)]; }

// Neither this nor icon_name checks its range; CardArt tests the index before it calls them.
ArtKind ElementIcons::variant_kind(int index) { return kVariantOrder[size_t(index)]; }

SpritePtr ElementIcons::paint_icon(ArtKind kind) {
    auto bitmap = std::make_shared<Bitmap>(kSize, kSize);
    Painter p(*bitmap);
    const ColourFamily f = ArtPalette::kind(kind);
    const float half = kSize * 0.4f, mid = kSize / 2.f;
    const Rect all{0, 0, float(kSize), float(kSize)};
    // Distance to the symbol's edge in pixels, negative inside. The glyph's unit square is scaled
    // to 51.2 pixels either side of the centre, which leaves room for the halo.
    const auto d = [&](float x, float y) { return KindGlyphs::distance(kind, {(x - mid) / half, (y - mid) / half}) * half; };
    // A soft halo in the kind's glow, then a dark outline for any backdrop.
    p.shade(all, [&](float x, float y) { return d(x, y) - 12; },
            [&](float, float, float dd) {
                const float t = std::clamp(-dd / 12.f, 0.f, 1.f);
                return ArtPalette::alpha(f.glow, 0.45f * t * t);
            });
    p.shade(all, [&](float x, float y) { return d(x, y) - 3.2f; },
            [&](float, float, float) { return ArtPalette::alpha(ArtPalette::tone(f.dark, -0.55f), 0.9f); });
    // Enamel: light at the top to deep at the bottom, a darker rim inside
    // the edge and a sheen across the upper left.
    p.shade(all, d, [&](float x, float y, float dd) {
        // t is 0 at the top of the glyph's square and 1 at its bottom. The upper half goes from
        // light to base, the lower from base to 0.8 of the way to dark.
        const float t = (y - mid + half) / (2 * half);
        Color32 c = t < 0.5f ? ArtPalette::mix(f.light, f.base, t * 2) : ArtPalette::mix(f.base, f.dark, (t - 0.5f) * 1.6f);
        // The rim starts 4 pixels inside the edge and grows to 0.45 of the dark colour at the edge
        // itself.
        c = ArtPalette::mix(c, f.dark, std::clamp(1 + dd / 4.f, 0.f, 1.f) * 0.45f);
        // The sheen follows the diagonal x + y = 79 and fades out when that sum is about 14 away
        // from it.
        const float sheen = std::clamp(1 - std::abs((x + y) / kSize - 0.62f) * 9, 0.f, 1.f);
        return ArtPalette::mix(c, {255, 255, 255, 255}, sheen * 0.35f);
    });
    return make_sprite(icon_name(kind), bitmap);
}

SpritePtr ElementIcons::paint_badge(ArtKind kind) {
    auto bitmap = std::make_shared<Bitmap>(kSize, kSize);
    Painter p(*bitmap);
    const ColourFamily f = ArtPalette::kind(kind);
    const float mid = kSize / 2.f, r = kSize * 0.46f;
    // The shadow, 2 pixels lower and 1 wider than the disc, has to come first so that only its
    // lower rim shows.
    p.circle({mid, mid + 2}, r + 1, {0, 0, 0, 90});
    p.shade({0, 0, float(kSize), float(kSize)}, [&](float x, float y) { return sdf::circle({x, y}, {mid, mid}, r); },
            [&](float x, float y, float) {
                // Measured from a point up and left of the centre, so the disc looks lit from
                // there; t stays below 1, reaching about 0.93 at the far rim.
                const float t = sdf::length(Vec2{x - mid * 0.8f, y - mid * 0.7f}) / (r * 1.5f);
                return ArtPalette::mix(ArtPalette::tone(f.base, 0.15f), f.dark, t);
            });
    p.ring({mid, mid}, r - 3, 2.5f, ArtPalette::alpha(f.light, 0.85f));
    const float half = r * 0.66f;
    const auto d = [&](float x, float y) { return KindGlyphs::distance(kind, {(x - mid) / half, (y - mid) / half}) * half; };
    const Rect inner{mid - r, mid - r, 2 * r, 2 * r};
    // Sampling at y - 3 moves the symbol down by 3 pixels and the -1 widens it by one, which makes
    // a drop shadow under the white symbol painted next.
    p.shade(inner, [&](float x, float y) { return d(x, y - 3) - 1; }, [&](float, float, float) { return Color32{0, 0, 0, 80}; });
    p.shade(inner, d, [&](float, float y, float) {
        return ArtPalette::mix({255, 255, 255, 255}, ArtPalette::tone(f.light, 0.4f), (y - mid + half) / (2 * half));
    });
    return make_sprite(badge_name(kind), bitmap);
}

// Used both for the sprite and by CardArt for the queue and cache entry, so the two names agree.
std::string ElementIcons::badge_name(ArtKind kind) { return "Badge_" + short_name(kind); }

}  // namespace gw
