#include "platform/toggle.hpp"

#include "platform/scene_object.hpp"

namespace gw {

void Toggle::set_is_on(bool on, bool notify) {
    if (checkmark) checkmark->set_active(on);
    if (m_on == on) return;
    m_on = on;
    if (!notify) return;
    auto listeners = m_listeners;
    for (auto& l : listeners) l(on);
}

}  // namespace gw
