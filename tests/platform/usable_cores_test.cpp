// The cores the process may use are those of its affinity mask, not all the
// machine has: a game started under `taskset` or in a small container paints
// with as many workers as it really gets.
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

#include "platform/usable_cores.hpp"

namespace gw {
namespace {

TEST(UsableCores, FollowTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(usable_cores(), unsigned(CPU_COUNT(&all)));

    // A thread of its own, so the test program's other threads keep theirs.
    unsigned restricted = 0;
    std::thread([&] {
        int first = 0;
        while (!CPU_ISSET(first, &all)) ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0) restricted = usable_cores();
    }).join();
    EXPECT_EQ(restricted, 1u);
}

}  // namespace
}  // namespace gw
