/*
 * Fits an item's art to a cell of any size and then rounds the corners in the alpha channel.
 * Characters reuse the card bitmap passed in, while weapons ignore it and are painted again from
 * the recipe. Both ways return a new bitmap at least 1 x 1 in size and leave the card unchanged.
 */
#include "art/cell_art.hpp"

#include <algorithm>
#include <cmath>

#include "art/painter.hpp"
#include "art/weapon_painter.hpp"

namespace gw {

std::shared_ptr<Bitmap> CellArt::tall_crop(const Bitmap& card, int width, int height, int radius) {
    auto out = std::make_shared<Bitmap>(std::max(1, width), std::max(1, height));
    // An empty card would divide by zero below, so the new bitmap goes back with nothing drawn.
    if (card.width() <= 0 || card.height() <= 0) return out;
    // Cover the cell: the larger of the two scales, centred, so nothing is stretched.
    const float k = std::max(float(out->width()) / float(card.width()), float(out->height()) / float(card.height()));
    // For a 512 x 820 card in a 100 x 300 cell, k is 0.366, from the height. The card becomes 187
    // x 300 and starts at x = -43.7, losing equal strips left and right.
    const float w = float(card.width()) * k, h = float(card.height()) * k;
    Painter(*out).draw_bitmap(card, {(float(out->width()) - w) / 2, (float(out->height()) - h) / 2, w, h});
    round_corners(*out, radius);
    out->touch();
    return out;
}

std::shared_ptr<Bitmap> CellArt::paint(const ItemArtRecipe& recipe, const Bitmap& card, int width, int height, int radius) {
    if (!is_weapon_kind(recipe.kind)) return tall_crop(card, width, height, radius);
    auto out = WeaponPainter::paint(recipe.name, recipe.kind, std::clamp(recipe.rarity, 3, 5), std::max(1, width), std::max(1, height));
    round_corners(*out, radius);
    out->touch();
    return out;
}

// Alpha outside a rounded rectangle of the bitmap's size goes to nothing,
// anti-aliased over a pixel.
void CellArt::round_corners(Bitmap& b, int radius) {
    // Held to half the shorter side, which also keeps the lower bound of the clamps below from
    // passing the upper one. A radius of 0 or less leaves the corners square.
    const float r = float(std::min({radius, b.width() / 2, b.height() / 2}));
    if (r <= 0) return;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // The nearest point of the rectangle inset by r. Pixels along a straight side come out
            // at d = -0.5 or less and are skipped, so only the corners change.
            const float cx = std::clamp(float(x) + 0.5f, r, float(b.width()) - r);
            const float cy = std::clamp(float(y) + 0.5f, r, float(b.height()) - r);
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) - r;
            if (d <= -0.5f) continue;
            Color32 c = b.pixel(x, y);
            // Scales the alpha already there, so see-through parts stay see-through; a pixel
            // centred on the arc (d = 0) keeps half.
            c.a = uint8_t(float(c.a) * std::clamp(0.5f - d, 0.f, 1.f));
            b.set_pixel(x, y, c);
        }
}

}  // namespace gw
