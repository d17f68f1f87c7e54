/*
 * Ties a screen's place on the Esc stack to its enable and disable hooks.
 */
#include "platform/closes_on_escape.hpp"

#include "platform/scene.hpp"

namespace gw {

void ClosesOnEscape::on_enable() {
    // close is looked up at the key press, so attach() can replace it later; an empty one declines
    // the key.
    scene().escape_stack().push(object(), lifetime(), [this] { return close && close(); });
}

void ClosesOnEscape::on_disable() { scene().escape_stack().remove(object()); }

void ClosesOnEscape::attach(SceneObject* screen, std::function<bool()> close) {
    if (!screen) return;
    ClosesOnEscape* c = screen->get_component<ClosesOnEscape>();
    if (!c) c = &screen->add_component<ClosesOnEscape>();
    c->close = std::move(close);
}

}  // namespace gw
