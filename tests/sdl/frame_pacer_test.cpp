// The window's frame pacing: where the next deadline falls, and that the
// wait sleeps (the thread's CPU stays far below the wall time it waits).
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "platform/sdl/frame_pacer.hpp"

namespace gw::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, NextDeadlineKeepsWholeFramesAndRestartsWhenLate) {
    const Clock::time_point t0{};
    const Clock::duration frame = 16ms;
    struct Case {
        const char* what;
        Clock::duration now, expected;
    };
    const Case cases[] = {
        {"on time: one frame on", 1ms, 16ms},
        {"a little late but within the frame: still one frame on", 15ms, 16ms},
        {"past the next deadline: a fresh count from now", 20ms, 20ms},
        {"clock earlier than a frame before: from now", -5ms, -5ms},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::next_deadline(t0, frame, t0 + c.now), t0 + c.expected) << c.what;
}

double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

TEST(FramePacer, WaitsOutTheFrameAsleep) {
    FramePacer pacer;
    pacer.wait_next(20, 0.1);  // the first call only starts the count
    const double cpu0 = thread_seconds();
    const auto wall0 = Clock::now();
    double steps = 0;
    for (int i = 0; i < 5; ++i) steps += pacer.wait_next(20, 0.1);
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    EXPECT_GE(wall, 0.2);              // five frames of 50 ms, the first partly gone
    EXPECT_NEAR(steps, wall, 0.06);    // the steps are the time that passed
    EXPECT_LT(thread_seconds() - cpu0, wall / 4);  // asleep, not spinning
}

TEST(FramePacer, StepIsCappedAfterAStall) {
    FramePacer pacer;
    pacer.wait_next(0, 0.05);
    const auto until = Clock::now() + 120ms;
    while (Clock::now() < until) std::this_thread::sleep_for(10ms);
    EXPECT_DOUBLE_EQ(pacer.wait_next(0, 0.05), 0.05);
}

}  // namespace
}  // namespace gw::test
