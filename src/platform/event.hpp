// A change notification: subscribers by id, raised in subscription order.
// A subscriber may unsubscribe itself or others while the event runs, and
// may raise it again; one subscribed meanwhile runs from the next raise on.
#pragma once
#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

namespace gw {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    int subscribe(Handler h) {
        m_handlers.push_back({m_next, std::move(h)});
        ++m_live;
        return m_next++;
    }
    void unsubscribe(int id) {
        if (id == 0) return;
        const auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_handlers.end()) return;
        --m_live;
        // A running raise may be inside this very handler: only mark it, and
        // let the outermost raise remove it once no handler runs.
        if (m_raising)
            it->id = 0;
        else
            m_handlers.erase(it);
    }
    size_t subscriber_count() const { return m_live; }
    void operator()(Args... args) {
        // A deque keeps the handlers where they are while others are added
        // behind them, so each runs in place, neither copied nor looked up.
        const size_t count = m_handlers.size();
        ++m_raising;
        try {
            for (size_t i = 0; i < count; ++i)
                if (m_handlers[i].id) m_handlers[i].fn(args...);
        } catch (...) {
            end_raise();
            throw;
        }
        end_raise();
    }

private:
    struct Entry {
        int id;  // 0: unsubscribed during a raise
        Handler fn;
    };
    void end_raise() {
        if (--m_raising == 0 && m_live != m_handlers.size())
            std::erase_if(m_handlers, [](const Entry& e) { return e.id == 0; });
    }
    std::deque<Entry> m_handlers;
    size_t m_live = 0;
    int m_raising = 0;
    int m_next = 1;
};

}  // namespace gw
