// Workers take the next job index from a shared counter until none is left.
#include "art/parallel_jobs.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/usable_cores.hpp"

namespace gw {

void ParallelJobs::run(size_t count, const std::function<void(size_t)>& job, unsigned threads) {
    if (threads == 0) threads = usable_cores();
    threads = unsigned(std::min<size_t>(threads, count));
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) job(i);
        return;
    }
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

}  // namespace gw
