// The part of a minigame's screen that every game has: the screen itself
// over a backdrop, the menu panel with its main buttons, the about and
// multiplier panels, the win panel with its ad bonus button, and (for the
// games that can be lost) the loss panel. The game adds its play area.
#pragma once
#include <string>

#include "platform/bitmap.hpp"

namespace gw {

class MinigameLogic;
class MinigameMenu;
class SceneObject;
class Text;
struct SceneContext;

struct MinigameShellSpec {
    std::string name;       // the screen's root object
    std::string title_key;  // the game's name
    std::string about_key;  // its rules, a few lines
    SpritePtr backdrop;
    bool can_lose = false;
    int reward = 0;  // what the ad bonus button asks a rewarded video for
};

// Fills the menu's scene links; `logic` gets its ad bonus button.
void build_minigame_shell(SceneContext& ctx, const MinigameShellSpec& spec, MinigameMenu& menu, MinigameLogic& logic);

// The play area's top bar: the score and clock labels, and the quit button.
struct PlayHud {
    Text* score;
    Text* timer;
};
PlayHud build_play_hud(SceneContext& ctx, SceneObject& play, MinigameMenu& menu, const std::string& clock_start);

}  // namespace gw
