// The manager's "language changed" notification: handlers without
// arguments, run in the order they subscribed. Subscribing gives a number
// that unsubscribing takes back.
#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace gw {

using ChangeLangText = std::function<void()>;

class LanguageNotification {
public:
    int subscribe(ChangeLangText handler);
    void unsubscribe(int id);
    size_t subscriber_count() const { return m_handlers.size(); }

private:
    friend class LocalizationManager;
    // A handler may unsubscribe itself or another one while this runs.
    void send();

    int m_next_id = 1;
    std::vector<std::pair<int, ChangeLangText>> m_handlers;
};

}  // namespace gw
