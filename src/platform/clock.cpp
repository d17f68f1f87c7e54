/*
 * Turns the system time into local calendar fields.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace gw {

LocalTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 124 and 0 give 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_yday};
}

}  // namespace gw
