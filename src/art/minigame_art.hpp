// The minigames' generated pictures: the food catcher's food and bombs, its
// character with a walk, the mascot's two faces and the play area's
// backdrop; the card memory's card back and highlight frame; the runner's
// sky, scrolling hills and ground, barrier, jelly character and heart.
#pragma once
#include <array>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/math.hpp"

namespace gw {

struct FoodCatcherArt {
    std::vector<SpritePtr> foods3, foods4, foods5, bombs;
    SpritePtr stand;                // the character facing right
    std::vector<SpritePtr> walk;    // its walk, facing right
    std::array<SpritePtr, 2> mascot;  // [0] normal, [1] delighted
    SpritePtr backdrop;
};

struct RunnerArt {
    SpritePtr sky;      // the still far layer
    SpritePtr hills;    // wraps onto itself: three side by side scroll seamlessly
    SpritePtr ground;   // one tile of the platform strip, wrapping onto itself
    SpritePtr barrier;
    SpritePtr heart;    // white, tinted by the icon's colour
    SpritePtr jump;     // the jump button's arrow
    SpritePtr backdrop; // the menu's: the whole scene standing still
    // The character's ten parts, in drawing order, with their places (canvas
    // pixels from the body's centre, y up) and sizes.
    struct Part {
        const char* name;
        SpritePtr sprite;
        Vec2 at, size;
    };
    std::vector<Part> parts;
};

class MinigameArt {
public:
    static FoodCatcherArt food_catcher();
    static SpritePtr card_back(int w, int h);
    static SpritePtr card_highlight(int w, int h);
    static RunnerArt runner();
};

}  // namespace gw
