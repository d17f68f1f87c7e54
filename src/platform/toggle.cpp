/*
 * Stores the switch's state, shows the checkmark to match and tells the listeners of a change.
 */
#include "platform/toggle.hpp"

#include "platform/scene.hpp"

namespace gw {

void Toggle::set_is_on(bool on, bool notify) {
    if (checkmark) checkmark->set_active(on);
    if (m_on == on) return;
    m_on = on;
    if (!notify) return;
    // A copy, so a listener may add another during the loop.
    auto listeners = m_listeners;
    for (size_t i = 0; i < listeners.size(); ++i)
        scene().faults().run([&] { listeners[i](on); },
                             [&] { return "listener " + std::to_string(i + 1) + " of the toggle " + object().path(); });
}

}  // namespace gw
