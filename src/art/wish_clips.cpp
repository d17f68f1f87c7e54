/*
 * Each clip is a closure that turns a time in seconds into sprites appended to a draw list, so a
 * frame depends only on its time and size, not on the frame before. One set of bitmaps is painted
 * up front and shared by the clips of a set; colour, size and fading are applied per sprite. An
 * opening clip appends the sky, then its meteors, then the burst, whose start is given separately
 * and has to be matched by hand to the landing of the main meteor. A card effect is a glow with
 * circling sparkles that fade before the clip ends.
 */
#include "art/wish_clips.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/clip_items.hpp"
#include "art/painter.hpp"
#include "art/procedural_clip.hpp"

namespace gw {

namespace {
constexpr float kPi = clip::pi;

struct Palette {
    Color core, tail, flash;
};
const Palette kGold{{1.f, 0.93f, 0.7f, 1}, {1.f, 0.72f, 0.22f, 1}, {1.f, 0.86f, 0.5f, 1}};
const Palette kPurple{{0.95f, 0.85f, 1.f, 1}, {0.72f, 0.45f, 1.f, 1}, {0.8f, 0.6f, 1.f, 1}};
const Palette kBlue{{0.85f, 0.95f, 1.f, 1}, {0.4f, 0.7f, 1.f, 1}, {0.6f, 0.8f, 1.f, 1}};

// The shared pictures: a soft round glow, a tapering streak and a sparkle.
struct Sprites {
    std::shared_ptr<Bitmap> glow = std::make_shared<Bitmap>(128, 128);
    std::shared_ptr<Bitmap> streak = std::make_shared<Bitmap>(512, 48);
    std::shared_ptr<Bitmap> sparkle = std::make_shared<Bitmap>(64, 64);
    std::shared_ptr<Bitmap> sky = std::make_shared<Bitmap>(960, 540);
    Sprites() {
        Painter(*glow).glow({64, 64}, 64, {255, 255, 255, 255});
        // Only pixels inside the taper are written, so the rest relies on a new bitmap being
        // transparent. The half-width grows from 2 at the tail to 22 at the head, which stays
        // within the 24 rows on either side of the middle. At x = 511, y = 23 the distance is 0.5
        // / 22, giving an alpha of 243; at x = 0 the alpha is 0.
        Painter s(*streak);
        for (int x = 0; x < 512; ++x) {
            const float t = float(x) / 511.f;  // 0 at the tail, 1 at the head
            const float half = 2 + 20 * t * t;
            for (int y = 0; y < 48; ++y) {
                const float d = std::abs(y + 0.5f - 24.f) / half;
                if (d < 1) streak->set_pixel(x, y, {255, 255, 255, uint8_t(255 * t * (1 - d) * (1 - d))});
            }
        }
        Painter(*sparkle).star({32, 32}, 30, 4, 4, 0, {255, 255, 255, 255});
        Painter(*sparkle).glow({32, 32}, 16, {255, 255, 255, 200});
        Painter p(*sky);
        p.radial_gradient({480, 160}, 760, {40, 30, 86, 255}, {6, 6, 22, 255});
        // The fixed seed gives the same stars every time. The unsigned arithmetic may wrap, which
        // is well defined.
        uint32_t seed = 12345;
        for (int i = 0; i < 320; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const float x = float(seed % 960);
            seed = seed * 1664525u + 1013904223u;
            const float y = float(seed % 540);
            p.circle({x, y}, 0.4f + float(i % 3) * 0.25f, {255, 250, 235, uint8_t(80 + i % 140)});
        }
    }
    std::vector<std::shared_ptr<const Bitmap>> all() const { return {glow, streak, sparkle, sky}; }
};

using clip::smooth;
using clip::sprite;
using clip::with_alpha;

struct Meteor {
    // Fractions of the frame as make_opening_clips builds them, pixels once opening_clip has
    // scaled its copy.
    Vec2 from, to;
    float start, length;  // seconds
    const Palette* colour;
    float scale;
};

// One falling star: a streak whose head moves from `from` to `to` and
// leaves twinkling sparkles behind.
void draw_meteor(const Sprites& s, const Meteor& m, float t, float w, DrawList& list) {
    // u reaches 1 at the landing, and the range up to 1.35 is the fade-out at the landing point.
    // With start 0.1 and length 2.2 the star lands at 2.3 s and is gone after 3.07 s.
    const float u = (t - m.start) / m.length;
    if (u <= 0 || u > 1.35f) return;
    const float k = std::min(u, 1.f);
    // Slows towards the end: half the flight time (k = 0.5) already covers 0.75 of the way.
    const float eased = 1 - (1 - k) * (1 - k);
    const Vec2 head{m.from.x + (m.to.x - m.from.x) * eased, m.from.y + (m.to.y - m.from.y) * eased};
    // Degrees, as passed to sprite(); the cos and sin below need the same angle in radians.
    const float angle = std::atan2(m.to.y - m.from.y, m.to.x - m.from.x) * 180.f / kPi;
    const float fade = u > 1 ? 1 - (u - 1) / 0.35f : 1;
    // The streak shortens as the star slows: at scale 1 on a 1920 wide frame it goes from about
    // 614 pixels to 246.
    const float len = w * 0.32f * m.scale * (0.4f + 0.6f * (1 - k));
    const float rad = angle * kPi / 180.f;
    // A sprite is placed by its centre, so the streak sits half its length behind the head to make
    // its bright end meet the glow.
    const Vec2 mid{head.x - std::cos(rad) * len / 2, head.y - std::sin(rad) * len / 2};
    list.items.push_back(sprite(s.streak.get(), mid, {len, 60 * m.scale}, with_alpha(m.colour->tail, 0.9f * fade), angle));
    list.items.push_back(sprite(s.glow.get(), head, {140 * m.scale, 140 * m.scale}, with_alpha(m.colour->tail, 0.8f * fade)));
    list.items.push_back(sprite(s.glow.get(), head, {50 * m.scale, 50 * m.scale}, with_alpha(m.colour->core, fade)));
    for (int i = 1; i <= 6; ++i) {
        // Sparkle i sits where the head was 0.05 * i of the flight earlier, using the same easing.
        // Once one would lie before the start, the later ones would too, so the loop can stop.
        const float back = k - float(i) * 0.05f;
        if (back <= 0) break;
        const float e = 1 - (1 - back) * (1 - back);
        const Vec2 p{m.from.x + (m.to.x - m.from.x) * e, m.from.y + (m.to.y - m.from.y) * e + std::sin(float(i) * 2.1f) * 14};
        const float twinkle = 0.5f + 0.5f * std::sin(t * 20 + float(i));
        list.items.push_back(sprite(s.sparkle.get(), p, {26 * m.scale, 26 * m.scale},
                                    with_alpha(m.colour->core, fade * twinkle * (1 - float(i) / 7)), t * 90 + float(i) * 30));
    }
}

// The burst where the stars land: a flash that fills the sky, rings of
// sparkles and, for a five-star, golden rays turning.
void draw_burst(const Sprites& s, const Palette& c, float t, float at, bool rays, float w, float h, DrawList& list) {
    // Seconds since the burst began, unlike the 0 to 1 progress in draw_meteor.
    const float u = t - at;
    if (u < 0) return;
    const Vec2 centre{w / 2, h / 2};
    const float grow = smooth(0, 0.5f, u);
    const float flash = std::exp(-u * 2.2f);
    list.items.push_back(sprite(s.glow.get(), centre, {w * 2.2f * grow, w * 2.2f * grow}, with_alpha(c.flash, 0.85f * flash)));
    // The cap holds the core at full strength until flash drops below 2/3, about 0.18 s in.
    list.items.push_back(sprite(s.glow.get(), centre, {w * 0.6f * grow, w * 0.6f * grow}, with_alpha(c.core, std::min(1.f, flash * 1.5f))));
    if (rays)
        for (int i = 0; i < 12; ++i) {
            // Twelve rays 30 degrees apart, turning 25 degrees a second. Each is centred half its
            // length out so that it starts at the middle, and the extra 180 degrees below puts the
            // streak's bright end there.
            const float a = float(i) * 30.f + u * 25.f;
            const float r = a * kPi / 180.f;
            const float len = w * 0.55f * grow;
            list.items.push_back(sprite(s.streak.get(), {centre.x + std::cos(r) * len / 2, centre.y + std::sin(r) * len / 2},
                                        {len, 70}, with_alpha(c.tail, 0.55f * (0.4f + 0.6f * flash)), a + 180));
        }
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * kPi / 8 + 0.3f;
        // The ring widens from 0.08 of the width, and the 0.7 on the vertical part flattens it
        // into an ellipse.
        const float r = w * 0.08f + w * 0.35f * smooth(0, 1.2f, u);
        list.items.push_back(sprite(s.sparkle.get(), {centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * 0.7f}, {34, 34},
                                    with_alpha(c.core, 1 - smooth(0.4f, 1.4f, u)), u * 120));
    }
    // The flash whitens the whole frame for a moment.
    DrawItem white;
    white.kind = DrawItem::Kind::Solid;
    white.centre = centre;
    white.size = {w, h};
    // The smooth factor brings the flash in over 0.08 s, so it does not jump to full strength in
    // one frame.
    white.color = with_alpha(c.flash, 0.7f * std::exp(-u * 5.f) * smooth(0, 0.08f, u));
    list.items.push_back(white);
}

VideoClipPtr opening_clip(std::shared_ptr<const Sprites> s, std::string name, double duration, std::vector<Meteor> meteors,
                          const Palette& burst, float burst_at, bool rays) {
    // The palette is captured by reference and must outlive the clip; callers pass the constants
    // above. Capturing s keeps the bitmaps alive while the draw items use raw pointers to them.
    auto draw = [s, meteors, &burst, burst_at, rays](double seconds, DrawList& list) {
        const float w = list.width, h = list.height, t = float(seconds);
        list.items.push_back(sprite(s->sky.get(), {w / 2, h / 2}, {w, h}, {1, 1, 1, 1}));
        // Taken by value because the stored meteors must stay in fractions for the next frame. On
        // 1920 x 1080 a start of {1.1, -0.15} becomes (2112, -162), beyond the top right corner.
        for (Meteor m : meteors) {
            m.from = {m.from.x * w, m.from.y * h};
            m.to = {m.to.x * w, m.to.y * h};
            draw_meteor(*s, m, t, w, list);
        }
        draw_burst(*s, burst, t, burst_at, rays, w, h, list);
    };
    return std::make_shared<ProceduralClip>(std::move(name), duration, draw, s->all());
}

VideoClipPtr card_effect(std::shared_ptr<const Sprites> s, std::string name, const Palette& c, double duration, int rings) {
    auto draw = [s, &c, rings, duration](double seconds, DrawList& list) {
        const float w = list.width, h = list.height, t = float(seconds);
        const Vec2 centre{w / 2, h / 2};
        // Fading starts at 60% of the duration, so at 0.96 s for a 1.6 s clip.
        const float fade = 1 - smooth(float(duration) * 0.6f, float(duration), t);
        list.items.push_back(sprite(s->glow.get(), centre, {w * 0.85f, w * 0.85f}, with_alpha(c.tail, 0.45f * fade)));
        for (int i = 0; i < rings * 8; ++i) {
            const float a = float(i) * 2 * kPi / float(rings * 8) + t * 0.6f;
            // Neighbouring sparkles take turns between the rings. With three rings, 24 sparkles
            // start at 0.2, 0.28 and 0.36 of the height, eight to a ring, and all drift outwards
            // by up to 0.25.
            const float r = h * (0.2f + 0.08f * float(i % rings)) + h * 0.25f * smooth(0, float(duration), t);
            list.items.push_back(sprite(s->sparkle.get(), {centre.x + std::cos(a) * r, centre.y + std::sin(a) * r}, {30, 30},
                                        with_alpha(c.core, fade * (0.5f + 0.5f * std::sin(t * 9 + float(i)))), t * 60));
        }
    };
    return std::make_shared<ProceduralClip>(std::move(name), duration, draw, s->all());
}
}  // namespace

std::vector<VideoClipPtr> make_opening_clips() {
    auto s = std::make_shared<const Sprites>();
    // Five meteors set off 0.15 s apart and land from 1.7 s to 2.3 s. The middle one carries the
    // lead colour, is larger and lands at 2.0 s, when the golden burst begins.
    auto ten = [](const Palette& lead, const Palette& rest) {
        std::vector<Meteor> m;
        for (int i = 0; i < 5; ++i)
            m.push_back({{1.05f + 0.05f * float(i), -0.1f + 0.12f * float(i)}, {0.5f, 0.5f}, 0.15f * float(i), 1.7f,
                         i == 2 ? &lead : &rest, i == 2 ? 1.4f : 0.9f});
        return m;
    };
    // Start plus length is the landing time and equals the burst time passed below: 2.3 s for
    // gold, 1.9 s for purple and 1.8 s for blue. Change them together.
    const Meteor single_gold{{1.1f, -0.15f}, {0.5f, 0.5f}, 0.1f, 2.2f, &kGold, 1.6f};
    const Meteor single_purple{{1.1f, -0.1f}, {0.5f, 0.5f}, 0.1f, 1.8f, &kPurple, 1.2f};
    const Meteor single_blue{{1.1f, -0.05f}, {0.5f, 0.5f}, 0.1f, 1.7f, &kBlue, 1.0f};
    return {
        opening_clip(s, "opening_ten_five_star", 4.6, ten(kGold, kPurple), kGold, 2.0f, true),
        opening_clip(s, "opening_ten", 3.4, ten(kPurple, kBlue), kPurple, 1.9f, false),
        opening_clip(s, "opening_five_star", 4.4, {single_gold}, kGold, 2.3f, true),
        opening_clip(s, "opening_four_star", 3.2, {single_purple}, kPurple, 1.9f, false),
        opening_clip(s, "opening_three_star", 2.9, {single_blue}, kBlue, 1.8f, false),
    };
}

// A higher rarity gets a longer effect and more rings. This set paints its own sprites, apart from
// those of the opening clips.
std::vector<VideoClipPtr> make_card_effect_clips() {
    auto s = std::make_shared<const Sprites>();
    return {card_effect(s, "card_effect_five_star", kGold, 1.6, 3), card_effect(s, "card_effect_four_star", kPurple, 1.3, 2),
            card_effect(s, "card_effect_three_star", kBlue, 1.0, 1)};
}

}  // namespace gw
