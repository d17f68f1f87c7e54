// What a rewarded video was asked for: free Gleamstones or the bonus of one
// minigame's win. The values are fixed (2 is not used).
#pragma once
#include <cstdint>

namespace gw {

enum class StarveilReward : int32_t {
    FreeGleamstones = 0,
    FirstMiniGameBonus = 1,   // food catcher
    ThirdMiniGameBonus = 3,   // card memory
    FourthMiniGameBonus = 4,  // guess game
    FifthMiniGameBonus = 5,   // runner
};

}  // namespace gw
