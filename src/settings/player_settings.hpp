// Puts the player's sound and text settings into effect when the scene
// starts: the side menu that holds them is hidden then, so its own steps
// do not run until it is first opened.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class Settingss;

class PlayerSettings : public Behaviour {
public:
    Settingss* panel = nullptr;
    void awake() override;
    const char* class_name() const override { return "PlayerSettings"; }
};

}  // namespace gw
