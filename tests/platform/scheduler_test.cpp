// Routines and delayed calls by name: when each kind of wait resumes (game
// time under time_scale, unscaled time, the next frame), the synchronous
// first step, errors kept out of the loop, and named calls with their log
// line for unknown names and cancelling.
#include <array>
#include <stdexcept>

#include "scene_fixture.hpp"

namespace gw::test {
namespace {

// Checks on which frame waiting code resumes by stepping a scene in 1/60 s frames and recording
// the scene's frame count whenever a routine or named handler runs. Routines go to the scheduler
// either directly, with a null owner, or through a Probe, which then owns them; delayed calls go
// through handlers registered on a Probe. Starting a routine already runs it up to its first wait,
// so waits are measured from the frame count at that moment. The routines write through plain
// pointers, so the counters and vectors they fill must live as long as the routines can still run.
enum class Wait { NextFrame, GameSeconds, UnscaledMs };

// The frame is recorded only after the wait ends, so a wait that never ends leaves the vector
// empty. The amount is in seconds or milliseconds depending on the kind, and is ignored for
// NextFrame.
Routine wait_then_record(Wait kind, double amount, const Time* time, std::vector<uint64_t>* resumed) {
    switch (kind) {
        case Wait::NextFrame: co_await next_frame(); break;
        case Wait::GameSeconds: co_await wait_seconds(amount); break;
        case Wait::UnscaledMs: co_await delay_ms(int(amount)); break;
    }
    resumed->push_back(time->frame_count);
}

struct WaitCase {
    const char* name;
    Wait kind;
    double amount;
    float time_scale;
    int expected_frame;  // 0: never, within 60 frames
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineWaitTest : public SceneTest, public testing::WithParamInterface<WaitCase> {};

// The time scale is set before the routine starts, and the start happens at frame 0, so the
// expected frame equals the number of frames waited. Comparing the whole vector also catches a
// routine that resumes twice.
TEST_P(RoutineWaitTest, ResumesOnTheFirstFrameItsClockReachedTheWait) {
    const WaitCase& c = GetParam();
    scene.start();
    scene.time().time_scale = c.time_scale;
    std::vector<uint64_t> resumed;
    scene.scheduler().start(wait_then_record(c.kind, c.amount, &scene.time(), &resumed), nullptr);
    step(60);
    if (c.expected_frame == 0)
        EXPECT_TRUE(resumed.empty());
    else
        EXPECT_EQ(resumed, std::vector<uint64_t>{uint64_t(c.expected_frame)});
}

// At scale 1 a frame adds 1/60 s of game time, so 0.1 s takes 6 frames; at half speed it adds
// 1/120 s, giving 12. At double speed it adds 1/30 s, so 0.25 s is 7.5 frames and the wait ends on
// the 8th. Millisecond waits ignore the scale: 100 ms is 6 frames even while paused, and 250 ms is
// 15 at half speed.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    testing::Values(WaitCase{"next_frame", Wait::NextFrame, 0, 1, 1},
                    WaitCase{"next_frame_while_paused", Wait::NextFrame, 0, 0, 1},
                    WaitCase{"seconds", Wait::GameSeconds, 0.1, 1, 6},
                    WaitCase{"seconds_at_half_speed", Wait::GameSeconds, 0.1, 0.5f, 12},
                    WaitCase{"seconds_at_double_speed", Wait::GameSeconds, 0.25, 2, 8},
                    WaitCase{"seconds_while_paused", Wait::GameSeconds, 0.1, 0, 0},
                    WaitCase{"ms_while_paused", Wait::UnscaledMs, 100, 0, 6},
                    WaitCase{"ms_at_half_speed", Wait::UnscaledMs, 250, 0.5f, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// Records before waiting, so the first entry is the frame it was started in. It also waits after
// the last entry, so it stays running for one frame more than its entries show.
Routine record_steps(std::vector<uint64_t>* frames, const Time* time, int steps) {
    for (int i = 0; i < steps; ++i) {
        frames->push_back(time->frame_count);
        co_await next_frame();
    }
}

TEST_F(SceneTest, RoutineRunsItsFirstStepAtOnceThenOneStepAFrame) {
    Probe& probe = scene.create("a").add_component<Probe>(j, "a");
    step(2);
    std::vector<uint64_t> frames;
    probe.start_routine(record_steps(&frames, &scene.time(), 3));
    EXPECT_EQ(frames, std::vector<uint64_t>{2});  // before any further frame
    // The remaining entries come in frames 3 and 4 and the routine finishes in frame 5, so four
    // frames are enough for the running count to drop to zero.
    step(4);
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 3, 4}));
    EXPECT_EQ(scene.scheduler().running_count(&probe), 0u);
}

// Waits once before throwing, so the error arises while a frame resumes the routine and not inside
// the call that starts it.
Routine fail_on_second_step() {
    co_await next_frame();
    throw std::runtime_error("no such banner");
}

TEST_F(SceneTest, ErrorInsideARoutineIsLoggedAndTheFrameGoesOn) {
    scene.scheduler().start(fail_on_second_step(), nullptr);
    std::vector<uint64_t> frames;
    // Started after the failing routine, so it shows that the others still get their steps. It
    // records in frames 0, 1 and 2 and finishes in frame 3, the last one stepped.
    scene.scheduler().start(record_steps(&frames, &scene.time(), 3), nullptr);
    EXPECT_NO_THROW(step(3));
    EXPECT_TRUE(ts.log.contains("a routine failed and was skipped: no such banner"));
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(scene.scheduler().running_count(), 0u);
}

// Delayed calls by name.
class InvokeTest : public SceneTest {
protected:
    void SetUp() override {
        probe = &scene.create("a").add_component<Probe>(j, "a");
        for (const char* name : {"A", "B", "C"})
            probe->register_handler(name, [this, name] {
                // Writes the name and the frame, such as B@6, so one comparison checks which calls
                // ran, in which order and when.
                calls.push_back(std::string(name) + "@" + std::to_string(scene.time().frame_count));
            });
        scene.start();
    }
    Probe* probe = nullptr;
    std::vector<std::string> calls;
};

TEST_F(InvokeTest, CallIsDueOnTheFirstFrameWhoseGameTimeReachedIt) {
    struct Case {
        double seconds;
        float time_scale;
        int frame;
    };
    for (const Case c : {Case{0, 1, 1}, Case{0.1, 1, 6}, Case{0.1, 0.5f, 12}, Case{0.25, 2, 8}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.time_scale);
        // A new scene for each case starts the frame count and game time from zero again and drops
        // the previous time scale.
        Scene fresh(ts.services());
        Probe& p = fresh.create("a").add_component<Probe>(j, "a");
        int at = 0;
        p.register_handler("A", [&] { at = at ? -1 : int(fresh.time().frame_count); });  // -1: ran twice
        fresh.start();
        fresh.time().time_scale = c.time_scale;
        // Even a delay of 0 is not run on the spot: the call is still pending right after this
        // line and runs in frame 1.
        p.invoke("A", c.seconds);
        EXPECT_TRUE(p.is_invoking("A"));
        for (int i = 0; i < 30; ++i) fresh.frame(kStep);
        EXPECT_EQ(at, c.frame);
        EXPECT_FALSE(p.is_invoking("A"));
    }
}

TEST_F(InvokeTest, DueCallsRunEarliestFirstThenInTheOrderTheyWereMade) {
    // All three fall due in frame 3 (game time 0.05).
    probe->invoke("C", 0.045);
    // Frame 2 ends at about 0.033 s, just short of B's 0.035 s, so nothing has run by then. In
    // frame 3 B goes first for its earlier time, and C goes before A because their times are equal
    // and C was made first.
    probe->invoke("B", 0.035);
    probe->invoke("A", 0.045);
    step(2);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"B@3", "C@3", "A@3"}));
}

TEST_F(InvokeTest, UnknownNameIsLoggedAndNothingIsScheduled) {
    probe->invoke("SetPath", 0.2);
    EXPECT_TRUE(ts.log.contains("Invoke: Probe has no method SetPath"));
    EXPECT_FALSE(probe->is_invoking("SetPath"));
    EXPECT_EQ(ts.log.lines().size(), 1u);
    // Half a second of game time passes the 0.2 s delay, so a call scheduled despite the error
    // would have had its chance to log a second line.
    step(30);
    EXPECT_EQ(ts.log.lines().size(), 1u);
}

TEST_F(InvokeTest, CancelByNameOrAllStopsPendingCalls) {
    probe->invoke("A", 0.1);
    probe->invoke("B", 0.1);
    // A second pending call under the same name: cancelling by name must remove both, while B
    // still runs in frame 6.
    probe->invoke("A", 0.2);
    probe->cancel_invoke("A");
    EXPECT_FALSE(probe->is_invoking("A"));
    EXPECT_TRUE(probe->is_invoking("B"));
    step(20);
    EXPECT_EQ(calls, std::vector<std::string>{"B@6"});

    probe->invoke("A", 0.1);
    probe->invoke("C", 0.1);
    probe->cancel_invoke();
    step(20);
    EXPECT_EQ(calls, std::vector<std::string>{"B@6"});
}

// Both calls are due in frame 3, and Stopper runs first because it was made first. A call already
// found due must therefore still be checked for cancellation just before it runs.
TEST_F(InvokeTest, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    probe->register_handler("Stopper", [this] { probe->cancel_invoke("B"); });
    probe->invoke("Stopper", 0.05);
    probe->invoke("B", 0.05);
    step(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, CallMadeByADueCallWaitsForItsOwnTime) {
    // The new call has zero delay and is made while frame 1 is running its due calls. It must wait
    // for frame 2 instead of joining the calls being run.
    probe->register_handler("Again", [this] { probe->invoke("A", 0); });
    probe->invoke("Again", 0);
    step();
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, std::vector<std::string>{"A@2"});
}

// Tasks and delayed calls carry their behaviour's lifetime: hiding the
// object leaves a task running (unlike a routine) and a call due, while
// removing the behaviour or destroying its object ends both before they
// touch it again.
Routine count_frames(int* frames) {
    // Never finishes by itself, so the count stops rising only when the scheduler drops the
    // routine.
    for (;;) {
        ++*frames;
        co_await next_frame();
    }
}

TEST_F(SceneTest, TasksAndDelayedCallsEndWithTheirBehaviour) {
    struct Case {
        const char* name;
        void (*change)(SceneObject& o, Probe& p);
        bool goes_on;
    };
    // Kept for the whole test: the hidden owner's task goes on counting.
    struct Counts {
        int task = 0, routine = 0;
        bool called = false;
    };
    std::array<Counts, 3> counts{};
    const Case cases[] = {Case{"hidden", [](SceneObject& o, Probe&) { o.set_active(false); }, true},
                          Case{"behaviour removed", [](SceneObject& o, Probe& p) { o.destroy_component(p); }, false},
                          Case{"object destroyed", [](SceneObject& o, Probe&) { o.destroy(); }, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        int& task_frames = counts[i].task;
        int& routine_frames = counts[i].routine;
        bool& called = counts[i].called;
        SceneObject& o = scene.create("owner");
        Probe& p = o.add_component<Probe>(j, "owner");
        p.register_handler("Later", [&] { called = true; });
        step();
        p.start_task(count_frames(&task_frames));
        p.start_routine(count_frames(&routine_frames));
        p.invoke("Later", 0.1);
        EXPECT_EQ(task_frames, 1);
        c.change(o, p);
        // One frame lets the change take effect before the counts are noted. The delayed call
        // needs six frames, so it is not due yet and falls within the ten that follow.
        step();  // a destroyed object goes at this frame's removal point
        const int tasks_then = task_frames, routines_then = routine_frames;
        step(10);
        EXPECT_EQ(task_frames > tasks_then, c.goes_on);
        EXPECT_EQ(called, c.goes_on);
        EXPECT_EQ(routine_frames, routines_then);  // a routine ends with any of the three
    }
    // Three tasks and three routines were started; the routines have all ended, and so have the
    // tasks of the removed behaviour and the destroyed object.
    EXPECT_EQ(scene.scheduler().running_count(), 1u);  // the hidden one's task
}

}  // namespace
}  // namespace gw::test
