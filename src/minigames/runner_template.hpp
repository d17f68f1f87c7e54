// The runner's character template: a hidden object whose first ten children
// are the jelly parts, with the body's box, mass and pull of gravity, the
// jump's strength and the three clips. Each run copies it.
#pragma once
#include <array>

#include <box2d/box2d.h>

#include "platform/component.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

class PhysicsWorld;
class SceneObject;

struct RunnerTemplate : Component {
    b2Vec2 half_size{0.6f, 0.6f};  // the body's box, world units
    float density = 1;
    float gravity_scale = 2.8f;    // a jump of about 0.8 s, 2.2 units high
    float jumpForce = 15.8f;
    std::array<SoundClipPtr, 3> AC{};  // [0] jump, [1] landing, [2] hit

    // A copy of the template's object at world position `at` under
    // `parent`: its parts as they are drawn, a body that slides only up and
    // down along `rail` (the ground), and a `moveobj` with the template's
    // jump and clips.
    SceneObject& copy(SceneObject& parent, PhysicsWorld& physics, b2Body& rail, b2Vec2 at) const;
};

}  // namespace gw
