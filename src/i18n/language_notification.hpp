// The manager's "language changed" notification: handlers without
// arguments, run in the order they subscribed. Subscribing gives a number
// that unsubscribing takes back.
#pragma once
#include <cstddef>
#include <functional>

#include "platform/event.hpp"

namespace gw {

using ChangeLangText = std::function<void()>;

class LanguageNotification {
public:
    int subscribe(ChangeLangText handler) { return m_event.subscribe(std::move(handler)); }
    void unsubscribe(int id) { m_event.unsubscribe(id); }
    size_t subscriber_count() const { return m_event.subscriber_count(); }

private:
    friend class LocalizationManager;
    // A handler may unsubscribe itself or another one while this runs.
    void send() { m_event(); }

    Event<> m_event;
};

}  // namespace gw
