// Something that reacts to the pointer: buttons, toggles, sliders, input
// fields and run-time click handlers. The event system finds the topmost
// one under the pointer and calls these.
#pragma once
#include "platform/math.hpp"

namespace gw {

class SceneObject;

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool interactable() const { return true; }
    virtual void pointer_down(Vec2 /*position*/) {}
    virtual void pointer_drag(Vec2 /*position*/) {}
    virtual void pointer_up(Vec2 /*position*/) {}
    // Press and release on the same target.
    virtual void click() {}
    // The wheel; false passes it on to the nearest ancestor that scrolls.
    virtual bool scroll(float /*delta*/) { return false; }
    // Multiplied into the colour of the graphic on the same object.
    virtual Color tint() const { return {1, 1, 1, 1}; }
    bool hovered = false;
    bool pressed = false;
};

}  // namespace gw
