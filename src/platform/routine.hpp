// Timed routines as C++20 coroutines. A routine runs its first step at
// once inside start_routine (or Scheduler::start), then sleeps on one of:
//   co_await next_frame();        resumes on the following frame
//   co_await wait_seconds(s);     resumes once s seconds of game time passed
//   co_await delay_ms(n);         resumes once n ms of unscaled time passed
// The scheduler owned by the scene resumes them; a routine started by a
// behaviour stops when its object is hidden or destroyed. A Task is the
// same thing started with start_task: it runs on while its object is
// hidden and stops once the behaviour or widget it was given is gone. An
// exception out of either is kept in the promise and reported by the
// scheduler under the routine's source (see FaultLog).
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace gw {

class Scheduler;

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        // Wake condition: the frame from which it may resume, and a time on
        // the chosen clock (0 = none).
        unsigned long long wake_frame = 0;
        double wake_time = 0;
        bool wake_unscaled = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }
    Handle release() { return std::exchange(m_handle, {}); }

private:
    Handle m_handle;
};
using Task = Routine;

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline NextFrame next_frame() { return {}; }
inline WaitSeconds wait_seconds(double s) { return {s, false}; }
inline WaitSeconds wait_unscaled_seconds(double s) { return {s, true}; }
inline WaitSeconds delay_ms(int ms) { return {ms / 1000.0, true}; }

}  // namespace gw
