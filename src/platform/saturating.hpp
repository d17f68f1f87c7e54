// Counters and balances stop at the 32-bit limits instead of wrapping: a
// save from outside can start them anywhere, and a wrapped count would turn
// a hoard of wishes negative (and is undefined behaviour besides).
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace gw {

constexpr int32_t saturating_add(int32_t a, int32_t b) {
    const int64_t sum = int64_t(a) + int64_t(b);
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t saturating_sub(int32_t a, int32_t b) {
    const int64_t difference = int64_t(a) - int64_t(b);
    return int32_t(
        std::clamp<int64_t>(difference, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t saturating_mul(int32_t a, int32_t b) {
    const int64_t product = int64_t(a) * int64_t(b);
    return int32_t(
        std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// One more, unless the counter is at the top already.
constexpr void raise_counter(int32_t& counter) { counter = saturating_add(counter, 1); }

}  // namespace gw
