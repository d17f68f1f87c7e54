// The main-thread dispatcher: any thread may post an action; the frame
// loop runs the actions, in order, on a following frame. Actions posted
// while the queue runs wait for the next frame.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace gw {

class Dispatcher {
public:
    void post(std::function<void()> action);
    // Main thread only. Returns how many actions ran.
    size_t run_pending();
    size_t pending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_queue;
};

}  // namespace gw
