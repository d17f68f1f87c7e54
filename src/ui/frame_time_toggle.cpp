/*
 * Carries the readout's visibility between preference and object: start() applies the stored
 * value, update() flips it on F3 and stores it at once.
 */
#include "ui/frame_time_toggle.hpp"

#include "platform/input.hpp"
#include "platform/preferences.hpp"
#include "platform/scene.hpp"

namespace gw {

void FrameTimeToggle::start() {
    Preferences& prefs = *services().prefs;
    if (readout) readout->set_active(prefs.GetInt(kPreference, 0) != 0);
}

void FrameTimeToggle::update() {
    if (!readout || !scene().input().key_down(Key::F3)) return;
    const bool shown = !readout->active_self();
    readout->set_active(shown);
    services().prefs->SetInt(kPreference, shown ? 1 : 0);
}

}  // namespace gw
