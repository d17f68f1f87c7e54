/*
 * Converts both rate tables once into integers, so rewriting the tables later leaves an existing
 * object's thresholds unchanged.
 */
#include "engine/rate_thresholds.hpp"

#include "engine/pullsrates.hpp"

namespace gw {

RateThresholds::RateThresholds(const pullsrates& rates) {
    // Each loop indexes both arrays with one i, so their lengths must match.
    static_assert(sizeof(m_five) / sizeof(int) == sizeof(rates.droprates) / sizeof(float));
    static_assert(sizeof(m_four) / sizeof(int) == sizeof(rates.dropratesfourstar) / sizeof(float));
    for (size_t i = 0; i < m_five.size(); ++i) m_five[i] = rate_threshold(rates.droprates[i]);
    for (size_t i = 0; i < m_four.size(); ++i) m_four[i] = rate_threshold(rates.dropratesfourstar[i]);
}

}  // namespace gw
