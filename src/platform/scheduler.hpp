// Runs the scene's timed routines, tasks and delayed calls by name. Owned
// by the scene; ticked once per frame by the frame loop.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/routine.hpp"
#include "platform/time.hpp"

namespace gw {

class Behaviour;
class Log;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : m_time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine's first step now; it is then owned by the scheduler.
    // owner may be null (a task). Returns false if it already finished.
    bool start(Routine routine, const Behaviour* owner);
    void stop_owned_by(const Behaviour* owner);
    size_t running_count() const;
    size_t running_count(const Behaviour* owner) const;

    // A delayed call: fn runs on the first frame at which `seconds` of game
    // time have passed. `name` identifies it for cancel and for tests.
    void invoke(const Behaviour* owner, std::string name, std::function<void()> fn, double seconds);
    void cancel_invoke(const Behaviour* owner, const std::string& name);  // empty name: all of owner's
    bool is_invoking(const Behaviour* owner, const std::string& name) const;

    // Resumes what is due and runs due delayed calls (in due-time order).
    void tick();

    // Errors escaping a routine are logged here, never rethrown into the loop.
    void set_log(Log* log) { m_log = log; }

    const Time& time() const { return m_time; }

private:
    struct Entry {
        Routine::Handle handle;
        const Behaviour* owner;
        bool cancelled = false;
    };
    struct Call {
        const Behaviour* owner;
        std::string name;
        std::function<void()> fn;
        double due;
        unsigned long long order;
        bool cancelled = false;
    };
    bool resume(Entry& e);
    void compact();

    const Time& m_time;
    std::vector<Entry> m_entries;
    std::vector<Call> m_calls;
    unsigned long long m_call_order = 0;
    int m_ticking = 0;
    Log* m_log = nullptr;
};

}  // namespace gw
