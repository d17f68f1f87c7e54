/*
 * Starts the runner by swapping the menu's panels and backdrop for both play objects before
 * `StartG` runs, and writes the logic's record into its label.
 */
#include "minigames/game_menu.hpp"

#include <string>

#include "minigames/game_logic.hpp"
#include "platform/text.hpp"

namespace gw {

MinigameLogic* Game_Menu::logic() const { return TGL; }

void Game_Menu::shown() {
    if (record && TGL) record->set_text("Record: " + std::to_string(TGL->record));
}

void Game_Menu::start_game() {
    show(youwin, false);
    show(mainm, false);
    show(menu, false);
    for (SceneObject* o : gamee) show(o, true);
    show(bg, false);
    if (TGL) TGL->StartG();
}

}  // namespace gw
