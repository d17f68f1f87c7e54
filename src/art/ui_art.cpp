/*
 * Paints interface pictures from simple shapes and shares them by key. Each public maker builds a
 * string from its arguments and hands it, with the size and a painting function, to cached, which
 * returns the sprite it has or arranges for a new one. An argument that changes the pixels must be
 * in the key, or two different pictures would share one sprite.
 */
#include "art/ui_art.hpp"

#include <cmath>

#include "art/art_cache.hpp"
#include "art/painter.hpp"
#include "art/picture_queue.hpp"

namespace gw {

namespace {
// The dots keep the numbers apart: without them {1, 23, 4, 255} and {12, 3, 4, 255} would both
// read 1234255.
std::string colour_key(Color32 c) {
    return std::to_string(c.r) + "." + std::to_string(c.g) + "." + std::to_string(c.b) + "." + std::to_string(c.a);
}
// A xorshift generator: it advances the caller's state in place and returns it. The state must
// start non-zero, as zero would stay zero.
uint32_t hash_step(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
}  // namespace

// Setting m_queue is what switches cached to the lazy path. Sprites already in m_made stay as they
// are.
void UiArt::paint_later(PictureQueue& queue, ArtCache& cache) {
    m_queue = &queue;
    m_cache = &cache;
}

SpritePtr UiArt::cached(const std::string& key, int w, int h, std::function<void(Bitmap&)> paint) {
    if (auto it = m_made.find(key); it != m_made.end()) return it->second;
    SpritePtr sprite;
    if (m_queue) {
        sprite = m_queue->lazy(key, w, h, [cache = m_cache, key, w, h, paint = std::move(paint)] {
            return PictureQueue::Made{cache->load_or_paint("ui\n" + key, w, h, [&] {
                auto bitmap = std::make_shared<Bitmap>(w, h);
                paint(*bitmap);
                return bitmap;
            })};
        });
    } else {
        auto bitmap = std::make_shared<Bitmap>(w, h);
        paint(*bitmap);
        sprite = make_sprite(key, bitmap);
    }
    return m_made[key] = sprite;
}

std::string UiArt::panel_key(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border) {
    return "panel_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(radius) + "_" + colour_key(top) + "_" +
           colour_key(bottom) + "_" + colour_key(border);
}

void UiArt::paint_panel(Bitmap& b, int radius, Color32 top, Color32 bottom, Color32 border) {
    const int w = b.width(), h = b.height();
    Painter p(b);
    const Rect r{0.5f, 0.5f, float(w) - 1, float(h) - 1};
    // Gradient body, clipped to the rounded shape row by row.
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; a single row would
        // divide by zero, so it takes the top colour.
        const float t = h > 1 ? float(y) / float(h - 1) : 0;
        const Color32 c{uint8_t(top.r + (bottom.r - top.r) * t), uint8_t(top.g + (bottom.g - top.g) * t),
                        uint8_t(top.b + (bottom.b - top.b) * t), uint8_t(top.a + (bottom.a - top.a) * t)};
        for (int x = 0; x < w; ++x) b.set_pixel(x, y, c);
    }
    // Cut the corners: keep the coverage of the rounded shape as alpha.
    Bitmap mask(w, h);
    Painter(mask).rounded_rect(r, float(radius), {255, 255, 255, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c = b.pixel(x, y);
            // Scales the alpha instead of replacing it, so a translucent panel stays translucent:
            // 200 under a coverage of 128 becomes 100.
            c.a = uint8_t(c.a * mask.pixel(x, y).a / 255);
            b.set_pixel(x, y, c);
        }
    // A faint sheen fading down from the top edge.
    const int sheen = std::min(h / 3, 48);
    for (int y = 0; y < sheen; ++y) {
        const uint8_t a = uint8_t(18 * (1 - float(y) / float(sheen)));
        for (int x = 0; x < w; ++x) {
            const Color32 c = b.pixel(x, y);
            // Moves a channel towards white by a / 255 of the room left, so it can't pass 255: 55
            // with a = 18 becomes 69. Alpha is kept, so the cut corners stay clear.
            auto lift = [a](uint8_t v) { return uint8_t(v + (255 - v) * a / 255); };
            b.set_pixel(x, y, {lift(c.r), lift(c.g), lift(c.b), c.a});
        }
    }
    // Drawn last, so that neither the corner cut nor the sheen alters the border.
    p.rounded_rect_outline(r, float(radius), 2, border);
}

SpritePtr UiArt::panel(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border) {
    return cached(panel_key(w, h, radius, top, bottom, border), w, h,
                  [=](Bitmap& b) { paint_panel(b, radius, top, bottom, border); });
}

SpritePtr UiArt::panel_band(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border, int from, int to,
                            bool opaque) {
    const std::string key = panel_key(w, h, radius, top, bottom, border) + "_rows" + std::to_string(from) + "-" +
                            std::to_string(to) + (opaque ? "_opaque" : "");
    // The whole panel is painted and then cropped, so gradient and sheen run on from one band to
    // the next. Row `to` is left out: 20 to 60 gives 40 rows, and panel row 20 becomes row 0.
    return cached(key, w, to - from, [=](Bitmap& b) {
        Bitmap whole(w, h);
        paint_panel(whole, radius, top, bottom, border);
        for (int y = from; y < to; ++y)
            for (int x = 0; x < w; ++x) {
                Color32 c = whole.pixel(x, y);
                // This fills rounded corners too, so opaque suits only rows clear of them.
                if (opaque) c.a = 255;
                b.set_pixel(x, y - from, c);
            }
    });
}

SpritePtr UiArt::backdrop(int w, int h) {
    return cached("backdrop_" + std::to_string(w) + "x" + std::to_string(h), w, h, [=](Bitmap& b) {
        Painter p(b);
        p.radial_gradient({w * 0.5f, h * 0.35f}, float(std::max(w, h)) * 0.8f, {58, 44, 110, 255}, {9, 10, 30, 255});
        // Nebula clouds.
        p.glow({w * 0.2f, h * 0.7f}, h * 0.5f, {120, 60, 160, 70});
        p.glow({w * 0.82f, h * 0.25f}, h * 0.45f, {40, 110, 170, 60});
        p.glow({w * 0.6f, h * 0.85f}, h * 0.35f, {200, 150, 90, 35});
        // Stars: many faint points, a few bright ones with a glow.
        uint32_t seed = 0x9E3779B9u;
        // A 1920x1080 backdrop gets 518 points, with alpha from 60 to 219 and radius from 0.6 to
        // 1.5.
        for (int i = 0; i < w * h / 4000; ++i) {
            const float x = float(hash_step(seed) % uint32_t(w)), y = float(hash_step(seed) % uint32_t(h));
            const uint8_t a = uint8_t(60 + hash_step(seed) % 160);
            p.circle({x, y}, 0.6f + float(hash_step(seed) % 10) / 10.f, {255, 250, 235, a});
        }
        for (int i = 0; i < 14; ++i) {
            const float x = float(hash_step(seed) % uint32_t(w)), y = float(hash_step(seed) % uint32_t(h));
            p.glow({x, y}, 14, {255, 230, 170, 120});
            p.star({x, y}, 7, 1.6f, 4, 0, {255, 250, 230, 230});
        }
    });
}

SpritePtr UiArt::glow(int size, Color32 colour) {
    return cached("glow_" + std::to_string(size) + "_" + colour_key(colour), size, size, [=](Bitmap& b) {
        Painter(b).glow({size / 2.f, size / 2.f}, size / 2.f, colour);
    });
}

SpritePtr UiArt::star_row(int count, int size, Color32 colour) {
    const int w = count * size;
    return cached("stars_" + std::to_string(count) + "_" + std::to_string(size) + "_" + colour_key(colour), w, size,
                  [=](Bitmap& b) {
                      Painter p(b);
                      for (int i = 0; i < count; ++i) {
                          // Centres each star in its own square cell: at size 20 the third has x =
                          // 50.
                          const Vec2 c{size * (i + 0.5f), size * 0.52f};
                          p.glow(c, size * 0.5f, {colour.r, colour.g, colour.b, 90});
                          p.star(c, size * 0.42f, size * 0.18f, 5, 0, colour);
                      }
                  });
}

SpritePtr UiArt::icon(Icon icon, int size, Color32 c) {
    // The icon enters the key as its number, and the key also names the picture in the art cache.
    // A new Icon belongs at the end of the enum, since inserting one would give existing keys
    // another meaning.
    const std::string key = "icon_" + std::to_string(int(icon)) + "_" + std::to_string(size) + "_" + colour_key(c);
    return cached(key, size, size, [=](Bitmap& b) {
        Painter p(b);
        const float s = float(size), m = s / 2;
        switch (icon) {
            case Icon::Star:
                p.star({m, m * 1.05f}, s * 0.48f, s * 0.2f, 5, 0, c);
                break;
            case Icon::Close:
                p.line({s * 0.25f, s * 0.25f}, {s * 0.75f, s * 0.75f}, s * 0.11f, c);
                p.line({s * 0.75f, s * 0.25f}, {s * 0.25f, s * 0.75f}, s * 0.11f, c);
                break;
            case Icon::Speaker:
                // Sound waves: rings cut to their right half, then the cone.
                p.ring({s * 0.5f, m}, s * 0.2f, s * 0.06f, c);
                p.ring({s * 0.5f, m}, s * 0.34f, s * 0.06f, c);
                // set_pixel overwrites, so this clears the rings' left part: columns 0 to 21 at
                // size 40. The cone has to follow, as it ends at 0.52 of the width, inside the
                // cleared area.
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size * 11 / 20; ++x) b.set_pixel(x, y, {0, 0, 0, 0});
                p.polygon({{s * 0.12f, s * 0.38f}, {s * 0.3f, s * 0.38f}, {s * 0.52f, s * 0.18f}, {s * 0.52f, s * 0.82f},
                           {s * 0.3f, s * 0.62f}, {s * 0.12f, s * 0.62f}},
                          c);
                break;
            case Icon::Check:
                p.line({s * 0.2f, s * 0.52f}, {s * 0.42f, s * 0.74f}, s * 0.12f, c);
                p.line({s * 0.42f, s * 0.74f}, {s * 0.8f, s * 0.28f}, s * 0.12f, c);
                break;
            case Icon::Gem: {
                // A faceted gem: crown, pavilion and a lighter table facet.
                p.polygon({{s * 0.22f, s * 0.2f}, {s * 0.78f, s * 0.2f}, {s * 0.95f, s * 0.4f}, {m, s * 0.92f}, {s * 0.05f, s * 0.4f}}, c);
                // Without the cap a channel of 200 would reach 270 and wrap to 14.
                const Color32 light{uint8_t(std::min(255, c.r + 70)), uint8_t(std::min(255, c.g + 70)),
                                    uint8_t(std::min(255, c.b + 70)), c.a};
                p.polygon({{s * 0.34f, s * 0.2f}, {s * 0.66f, s * 0.2f}, {s * 0.74f, s * 0.4f}, {s * 0.26f, s * 0.4f}}, light);
                p.polygon({{s * 0.26f, s * 0.4f}, {s * 0.74f, s * 0.4f}, {m, s * 0.92f}}, {255, 255, 255, 40});
                p.glow({s * 0.36f, s * 0.28f}, s * 0.12f, {255, 255, 255, 200});
                break;
            }
            case Icon::ArrowLeft:
                p.polygon({{s * 0.7f, s * 0.15f}, {s * 0.7f, s * 0.85f}, {s * 0.22f, m}}, c);
                break;
            case Icon::ArrowRight:
                // Each x is 1 minus the left arrow's, which keeps the two mirrored; change them
                // together.
                p.polygon({{s * 0.3f, s * 0.15f}, {s * 0.3f, s * 0.85f}, {s * 0.78f, m}}, c);
                break;
            case Icon::Camera:
                p.rounded_rect({s * 0.1f, s * 0.3f, s * 0.8f, s * 0.55f}, s * 0.08f, c);
                p.rounded_rect({s * 0.35f, s * 0.18f, s * 0.3f, s * 0.16f}, s * 0.04f, c);
                p.ring({m, s * 0.57f}, s * 0.15f, s * 0.06f, {0, 0, 0, 160});
                break;
            case Icon::Globe:
                p.ring({m, m}, s * 0.4f, s * 0.07f, c);
                p.line({s * 0.12f, m}, {s * 0.88f, m}, s * 0.06f, c);
                p.line({m, s * 0.1f}, {m, s * 0.9f}, s * 0.06f, c);
                break;
        }
    });
}

}  // namespace gw
