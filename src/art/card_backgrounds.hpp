// The six card faces behind an item's art: one for characters and one per
// weapon kind (polearm, sword, claymore, bow, catalyst), each a framed
// night sky with a faint motif of its kind.
#pragma once
#include "platform/bitmap.hpp"

namespace gw {

class CardBackgrounds {
public:
    static constexpr int kCount = 6, kWidth = 512, kHeight = 820;
    // 0 characters, 1 Polearm, 2 Sword, 3 Claymore, 4 Bow, 5 Catalyst.
    static SpritePtr paint(int index);
    // The sprite name of entry `index`.
    static const char* name(int index);
};

}  // namespace gw
