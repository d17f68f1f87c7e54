// The part of a minigame's screen that every game has: the screen itself
// over a backdrop, the menu panel with its main buttons, the about and
// multiplier panels, the win panel with its ad bonus button, and (for the
// games that can be lost) the loss panel. The game adds its play area.
#pragma once
#include <string>

#include "platform/bitmap.hpp"
#include "scene/scene_context.hpp"

namespace gw {

class MinigameLogic;
class MinigameMenu;
class SceneObject;
class Text;

struct MinigameShellSpec {
    std::string name;       // the screen's root object
    std::string title_key;  // the game's name
    std::string about_key;  // its rules, a few lines
    SpritePtr backdrop;
    bool can_lose = false;
    int reward = 0;  // what the ad bonus button asks a rewarded video for
};

// Fills the menu's scene links; `logic` gets its ad bonus button.
void build_minigame_shell(SceneContext& ctx, const MinigameShellSpec& shell, MinigameMenu& menu, MinigameLogic& logic);
// The play area under the game's screen, behind its panels; the logic saves
// through the store.
void place_play_area(SceneContext& ctx, MinigameMenu& menu, MinigameLogic& logic, SceneObject& play);

// A game's menu on an object of its own, its logic on its hidden play area,
// the shared panels built and the play area placed.
template <class Menu, class Logic>
struct GameParts {
    Menu& menu;
    Logic& logic;
    SceneObject& play;
};
template <class Menu, class Logic>
GameParts<Menu, Logic> build_game_parts(SceneContext& ctx, const std::string& host, const std::string& play_name,
                                        const MinigameShellSpec& shell) {
    Menu& menu = ctx.scene.create(host).template add_component<Menu>();
    SceneObject& play = ctx.widgets.full_screen(nullptr, play_name);
    play.set_active(false);
    Logic& logic = play.template add_component<Logic>();
    build_minigame_shell(ctx, shell, menu, logic);
    place_play_area(ctx, menu, logic, play);
    return {menu, logic, play};
}

// The play area's top bar: the score and clock labels, and the quit button.
struct PlayHud {
    Text* score;
    Text* timer;
};
PlayHud build_play_hud(SceneContext& ctx, SceneObject& play, MinigameMenu& menu, const std::string& clock_start);

}  // namespace gw
