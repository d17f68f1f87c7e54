// An on/off switch; a click flips it and tells the listeners. The
// `checkmark` object is shown while it is on.
#pragma once
#include <functional>
#include <vector>

#include "platform/component.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class SceneObject;

class Toggle : public Component, public PointerTarget {
public:
    bool interactable() const override { return is_interactable; }
    void click() override { set_is_on(!m_on); }
    bool is_on() const { return m_on; }
    void set_is_on(bool on, bool notify = true);
    void add_listener(std::function<void(bool)> fn) { m_listeners.push_back(std::move(fn)); }

    bool is_interactable = true;
    SceneObject* checkmark = nullptr;

private:
    bool m_on = false;
    std::vector<std::function<void(bool)>> m_listeners;
};

}  // namespace gw
