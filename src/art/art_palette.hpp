// The colours of the generated art: one family per element and weapon kind,
// one per rarity (gold five-star, violet four-star, blue three-star), and
// the small colour arithmetic the painters share.
#pragma once
#include <cstdint>

#include "platform/math.hpp"

namespace gw {

// The element of a character or the kind of a weapon; the numbers are the
// catalogue's, so a caller can cast its own value.
enum class ArtKind : int { Pyro, Cryo, Geo, Anemo, Electro, Dendro, Hydro, Polearm, Sword, Claymore, Bow, Catalyst };
constexpr int kArtKindCount = 12;
inline bool is_art_kind(int value) { return value >= 0 && value < kArtKindCount; }
inline bool is_weapon_kind(ArtKind kind) { return int(kind) >= int(ArtKind::Polearm); }

struct ColourFamily {
    Color32 base, light, dark, glow;
};

class ArtPalette {
public:
    static ColourFamily kind(ArtKind kind);
    // 5 gold, 4 violet, anything else blue.
    static ColourFamily rarity(int rarity);

    // Inline, and on all four channels at once in one 64-bit word (16 bits
    // a channel): the painters mix colours for every pixel they shade.
    static Color32 mix(Color32 a, Color32 b, float t) {
        const uint64_t w = t <= 0 ? 0u : (t >= 1 ? 256u : uint64_t(t * 256 + 0.5f));
        const uint64_t r = spread(a) * (256 - w) + spread(b) * w + 0x0080008000800080ull;
        return pack((r >> 8) & 0x00FF00FF00FF00FFull);
    }
    // Towards white for amount > 0, towards black for amount < 0; alpha kept.
    static Color32 tone(Color32 c, float amount) {
        return mix(c, amount > 0 ? Color32{255, 255, 255, c.a} : Color32{0, 0, 0, c.a}, amount > 0 ? amount : -amount);
    }
    static Color32 alpha(Color32 c, float scale) {
        const float a = float(c.a) * scale;
        c.a = uint8_t(a <= 0 ? 0 : (a >= 255 ? 255 : a + 0.5f));
        return c;
    }

private:
    static uint64_t spread(Color32 c) {
        uint64_t x = uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24;
        x = (x | x << 16) & 0x0000FFFF0000FFFFull;
        return (x | x << 8) & 0x00FF00FF00FF00FFull;
    }
    static Color32 pack(uint64_t x) {
        return {uint8_t(x), uint8_t(x >> 16), uint8_t(x >> 32), uint8_t(x >> 48)};
    }
};

}  // namespace gw
