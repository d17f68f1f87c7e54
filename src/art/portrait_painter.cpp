// A portrait is the element's soft light (painted small), the crisp aura,
// then the figure from back to front: cloak, back hair, body, collar, face,
// eyes, front hair, ornament; rim light and glow come last.
#include "art/portrait_painter.hpp"

#include <array>
#include <vector>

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

// The column the figure is built around: paired parts sit at kCx + k * offset, with k being -1 and
// 1.
constexpr float kCx = PortraitPainter::kWidth / 2.f;
constexpr Color32 kWhite{255, 255, 255, 255};

enum class Back { Short, Long, Ponytail, Twintails, Wavy, Bun };
enum class Bangs { Straight, Swept, Parted, Spiky };
enum class Collar { High, Lapels, Scarf, Armour };
enum class Ornament { Star, Flower, Feather, Circlet };

// The result of all the random choices for one portrait. pick_portrait_look() fills it once; the
// painting code only reads it, so the figure and its aura agree on colours and position.
struct PortraitLook {
    ArtKind kind;
    ColourFamily element, rarity;
    Color32 skin, skin_shade, hair, hair_dark, hair_light, outfit, outfit_dark, outfit_light, inner, inner_dark, trim, cloak, cloak_lining,
        ink, lips;
    // face_w and face_h are half extents, used as the radii of the face's ellipse. head_y is the
    // row of the face's centre, from which the other heights are measured, and eye_size is a
    // factor around 1.
    float face_w, face_h, chin, head_y, eye_size;
    Back back;
    Bangs bangs;
    Collar collar;
    Ornament ornament;
    bool cloaked, sash, ahoge;
    float side;  // -1 or 1: where a ponytail, a parting or an ornament leans
};

// The draws come from one generator in a fixed order, so adding, removing or moving one changes
// the choices after it for existing names. Neither the element nor the rarity alters how many
// draws are made: the same name keeps its face, hair style and collar at another rarity, and only
// the colours differ.
PortraitLook pick_portrait_look(std::string_view name, ArtKind element, int rarity) {
    NameRandom r(name, 0x9071);
    PortraitLook l{};
    l.kind = element;
    l.element = Pal::kind(element);
    l.rarity = Pal::rarity(rarity);
    static constexpr std::array<Color32, 5> skins{
        {{252, 230, 214, 255}, {247, 216, 194, 255}, {236, 196, 164, 255}, {206, 156, 118, 255}, {160, 110, 82, 255}}};
    l.skin = skins[size_t(r.below(int(skins.size())))];
    l.skin_shade = Pal::mix(l.skin, {176, 96, 120, 255}, 0.32f);
    const std::array<Color32, 7> hairs{{l.element.base, l.element.light, {236, 236, 246, 255}, {44, 38, 66, 255},
                                        {122, 76, 54, 255}, {246, 212, 136, 255}, l.element.dark}};
    const int hair_pick = r.below(int(hairs.size()));
    // Picks 0 and 1 are the element's own colours and stay as they are. The others take 30 percent
    // of the element's base, so that even brown or silver hair belongs to the palette.
    l.hair = Pal::mix(hairs[size_t(hair_pick)], l.element.base, hair_pick < 2 ? 0.f : 0.3f);
    l.hair_dark = Pal::tone(Pal::mix(l.hair, l.element.dark, 0.35f), -0.45f);
    l.hair_light = Pal::tone(l.hair, 0.5f);
    const std::array<Color32, 6> outfits{{{40, 42, 78, 255}, {70, 32, 56, 255}, {30, 58, 54, 255}, {232, 226, 216, 255},
                                          {44, 38, 50, 255}, l.element.dark}};
    l.outfit = Pal::mix(outfits[size_t(r.below(int(outfits.size())))], l.element.dark, 0.28f);
    l.outfit_dark = Pal::tone(l.outfit, -0.45f);
    l.outfit_light = Pal::tone(Pal::mix(l.outfit, l.element.base, 0.25f), 0.22f);
    const std::array<Color32, 3> inners{{{236, 228, 214, 255}, Pal::mix(l.element.light, {240, 240, 240, 255}, 0.4f), {34, 30, 44, 255}}};
    l.inner = inners[size_t(r.below(int(inners.size())))];
    l.inner_dark = Pal::tone(l.inner, -0.3f);
    // From rarity 5 the trim is the rarity's full colour; below that its light tone is washed 45
    // percent towards a pale silver.
    l.trim = rarity >= 5 ? l.rarity.base : Pal::mix(l.rarity.light, {214, 218, 236, 255}, 0.45f);
    l.cloak = Pal::tone(Pal::mix(l.element.dark, l.outfit, 0.4f), -0.15f);
    l.cloak_lining = Pal::mix(l.element.base, l.rarity.base, 0.3f);
    l.ink = Pal::tone(Pal::mix(l.hair_dark, {40, 20, 60, 255}, 0.5f), -0.35f);
    l.lips = Pal::mix(l.skin, {200, 80, 96, 255}, 0.5f);
    l.face_w = r.range(64, 72);
    l.face_h = r.range(84, 92);
    l.chin = r.range(8, 20);
    l.head_y = r.range(292, 306);
    l.eye_size = r.range(0.92f, 1.1f);
    // The number given to below() must match the number of enumerators: one added to Back, Bangs,
    // Collar or Ornament isn't picked until its count here grows.
    l.back = Back(r.below(6));
    l.bangs = Bangs(r.below(4));
    l.collar = Collar(r.below(4));
    l.ornament = Ornament(r.below(4));
    l.cloaked = r.chance(0.55f);
    l.sash = r.chance(0.4f);
    l.ahoge = r.chance(0.35f);
    l.side = r.chance(0.5f) ? 1.f : -1.f;
    return l;
}

// A cheap stand-in for sine (a triangle wave from -1 to 1, period 2 pi):
// the strand and fold patterns need a ripple, not the exact curve.
float ripple(float x) {
    // The quarter-period shift lines the wave up with sine: x = 0 gives t = -0.25 and the result
    // 0, x = pi / 2 gives t = 0 and 1, and x = 3 pi / 2 gives t = 0.5 and -1.
    const float t = x * (0.5f / kPi) - 0.25f;
    return 4 * std::abs(t - std::floor(t) - 0.5f) - 1;
}

// Every part is outlined in a darker ink along its edge: the cel look that
// keeps overlapping parts apart.
Color32 inked(Color32 fill, Color32 ink, float d, float width = 2.2f) {
    // d is negative inside. With the default width of 2.2 the fill is plain below -3.2 and turns
    // to full ink by -1.6, so the last pixels before the edge are pure ink. The early return saves
    // the mixing for the interior, where most of a large part's pixels lie.
    return d < -width - 1 ? fill : Pal::mix(fill, ink, smooth(-width - 1, -width + 0.6f, d));
}

// The box holding both points with r to spare on each side, used as bounds for shade(). Points
// {10, 20} and {30, 5} with r = 4 give {6, 1, 28, 23}. If r is smaller than the shape's radius,
// the shape is cut off.
Rect around(Vec2 a, Vec2 b, float r) {
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::abs(a.x - b.x) + 2 * r, std::abs(a.y - b.y) + 2 * r};
}
Rect united(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Paints the figure straight onto the layer it is given, part over part, so the order of calls in
// paint() decides what covers what. Parts are signed distances in picture pixels, placed from the
// head's centre or from neck_base(). It keeps references to the look and the bitmap, which must
// both outlive it.
class Portrait {
public:
    Portrait(const PortraitLook& look, Bitmap& figure) : L(look), p(figure) {
        hy = L.head_y, fw = L.face_w, fh = L.face_h;
    }

    void paint() {
        if (L.cloaked) cloak();
        hair_back();
        neck_and_body();
        collar();
        face();
        eyes();
        // The back hair of these two styles is drawn before the body and vanishes behind the
        // shoulders; these locks bring it forward over the chest.
        if (L.back == Back::Long || L.back == Back::Wavy) front_locks();
        bangs();
        ornament();
    }

private:
    const PortraitLook& L;
    Painter p;
    float hy, fw, fh;

    // The skull's ellipse is blended into a segment that narrows to a chin of radius 12. With fh =
    // 90 and chin = 20 the segment ends 100 below the head's centre, so the chin's lowest point is
    // 112 below it.
    float face_d(Vec2 q) const {
        return blend(ellipse(q, {kCx, hy}, {fw, fh}), tapered(q, {kCx, hy + fh * 0.3f}, {kCx, hy + fh + L.chin * 0.5f}, fw * 0.76f, 12),
                     16);
    }
    // Shoulders sloping from the neck, then the arms straight down.
    float body_d(Vec2 q) const {
        // The trapezoid, grown by 12, reaches down to nb + 88 and so overlaps the box that starts
        // at nb + 50; the blend hides the joint. The box ends at row 860, below the rows
        // neck_and_body() visits, so no outline runs across its bottom edge.
        const float nb = neck_base();
        const float top = nb + 50;
        return blend(trapezoid(q, {kCx, nb + 34}, 36, 146, 42) - 12, box(q, {kCx, (top + 860) / 2}, {158, (860 - top) / 2}, 60), 24);
    }
    // The height from which the garments, collars and clasps are placed. With hy = 300 and fh = 88
    // it is 454; moving it moves the whole lower figure.
    float neck_base() const { return hy + fh + 66; }
    // The garment under the coat, seen down the front opening.
    float opening_d(Vec2 q) const {
        const float nb = neck_base();
        // The extra 10 in the half height makes the opening run from nb - 10 to 870, so its ends
        // lie beyond the stretch that the body shows and only its sides carry trim.
        return trapezoid(q, {kCx, (nb + 860) / 2}, 22, 66, (860 - nb) / 2 + 10);
    }
    // `ink_from`: rows above it get no outline, so locks melt into the crown.
    Color32 hair_colour(Vec2 q, float d, float ink_from = -1e9f) const {
        // t runs from 0 at 30 pixels above the head's ellipse to 1 at 520 pixels further down. The
        // first quarter goes from light to plain hair, the rest towards dark; dividing by 0.9
        // stops that at 0.75 / 0.9, or 83 percent, so the tips keep some of the hair's colour.
        const float t = std::clamp((q.y - (hy - fh - 30)) / 520.f, 0.f, 1.f);
        Color32 c = t < 0.25f ? Pal::mix(L.hair_light, L.hair, t / 0.25f) : Pal::mix(L.hair, L.hair_dark, (t - 0.25f) / 0.9f);
        // The sheen ring across the crown, and fine strands fanning from it.
        const float ring = std::abs(length(Vec2{(q.x - kCx) / (fw + 14), (q.y - hy + 6) / (fh + 12)}) - 0.8f);
        // ring is zero where the scaled distance from the crown's centre is 0.8, and the sheen
        // dies out 1/12 to either side. The row test keeps it off the lower hair, where the same
        // ring would pass again.
        if (q.y < hy - 20) c = Pal::mix(c, Pal::tone(L.hair_light, 0.3f), std::clamp(1 - ring * 12, 0.f, 1.f) * 0.6f);
        // The quotient is constant along straight lines through a point 90 pixels above the head's
        // ellipse, so the strands fan out from there. It must stay above the hair, or the divisor
        // reaches zero: the bun, the highest part, tops out around 70.
        const float strand = ripple((q.x - kCx) / (q.y - (hy - fh - 90)) * 40);
        c = Pal::mix(c, L.hair_dark, smooth(0.55f, 0.95f, strand) * 0.22f);
        return q.y < ink_from ? c : inked(c, Pal::tone(L.hair_dark, -0.2f), d, 1.5f);
    }
    // Hair from back to fringe passes through here. The colour depends on the position and not on
    // the lock, so gradient and sheen run on across overlapping shapes and only the outlines
    // separate them.
    void hair_shape(Rect bounds, auto&& d, float ink_from = -1e9f) {
        p.shade(bounds, d, [&](float x, float y, float dd) { return hair_colour({x, y}, dd, ink_from); });
    }
    // A lock of hair from its root to its tip; `bend` pushes its middle aside.
    static float lock(Vec2 q, Vec2 root, Vec2 tip, float r, float bend) {
        // t measures height along the lock, and 4 * t * (1 - t) is 0 at both ends and 1 halfway.
        // Root and tip therefore stay put while the middle moves by the full bend; at t = 0.25 it
        // moves by three quarters. The minimum of 1 avoids dividing by zero when the tip is level
        // with the root.
        const float t = std::clamp((q.y - root.y) / std::max(1.f, tip.y - root.y), 0.f, 1.f);
        return tapered({q.x - bend * 4 * t * (1 - t), q.y}, root, tip, r, 1.5f);
    }

    void cloak() {
        const float top = neck_base() + 20;
        // The cloak reaches 208 pixels either side of the middle and the body 158. The strips
        // shaded below cover offsets 153 to 213, so they start just under the body's edge and end
        // just past the cloak's. A wider body or cloak needs other strips.
        const auto d = [&](float x, float y) { return box({x, y}, {kCx, top + 330}, {208, 330}, 150); };
        const auto cloth = [&](float x, float y, float dd) {
            // The outer 8 pixels show the lining, which fades into the cloth by 14 pixels in;
            // inked() then darkens the very edge.
            const Color32 c = dd > -14 ? Pal::mix(L.cloak, L.cloak_lining, smooth(-14, -8, dd)) :
                                         Pal::mix(Pal::tone(L.cloak, 0.12f), L.cloak, (y - top) / 300.f);
            const float fold = ripple((x - kCx) / 22.f) * 0.5f + 0.5f;
            return inked(Pal::mix(c, Pal::tone(c, -0.35f), fold * 0.25f), Pal::tone(L.cloak, -0.6f), dd);
        };
        // Only the strips beside the body show.
        for (const float k : {-1.f, 1.f}) p.shade({kCx + k * 183 - 30, top, 60, 840 - top}, d, cloth);
    }

    // Each style joins its own shape to the same cap, an ellipse a little larger than the face, so
    // hair frames the head whichever is picked. This runs before the body and face, which cover
    // its middle.
    void hair_back() {
        const float s = L.side;
        const auto cap = [&](Vec2 q) { return ellipse(q, {kCx, hy - 12}, {fw + 18, fh + 16}); };
        const Rect cap_box = around({kCx, hy - 12}, {kCx, hy - 12}, fw + fh + 40);
        // Locks that bend: tapered segments joined end to end.
        using Tail = std::array<Vec2, 4>;
        // Three tapered segments through four points, with a radius at each. The blend of 8 rounds
        // the joints; the start value is so large that the first segment comes through unchanged.
        const auto chain = [](Vec2 q, const Tail& points, const std::array<float, 4>& radii) {
            float best = 1e9f;
            for (size_t i = 0; i + 1 < points.size(); ++i)
                best = blend(best, tapered(q, points[i], points[i + 1], radii[i], radii[i + 1]), 8);
            return best;
        };
        // The margin of 40 must stay above the largest radius given to chain(), which is 34.
        const auto tail_box = [](const Tail& t) { return united(around(t[0], t[1], 40), around(t[2], t[3], 40)); };
        switch (L.back) {
            case Back::Short:
            case Back::Bun:
                hair_shape(united(cap_box, around({kCx, hy - fh - 26}, {kCx, hy + fh + 30}, 100)), [&](float x, float y) {
                    const Vec2 q{x, y};
                    float d = blend(cap(q), ellipse(q, {kCx, hy + 26}, {fw + 22, fh + 4}), 12);
                    if (L.back == Back::Bun) d = blend(d, circle(q, {kCx, hy - fh - 26}, 44), 10);
                    return d;
                });
                break;
            case Back::Long:
            case Back::Wavy:
                // Below the shoulders the body hides it.
                hair_shape({kCx - 150, hy - fh - 40, 300, neck_base() - hy + fh + 110}, [&](float x, float y) {
                    // The sample point is shifted instead of the shape, by up to 9 pixels and only
                    // below the head's centre, with a wave about 214 pixels long. The result is an
                    // approximate distance, which shade() allows for with its skip margin.
                    const Vec2 q{L.back == Back::Wavy && y > hy ? x + 9 * std::sin(y / 34.f) : x, y};
                    return blend(cap(q), box(q, {kCx, hy + 160}, {fw + 36, 220}, 60), 20);
                });
                break;
            case Back::Ponytail: {
                const Tail tail{{{kCx + s * 20, hy - fh + 24}, {kCx + s * (fw + 34), hy - 30}, {kCx + s * (fw + 64), hy + 140},
                                 {kCx + s * (fw + 44), hy + 340}}};
                hair_shape(united(cap_box, tail_box(tail)), [&](float x, float y) {
                    const Vec2 q{x, y};
                    // A plain union, not a blend, keeps a crisp crease where the tail meets the
                    // cap.
                    return unite(cap(q), chain(q, tail, {30, 28, 22, 2}));
                });
                // The tie goes on after the hair, or the tail would cover it.
                p.circle({kCx + s * (fw + 22), hy - 44}, 13, L.trim);
                break;
            }
            case Back::Twintails: {
                const auto tail = [&](float k) {
                    return Tail{{{kCx + k * (fw - 6), hy - fh + 34}, {kCx + k * (fw + 52), hy + 14}, {kCx + k * (fw + 62), hy + 230},
                                 {kCx + k * (fw + 30), hy + 440}}};
                };
                const Tail left = tail(-1), right = tail(1);
                hair_shape(united(tail_box(left), tail_box(right)), [&](float x, float y) {
                    const Vec2 q{x, y};
                    return unite({cap(q), chain(q, left, {30, 34, 24, 2}), chain(q, right, {30, 34, 24, 2})});
                });
                for (const float k : {-1.f, 1.f}) p.circle({kCx + k * (fw + 14), hy - fh + 40}, 13, L.trim);
                break;
            }
        }
    }

    void neck_and_body() {
        const float nb = neck_base();
        // The neck starts 20 pixels inside the face's ellipse, and the face is painted over it
        // later, so no gap can open under the chin. The margin of 30 covers the radius, at most
        // 0.34 * 72, or about 24.5.
        p.shade(around({kCx, hy + fh - 20}, {kCx, nb + 20}, 30),
                [&](float x, float y) { return capsule({x, y}, {kCx, hy + fh - 20}, {kCx, nb + 10}, fw * 0.34f); },
                [&](float, float y, float d) {
                    // The chin's shadow falls on the upper neck.
                    const Color32 c = Pal::mix(L.skin_shade, L.skin, smooth(hy + fh + 8, hy + fh + 40, y));
                    return inked(c, Pal::tone(L.skin_shade, -0.45f), d, 1.6f);
                });
        // The V of the neckline: 72 wide at the top and 140 deep. collar() repeats these three
        // points for the lapels, so change both together or the lapels leave the edge of the cut.
        const std::array<Vec2, 3> v{{{kCx - 36, nb - 10}, {kCx + 36, nb - 10}, {kCx, nb + 130}}};
        if (L.collar == Collar::Lapels)
            // Skin shows down the V of the neckline.
            p.shade({kCx - 40, nb - 14, 80, 150}, [&](float x, float y) { return polygon(Vec2{x, y}, v); },
                    [&](float, float y, float) { return Pal::mix(L.skin_shade, L.skin, (y - nb + 10) / 100.f); });
        // Without lapels the huge distance means there is nothing to cut, and subtract() leaves
        // the body whole.
        const auto neckline = [&](Vec2 q) { return L.collar == Collar::Lapels ? polygon(q, v) : 1e9f; };
        const Color32 ink = Pal::tone(L.outfit_dark, -0.5f);
        p.shade({kCx - 184, nb - 20, 368, 840 - nb},
                [&](float x, float y) { return subtract(body_d({x, y}), neckline({x, y})); },
                [&](float x, float y, float d) {
                    const Vec2 q{x, y};
                    // Light from the top; the sides turn away from it, and
                    // the arms part from the chest along a seam.
                    const float dark = smooth(nb, nb + 260, y) * 0.45f + smooth(-36, 0, d) * 0.4f + smooth(60, 150, std::abs(x - kCx)) * 0.25f;
                    Color32 c = Pal::mix(L.outfit_light, L.outfit_dark, dark);
                    // The seam starts 116 pixels from the middle at the neck's base and moves out
                    // by 0.06 per row, so it is at 128 after 200 rows. It is drawn only from nb +
                    // 70, leaving the shoulders unbroken.
                    const float arm = std::abs(std::abs(x - kCx) - (116 + (y - nb) * 0.06f));
                    if (arm < 2.5f && y > nb + 70) c = Pal::mix(c, L.outfit_dark, smooth(2.5f, 0.5f, arm) * 0.8f);
                    // The opening is at most 71 pixels either side of the middle.
                    const float open = std::abs(x - kCx) < 80 ? opening_d(q) : 1e9f;
                    if (open < 0) c = Pal::mix(L.inner, L.inner_dark, smooth(nb, 820, y));
                    // The trim follows the contour 5 pixels inside the opening: full within 1.5
                    // pixels of it, gone at 3.5.
                    if (std::abs(open + 5) < 3.5f) c = Pal::mix(c, L.trim, smooth(3.5f, 1.5f, std::abs(open + 5)));
                    if (L.sash) {
                        // A capsule of radius 0 is the distance to a line, so the sash is a strip
                        // 30 pixels wide. It is mixed into the body's colour, not drawn as its own
                        // shape, which clips it to the body; 0.5 - band repeats the one-pixel soft
                        // edge that shade() gives.
                        const float band = std::abs(capsule(q, {kCx - 170, nb + 50}, {kCx + 180, 870}, 0)) - 15;
                        if (band < 0.5f)
                            c = Pal::mix(c, inked(Pal::mix(L.element.base, L.element.dark, (y - nb) / 320.f), L.outfit_dark, band, 1.5f),
                                         0.5f - band);
                    }
                    return inked(c, ink, d);
                });
        // A small emblem of the element, stitched on the chest.
        const Vec2 at{kCx + L.side * 100, nb + 170};
        // The point is divided by 20 to reach the glyph's own scale, and the distance is
        // multiplied by 20 to get back to pixels. Without the second step the soft edge would be
        // spread over about 20 pixels.
        p.shade(around(at, at, 24),
                [&](float x, float y) { return KindGlyphs::distance(L.kind, {(x - at.x) / 20, (y - at.y) / 20}) * 20; },
                [&](float, float, float) { return Pal::alpha(L.trim, 0.85f); });
    }
    // Lays a stripe 4.4 pixels wide along the inside of a shape's edge, from 2.8 to 7.2 pixels in.
    // The max() with the shape's own distance keeps it inside. Call it after shading the shape,
    // with the same bounds and distance.
    void trim_band(Rect bounds, auto&& shape_d) {
        p.shade(bounds, [&](float x, float y) { return std::max(shape_d(x, y), std::abs(shape_d(x, y) + 5) - 2.2f); },
                [&](float, float y, float) { return Pal::mix(Pal::tone(L.trim, 0.35f), L.trim, (y - 440) / 120.f); });
    }
    // Built from back to front: glow, a setting 3 pixels larger in trim colour, the stone, then a
    // highlight. The setting shows only as the rim the stone leaves uncovered.
    void gem(Vec2 at, float r, Color32 colour) {
        p.glow(at, r * 3, Pal::alpha(colour, 0.5f));
        const std::array<Vec2, 4> v{{{at.x, at.y - r * 1.3f}, {at.x + r, at.y}, {at.x, at.y + r * 1.3f}, {at.x - r, at.y}}};
        p.polygon(std::vector<Vec2>{{at.x, at.y - r * 1.3f - 3}, {at.x + r + 3, at.y}, {at.x, at.y + r * 1.3f + 3}, {at.x - r - 3, at.y}},
                  L.trim);
        p.shade(around(at, at, r * 1.4f), [&](float x, float y) { return polygon(Vec2{x, y}, v); },
                [&](float x, float y, float) {
                    // Light falls from the upper left: the mix is 0 at the left corner, 0.5 in the
                    // middle and 1 at the right corner.
                    return Pal::mix(Pal::tone(colour, 0.55f), Pal::tone(colour, -0.35f), ((x - at.x) + (y - at.y)) / (2 * r) + 0.5f);
                });
        p.circle({at.x - r * 0.3f, at.y - r * 0.45f}, r * 0.22f, {255, 255, 255, 220});
    }

    // Needs the body to be painted already, as the collars lie on it. The face follows, so the
    // chin overlaps whatever stands up high.
    void collar() {
        const float nb = neck_base();
        switch (L.collar) {
            case Collar::High: {
                const auto d = [&](float x, float y) {
                    // The notch widens downwards and ends at nb + 26, past the collar's lower edge
                    // at nb + 22, so the cut goes right through that edge.
                    const std::array<Vec2, 3> notch{{{kCx, nb - 22}, {kCx - 15, nb + 26}, {kCx + 15, nb + 26}}};
                    return subtract(box({x, y}, {kCx, nb - 6}, {fw * 0.62f, 28}, 12), polygon(Vec2{x, y}, notch));
                };
                const Rect b{kCx - 60, nb - 40, 120, 70};
                p.shade(b, d, [&](float, float y, float dd) {
                    return inked(Pal::mix(L.outfit_light, L.outfit, (y - nb + 34) / 60.f), L.outfit_dark, dd);
                });
                trim_band(b, d);
                gem({kCx, nb + 44}, 11, L.element.base);
                break;
            }
            case Collar::Lapels: {
                const auto d = [&](float x, float y) {
                    const std::array<Vec2, 3> v{{{kCx - 36, nb - 10}, {kCx + 36, nb - 10}, {kCx, nb + 130}}};
                    // Subtracting 13, taking the size and subtracting 13 again turns the V into a
                    // band lying 0 to 26 pixels outside it. The intersection with the body keeps
                    // the band from hanging in the air beside the neck.
                    return intersect(std::abs(polygon(Vec2{x, y}, v) - 13) - 13, body_d({x, y}));
                };
                const Rect b{kCx - 90, nb - 30, 180, 200};
                p.shade(b, d, [&](float, float, float dd) { return inked(L.outfit_light, L.outfit_dark, dd); });
                trim_band(b, d);
                // The chain is the lower part of a circle whose lowest point is nb + 56; the gem
                // below hangs there at nb + 58.
                p.shade(around({kCx, nb}, {kCx, nb + 70}, 50),
                        [&](float x, float y) { return arc({x, y}, {kCx, nb - 6}, 62, 1.3f, 0.95f, kPi - 0.95f); },
                        [&](float, float, float) { return L.trim; });
                gem({kCx, nb + 58}, 10, L.element.base);
                break;
            }
            case Collar::Scarf: {
                const float s = L.side;
                const auto d = [&](float x, float y) {
                    // Only the hanging end sways, by up to 6 pixels; the wrap around the neck uses
                    // the unshifted x.
                    const float wave = 6 * std::sin(y / 26.f);
                    return blend(ellipse({x, y}, {kCx, nb + 2}, {74, 30}),
                                 tapered({x - wave, y}, {kCx + s * 30, nb + 20}, {kCx + s * 62, nb + 200}, 26, 14), 8);
                };
                p.shade({kCx - 110, nb - 40, 220, 280}, d, [&](float x, float y, float dd) {
                    Color32 c = Pal::mix(Pal::tone(L.element.base, 0.2f), L.element.dark, (y - nb + 20) / 240.f);
                    const float fold = ripple((x - kCx) / 10.f + y / 14.f);
                    c = Pal::mix(c, L.element.dark, smooth(0.6f, 1.f, fold) * 0.3f);
                    if (y > nb + 170) c = Pal::mix(c, L.trim, 0.8f);
                    return inked(c, Pal::tone(L.element.dark, -0.5f), dd);
                });
                break;
            }
            case Collar::Armour: {
                const Color32 metal = Pal::mix({206, 210, 226, 255}, L.trim, 0.35f);
                const auto plate = [&](Rect b, auto&& d) {
                    p.shade(b, d, [&](float x, float y, float dd) {
                        // Brightness falls to the right and downwards from the neck, across all
                        // plates alike, so they read as one suit under one light. On the middle
                        // line it is 0.5 at nb and 0 from nb + 80.
                        const float lit = std::clamp(0.5f - (x - kCx) / 600.f - (y - nb) / 160.f, 0.f, 1.f);
                        const Color32 c = Pal::mix(Pal::tone(metal, -0.45f), Pal::tone(metal, 0.35f), lit);
                        // Trim fades in between 7 and 4 pixels from the edge and the ink takes
                        // over at about 3, which leaves a thin trim border inside the outline.
                        return inked(Pal::mix(c, L.trim, smooth(-7, -4, dd) * 0.9f), Pal::tone(metal, -0.7f), dd);
                    });
                };
                plate({kCx - 80, nb - 36, 160, 60}, [&](float x, float y) { return box({x, y}, {kCx, nb - 6}, {fw * 0.66f, 22}, 14); });
                // Each pauldron is three overlapping lames, the lowest drawn first.
                for (const float k : {-1.f, 1.f})
                    for (int lame = 2; lame >= 0; --lame) {
                        const float f = float(lame);
                        // Each lower lame sits 10 further out and 24 lower, and is 8 by 4 smaller
                        // in its radii: the third is centred 154 from the middle at nb + 94, with
                        // radii 48 and 26.
                        const Vec2 c{kCx + k * (134 + f * 10), nb + 46 + f * 24};
                        const Vec2 radii{64 - f * 8, 34 - f * 4};
                        plate(around(c, c, radii.x + 4), [&](float x, float y) { return ellipse({x, y}, c, radii); });
                        if (lame == 0) p.circle({c.x - k * 30, c.y - 8}, 4, Pal::tone(L.trim, 0.4f));
                    }
                gem({kCx, nb}, 9, L.element.base);
                break;
            }
        }
        // The cloak itself lies behind the body, so its clasps are added here, on top of the
        // shoulders and whatever collar was chosen.
        if (L.cloaked)
            for (const float k : {-1.f, 1.f}) {
                const Vec2 at{kCx + k * 100, nb + 34};
                p.circle(at, 15, Pal::tone(L.trim, -0.3f));
                p.circle(at, 11, L.trim);
                p.circle(at - Vec2{3, 4}, 4, Pal::tone(L.trim, 0.6f));
            }
    }

    void face() {
        // The box must hold the chin, which ends at hy + fh + chin / 2 + 12; this one reaches hy +
        // fh + chin + 26.
        const Rect b{kCx - fw - 4, hy - fh - 4, 2 * fw + 8, 2 * fh + L.chin + 30};
        p.shade(b, [&](float x, float y) { return face_d({x, y}); }, [&](float x, float y, float d) {
            Color32 c = L.skin;
            // Soft shade down the far side and under the hair line.
            c = Pal::mix(c, L.skin_shade, smooth(-22, 0, d) * 0.45f + smooth(0, fw, (x - kCx) * -L.side) * 0.12f);
            // The limits are reversed on purpose: the shade is 0 at hy - 20 and full at hy - 60,
            // growing upwards as a shadow beneath the fringe that bangs() adds later.
            c = Pal::mix(c, L.skin_shade, smooth(hy - 20, hy - 60, y) * 0.35f);
            return inked(c, Pal::tone(L.skin_shade, -0.5f), d, 1.6f);
        });
        for (const float k : {-1.f, 1.f}) p.glow({kCx + k * fw * 0.56f, hy + 40}, 20, {240, 110, 130, 70});
        // Nose and mouth: a few strokes are enough at this size.
        p.line({kCx + 2, hy + 30}, {kCx - 1, hy + 38}, 2.2f, Pal::alpha(L.skin_shade, 0.9f));
        // Angles run downwards from the x axis, so this is the bottom of a circle: its middle is
        // at hy + 58 and its ends about 2 pixels higher, which makes a slight smile.
        p.shade(around({kCx, hy + 50}, {kCx, hy + 66}, 18),
                [&](float x, float y) { return arc({x, y}, {kCx, hy + 46}, 12, 1.2f, 0.95f, kPi - 0.95f); },
                [&](float, float, float) { return L.lips; });
    }

    // Each eye is stacked from the white up through iris, glints and lashes to the brow. The parts
    // stay aligned because they derive from the same corner points, half width and opening, so
    // eye_size scales most of it at once.
    void eyes() {
        const float ey = hy + 10, half = 19 * L.eye_size, open = 12.5f * L.eye_size;
        const Color32 iris = L.element.base;
        for (const float k : {-1.f, 1.f}) {
            const float cx = kCx + k * fw * 0.47f;
            const Vec2 a{cx - half, ey + k * 0}, b{cx + half, ey};
            const auto white = [&](Vec2 q) { return almond(q, a, b, open); };
            const Rect box_r = around(a, b, open + 8);
            p.shade(box_r, [&](float x, float y) { return white({x, y}); }, [&](float, float y, float) {
                return Pal::mix({236, 232, 246, 255}, {252, 250, 255, 255}, smooth(ey - open, ey, y));
            });
            const Vec2 ic{cx + k * 1.5f, ey + 1};
            // A little larger than the opening, 13.1 against 12.5 at eye_size 1, so the lids crop
            // the iris above and below instead of leaving it staring.
            const float ir = open * 1.05f;
            // Adding 0.5 shrinks the white by half a pixel, which keeps the iris from spilling
            // over its soft edge.
            p.shade(box_r, [&](float x, float y) { return intersect(circle({x, y}, ic, ir), white({x, y}) + 0.5f); },
                    [&](float x, float y, float) {
                        const float t = (y - ic.y + ir) / (2 * ir);
                        Color32 c = Pal::mix(Pal::tone(iris, -0.55f), Pal::tone(iris, 0.35f), t);
                        if (length(Vec2{x, y} - ic) < ir * 0.42f) c = Pal::tone(iris, -0.75f);
                        return c;
                    });
            // The glints aren't mirrored with k: both eyes catch the same light from the upper
            // left.
            p.circle({ic.x - ir * 0.35f, ic.y - ir * 0.4f}, ir * 0.28f, {255, 255, 255, 235});
            p.line({cx + k * half * 0.35f, ey + open * 0.78f}, {cx + k * half * 0.9f, ey + open * 0.3f}, 1.6f, Pal::alpha(L.ink, 0.6f));
            p.circle({ic.x + ir * 0.3f, ic.y + ir * 0.38f}, ir * 0.13f, {255, 255, 255, 190});
            // Upper lash line, heavier at the outer corner, with a flick.
            p.shade(box_r,
                    [&](float x, float y) {
                        // The outline of the white becomes a line whose half thickness grows from
                        // 1.8 at the inner corner to 3.2 at the outer one; cx + k * (x - cx)
                        // mirrors x so that this holds for both eyes. The second term drops the
                        // lower lid.
                        const float lid = intersect(std::abs(white({x, y})) - 1.8f - 1.4f * smooth(cx - half, cx + half, cx + k * (x - cx)),
                                                    y - ey + 1);
                        return unite(lid, tapered({x, y}, {cx + k * half * 0.92f, ey - 2}, {cx + k * (half + 9), ey - 8}, 2.6f, 0.6f));
                    },
                    [&](float, float, float) { return L.ink; });
            // The brow is the top of a circle centred below the eye, with its crest at ey - 22. It
            // is painted before the fringe, which may cover it.
            p.shade(around({cx, ey - 24}, {cx, ey - 24}, 40),
                    [&](float x, float y) { return arc({x, y}, {cx + k * 4, ey + 34}, 56, 1.6f, -kPi / 2 - 0.32f, -kPi / 2 + 0.32f); },
                    [&](float, float, float) { return Pal::alpha(L.hair_dark, 0.9f); });
        }
    }

    void front_locks() {
        for (const float k : {-1.f, 1.f}) {
            // The lock hangs from beside the temple to 330 below the head's centre, and both tip
            // and bend move outwards, away from the face.
            const Vec2 root{kCx + k * (fw + 6), hy - 20}, tip{kCx + k * (fw + 44), hy + 330};
            hair_shape(around(root, tip, 40), [&](float x, float y) { return lock({x, y}, root, tip, 26, k * 18); });
        }
    }

    void bangs() {
        const float s = L.side, root_y = hy - fh * 0.62f;
        // The crown over the forehead, then single locks, each inked so
        // that they read as strands.
        hair_shape({kCx - fw - 30, hy - fh - 40, 2 * fw + 60, fh}, [&](float x, float y) {
            // The flat cut is 14 pixels below root_y, where most locks begin, so their roots
            // overlap the crown and no forehead shows between.
            return intersect(ellipse({x, y}, {kCx, hy - 12}, {fw + 16, fh + 14}), y - (root_y + 14));
        });
        struct Lock {
            Vec2 root, tip;
            float r, bend;
        };
        // Painted in the order added: the side locks come after the fringe and overlap it.
        std::vector<Lock> locks;
        switch (L.bangs) {
            case Bangs::Straight:
                // Seven locks spaced 0.3 of the face's half width, from -3 to 3 steps off the
                // middle. Even ones end at hy - 6 and odd ones 12 higher, so the fringe isn't a
                // ruled line.
                for (int i = 0; i < 7; ++i) {
                    const float x = kCx + (float(i) - 3) * fw * 0.3f;
                    locks.push_back({{x, root_y}, {x + (float(i) - 3) * 3, hy - 6 - float(i % 2) * 12}, 20, 0});
                }
                break;
            case Bangs::Swept:
                // Starts on the side away from s and steps towards it, each tip 7 lower than the
                // last, from hy - 26 to hy + 9. The extra lock after the loop carries the sweep on
                // down past the eye.
                for (int i = 0; i < 6; ++i) {
                    const float x = kCx - s * fw * 0.8f + s * float(i) * fw * 0.3f;
                    locks.push_back({{x, root_y}, {x + s * 26, hy - 26 + float(i) * 7}, 21, s * 8});
                }
                locks.push_back({{kCx + s * fw * 0.4f, root_y}, {kCx + s * fw * 0.86f, hy + 26}, 22, s * 10});
                break;
            case Bangs::Parted:
                for (const float k : {-1.f, 1.f}) {
                    locks.push_back({{kCx + k * 10, root_y - 10}, {kCx + k * (fw - 6), hy + 4}, 30, k * 10});
                    locks.push_back({{kCx + k * fw * 0.55f, root_y}, {kCx + k * (fw + 2), hy - 8}, 20, k * 6});
                }
                break;
            case Bangs::Spiky:
                for (int i = 0; i < 5; ++i) {
                    const float x = kCx + (float(i) - 2) * fw * 0.4f;
                    // i * 7 % 3 gives 0, 1, 2, 0, 1, so the tips end at hy - 2, -12, -22, -2 and
                    // -12: uneven, yet the same on each run.
                    locks.push_back({{x, root_y}, {x + (i % 2 ? 14.f : -12.f), hy - 2 - float((i * 7) % 3) * 10}, 26, 0});
                }
                // Tufts flaring out at the temples.
                for (const float k : {-1.f, 1.f}) locks.push_back({{kCx + k * (fw - 4), hy - 56}, {kCx + k * (fw + 34), hy - 6}, 20, -k * 8});
                break;
        }
        // Side locks frame the face.
        for (const float k : {-1.f, 1.f})
            locks.push_back({{kCx + k * (fw + 4), hy - 40}, {kCx + k * (fw - 4), hy + 104 + 20 * k * s}, 17, k * 6});
        if (L.ahoge) locks.push_back({{kCx + 4, hy - fh - 8}, {kCx + s * 30, hy - fh - 56}, 7, s * 10});
        // The margin of 12 beyond the radius leaves room for the bends, which are at most 10. The
        // last argument holds the outline back until 0.6 of the radius below the root, 12 rows for
        // a radius of 20.
        for (const Lock& l : locks)
            hair_shape(around(l.root, l.tip, l.r + 12), [&](float x, float y) { return lock({x, y}, l.root, l.tip, l.r, l.bend); },
                       l.root.y + l.r * 0.6f);
    }

    void ornament() {
        const float s = L.side;
        // The spot on the hair where star, flower and feather are pinned, on the side given by s;
        // the circlet is centred and ignores it.
        const Vec2 at{kCx + s * (fw - 2), hy - fh + 26};
        switch (L.ornament) {
            case Ornament::Star:
                p.glow(at, 40, Pal::alpha(L.rarity.glow, 0.6f));
                // The larger dark star goes first and remains visible as an outline around the
                // second.
                p.star(at, 20, 8, 5, 8 * s, Pal::tone(L.trim, -0.35f));
                p.star(at, 16, 6.5f, 5, 8 * s, L.trim);
                p.circle(at, 4, Pal::tone(L.trim, 0.7f));
                break;
            case Ornament::Flower:
                for (int i = 0; i < 5; ++i) {
                    // Petals stand 72 degrees apart, 11 pixels from the centre. Each is drawn with
                    // its own dark rim before the next, so neighbours overlap like scales.
                    const Vec2 petal = at + rotate({0, -11}, float(i) * 2 * kPi / 5);
                    p.circle(petal, 9, Pal::tone(L.element.dark, -0.3f));
                    p.circle(petal, 7.5f, Pal::tone(L.element.light, 0.1f));
                }
                p.circle(at, 5, L.trim);
                break;
            case Ornament::Feather: {
                const Vec2 tip{at.x + s * 62, at.y - 70};
                p.shade(around(at, tip, 24), [&](float x, float y) { return almond({x, y}, at, tip, 14); },
                        [&](float x, float y, float d) {
                            const Vec2 ax = (tip - at) * (1.f / length(tip - at));
                            // The distance from the shaft, by projecting onto the axis turned a
                            // quarter: 0 on the shaft and up to 14 at the widest, hence the
                            // division below.
                            const float across = std::abs(dot(Vec2{x, y} - at, {-ax.y, ax.x}));
                            return inked(Pal::mix(L.element.light, L.element.base, across / 14), L.element.dark, d, 1.5f);
                        });
                p.line(at, tip, 1.6f, Pal::tone(L.element.dark, -0.2f));
                p.circle(at, 6, L.trim);
                break;
            }
            case Ornament::Circlet:
                p.shade({kCx - fw - 10, hy - fh - 10, 2 * fw + 20, 60},
                        [&](float x, float y) {
                            // A band 6.4 pixels thick along an ellipse, of which only the part
                            // above hy - fh + 30 is kept, so it crosses the forehead and stops at
                            // the sides.
                            return intersect(std::abs(ellipse({x, y}, {kCx, hy + 30}, {fw + 8, fh + 16})) - 3.2f, y - (hy - fh + 30));
                        },
                        [&](float, float, float d) { return inked(L.trim, Pal::tone(L.trim, -0.5f), d, 1.f); });
                gem({kCx, hy - fh + 2}, 9, L.element.base);
                break;
        }
    }
};

// The element's soft light behind the figure, painted at a quarter of the
// size (it has no edges to lose): a broad glow, with beams for the higher
// rarities.
Bitmap soft_aura(const PortraitLook& l, int rarity, NameRandom& rnd) {
    // Each small pixel is computed at its centre in full-size coordinates, x = 10 standing for 42,
    // so the distances below are in the finished picture's pixels.
    constexpr int kStep = 4;
    Bitmap soft(PortraitPainter::kWidth / kStep, PortraitPainter::kHeight / kStep);
    const Vec2 head{kCx, l.head_y};
    // Drawn even when there are no beams, so the symbols that aura_details() places from the same
    // generator don't move with the rarity.
    const float turn = rnd.range(0, 2 * kPi);
    const int beams = rarity >= 5 ? 12 : (rarity == 4 ? 8 : 0);
    const Color32 beam_colour = Pal::mix(l.rarity.light, l.element.light, 0.4f);
    for (int y = 0; y < soft.height(); ++y)
        for (int x = 0; x < soft.width(); ++x) {
            const Vec2 v = Vec2{(x + 0.5f) * kStep, (y + 0.5f) * kStep} - head;
            const float r = length(v);
            // Centred 75 pixels below the head and gone at a scaled distance of 400. The clamp has
            // to come before pow(), which gives no number for a negative base with a fractional
            // exponent.
            float wide = 0.62f * std::pow(std::clamp(1 - length({v.x, v.y * 0.8f - 60}) / 400, 0.f, 1.f), 1.6f);
            float core = 0.3f * std::pow(std::clamp(1 - r / 190, 0.f, 1.f), 2.f);
            float beam = 0;
            if (beams > 0) {
                // The cosine peaks once per beam, and the threshold of 0.86 keeps only the peaks:
                // with 12 beams, about 2.6 degrees to either side. A whole number of beams is
                // needed for the pattern to close where atan2() jumps from pi to -pi.
                const float s = std::cos((std::atan2(v.y, v.x) + turn) * float(beams));
                // Beams fade in between 60 and 160 pixels from the head, so they don't crowd it,
                // and are gone by 440.
                beam = smooth(0.86f, 1.f, s) * std::clamp(1 - r / 440, 0.f, 1.f) * smooth(60, 160, r) * 0.22f;
            }
            // Fade out towards the picture's edges, so that no border shows
            // wherever the portrait is laid.
            const float px = (x + 0.5f) * kStep, py = (y + 0.5f) * kStep;
            const float edge = smooth(0, 90, std::min({px, py, PortraitPainter::kWidth - px, PortraitPainter::kHeight - py}));
            wide *= edge, core *= edge, beam *= edge;
            const float sum = wide + core + beam;
            // Also guards the division by sum in the colour average.
            if (sum <= 0) continue;
            const auto ch = [&](uint8_t a, uint8_t b, uint8_t c) { return uint8_t((a * wide + b * core + c * beam) / sum + 0.5f); };
            // The lights combine by multiplying what each lets through, so the total can't pass 1:
            // 0.62 and 0.3 give 1 - 0.38 * 0.7 = 0.734.
            const float alpha = 1 - (1 - wide) * (1 - core) * (1 - beam);
            soft.set_pixel(x, y, {ch(l.element.glow.r, l.element.light.r, beam_colour.r), ch(l.element.glow.g, l.element.light.g, beam_colour.g),
                                  ch(l.element.glow.b, l.element.light.b, beam_colour.b), uint8_t(alpha * 255 + 0.5f)});
        }
    return soft;
}

// The crisp part of the aura: halo rings, floating symbols of the element
// and sparkles. Drawn first on the figure's layer, so the figure covers
// them and the glow takes them in.
void aura_details(Bitmap& layer, const PortraitLook& l, int rarity, NameRandom& rnd) {
    Painter p(layer);
    const Vec2 head{kCx, l.head_y};
    // width is half the line's thickness, so 1.3 draws a ring 2.6 pixels wide.
    const auto ring = [&](float radius, float width, float alpha) {
        p.shade(around(head, head, radius + width), [&](float x, float y) { return std::abs(length(Vec2{x, y} - head) - radius) - width; },
                [&](float, float, float) { return Pal::alpha(l.element.light, alpha); });
    };
    ring(158, 1.3f, 0.5f);
    ring(176, 0.7f, 0.35f);
    // A bead every 15 degrees on the outer ring, with each third one larger.
    for (int i = 0; i < 24; ++i) {
        const float a = float(i) * 2 * kPi / 24;
        p.circle(head + Vec2{std::cos(a), std::sin(a)} * 176.f, i % 3 ? 1.5f : 2.8f, Pal::alpha(l.element.light, 0.7f));
    }
    for (int i = 0; i < 11; ++i) {
        const float a = rnd.range(0, 2 * kPi), dist = rnd.range(190, 240), size = rnd.range(8, 15);
        // The symbols scatter around an oval centred 110 below the head and stretched downwards,
        // to surround the whole figure and not just the face.
        const Vec2 at{kCx + std::cos(a) * dist * 0.98f, l.head_y + 110 + std::sin(a) * dist * 1.3f};
        const float alpha = rnd.range(0.45f, 0.85f);
        p.shade(around(at, at, size + 2),
                [&](float x, float y) { return KindGlyphs::distance(l.kind, {(x - at.x) / size, (y - at.y) / size}) * size; },
                [&](float, float, float) { return Pal::alpha(l.element.light, alpha); });
    }
    // This loop comes last because its length depends on the rarity: draws made after it would
    // differ between rarities.
    for (int i = 0; i < (rarity >= 5 ? 16 : 8); ++i) {
        const Vec2 at{rnd.range(30, 482), rnd.range(60, 700)};
        const float size = rnd.range(4, 10);
        p.star(at, size, size * 0.22f, 4, 0, Pal::alpha(rarity >= 5 ? l.rarity.light : kWhite, rnd.range(0.5f, 0.9f)));
    }
}
}  // namespace

// The picture depends only on the arguments. soft_aura() must run before aura_details(), as they
// share one generator and the second continues where the first stopped; the look has its own, so
// changes to the aura don't alter the face.
std::shared_ptr<Bitmap> PortraitPainter::paint(std::string_view name, ArtKind element, int rarity) {
    const PortraitLook look = pick_portrait_look(name, element, rarity);
    NameRandom rnd(name, 0xA11A);
    const Bitmap soft = soft_aura(look, rarity, rnd);
    auto out = std::make_shared<Bitmap>(kWidth, kHeight);
    aura_details(*out, look, rarity, rnd);
    Portrait(look, *out).paint();
    // The order of the three effects matters: the rim light has to be on the layer before
    // compose() builds the glow, and the fade comes last so that figure, glow and aura thin out
    // together from row 660 down.
    LayerEffects::rim_light(*out, {0.7f, -0.7f}, 5, Pal::alpha(look.element.light, 0.75f));
    LayerEffects::compose(*out, soft, *out, {look.element.glow, 36, 1.4f});
    LayerEffects::fade_rows(*out, 660, kHeight, 0);
    return out;
}

}  // namespace gw
