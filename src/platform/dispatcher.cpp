#include "platform/dispatcher.hpp"

namespace gw {

void Dispatcher::post(std::function<void()> action) {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(action));
}

size_t Dispatcher::run_pending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_queue);
    }
    for (auto& a : batch) a();
    return batch.size();
}

size_t Dispatcher::pending() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

}  // namespace gw
