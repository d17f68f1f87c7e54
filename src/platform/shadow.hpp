// Draws the object's graphic once more under it, offset and in a colour.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace gw {

class Shadow : public Component {
public:
    Shadow() = default;
    Shadow(Color c, Vec2 d) : effect_color(c), effect_distance(d) {}
    Color effect_color{0, 0, 0, 0.5f};
    Vec2 effect_distance{2, -2};  // y up, as positions are
    bool enabled = true;
};

}  // namespace gw
