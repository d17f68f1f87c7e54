// The side menu: a wide panel over the hub with its tab buttons and the
// language choice on the left and the chosen section on the right
// (settings, minigames, links, testers), and the delete confirmation.
#pragma once

namespace gw {

class MinigameMenuLink;
struct SceneContext;

void build_side_menu(SceneContext& ctx);

// The doors of the minigames section, in their order there.
enum class MinigameDoor { FoodCatcher, CardMemory, GuessGame, Runner };

// Where a minigame joins the side menu: its door opens `menu`'s screen
// from now on (until then the door is shown shut).
void open_minigame_door(SceneContext& ctx, MinigameDoor door, MinigameMenuLink& menu);

}  // namespace gw
