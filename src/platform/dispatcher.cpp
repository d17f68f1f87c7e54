/*
 * Collects actions under a mutex and runs them in batches on the thread that calls run_pending().
 */
#include "platform/dispatcher.hpp"

#include "platform/fault_log.hpp"

namespace gw {

void Dispatcher::post(std::function<void()> action, std::string source) {
    std::lock_guard lock(m_mutex);
    m_queue.push_back({std::move(action), std::move(source)});
}

size_t Dispatcher::run_pending() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(m_mutex);
        // Swapping the queue out frees the lock before the actions run, so an action can post
        // another without deadlock.
        batch.swap(m_queue);
    }
    for (const Action& a : batch) m_faults.run(a.run, [&] { return a.source; });
    return batch.size();
}

size_t Dispatcher::pending() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

}  // namespace gw
