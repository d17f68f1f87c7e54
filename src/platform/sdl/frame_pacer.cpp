/*
 * Each wait_next() call moves m_deadline on by one frame, sleeps if that is still ahead, and
 * measures the step from m_last, the end of the previous wait.
 */
#include "platform/sdl/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace gw {

FramePacer::Clock::time_point FramePacer::next_deadline(Clock::time_point deadline, Clock::duration frame,
                                                        Clock::time_point now) {
    const Clock::time_point next = deadline + frame;
    // With 16 ms frames and a deadline at 100, now = 105 gives 116, but now = 120 gives 120,
    // because 116 has passed.
    return next < now || next > now + frame ? now : next;
}

double FramePacer::wait_next(int frames_per_second, double max_step) {
    const Clock::duration frame = frames_per_second > 0
                                      ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / frames_per_second))
                                      : Clock::duration::zero();
    Clock::time_point now = Clock::now();
    if (!m_started) {
        m_started = true;
        m_last = m_deadline = now;
        // There is no earlier call to measure from, so the nominal frame length is returned.
        return frames_per_second > 0 ? 1.0 / frames_per_second : 1.0 / 60;
    }
    m_deadline = next_deadline(m_deadline, frame, now);
    if (m_deadline > now) {
        std::this_thread::sleep_until(m_deadline);
        // The clock is read again so that the step includes the sleep.
        now = Clock::now();
    }
    const double step = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return std::min(step, max_step);
}

}  // namespace gw
