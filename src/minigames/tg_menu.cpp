#include "minigames/tg_menu.hpp"

#include "minigames/tg_logic.hpp"

namespace gw {

MinigameLogic* TG_Menu::logic() const { return TGL; }

void TG_Menu::start_game() {
    show(youwin, false);
    show(mainm, false);
    show(menu, false);
    show(gamee, true);
}

}  // namespace gw
