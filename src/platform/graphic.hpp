// Base of the drawable widgets (Image, Text): a colour and whether the
// widget catches pointer clicks. A click that lands on a graphic which
// catches clicks stops there: that is how overlays block what lies below.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace gw {

class Graphic : public Component {
public:
    virtual Color color() const = 0;
    virtual void set_color(Color c) = 0;
    bool raycast_target = true;
};

}  // namespace gw
