/*
 * Leaves the start of a game to the play area itself: the menu asks the logic whether its pool
 * suffices, then shows the area.
 */
#include "minigames/fog_menu.hpp"

#include <string>

#include "minigames/fog_logic.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

namespace gw {

MinigameLogic* FoG_Menu::logic() const { return FoGL; }

void FoG_Menu::shown() {
    if (record && FoGL) record->set_text("Record: " + std::to_string(FoGL->record));
}

void FoG_Menu::start_game() {
    // The refusal comes before show_play_area, so no game begins; four buttons need at least five
    // items.
    if (FoGL && !FoGL->can_play()) {
        services().log->write("Guess game: " + std::to_string(FoGL->tObj.size()) + " items cannot fill " +
                              std::to_string(FoGL->button_count()) +
                              " answer buttons with a right name and distinct wrong ones; the game does not start");
        return;
    }
    show_play_area();
}

}  // namespace gw
