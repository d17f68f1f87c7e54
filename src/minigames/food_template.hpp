// The falling object that the food catcher copies: its picture's size and
// its body's round collider, mass and pull of gravity.
#pragma once
#include "platform/component.hpp"

namespace gw {

struct FoodTemplate : Component {
    float size = 110;          // the picture, canvas pixels
    float radius = 0.5f;       // the collider, world units
    float density = 3.4f;      // a torque impulse of 1 turns it about half a turn a second
    float gravity_scale = 0.3f;
};

}  // namespace gw
