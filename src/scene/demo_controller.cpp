/*
 * Answers the demo widgets with sounds, the dialog's tweens and one source volume made from the
 * switch and the slider. awake hands dialog to the Esc handler, so it must be set by then.
 */
#include "scene/demo_controller.hpp"

#include "platform/audio_source.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/scene.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_tweens.hpp"

namespace gw {

void DemoController::awake() {
    ClosesOnEscape::attach(dialog, [this] {
        close_dialog();
        return true;
    });
}

void DemoController::open_dialog() {
    if (dialog->active_self()) return;
    if (sounds) sounds->PlaySound(2);
    pop_in(*dialog);
}

void DemoController::close_dialog() {
    if (sounds) sounds->PlaySound(1);
    pop_out(*dialog);
}

void DemoController::play_chime() {
    if (sounds) sounds->PlaySound(6);
}

void DemoController::set_sound(bool on) {
    m_sound_on = on;
    if (sounds && sounds->AS) sounds->AS->volume = on ? m_volume : 0.f;
}

// Remembers the level even while sound is off: 0.5 set then leaves the source at 0 until
// set_sound(true) applies it.
void DemoController::set_volume(float volume) {
    m_volume = volume;
    set_sound(m_sound_on);
}

}  // namespace gw
