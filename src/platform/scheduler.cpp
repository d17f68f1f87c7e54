/*
 * Runs coroutine routines, tasks and delayed calls on the frame's clock. A new routine runs its
 * first step inside add(); later steps come from tick(), once the wake frame and time its last
 * wait wrote into the promise are reached. The scheduler owns the coroutine handles. While
 * m_ticking is above zero, entries are only marked cancelled, and compact() erases them
 * afterwards, so indices stay valid while game code starts or stops work from within a step.
 */
#include "platform/scheduler.hpp"

#include <algorithm>

#include "platform/behaviour.hpp"
#include "platform/fault_log.hpp"

namespace gw {

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wake_frame = p.scheduler->time().frame_count + 1;
    // Zero means no time condition; it also clears what an earlier WaitSeconds left in the same
    // promise.
    p.wake_time = 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = p.scheduler->time();
    // Even a wait of 0 seconds lasts until the next frame. At time 2.0, a wait of 0.5 sets
    // wake_time to 2.5 on the chosen clock.
    p.wake_frame = t.frame_count + 1;
    p.wake_unscaled = unscaled;
    p.wake_time = (unscaled ? t.unscaled_time : t.time) + seconds;
}

Scheduler::~Scheduler() {
    for (auto& e : m_entries)
        if (e.handle) e.handle.destroy();
}

Scheduler::Lifetime Scheduler::lifetime_of(const Behaviour* owner) {
    // An empty weak_ptr also reports itself expired, so the flag tells "no owner" from "owner
    // gone".
    if (!owner) return {};
    return {owner->lifetime(), true};
}

std::string Scheduler::source_of(const Entry& e) const {
    // The owner pointer may dangle, so the lifetime is checked before it is followed.
    if (e.owner) return e.lifetime.expired() ? "a routine of a removed behaviour" : "a routine of " + e.owner->source_name();
    return e.source.empty() ? std::string("a routine") : e.source;
}

// Returns true when the entry is finished, by reaching its end or by an error, and the caller must
// then cancel it. Raising m_ticking holds off compact(), so a routine that stops its own owner
// does not have its frame destroyed while running.
bool Scheduler::resume(size_t i) {
    // resume() may start more routines and grow m_entries: no reference into it across the call.
    const Routine::Handle h = m_entries[i].handle;
    ++m_ticking;
    h.resume();
    --m_ticking;
    auto& p = h.promise();
    if (p.error) {
        m_faults.report(source_of(m_entries[i]), p.error);
        p.error = nullptr;
        return true;
    }
    return h.done();
}

bool Scheduler::add(Entry entry) {
    if (!entry.handle) return false;
    // Must come before the first step, because the waits reach the clock through this pointer.
    entry.handle.promise().scheduler = this;
    m_entries.push_back(std::move(entry));
    const size_t index = m_entries.size() - 1;
    // False to the caller means nothing is left running: the routine ended or failed in its first
    // step.
    if (resume(index)) {
        m_entries[index].cancelled = true;
        if (!m_ticking) compact();
        return false;
    }
    return true;
}

bool Scheduler::start(Routine routine, const Behaviour* owner) {
    return add({routine.release(), owner, lifetime_of(owner), {}});
}

bool Scheduler::start_task(Routine task, std::weak_ptr<const void> lifetime, std::string source) {
    return add({task.release(), nullptr, {std::move(lifetime), true}, std::move(source)});
}

void Scheduler::stop_owned_by(const Behaviour* owner) {
    for (auto& e : m_entries)
        if (e.owner == owner) e.cancelled = true;
    if (!m_ticking) compact();
}

size_t Scheduler::running_count() const {
    // Dead entries can linger until compact(), so they are filtered out here.
    return size_t(std::count_if(m_entries.begin(), m_entries.end(),
                                [](const Entry& e) { return !e.cancelled && !e.lifetime.expired(); }));
}

size_t Scheduler::running_count(const Behaviour* owner) const {
    return size_t(std::count_if(m_entries.begin(), m_entries.end(), [owner](const Entry& e) {
        return !e.cancelled && !e.lifetime.expired() && e.owner == owner;
    }));
}

void Scheduler::invoke(const Behaviour* owner, std::string name, std::function<void()> fn, double seconds) {
    // Due on game time, not unscaled time; the running order number settles ties.
    m_calls.push_back({owner, lifetime_of(owner), std::move(name), std::move(fn), m_time.time + seconds, m_call_order++});
}

// An empty name matches every call of the owner. Calls are only marked, since tick() may be going
// through m_calls by index.
void Scheduler::cancel_invoke(const Behaviour* owner, const std::string& name) {
    for (auto& c : m_calls)
        if (c.owner == owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::is_invoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const Call& c) {
        // Here an empty name is no wildcard. A call that is just running counts as no longer
        // pending.
        return !c.cancelled && !c.lifetime.expired() && c.owner == owner && c.name == name;
    });
}

void Scheduler::tick() {
    ++m_ticking;
    // Routines started during this tick sit past `count` and wait for the next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = m_entries[i];
        if (e.cancelled) continue;
        // What it works on is gone: it must not run another step.
        if (e.lifetime.expired()) {
            e.cancelled = true;
            continue;
        }
        const auto& p = e.handle.promise();
        if (m_time.frame_count < p.wake_frame) continue;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999 in double,
        // which still ends a wait for 1.0.
        if (p.wake_time > 0 && (p.wake_unscaled ? m_time.unscaled_time : m_time.time) < p.wake_time - 1e-9) continue;
        if (resume(i)) m_entries[i].cancelled = true;
    }
    // Delayed calls that are due, earliest first; calls added now wait.
    std::vector<size_t> due;
    // Collected after the routines ran, so a call with no delay that a routine has just added
    // still runs in this tick.
    for (size_t i = 0; i < m_calls.size(); ++i)
        if (!m_calls[i].cancelled && m_calls[i].due <= m_time.time + 1e-9) due.push_back(i);
    // Calls due at 1.5 (order 4), 1.2 (order 7) and 1.5 (order 2) run as 7, 2, 4.
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return m_calls[a].due != m_calls[b].due ? m_calls[a].due < m_calls[b].due : m_calls[a].order < m_calls[b].order;
    });
    for (size_t i : due) {
        Call& c = m_calls[i];
        if (c.cancelled) continue;  // an earlier call cancelled it
        // Marked before it runs, so it fires once even if it throws, and it may invoke the same
        // name again as a new entry.
        c.cancelled = true;
        if (c.lifetime.expired()) continue;
        // Moved out, with the other fields copied, because a call added by fn can reallocate
        // m_calls.
        auto fn = std::move(c.fn);
        const Behaviour* owner = c.owner;
        const Lifetime lifetime = c.lifetime;
        std::string name = c.name;
        // May add calls (indices stay valid, references do not).
        m_faults.run(fn, [&] {
            const bool named = owner && !lifetime.expired();
            return "the delayed call " + name + (named ? " of " + owner->source_name() : std::string());
        });
    }
    --m_ticking;
    compact();
}

// Frees the coroutine frames, so it must not run while a routine is being resumed.
void Scheduler::compact() {
    std::erase_if(m_entries, [](Entry& e) {
        if (!e.cancelled && !e.lifetime.expired()) return false;
        e.handle.destroy();
        return true;
    });
    std::erase_if(m_calls, [](const Call& c) { return c.cancelled || c.lifetime.expired(); });
}

}  // namespace gw
