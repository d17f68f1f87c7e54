#include "platform/escape_stack.hpp"

#include <algorithm>

#include "platform/fault_log.hpp"
#include "platform/scene_object.hpp"

namespace gw {

bool EscapeStack::shown(const Entry& e) { return !e.alive.expired() && e.screen->active_in_hierarchy(); }

void EscapeStack::push(const SceneObject& screen, std::weak_ptr<const void> alive, std::function<bool()> close) {
    remove(screen);
    m_entries.push_back({&screen, std::move(alive), std::move(close)});
}

void EscapeStack::remove(const SceneObject& screen) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.screen == &screen; });
}

bool EscapeStack::close_top() {
    for (size_t i = m_entries.size(); i-- > 0;) {
        if (i >= m_entries.size()) continue;  // a close below the top removed more than itself
        if (!shown(m_entries[i])) {
            m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
            continue;
        }
        // A copy: close() changes the stack as screens hide and show.
        const Entry e = m_entries[i];
        bool taken = true;  // one that fails is taken: Esc must not reach what lies under it
        m_faults.run([&] { taken = e.close(); }, [&] { return "Esc on " + e.screen->path(); });
        if (taken) return true;
    }
    return false;
}

std::vector<const SceneObject*> EscapeStack::open() const {
    std::vector<const SceneObject*> out;
    for (const Entry& e : m_entries)
        if (shown(e)) out.push_back(e.screen);
    return out;
}

}  // namespace gw
