// A button: its click handlers run when it is pressed and released while
// interactable. The scene's graphic on the same object is tinted by state:
// lighter under the pointer, darker held down, greyed when not interactable.
#pragma once
#include <functional>
#include <vector>

#include "platform/component.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class Button : public Component, public PointerTarget {
public:
    bool interactable() const override;
    void click() override;
    void add_listener(std::function<void()> fn) { m_on_click.push_back(std::move(fn)); }
    void remove_all_listeners() { m_on_click.clear(); }
    size_t listener_count() const { return m_on_click.size(); }

    bool is_interactable = true;
    // Tints applied to the object's graphic; disabled wins over the rest.
    Color highlighted_tint{1.2f, 1.2f, 1.2f, 1};
    Color pressed_tint{0.85f, 0.85f, 0.85f, 1};
    Color disabled_tint{0.55f, 0.55f, 0.55f, 0.6f};
    Color tint() const override;

private:
    std::vector<std::function<void()>> m_on_click;
};

}  // namespace gw
