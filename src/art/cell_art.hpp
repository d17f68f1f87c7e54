// Pictures made for a tall, narrow cell (the results panel's): a
// character's card art cut to the cell's shape around the face, never
// stretched; a weapon painted for that shape. The corners are rounded so
// that the picture sits inside a rounded cell.
#pragma once
#include <memory>

#include "art/card_art.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class CellArt {
public:
    // The card art scaled to the cell's height and cut to its width about
    // the middle, where the face is; corners rounded by `radius`.
    static std::shared_ptr<Bitmap> tall_crop(const Bitmap& card, int width, int height, int radius);
    // The item's picture for a cell of that size: the crop of the card art
    // for a character, a weapon painted at the cell's own shape.
    static std::shared_ptr<Bitmap> paint(const ItemArtRecipe& recipe, const Bitmap& card, int width, int height, int radius);

private:
    static void round_corners(Bitmap& b, int radius);
};

}  // namespace gw
