/*
 * Hides the menu's panels, then hands the round to the logic if one is linked.
 */
#include "minigames/first_game.hpp"

#include "minigames/first_game_logic.hpp"

namespace gw {

MinigameLogic* FirstGame::logic() const { return FGL; }

void FirstGame::start_game() {
    show(youwin, false);
    show(youlose, false);
    show(mainm, false);
    if (FGL) FGL->StartGame();
}

}  // namespace gw
