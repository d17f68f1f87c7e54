#include "platform/button.hpp"

#include "platform/canvas_group.hpp"
#include "platform/scene_object.hpp"

namespace gw {

bool Button::interactable() const {
    if (!is_interactable) return false;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (o->canvas_group() && !o->canvas_group()->interactable) return false;
    return true;
}

void Button::click() {
    if (!interactable()) return;
    // A handler may add or remove listeners; run the ones present now.
    auto handlers = m_on_click;
    for (auto& h : handlers) h();
}

Color Button::tint() const {
    if (!interactable()) return disabled_tint;
    if (pressed && hovered) return pressed_tint;
    if (hovered) return highlighted_tint;
    return {1, 1, 1, 1};
}

}  // namespace gw
