/*
 * Hands the scene's start on to the panel's loader, if a panel is wired.
 */
#include "settings/player_settings.hpp"

#include "settings/settingss.hpp"

namespace gw {

void PlayerSettings::awake() {
    if (panel) panel->load_player_settings();
}

}  // namespace gw
