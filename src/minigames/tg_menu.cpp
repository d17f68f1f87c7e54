/*
 * Links the menu to its game logic; starting only shows the play area.
 */
#include "minigames/tg_menu.hpp"

#include "minigames/tg_logic.hpp"

namespace gw {

MinigameLogic* TG_Menu::logic() const { return TGL; }

void TG_Menu::start_game() { show_play_area(); }

}  // namespace gw
