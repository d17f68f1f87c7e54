// A card face: night sky, constellation, star-chart ring, the kind's faint
// motif and a gold frame with ornaments.
#include "art/card_backgrounds.hpp"

#include <array>
#include <memory>
#include <string>

#include "art/art_palette.hpp"
#include "art/kind_glyphs.hpp"
#include "art/name_random.hpp"
#include "art/painter.hpp"
#include "art/sdf.hpp"

namespace gw {

namespace {
using Pal = ArtPalette;
// In the order of the card indices, which paint maps to kinds by counting up from Polearm. The
// names also seed the stars, so renaming a card changes its sky.
constexpr std::array<const char*, CardBackgrounds::kCount> kNames{"Card_Character", "Card_Polearm", "Card_Sword",
                                                                   "Card_Claymore",  "Card_Bow",     "Card_Catalyst"};
constexpr Color32 kGoldLine{222, 192, 132, 255};
}  // namespace

// Paints from back to front: sky, stars, ring, motif, frame. The index is not checked here;
// CardArt::card_background does that first.
SpritePtr CardBackgrounds::paint(int index) {
    auto bitmap = std::make_shared<Bitmap>(kWidth, kHeight);
    Painter p(*bitmap);
    const bool character = index == 0;
    // Index 3 is two past Polearm, the claymore. For characters Electro only fills the variable:
    // their top and light colours are fixed below and their motif uses no glyph.
    const ArtKind kind = character ? ArtKind::Electro : ArtKind(int(ArtKind::Polearm) + index - 1);
    const ColourFamily f = Pal::kind(kind);
    const Color32 top = character ? Color32{66, 46, 118, 255} : Pal::mix(f.dark, {44, 42, 96, 255}, 0.55f);
    const Color32 bottom{12, 12, 34, 255};
    const Color32 light = character ? Color32{200, 160, 255, 255} : f.light;
    const Rect card{0, 0, float(kWidth), float(kHeight)};
    // The light, the ring and the motif share this centre, at y 360.8 and so a little above the
    // card's middle at 410.
    const Vec2 mid{kWidth / 2.f, kHeight * 0.44f};
    // The sky in one pass: gradient, a light behind the art, dark corners.
    p.shade(card, [&](float x, float y) { return sdf::box({x, y}, {kWidth / 2.f, kHeight / 2.f}, {kWidth / 2.f - 1, kHeight / 2.f - 1}, 28); },
            [&](float x, float y, float) {
                // Offsets are divided by the card's width and height, so the light is an ellipse
                // in the card's proportions. It adds 0.275 of the light colour at the centre and
                // fades out near r = 0.36; the darkening starts at 0.35 and stops at 0.6 from r =
                // 0.725, which the bottom corners pass.
                const float r = sdf::length(Vec2{(x - mid.x) / kWidth, (y - mid.y) / kHeight});
                Color32 c = Pal::mix(top, bottom, y / kHeight);
                c = Pal::mix(c, light, std::max(0.f, 0.5f - r * 1.4f) * 0.55f);
                return Pal::mix(c, {4, 4, 14, 255}, std::clamp((r - 0.35f) * 1.6f, 0.f, 0.6f));
            });
    // Every draw moves this generator on, so adding, removing or reordering a call below shifts
    // the stars that follow.
    NameRandom rnd(kNames[size_t(index)]);
    // Stars, a few joined into a constellation.
    std::array<Vec2, 6> bright{};
    for (int i = 0; i < 150; ++i) {
        const Vec2 at{rnd.range(24, kWidth - 24.f), rnd.range(24, kHeight - 24.f)};
        p.circle(at, rnd.range(0.5f, 1.4f), {255, 250, 236, uint8_t(rnd.range(60, 200))});
    }
    for (auto& b : bright) b = {rnd.range(50, kWidth - 50.f), rnd.range(60, kHeight * 0.3f)};
    // Six stars give five lines, an open chain in the order they were drawn. The stars come
    // afterwards so that they cover the line ends.
    for (size_t i = 0; i + 1 < bright.size(); ++i) p.line(bright[i], bright[i + 1], 1, Pal::alpha(light, 0.22f));
    for (const Vec2 b : bright) {
        p.glow(b, 12, Pal::alpha(light, 0.5f));
        p.star(b, 6, 1.4f, 4, 0, {255, 252, 240, 230});
    }
    // A faint ring of marks around the motif, like a star chart.
    const auto band = [&](float radius, float width, Color32 c) {
        p.shade({mid.x - radius - width, mid.y - radius - width, 2 * (radius + width), 2 * (radius + width)},
                [&](float x, float y) { return std::abs(sdf::length(Vec2{x, y} - mid) - radius) - width; },
                [&](float, float, float) { return c; });
    };
    band(196, 1.2f, Pal::alpha(light, 0.28f));
    band(172, 0.6f, Pal::alpha(light, 0.2f));
    // One mark every 7.5 degrees, between the two circles: each starts at 176 and ends at 184, or
    // at 192 for every fourth.
    for (int i = 0; i < 48; ++i) {
        const float a = float(i) * 2 * sdf::kPi / 48;
        const Vec2 dir{std::cos(a), std::sin(a)};
        p.line(mid + dir * 176.f, mid + dir * (i % 4 ? 184.f : 192.f), 1.2f, Pal::alpha(light, 0.3f));
    }
    // The motif: a compass star for characters, the weapon's own sign.
    if (character) {
        // Two four-pointed stars, the second smaller and turned by 45 degrees so that its points
        // show between those of the first. Each outline alternates outer and inner corners 45
        // degrees apart.
        for (const float turn : {0.f, sdf::kPi / 4}) {
            const float outer = turn == 0 ? 168.f : 120.f, inner = outer / 5;
            std::array<Vec2, 8> star{};
            for (size_t i = 0; i < star.size(); ++i)
                star[i] = mid + sdf::rotate({0, -(i % 2 ? inner : outer)}, turn + float(i) * sdf::kPi / 4);
            p.shade({mid.x - outer, mid.y - outer, 2 * outer, 2 * outer}, [&](float x, float y) { return sdf::polygon(Vec2{x, y}, star); },
                    [&](float, float, float) { return Pal::alpha(light, 0.09f); });
        }
    } else {
        const float half = 150;
        // The glyph is measured in units of `half`, so the result is multiplied back into pixels.
        // That lets the colour step treat d > -3 as a brighter edge 3 pixels wide around a fainter
        // inside.
        p.shade({mid.x - half, mid.y - half, 2 * half, 2 * half},
                [&](float x, float y) { return KindGlyphs::distance(kind, {(x - mid.x) / half, (y - mid.y) / half}) * half; },
                [&](float, float, float d) { return Pal::alpha(light, d > -3 ? 0.2f : 0.09f); });
    }
    // The frame: a gold line, a finer one inside, and ornaments.
    const auto frame = [&](float inset, float radius, float width, Color32 c) {
        const Vec2 centre{kWidth / 2.f, kHeight / 2.f}, half{kWidth / 2.f - inset, kHeight / 2.f - inset};
        p.shade(card, [&](float x, float y) { return std::abs(sdf::box({x, y}, centre, half, radius)) - width; },
                [&](float, float y, float) { return Pal::mix(Pal::tone(c, 0.3f), Pal::tone(c, -0.25f), y / kHeight); });
    };
    frame(9, 22, 1.8f, kGoldLine);
    frame(20, 14, 0.7f, Pal::alpha(kGoldLine, 0.6f));
    for (const float x : {20.f, kWidth - 20.f})
        for (const float y : {20.f, kHeight - 20.f}) {
            // A larger, darker star goes first and is left showing as an outline around the gold
            // one.
            p.star({x, y}, 13, 3, 4, 0, Pal::tone(kGoldLine, -0.4f));
            p.star({x, y}, 10, 2.4f, 4, 0, kGoldLine);
        }
    // The diamonds sit on the outer gold line, whose inset is also 9.
    for (const float y : {9.f, kHeight - 9.f}) {
        p.polygon({{kWidth / 2.f, y - 11}, {kWidth / 2.f + 9, y}, {kWidth / 2.f, y + 11}, {kWidth / 2.f - 9, y}}, kGoldLine);
        p.circle({kWidth / 2.f, y}, 3, Pal::alpha(light, 0.9f));
    }
    return make_sprite(kNames[size_t(index)], bitmap);
}

// at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and is
// caught too.
const char* CardBackgrounds::name(int index) { return kNames.at(size_t(index)); }

}  // namespace gw
