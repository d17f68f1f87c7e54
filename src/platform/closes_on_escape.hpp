// Put on a screen or dialog: while its object is shown it is on the scene's
// Esc stack, and Esc, when this is the topmost shown one, runs `close`.
#pragma once
#include <functional>

#include "platform/behaviour.hpp"

namespace gw {

class ClosesOnEscape : public Behaviour {
public:
    // Returns whether it took the key (see EscapeStack::push).
    std::function<bool()> close;

    void on_enable() override;
    void on_disable() override;
    const char* class_name() const override { return "ClosesOnEscape"; }

    // Gives screen one (or sets the close of the one it has); a null screen is left alone.
    static void attach(SceneObject* screen, std::function<bool()> close);
};

}  // namespace gw
