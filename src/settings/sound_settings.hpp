// Puts the player's sound settings into effect when the scene starts: the
// side menu that holds them is hidden then, so its own steps do not run
// until it is first opened.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class Settingss;

class SoundSettings : public Behaviour {
public:
    Settingss* panel = nullptr;
    void awake() override;
    const char* class_name() const override { return "SoundSettings"; }
};

}  // namespace gw
