// The main-thread dispatcher: any thread may post an action; the frame
// loop runs the actions, in order, on a following frame. Actions posted
// while the queue runs wait for the next frame. An action that throws is
// reported to the fault log and the rest of the queue still runs.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace gw {

class FaultLog;

class Dispatcher {
public:
    explicit Dispatcher(FaultLog& faults) : m_faults(faults) {}
    // source names the action in the log, should it fail.
    void post(std::function<void()> action, std::string source = "a dispatcher action");
    // Main thread only. Returns how many actions ran.
    size_t run_pending();
    size_t pending() const;

private:
    FaultLog& m_faults;
    mutable std::mutex m_mutex;
    struct Action {
        std::function<void()> run;
        std::string source;
    };
    std::vector<Action> m_queue;
};

}  // namespace gw
