#include "platform/button.hpp"

#include "platform/canvas_group.hpp"
#include "platform/scene.hpp"

namespace gw {

bool Button::interactable() const {
    if (!is_interactable) return false;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (o->canvas_group() && !o->canvas_group()->interactable) return false;
    return true;
}

void Button::click() {
    if (!interactable()) return;
    // A handler may add or remove listeners; run the ones present now. One
    // that fails is logged and the others still run.
    auto handlers = m_on_click;
    for (size_t i = 0; i < handlers.size(); ++i)
        scene().faults().run(handlers[i], [&] { return "click handler " + std::to_string(i + 1) + " of the button " + object().path(); });
}

Color Button::tint() const {
    if (!interactable()) return disabled_tint;
    if (pressed && hovered) return pressed_tint;
    if (hovered) return highlighted_tint;
    return {1, 1, 1, 1};
}

}  // namespace gw
