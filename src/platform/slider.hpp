// A horizontal slider: pressing or dragging sets the value from the pointer's
// place along the object's width; the `fill` rectangle's width follows.
#pragma once
#include <functional>
#include <vector>

#include "platform/component.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class SceneObject;

class Slider : public Component, public PointerTarget {
public:
    bool interactable() const override { return is_interactable; }
    void pointer_down(Vec2 p) override { set_from_pointer(p); }
    void pointer_drag(Vec2 p) override { set_from_pointer(p); }
    bool scroll(float delta) override;

    float value() const { return m_value; }
    void set_value(float v, bool notify = true);
    void add_listener(std::function<void(float)> fn) { m_listeners.push_back(std::move(fn)); }

    float min_value = 0, max_value = 1;
    bool whole_numbers = false;
    bool is_interactable = true;
    SceneObject* fill = nullptr;  // anchored left; its anchor_max.x tracks the value

private:
    void set_from_pointer(Vec2 p);
    float m_value = 0;
    std::vector<std::function<void(float)>> m_listeners;
};

}  // namespace gw
