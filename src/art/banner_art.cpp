// A banner is painted once without text (sky, star chart, items, plate),
// then copied per language for its title and subtitle; the buttons are a
// crop of the text-free picture.
#include "art/banner_art.hpp"

#include <algorithm>
#include <memory>

#include "art/clip_items.hpp"
#include "art/layer_effects.hpp"
#include "art/name_random.hpp"
#include "art/painter.hpp"
#include "art/parallel_jobs.hpp"
#include "art/sdf.hpp"

namespace gw {

namespace {
using clip::smooth;
using Pal = ArtPalette;
constexpr float kW = BannerArt::kWidth, kH = BannerArt::kHeight;
constexpr float kPlate = 600;  // the title plate's width on the left
constexpr Color32 kGold{236, 200, 120, 255};

struct Theme {
    Color32 top, bottom, glow, beam;
    bool beams, moon, path;
};

Theme theme_of(const BannerArtRecipe& recipe) {
    const ColourFamily hero = Pal::kind(recipe.featured.empty() ? ArtKind::Electro : recipe.featured.front().kind);
    switch (recipe.kind) {
        case 0: return {{46, 28, 92, 255}, {12, 10, 34, 255}, hero.glow, {255, 222, 150, 255}, true, false, false};
        case 1: return {{18, 38, 78, 255}, {8, 10, 28, 255}, {255, 196, 96, 255}, {255, 226, 160, 255}, true, false, false};
        case 3: return {{34, 26, 86, 255}, {8, 8, 28, 255}, {110, 220, 230, 255}, {200, 240, 255, 255}, true, false, true};
        default: return {{22, 34, 78, 255}, {6, 8, 24, 255}, {150, 190, 255, 255}, {220, 230, 255, 255}, false, true, false};
    }
}

// The sky, painted at a quarter of the size: gradient, a glow behind the
// featured items and, for event banners, beams of light from it.
Bitmap soft_sky(const Theme& t, Vec2 focus, float turn) {
    constexpr int kStep = 4;
    Bitmap soft(BannerArt::kWidth / kStep, BannerArt::kHeight / kStep);
    for (int y = 0; y < soft.height(); ++y)
        for (int x = 0; x < soft.width(); ++x) {
            const Vec2 p{(x + 0.5f) * kStep, (y + 0.5f) * kStep};
            Color32 c = Pal::mix(t.top, t.bottom, p.y / kH);
            const Vec2 v = p - focus;
            const float r = sdf::length(v);
            c = Pal::mix(c, t.glow, 0.55f * std::pow(std::clamp(1 - r / 520, 0.f, 1.f), 1.8f));
            if (t.beams) {
                const float s = std::cos((std::atan2(v.y, v.x) + turn) * 9);
                c = Pal::mix(c, t.beam, smooth(0.8f, 1.f, s) * std::clamp(1 - r / 760, 0.f, 1.f) * 0.3f);
            }
            // Dark glass towards the left, where the title sits.
            c = Pal::mix(c, {10, 8, 26, 255}, smooth(kPlate, kPlate * 0.45f, p.x) * 0.72f);
            soft.set_pixel(x, y, c);
        }
    return soft;
}

// A label's pixels used as a mask, filled with a gradient from `top` to
// `bottom`, with a dark outline and a drop shadow so that it reads over any
// backdrop. All three are laid together at the label's own size, then the
// result is drawn once.
void stamp(Painter& p, const Bitmap& mask, Rect at, Color32 top, Color32 bottom) {
    constexpr int kPad = 3, kShadowX = 3, kShadowY = 4;
    const int w = mask.width() + 2 * kPad + kShadowX, h = mask.height() + 2 * kPad + kShadowY;
    const auto alpha = [&](int x, int y) {
        x -= kPad, y -= kPad;
        return x < 0 || y < 0 || x >= mask.width() || y >= mask.height() ? 0 : int(mask.pixel(x, y).a);
    };
    // The outline: the mask grown by two pixels (the strongest neighbour
    // within reach), across and then down.
    std::vector<uint8_t> across(size_t(w) * h), grown(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int m = 0;
            for (int dx = -2; dx <= 2; ++dx) m = std::max(m, alpha(x + dx, y));
            across[size_t(y) * w + x] = uint8_t(m);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t m = 0;
            for (int dy = std::max(0, y - 2); dy <= std::min(h - 1, y + 2); ++dy) m = std::max(m, across[size_t(dy) * w + x]);
            grown[size_t(y) * w + x] = m;
        }
    Bitmap label(w, h);
    Painter lp(label);
    for (int y = 0; y < h; ++y) {
        const Color32 fill = Pal::mix(top, bottom, float(y - kPad) / float(std::max(1, mask.height() - 1)));
        for (int x = 0; x < w; ++x) {
            const int sx = x - kShadowX, sy = y - kShadowY;
            const float shadow = sx >= 0 && sy >= 0 ? grown[size_t(sy) * w + sx] / 255.f : 0.f;
            label.set_pixel(x, y, {0, 0, 0, uint8_t(shadow * 130 + 0.5f)});
            lp.blend_pixel(x, y, {20, 12, 34, uint8_t(grown[size_t(y) * w + x] * 235 / 255)});
            lp.blend_pixel(x, y, Pal::alpha(fill, float(alpha(x, y)) / 255.f));
        }
    }
    const float k = at.w / float(mask.width());
    Rect dest{at.x - kPad * k, at.y - kPad * k, w * k, h * k};
    if (k == 1) dest.x = std::floor(dest.x), dest.y = std::floor(dest.y);  // whole pixels: the unscaled path
    p.draw_bitmap(label, dest);
}

// Soft dark glass behind a line of text: the subtitle's thin letters would
// get lost over a featured item's blade or glow behind them.
void backing(Painter& p, Rect r) {
    constexpr float kFeather = 16, kRadius = 12;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2}, half{r.w / 2, r.h / 2};
    p.shade({r.x - kFeather, r.y - kFeather, r.w + 2 * kFeather, r.h + 2 * kFeather},
            [&](float x, float y) { return sdf::box({x, y}, centre, half, kRadius) - kFeather; },
            [&](float, float, float d) { return Pal::alpha({10, 8, 26, 255}, 0.78f * smooth(0, -kFeather, d)); });
}

// A rounded frame line, `width` wide, just inside `r`.
void frame_line(Painter& p, Rect r, float radius, float width, Color32 c) {
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2}, half{r.w / 2, r.h / 2};
    p.shade(r, [&](float x, float y) { return std::abs(sdf::box({x, y}, centre, half, radius) + width / 2) - width / 2; },
            [&](float, float, float) { return c; });
}

// A crop of a picture, scaled into a new bitmap of the given size.
std::shared_ptr<Bitmap> crop(const Bitmap& source, Rect from, int w, int h) {
    auto out = std::make_shared<Bitmap>(w, h);
    const float k = float(w) / from.w;
    Painter(*out).draw_bitmap(source, {-from.x * k, -from.y * k, source.width() * k, source.height() * k});
    return out;
}

// Clears what lies outside a rounded rectangle, keeping the edge smooth;
// only the four corner squares can change.
void round_corners(Bitmap& b, float radius) {
    const Vec2 c{b.width() / 2.f, b.height() / 2.f}, half{b.width() / 2.f, b.height() / 2.f};
    const int r = int(std::ceil(radius)) + 1;
    for (int y = 0; y < b.height(); ++y) {
        if (y >= r && y < b.height() - r) continue;
        for (int x = 0; x < b.width(); ++x) {
            if (x == r && b.width() - r > r) x = b.width() - r;
            const float d = sdf::box({x + 0.5f, y + 0.5f}, c, half, radius);
            if (d <= -0.5f) continue;
            Color32 px = b.pixel(x, y);
            px.a = uint8_t(px.a * std::clamp(0.5f - d, 0.f, 1.f) + 0.5f);
            b.set_pixel(x, y, px);
        }
    }
    b.touch();
}
}  // namespace

std::shared_ptr<Bitmap> BannerArt::paint_base(const BannerArtRecipe& recipe, const ItemLookup& items) {
    NameRandom rnd(recipe.name, 0xBA77);
    const Theme t = theme_of(recipe);
    std::vector<const BannerFeature*> heroes, others;
    for (const auto& f : recipe.featured) (f.rarity >= 5 && heroes.size() < 2 ? heroes : others).push_back(&f);
    if (others.size() > 3) others.resize(3);
    const Vec2 focus{heroes.size() > 1 ? 930.f : 940.f, 300};
    auto out = std::make_shared<Bitmap>(kWidth, kHeight);
    LayerEffects::upscale(soft_sky(t, focus, rnd.range(0, sdf::kPi)), *out);
    Painter p(*out);
    for (int i = 0; i < 260; ++i)
        p.circle({rnd.range(0, kW), rnd.range(0, kH)}, rnd.range(0.5f, 1.6f), {255, 250, 236, uint8_t(rnd.range(50, 210))});
    for (int i = 0; i < 12; ++i) {
        const Vec2 at{rnd.range(kPlate, kW - 20), rnd.range(20, kH - 20)};
        p.glow(at, 16, Pal::alpha(t.beam, 0.5f));
        p.star(at, rnd.range(5, 10), 1.6f, 4, 0, {255, 252, 240, 230});
    }
    // A star chart circle behind the featured items.
    const auto ring = [&](float radius, float width, float alpha) {
        p.shade({focus.x - radius - width, focus.y - radius - width, 2 * (radius + width), 2 * (radius + width)},
                [&](float x, float y) { return std::abs(sdf::length(Vec2{x, y} - focus) - radius) - width; },
                [&](float, float, float) { return Pal::alpha(t.beam, alpha); });
    };
    ring(300, 1.4f, 0.35f);
    ring(270, 0.7f, 0.25f);
    for (int i = 0; i < 72; ++i) {
        const Vec2 dir = sdf::rotate({1, 0}, float(i) * 2 * sdf::kPi / 72);
        p.line(focus + dir * 274.f, focus + dir * (i % 6 ? 284.f : 296.f), 1.2f, Pal::alpha(t.beam, 0.35f));
    }
    if (t.moon) {
        const Vec2 m{kW - 150, 130};
        p.glow(m, 150, Pal::alpha(t.glow, 0.45f));
        p.shade({m.x - 70, m.y - 70, 140, 140},
                [&](float x, float y) { return sdf::subtract(sdf::circle({x, y}, m, 62), sdf::circle({x, y}, m + Vec2{26, -18}, 54)); },
                [&](float x, float, float) { return Pal::mix({255, 250, 230, 255}, {210, 220, 255, 255}, (x - m.x + 62) / 124); });
    }
    // The featured items: four-stars behind and dimmed, five-stars in front.
    const float scale_big = heroes.size() > 1 ? 0.78f : 0.84f, scale_small = 0.56f;
    for (size_t i = 0; i < others.size(); ++i) {
        const ItemArt art = items({others[i]->name, others[i]->kind, others[i]->rarity});
        if (!art.charact) continue;
        const float w = CardArt::kArtWidth * scale_small, h = CardArt::kArtHeight * scale_small;
        const float x = focus.x - 430 + float(i) * 150 + (i == 2 ? 420.f : 0.f);
        p.draw_bitmap(*art.charact->bitmap, {x - w / 2, kH - h + 20, w, h}, {190, 190, 215, 235});
    }
    for (size_t i = 0; i < heroes.size(); ++i) {
        const ItemArt art = items({heroes[i]->name, heroes[i]->kind, heroes[i]->rarity});
        if (!art.charact) continue;
        const float w = CardArt::kArtWidth * scale_big, h = CardArt::kArtHeight * scale_big;
        const float x = heroes.size() > 1 ? focus.x + (i == 0 ? -150.f : 150.f) : focus.x;
        p.draw_bitmap(*art.charact->bitmap, {x - w / 2, kH - h + 30, w, h});
    }
    if (t.path && heroes.size() > 1) {
        // The weapon path: a dotted trail of stars joining the two weapons.
        const Vec2 a{focus.x - 150, 560}, b{focus.x + 150, 560};
        for (int i = 0; i <= 12; ++i) {
            const float s = float(i) / 12;
            const Vec2 at = a + (b - a) * s + Vec2{0, -60 * std::sin(s * sdf::kPi)};
            p.glow(at, 10, Pal::alpha(t.glow, 0.7f));
            p.circle(at, i % 6 ? 2.2f : 4.5f, {255, 255, 255, 230});
        }
    }
    // The title plate (its dark glass is in the sky): a gold rule, the
    // headline's rarity as stars, and the four-stars' faces in medallions.
    p.shade({48, 0, 4, kH}, [](float x, float y) { return std::max(std::abs(x - 50) - 1.2f, std::abs(y - 300) - 220); },
            [&](float, float y, float) { return Pal::alpha(kGold, 0.9f * smooth(520, 300, std::abs(y - 300) + 300)); });
    const int stars = heroes.empty() ? 4 : std::clamp(heroes.front()->rarity, 3, 5);
    for (int i = 0; i < stars; ++i) {
        const Vec2 at{84 + float(i) * 36, 372};
        p.star(at + Vec2{0, 2}, 15, 6.5f, 5, 0, {20, 10, 30, 160});
        p.star(at, 14, 6, 5, 0, kGold);
    }
    for (size_t i = 0; i < others.size(); ++i) {
        const ItemArt art = items({others[i]->name, others[i]->kind, others[i]->rarity});
        if (!art.gachaicon) continue;
        const Vec2 c{120 + float(i) * 118, 520};
        const ColourFamily r = Pal::rarity(others[i]->rarity);
        p.circle(c, 52, Pal::tone(r.dark, -0.3f));
        Bitmap face(96, 96);
        Painter(face).draw_bitmap(*art.gachaicon->bitmap, {0, 0, 96, 96});
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                if (sdf::circle({x + 0.5f, y + 0.5f}, {48, 48}, 46) > -0.5f) {
                    Color32 px = face.pixel(x, y);
                    px.a = uint8_t(px.a * std::clamp(0.5f - sdf::circle({x + 0.5f, y + 0.5f}, {48, 48}, 46), 0.f, 1.f));
                    face.set_pixel(x, y, px);
                }
        p.draw_bitmap(face, {c.x - 48, c.y - 48, 96, 96});
        p.ring(c, 49, 2.5f, r.base);
    }
    frame_line(p, {6, 6, kW - 12, kH - 12}, 18, 2, Pal::alpha(kGold, 0.8f));
    round_corners(*out, 22);
    return out;
}

void BannerArt::paint_text(TextRasterizer* text, Bitmap& picture, const std::string& title, const std::string& subtitle) {
    if (!text) return;
    Painter p(picture);
    constexpr float kLeft = 76, kMaxWidth = kPlate - 110;
    float y = 96;
    const auto line = [&](const std::string& words, int size, bool bold, float max_h, Color32 top, Color32 bottom,
                          bool backed) {
        if (words.empty()) return;
        TextBlock block;
        block.set_text(words);
        block.set_font_size(size);
        block.set_bold(bold);
        block.set_rich(false);
        block.set_alignment(TextAnchor::UpperLeft);
        block.set_color({1, 1, 1, 1});
        Bitmap mask;
        // Shrink what does not fit the plate, to half at most (what is
        // longer still is cut); never enlarge.
        if (!text->rasterize(block, int(kMaxWidth), int(max_h * 2), mask) || mask.width() <= 0 || mask.height() <= 0)
            return;
        const float k = std::min({1.f, kMaxWidth / float(mask.width()), max_h / float(mask.height())});
        if (backed) backing(p, {kLeft - 10, y - 4, mask.width() * k + 20, mask.height() * k + 8});
        stamp(p, mask, {kLeft, y, mask.width() * k, mask.height() * k}, top, bottom);
        y += mask.height() * k + 18;
    };
    line(title, 64, true, 170, {255, 246, 214, 255}, {236, 176, 84, 255}, false);
    line(subtitle, 30, false, 80, {236, 230, 255, 255}, {196, 186, 236, 255}, true);
}

std::shared_ptr<Bitmap> BannerArt::paint_picture(TextRasterizer* text, const BannerArtRecipe& recipe, int language,
                                                 const Bitmap& base) {
    auto picture = std::make_shared<Bitmap>(base);
    paint_text(text, *picture, recipe.title[size_t(language)], recipe.subtitle[size_t(language)]);
    return picture;
}

std::shared_ptr<Bitmap> BannerArt::paint_button(const Bitmap& base, bool selected) {
    // The buttons show the featured items, without text: the same button
    // serves every language.
    const Rect view{560, 40, 760, 760.f * kButtonHeight / kButtonWidth};
    auto button = crop(base, view, kButtonWidth, kButtonHeight);
    if (!selected)
        for (int y = 0; y < kButtonHeight; ++y)
            for (int x = 0; x < kButtonWidth; ++x) {
                const Color32 c = button->pixel(x, y);
                const uint8_t grey = uint8_t((c.r * 3 + c.g * 6 + c.b) / 10);
                button->set_pixel(x, y, Pal::mix(Pal::mix(c, {grey, grey, grey, c.a}, 0.55f), {14, 12, 30, c.a}, 0.4f));
            }
    Painter painter(*button);
    if (selected)
        frame_line(painter, {1, 1, kButtonWidth - 2.f, kButtonHeight - 2.f}, 14, 3, kGold);
    else
        frame_line(painter, {1, 1, kButtonWidth - 2.f, kButtonHeight - 2.f}, 14, 1.5f, {150, 146, 180, 200});
    round_corners(*button, 14);
    return button;
}

BannerPictures BannerArt::finish(const BannerArtRecipe& recipe, const Bitmap& base) {
    BannerPictures out;
    for (int lang = 0; lang < kBannerLanguages; ++lang)
        out.banners[size_t(lang)] = make_sprite(recipe.name + "_" + std::to_string(lang), paint_picture(m_text, recipe, lang, base));
    out.on = make_sprite(recipe.name + "_on", paint_button(base, true));
    out.off = make_sprite(recipe.name + "_off", paint_button(base, false));
    return out;
}

const BannerPictures& BannerArt::pictures(const BannerArtRecipe& recipe) {
    if (auto it = m_pictures.find(recipe.name); it != m_pictures.end()) return it->second;
    prepare({recipe}, 1);
    return m_pictures[recipe.name];
}

void BannerArt::prepare(const std::vector<BannerArtRecipe>& recipes, unsigned threads) {
    std::vector<ItemArtRecipe> items;
    std::vector<const BannerArtRecipe*> todo;
    for (const auto& s : recipes) {
        if (m_pictures.count(s.name) || std::any_of(todo.begin(), todo.end(), [&](auto* t) { return t->name == s.name; })) continue;
        todo.push_back(&s);
        for (const auto& f : s.featured) items.push_back({f.name, f.kind, f.rarity});
    }
    // Item art first, so that the backdrops only look it up.
    m_cards.prepare(items, threads);
    const ItemLookup made = [this](const ItemArtRecipe& item) { return m_cards.find(item); };
    std::vector<std::shared_ptr<Bitmap>> bases(todo.size());
    ParallelJobs::run(todo.size(), [&](size_t i) { bases[i] = paint_base(*todo[i], made); }, threads);
    for (size_t i = 0; i < todo.size(); ++i) m_pictures[todo[i]->name] = finish(*todo[i], *bases[i]);
}

}  // namespace gw
