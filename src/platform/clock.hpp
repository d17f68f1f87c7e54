// The device's local date and time.
#pragma once

namespace gw {

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
    int day_of_year = 0;  // 0..365
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class SystemClock : public Clock {
public:
    LocalTime now() const override;
};

// Test clock: returns what the test sets.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalTime t = {}) : m_time(t) {}
    LocalTime now() const override { return m_time; }
    void set(LocalTime t) { m_time = t; }

private:
    LocalTime m_time;
};

}  // namespace gw
