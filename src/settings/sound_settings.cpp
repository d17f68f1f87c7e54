/*
 * Passes the scene's start on to the panel, if one is wired.
 */
#include "settings/sound_settings.hpp"

#include "settings/settingss.hpp"

namespace gw {

void SoundSettings::awake() {
    if (panel) panel->load_sound_settings();
}

}  // namespace gw
