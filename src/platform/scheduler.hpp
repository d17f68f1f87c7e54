// Runs the scene's timed routines, tasks and delayed calls by name. Owned
// by the scene; ticked once per frame by the frame loop.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine.hpp"
#include "platform/time.hpp"

namespace gw {

class Behaviour;
class FaultLog;

class Scheduler {
public:
    // An error escaping a routine, task or delayed call goes to faults,
    // never into the frame loop.
    Scheduler(const Time& time, FaultLog& faults) : m_time(time), m_faults(faults) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine's first step now; it is then owned by the scheduler.
    // It stops when owner (may be null) is hidden or destroyed. Returns
    // false if it already finished.
    bool start(Routine routine, const Behaviour* owner);
    // A task: runs on while what started it is hidden, and stops once
    // `lifetime` expires (the behaviour or widget it works on is gone).
    // `source` names it in the log.
    bool start_task(Routine task, std::weak_ptr<const void> lifetime, std::string source);
    void stop_owned_by(const Behaviour* owner);
    size_t running_count() const;
    size_t running_count(const Behaviour* owner) const;

    // A delayed call: fn runs on the first frame at which `seconds` of game
    // time have passed, unless owner (may be null) has been destroyed by
    // then. `name` identifies it for cancel and for tests.
    void invoke(const Behaviour* owner, std::string name, std::function<void()> fn, double seconds);
    void cancel_invoke(const Behaviour* owner, const std::string& name);  // empty name: all of owner's
    bool is_invoking(const Behaviour* owner, const std::string& name) const;

    // Resumes what is due and runs due delayed calls (in due-time order).
    void tick();

    const Time& time() const { return m_time; }

private:
    // What work refers to: a behaviour's or widget's lifetime token, or
    // nothing (it never expires).
    struct Lifetime {
        std::weak_ptr<const void> token;
        bool tracked = false;
        bool expired() const { return tracked && token.expired(); }
    };
    struct Entry {
        Routine::Handle handle;
        const Behaviour* owner;
        Lifetime lifetime;
        std::string source;  // a task's name; a routine is named by its owner
        bool cancelled = false;
    };
    struct Call {
        const Behaviour* owner;
        Lifetime lifetime;
        std::string name;
        std::function<void()> fn;
        double due;
        unsigned long long order;
        bool cancelled = false;
    };
    static Lifetime lifetime_of(const Behaviour* owner);
    bool add(Entry entry);
    // Resumes entry i; true when it is over (finished or failed).
    bool resume(size_t i);
    std::string source_of(const Entry& e) const;
    void compact();

    const Time& m_time;
    FaultLog& m_faults;
    std::vector<Entry> m_entries;
    std::vector<Call> m_calls;
    unsigned long long m_call_order = 0;
    int m_ticking = 0;
};

}  // namespace gw
