// The main-thread dispatcher under many posting threads: every action runs,
// on the frame loop's thread, in each thread's posting order, and actions
// posted while the queue runs wait for the next frame. Worth running under
// ThreadSanitizer as well.
#include <latch>
#include <thread>

#include "scene_fixture.hpp"

namespace gw::test {
namespace {

TEST_F(SceneTest, ActionsFromManyThreadsAllRunOnTheMainThreadInPerThreadOrder) {
    constexpr int kThreads = 8, kPerThread = 2000;
    const std::thread::id main_thread = std::this_thread::get_id();
    // Written by the actions only, so on the main thread only.
    std::vector<int> next_seq(kThreads, 0);
    int out_of_order = 0, off_main = 0, ran = 0;

    std::latch go(kThreads + 1);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            go.arrive_and_wait();
            for (int i = 0; i < kPerThread; ++i)
                scene.dispatcher().post([&, t, i] {
                    if (std::this_thread::get_id() != main_thread) ++off_main;
                    if (next_seq[size_t(t)] != i) ++out_of_order;
                    next_seq[size_t(t)] = i + 1;
                    ++ran;
                });
        });
    go.arrive_and_wait();
    // Frames run while the threads post, so draining and posting overlap.
    int frames = 0;
    while (ran < kThreads * kPerThread && frames < 1'000'000) {
        step();
        ++frames;
    }
    for (auto& p : posters) p.join();
    step();

    EXPECT_EQ(ran, kThreads * kPerThread);
    EXPECT_EQ(off_main, 0);
    EXPECT_EQ(out_of_order, 0);
    EXPECT_EQ(scene.dispatcher().pending(), 0u);
}

TEST_F(SceneTest, ActionPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    std::vector<uint64_t> ran_at;
    auto record = [&] { ran_at.push_back(scene.time().frame_count); };
    scene.dispatcher().post([&] {
        record();
        scene.dispatcher().post(record);
    });
    scene.dispatcher().post(record);
    step();
    EXPECT_EQ(ran_at, (std::vector<uint64_t>{1, 1}));
    EXPECT_EQ(scene.dispatcher().pending(), 1u);
    step();
    EXPECT_EQ(ran_at, (std::vector<uint64_t>{1, 1, 2}));
    EXPECT_EQ(scene.dispatcher().pending(), 0u);
}

}  // namespace
}  // namespace gw::test
