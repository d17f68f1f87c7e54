// A click handler added at run time to any object (cards, cells): the
// object catches clicks and runs the function.
#pragma once
#include <functional>

#include "platform/component.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class PointerClickHandler : public Component, public PointerTarget {
public:
    explicit PointerClickHandler(std::function<void()> fn = {}) : on_click(std::move(fn)) {}
    void click() override {
        if (on_click) on_click();
    }
    std::function<void()> on_click;
};

}  // namespace gw
