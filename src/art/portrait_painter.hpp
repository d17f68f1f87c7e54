// A character's portrait: a stylised bust (hair, face, shoulders, collar,
// cloak, ornaments) whose shapes and colours are picked from a hash of the
// name and tinted by the element, over an aura of that element, on a
// transparent picture the size of a card.
#pragma once
#include <memory>
#include <string_view>

#include "art/art_palette.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class PortraitPainter {
public:
    static constexpr int kWidth = 512, kHeight = 820;
    // Where the head and shoulders sit, for square crops of the portrait.
    static constexpr Rect kBustCrop{66, 120, 380, 380};

    static std::shared_ptr<Bitmap> paint(std::string_view name, ArtKind element, int rarity);
};

}  // namespace gw
