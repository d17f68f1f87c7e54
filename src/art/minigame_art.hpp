// The minigames' generated pictures: the food catcher's food and bombs, its
// character with a walk, the mascot's two faces and the play area's
// backdrop; the card memory's card back and highlight frame.
#pragma once
#include <array>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw {

struct FoodCatcherArt {
    std::vector<SpritePtr> foods3, foods4, foods5, bombs;
    SpritePtr stand;                // the character facing right
    std::vector<SpritePtr> walk;    // its walk, facing right
    std::array<SpritePtr, 2> mascot;  // [0] normal, [1] delighted
    SpritePtr backdrop;
};

class MinigameArt {
public:
    static FoodCatcherArt food_catcher();
    static SpritePtr card_back(int w, int h);
    static SpritePtr card_highlight(int w, int h);
};

}  // namespace gw
