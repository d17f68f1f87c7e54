// A change notification: subscribers by id, raised in subscription order.
// A subscriber may unsubscribe itself or others while the event runs.
#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace gw {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    int subscribe(Handler h) {
        m_handlers.emplace_back(m_next, std::move(h));
        return m_next++;
    }
    void unsubscribe(int id) {
        std::erase_if(m_handlers, [id](const auto& e) { return e.first == id; });
    }
    size_t subscriber_count() const { return m_handlers.size(); }
    void operator()(Args... args) {
        const auto snapshot = m_handlers;
        for (const auto& [id, fn] : snapshot)
            if (std::any_of(m_handlers.begin(), m_handlers.end(), [id = id](const auto& e) { return e.first == id; }))
                fn(args...);
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_next = 1;
};

}  // namespace gw
