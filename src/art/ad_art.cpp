/*
 * Paints one still picture and builds one procedural clip, both out of plain shapes. The clip's
 * bitmaps are painted once, in ClipSprites, and shared with a callback that refills a draw list
 * for a given time. That callback keeps nothing between frames, so the clip can be drawn at any
 * time in any order. Scattered stars come from a small generator with fixed seeds, which gives the
 * same places on each run. Within a picture or a frame, later shapes cover earlier ones.
 */
#include "art/ad_art.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "art/clip_items.hpp"
#include "art/painter.hpp"
#include "art/procedural_clip.hpp"

namespace gw {

namespace {
using clip::pi;
using clip::smooth;
using clip::sprite;
using clip::with_alpha;

// A linear congruential generator: it advances the caller's seed, wrapping at 32 bits. The low
// bits of such a sequence repeat after short periods, so they are shifted out before callers take
// a remainder. Results stay below 2^24.
uint32_t next(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// A cut gem: a crown of facets over a pointed pavilion.
void paint_gem(Painter& p, Vec2 c, float r, Color32 light, Color32 dark) {
    const Vec2 tl{c.x - r, c.y - r * 0.3f}, tr{c.x + r, c.y - r * 0.3f};
    const Vec2 ctl{c.x - r * 0.55f, c.y - r * 0.8f}, ctr{c.x + r * 0.55f, c.y - r * 0.8f}, tip{c.x, c.y + r};
    // The dark silhouette goes down first; the facets that the light polygons leave bare keep its
    // colour. The gem reaches r to each side, 0.8 r up and r down from c.
    p.polygon({tl, ctl, ctr, tr, tip}, dark);
    p.polygon({ctl, ctr, {c.x + r * 0.35f, c.y - r * 0.3f}, {c.x - r * 0.35f, c.y - r * 0.3f}}, light);
    p.polygon({{c.x - r * 0.35f, c.y - r * 0.3f}, {c.x + r * 0.35f, c.y - r * 0.3f}, tip}, light);
    p.polygon({tl, ctl, {c.x - r * 0.35f, c.y - r * 0.3f}}, {light.r, light.g, light.b, 170});
    p.line({c.x - r * 0.5f, c.y - r * 0.6f}, {c.x - r * 0.2f, c.y - r * 0.6f}, r * 0.08f, {255, 255, 255, 220});
}

// Glow and sparkle are painted white, so their tint comes from the colour of each draw item.
struct ClipSprites {
    std::shared_ptr<Bitmap> glow = std::make_shared<Bitmap>(128, 128);
    std::shared_ptr<Bitmap> sparkle = std::make_shared<Bitmap>(64, 64);
    std::shared_ptr<Bitmap> gem = std::make_shared<Bitmap>(256, 256);
    std::shared_ptr<Bitmap> sky = std::make_shared<Bitmap>(640, 360);
    ClipSprites() {
        Painter(*glow).glow({64, 64}, 64, {255, 255, 255, 255});
        Painter sp(*sparkle);
        sp.star({32, 32}, 30, 4, 4, 0, {255, 255, 255, 255});
        sp.glow({32, 32}, 14, {255, 255, 255, 220});
        Painter g(*gem);
        g.glow({128, 128}, 120, {140, 210, 255, 90});
        paint_gem(g, {128, 124}, 92, {170, 225, 255, 255}, {60, 120, 220, 255});
        Painter s(*sky);
        s.radial_gradient({320, 300}, 520, {38, 52, 110, 255}, {8, 8, 26, 255});
        uint32_t seed = 97;
        // The alpha runs from 70 to 219 and so fits its byte.
        for (int i = 0; i < 220; ++i) {
            const float x = float(next(seed) % 640), y = float(next(seed) % 360);
            s.circle({x, y}, 0.35f + float(i % 3) * 0.2f, {235, 240, 255, uint8_t(70 + i % 150)});
        }
    }
    std::vector<std::shared_ptr<const Bitmap>> all() const { return {glow, sparkle, gem, sky}; }
};

// The seven stars of the constellation, around the centre, as shares of the
// frame's height; they outline the gem.
const Vec2 k_constellation[] = {{-0.3f, -0.1f}, {-0.17f, -0.27f}, {0.17f, -0.27f}, {0.3f, -0.1f},
                                {0.f, 0.32f},   {-0.1f, -0.1f},   {0.1f, -0.1f}};
// Pairs of indices into k_constellation. The first five close the outline, {0, 3} crosses it, and
// the last two run from the inner stars to the tip, star 4. Reordering the stars means renumbering
// these.
const int k_lines[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 3}, {5, 4}, {6, 4}};

// A line as a turned rectangle: from (0, 0) to (30, 40) it is centred on (15, 20), 50 long and
// turned by about 53 degrees.
DrawItem bar(Vec2 a, Vec2 b, float thickness, Color c) {
    DrawItem i;
    i.kind = DrawItem::Kind::Solid;
    i.centre = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float dx = b.x - a.x, dy = b.y - a.y;
    i.size = {std::sqrt(dx * dx + dy * dy), thickness};
    i.angle = std::atan2(dy, dx) * 180.f / pi;
    i.color = c;
    return i;
}

// The frame at t seconds, with each act timed as a share of the length. For 30 s, the stars gather
// until 9.9, the lines run from 9 to 18.6, the gem fills from 18 to 25.5 and bursts until 30. The
// list's width and height must be at least 1, since both serve as divisors below.
void draw_rewarded(const ClipSprites& s, double length, float t, DrawList& list) {
    const float w = list.width, h = list.height, L = float(length);
    const Vec2 centre{w / 2, h / 2};
    list.items.push_back(sprite(s.sky.get(), centre, {w, h}, {1, 1, 1, 1}));
    // Act one (first third): the stars drift in from scattered places.
    const float gather = smooth(0, L * 0.33f, t);
    const float trace = smooth(L * 0.3f, L * 0.62f, t);
    const float fill = smooth(L * 0.6f, L * 0.85f, t);
    const float burst = smooth(L * 0.85f, L, t);
    // Seeded afresh in each frame, so that a star keeps its starting place; a seed carried over
    // would make the stars jump.
    uint32_t seed = 5;
    Vec2 stars[7];
    for (int i = 0; i < 7; ++i) {
        const Vec2 home{centre.x + k_constellation[i].x * h, centre.y + k_constellation[i].y * h};
        const Vec2 from{float(next(seed) % int(w)), float(next(seed) % int(h))};
        stars[i] = {from.x + (home.x - from.x) * gather, from.y + (home.y - from.y) * gather};
        const float twinkle = 0.75f + 0.25f * std::sin(t * 3 + float(i) * 1.7f);
        list.items.push_back(sprite(s.glow.get(), stars[i], {90, 90}, with_alpha({0.6f, 0.8f, 1, 1}, 0.55f * twinkle * (1 - burst))));
        list.items.push_back(sprite(s.sparkle.get(), stars[i], {44, 44}, with_alpha({1, 1, 1, 1}, twinkle * (1 - burst)), t * 40));
    }
    // Act two: the lines draw themselves, one after another.
    const int n = int(std::size(k_lines));
    for (int k = 0; k < n; ++k) {
        const float part = std::clamp(trace * float(n) - float(k), 0.f, 1.f);
        if (part <= 0) continue;
        const Vec2 a = stars[k_lines[k][0]], b = stars[k_lines[k][1]];
        const Vec2 end{a.x + (b.x - a.x) * part, a.y + (b.y - a.y) * part};
        list.items.push_back(bar(a, end, 3, with_alpha({0.75f, 0.88f, 1, 1}, 0.8f * (1 - burst))));
    }
    // Act three: the gem fills with light inside its outline, then bursts.
    if (fill > 0) {
        // At full size the gem's corners sit on the constellation's stars.
        const float size = h * 0.84f * (0.85f + 0.15f * fill) * (1 + 0.4f * burst);
        // The gem's half-width is 92 of its bitmap's 256 px, so at size 0.84 h it reaches 0.30 h,
        // the outer stars' distance. The shift scales with the size to keep them aligned during
        // the burst.
        const Vec2 at{centre.x, centre.y + size * 4 / 256};  // the gem is painted 4 px above its bitmap's middle
        list.items.push_back(sprite(s.glow.get(), at, {size * 1.5f, size * 1.5f}, with_alpha({0.5f, 0.8f, 1, 1}, 0.5f * fill)));
        list.items.push_back(sprite(s.gem.get(), at, {size, size}, with_alpha({1, 1, 1, 1}, fill * (1 - burst)),
                                    std::sin(t * 1.3f) * 3));
    }
    // The gems fly out 15 degrees apart on three rings, which end at 0.49, 0.70 and 0.91 h. The
    // squared term pulls them down slowly at first, then faster, like a fall.
    if (burst > 0) {
        for (int i = 0; i < 24; ++i) {
            const float a = float(i) * pi / 12 + 0.2f;
            const float r = h * (0.1f + 0.6f * burst) * (0.7f + 0.3f * float(i % 3));
            const Vec2 p{centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * 0.8f + h * 0.3f * burst * burst};
            list.items.push_back(sprite(s.gem.get(), p, {54, 54}, with_alpha({1, 1, 1, 1}, 1 - smooth(0.7f, 1, burst)), float(i) * 25 + t * 90));
        }
        // The flash widens throughout, but its sine makes it brightest halfway and gone at both
        // ends.
        list.items.push_back(sprite(s.glow.get(), centre, {w * 1.4f * burst, w * 1.4f * burst},
                                    with_alpha({0.8f, 0.92f, 1, 1}, 0.6f * std::sin(burst * pi))));
    }
}
}  // namespace

// Painted from back to front in shares of the given size. Width must be at least 1 and height at
// least 2, because the star places are remainders by the width and by 0.6 of the height.
SpritePtr make_house_break_picture(int width, int height) {
    auto bmp = std::make_shared<Bitmap>(width, height);
    Painter p(*bmp);
    const float W = float(width), H = float(height);
    p.vertical_gradient({30, 26, 72, 255}, {74, 44, 96, 255});
    uint32_t seed = 31;
    for (int i = 0; i < 90; ++i)
        p.circle({float(next(seed) % width), float(next(seed) % int(H * 0.6f))}, 0.6f + float(i % 3) * 0.5f,
                 {255, 246, 220, uint8_t(90 + i % 150)});
    // A crescent moon: a disc less a disc beside it.
    const Vec2 moon{W * 0.78f, H * 0.24f};
    const float mr = H * 0.13f;
    p.glow(moon, mr * 2.6f, {255, 230, 170, 70});
    p.shape({moon.x - mr, moon.y - mr, 2 * mr, 2 * mr},
            [&](float x, float y) {
                // Distances are negative inside. The larger of d1 and -d2 is negative only inside
                // the moon's disc and outside the second one, which sits up and to the right. The
                // moon's own centre gives about 0.36 mr, so it is cut away.
                const float d1 = std::hypot(x - moon.x, y - moon.y) - mr;
                const float d2 = std::hypot(x - moon.x - mr * 0.45f, y - moon.y + mr * 0.2f) - mr * 0.85f;
                return std::max(d1, -d2);
            },
            {255, 236, 180, 255});
    // The table, the saucer and the cup with its handle.
    p.rounded_rect({-20, H * 0.78f, W + 40, H * 0.3f}, 18, {58, 36, 52, 255});
    // Both table shapes run 20 px past each side, which puts their rounded ends outside the
    // picture.
    p.rounded_rect({-20, H * 0.78f, W + 40, 8}, 4, {120, 84, 96, 255});
    const Vec2 cup{W * 0.4f, H * 0.62f};
    const float cw = W * 0.2f, ch = H * 0.22f;
    p.rounded_rect({cup.x - cw * 0.85f, cup.y + ch * 0.5f, cw * 1.7f, H * 0.05f}, H * 0.025f, {236, 222, 240, 255});
    // The handle is centred on the cup's right edge and painted before the body, which then hides
    // its inner half.
    p.ring({cup.x + cw * 0.55f, cup.y}, ch * 0.26f, ch * 0.09f, {246, 236, 248, 255});
    p.rounded_rect({cup.x - cw * 0.55f, cup.y - ch * 0.5f, cw * 1.1f, ch}, ch * 0.3f, {246, 236, 248, 255});
    p.rounded_rect({cup.x - cw * 0.55f, cup.y - ch * 0.5f, cw * 1.1f, ch * 0.22f}, ch * 0.1f, {150, 90, 60, 255});
    p.rounded_rect({cup.x - cw * 0.35f, cup.y - ch * 0.05f, cw * 0.7f, ch * 0.12f}, ch * 0.06f, {255, 200, 110, 255});
    // Steam in three soft curls.
    for (int k = 0; k < 3; ++k) {
        const float x0 = cup.x - cw * 0.25f + float(k) * cw * 0.25f;
        Vec2 last{x0, cup.y - ch * 0.6f};
        // Each curl rises by 0.26 H while it thins from 5 px to 2 and fades to nothing; k shifts
        // the phase so the three differ.
        for (int i = 1; i <= 16; ++i) {
            const float u = float(i) / 16;
            const Vec2 pt{x0 + std::sin(u * 2 * pi + float(k)) * cw * 0.08f, cup.y - ch * 0.6f - u * H * 0.26f};
            p.line(last, pt, 5 * (1 - u * 0.6f), {255, 255, 255, uint8_t(120 * (1 - u))});
            last = pt;
        }
    }
    // A Gleamstone resting beside the cup.
    const Vec2 gem{W * 0.7f, H * 0.7f};
    p.glow(gem, H * 0.16f, {140, 210, 255, 110});
    paint_gem(p, gem, H * 0.09f, {170, 225, 255, 255}, {60, 120, 220, 255});
    return make_sprite("house_break", bmp);
}

// The callback holds its own reference to the sprites, because the draw items carry only raw
// pointers to the bitmaps.
VideoClipPtr make_rewarded_clip(double seconds) {
    auto s = std::make_shared<const ClipSprites>();
    return std::make_shared<ProceduralClip>(
        "rewarded_video", seconds, [s, seconds](double at, DrawList& list) { draw_rewarded(*s, seconds, float(at), list); },
        s->all());
}

}  // namespace gw
