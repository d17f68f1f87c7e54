// The integer thresholds of the rate tables as they stand, taken once for
// a run of draws during which nothing rewrites the tables (the simulator,
// the odds): the same conversion a draw makes, done ahead of the draws.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace gw {

class pullsrates;

class RateThresholds {
public:
    explicit RateThresholds(const pullsrates& rates);
    int fivestar(int32_t counter) const { return m_five[size_t(counter)]; }
    int fourstar(int32_t counter) const { return m_four[size_t(counter)]; }

private:
    std::array<int, 90> m_five{};
    std::array<int, 10> m_four{};
};

}  // namespace gw
