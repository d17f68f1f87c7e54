// Keeps a window's frames to a target rate by sleeping until each frame's
// deadline, never by spinning. The deadline advances by whole frames, so
// the oversleep of one frame is taken from the next instead of adding up;
// a late frame starts a fresh count. With vsync on, presenting already
// waits for the display and the sleep is mostly nothing.
#pragma once
#include <chrono>

namespace gw {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Sleeps until the next frame is due (frames_per_second <= 0: not at
    // all) and returns the seconds since the previous call, at most
    // max_step (after a stall the game skips, it does not race).
    double wait_next(int frames_per_second, double max_step);
    // The deadline after `deadline` for a frame of `frame` length that is
    // now due `now`: one frame on, or now when that is past or too far.
    static Clock::time_point next_deadline(Clock::time_point deadline, Clock::duration frame, Clock::time_point now);

private:
    bool m_started = false;
    Clock::time_point m_last, m_deadline;
};

}  // namespace gw
