// The demo screen's handlers: the dialog's pop-in and pop-out, the chime
// button, sound on/off and volume, and Esc closing the dialog.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class audioManager;
class CanvasGroup;

class DemoController : public Behaviour {
public:
    const char* class_name() const override { return "DemoController"; }
    void awake() override;

    void open_dialog();
    void close_dialog();
    void play_chime();
    void set_sound(bool on);
    void set_volume(float volume);

    SceneObject* dialog = nullptr;
    SceneObject* window = nullptr;
    audioManager* sounds = nullptr;

private:
    bool m_sound_on = true;
    float m_volume = 0.8f;
};

}  // namespace gw
