// A weapon's picture: the silhouette of its kind (sword, claymore, polearm,
// bow, catalyst) with details picked from a hash of its name (blade shape,
// guard, head, gems, engravings), in shaded metal over a glow of its
// rarity, on a transparent picture.
#pragma once
#include <memory>
#include <string_view>

#include "art/art_palette.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class WeaponPainter {
public:
    // A picture taller than wide shows the weapon upright (the card art);
    // any other is a square-ish icon with the weapon across the diagonal.
    static std::shared_ptr<Bitmap> paint(std::string_view name, ArtKind kind, int rarity, int width, int height);
};

}  // namespace gw
