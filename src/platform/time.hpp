// Frame time as behaviours see it. Owned by the scene, advanced once per
// frame by the frame loop with the step it is given.
#pragma once
#include <cstdint>

namespace gw {

struct Time {
    double time = 0;           // game time, scaled by time_scale
    double unscaled_time = 0;
    float delta_time = 0;      // this frame's game-time step
    float unscaled_delta_time = 0;
    float time_scale = 1;
    int target_frame_rate = 60;
    bool vsync = true;
    uint64_t frame_count = 0;  // frames run so far; the first frame is 1
};

}  // namespace gw
