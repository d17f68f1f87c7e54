#include "platform/scheduler.hpp"

#include <algorithm>

#include "platform/log.hpp"

namespace gw {

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wake_frame = p.scheduler->time().frame_count + 1;
    p.wake_time = 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = p.scheduler->time();
    p.wake_frame = t.frame_count + 1;
    p.wake_unscaled = unscaled;
    p.wake_time = (unscaled ? t.unscaled_time : t.time) + seconds;
}

Scheduler::~Scheduler() {
    for (auto& e : m_entries)
        if (e.handle) e.handle.destroy();
}

bool Scheduler::resume(Entry& e) {
    ++m_ticking;
    e.handle.resume();
    --m_ticking;
    auto& p = e.handle.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            if (m_log) m_log->write(std::string("A routine stopped on an error: ") + ex.what());
        } catch (...) {
            if (m_log) m_log->write("A routine stopped on an unknown error");
        }
        p.error = nullptr;
        return true;
    }
    return e.handle.done();
}

bool Scheduler::start(Routine routine, const Behaviour* owner) {
    auto h = routine.release();
    if (!h) return false;
    h.promise().scheduler = this;
    m_entries.push_back({h, owner});
    // resume() may start more routines and grow m_entries; work on a copy.
    Entry e = m_entries.back();
    const size_t index = m_entries.size() - 1;
    if (resume(e)) {
        m_entries[index].cancelled = true;
        if (!m_ticking) compact();
        return false;
    }
    return true;
}

void Scheduler::stop_owned_by(const Behaviour* owner) {
    for (auto& e : m_entries)
        if (e.owner == owner) e.cancelled = true;
    if (!m_ticking) compact();
}

size_t Scheduler::running_count() const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.cancelled; }));
}

size_t Scheduler::running_count(const Behaviour* owner) const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(),
                                [owner](const Entry& e) { return !e.cancelled && e.owner == owner; }));
}

void Scheduler::invoke(const Behaviour* owner, std::string name, std::function<void()> fn, double seconds) {
    m_calls.push_back({owner, std::move(name), std::move(fn), m_time.time + seconds, m_call_order++});
}

void Scheduler::cancel_invoke(const Behaviour* owner, const std::string& name) {
    for (auto& c : m_calls)
        if (c.owner == owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::is_invoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

void Scheduler::tick() {
    ++m_ticking;
    // Routines started during this tick sit past `count` and wait for the next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_entries[i].cancelled) continue;
        const auto& p = m_entries[i].handle.promise();
        if (m_time.frame_count < p.wake_frame) continue;
        if (p.wake_time > 0 && (p.wake_unscaled ? m_time.unscaled_time : m_time.time) < p.wake_time - 1e-9) continue;
        Entry e = m_entries[i];
        if (resume(e)) m_entries[i].cancelled = true;
    }
    // Delayed calls that are due, earliest first; calls added now wait.
    std::vector<size_t> due;
    for (size_t i = 0; i < m_calls.size(); ++i)
        if (!m_calls[i].cancelled && m_calls[i].due <= m_time.time + 1e-9) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return m_calls[a].due != m_calls[b].due ? m_calls[a].due < m_calls[b].due : m_calls[a].order < m_calls[b].order;
    });
    for (size_t i : due) {
        if (m_calls[i].cancelled) continue;  // an earlier call cancelled it
        m_calls[i].cancelled = true;
        auto fn = std::move(m_calls[i].fn);
        fn();  // may add calls; indices stay valid
    }
    --m_ticking;
    compact();
}

void Scheduler::compact() {
    std::erase_if(m_entries, [](Entry& e) {
        if (!e.cancelled) return false;
        e.handle.destroy();
        return true;
    });
    std::erase_if(m_calls, [](const Call& c) { return c.cancelled; });
}

}  // namespace gw
