// Keeps an image's aspect: each time it is shown, the object gets the set
// width and the height that the sprite's proportions give for it.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class FixSize : public Behaviour {
public:
    float targetWidth = 0;

    void on_enable() override;
    const char* class_name() const override { return "FixSize"; }
};

}  // namespace gw
