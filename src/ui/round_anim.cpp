// The grow-and-shrink routine, run once when the scene starts.
#include "ui/round_anim.hpp"

namespace gw {

namespace {
constexpr int kSteps = 20;
constexpr Vec2 kGrowth{10, 10};
constexpr double kPauseSeconds = 0.1;
}  // namespace

void RoundAnim::awake() { start_routine(grow_and_shrink()); }

Routine RoundAnim::grow_and_shrink() {
    for (int i = 0; i < kSteps; ++i) {
        Round->size = Round->size + kGrowth;
        Panel->size = Panel->size - kGrowth;
        co_await wait_seconds(kPauseSeconds);
    }
}

}  // namespace gw
