// Runs independent picture jobs on a few worker threads and waits for them:
// the catalogue's art is made at start-up, and each picture is a pure
// function of its inputs, so the order of the work never shows.
#pragma once
#include <cstddef>
#include <functional>

namespace gw {

class ParallelJobs {
public:
    // job(i) for every i below count; returns when all are done. threads 0
    // means one per hardware thread; 1 runs them here, in order.
    static void run(size_t count, const std::function<void(size_t)>& job, unsigned threads = 0);
};

}  // namespace gw
