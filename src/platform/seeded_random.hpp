// The game's generator: xoshiro256** seeded through splitmix64. Seeded from
// the OS for play; the simulator seeds it explicitly so runs repeat. Final
// and defined here, so a caller holding the class itself (the simulator's
// draws) gets its calls inlined rather than dispatched through Random.
#pragma once
#include <cstdint>

#include "platform/random.hpp"

namespace gw {

class SeededRandom final : public Random {
public:
    SeededRandom();  // seeded from std::random_device
    explicit SeededRandom(uint64_t seed);
    int Range(int min, int max) override {
        if (max <= min) return min;
        // In 64 bits: the offset can pass INT_MAX when the range is wider than that.
        return int(int64_t(min) + below(uint32_t(int64_t(max) - min)));
    }
    float Range(float min, float max) override;

    uint64_t next() {
        const uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    // Unbiased integer in [0, bound), Lemire's method; bound > 0.
    uint32_t below(uint32_t bound) {
        uint64_t m = uint64_t(uint32_t(next() >> 32)) * bound;
        uint32_t low = uint32_t(m);
        if (low < bound) {
            const uint32_t threshold = uint32_t(-bound) % bound;
            while (low < threshold) {
                m = uint64_t(uint32_t(next() >> 32)) * bound;
                low = uint32_t(m);
            }
        }
        return uint32_t(m >> 32);
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t m_state[4];
};

}  // namespace gw
