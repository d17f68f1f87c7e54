// A button that acts while it is held: one handler when the pointer goes
// down on it, another when the pointer goes up (wherever it is then), as
// for the direction buttons of a play area.
#pragma once
#include <functional>

#include "platform/button.hpp"

namespace gw {

class HoldButton : public Button {
public:
    std::function<void()> on_press, on_release;
    void pointer_down(Vec2 /*position*/) override {
        if (interactable() && on_press) on_press();
    }
    void pointer_up(Vec2 /*position*/) override {
        if (on_release) on_release();
    }
};

}  // namespace gw
