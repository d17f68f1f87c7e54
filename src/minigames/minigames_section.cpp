/*
 * Opens a game's screen in place of the main screen and its background effect, both of which
 * `MinigameMenu::ExitFromGame` brings back, and plays the opening sound from the hub.
 */
#include "minigames/minigames_section.hpp"

#include "minigames/minigame_menu.hpp"
#include "ui/audio_manager.hpp"
#include "wishing/wish.hpp"

namespace gw {

void MinigamesSection::settingsel(SceneObject* sel) { MinigameMenu::show(sel, true); }

void MinigamesSection::setingsbut(SceneObject*) {}

void MinigamesSection::open(MinigameMenu& game) {
    if (wishscript) {
        MinigameMenu::show(wishscript->scr, false);
        MinigameMenu::show(wishscript->bgeff, false);
    }
    MinigameMenu::show(game.egame, true);
    if (am) am->PlaySound(3);
}

}  // namespace gw
