// Subscriber bookkeeping for the language notification.
#include "i18n/language_notification.hpp"

#include <algorithm>

namespace gw {

int LanguageNotification::subscribe(ChangeLangText handler) {
    // The entry stores the same number the caller gets back, because the increment happens only
    // after the return value is taken.
    m_handlers.emplace_back(m_next_id, std::move(handler));
    return m_next_id++;
}

void LanguageNotification::unsubscribe(int id) {
    std::erase_if(m_handlers, [id](const auto& h) { return h.first == id; });
}

void LanguageNotification::send() {
    // Handlers may change m_handlers while running, which would invalidate iteration over it, so
    // the loop walks a copy.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers) {
        // If handler 1 removes handler 2, the copy still holds 2; this check skips it.
        const bool still_there =
            std::any_of(m_handlers.begin(), m_handlers.end(), [id = id](const auto& h) { return h.first == id; });
        if (still_there) handler();
    }
}

}  // namespace gw
