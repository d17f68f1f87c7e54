#include "platform/seeded_random.hpp"

#include <random>

namespace gw {

namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom() : SeededRandom((uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()) {}

SeededRandom::SeededRandom(uint64_t seed) {
    for (auto& s : m_state) s = splitmix64(seed);
}

uint64_t SeededRandom::next() {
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

uint32_t SeededRandom::below(uint32_t bound) {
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

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    // In 64 bits: the offset can pass INT_MAX when the range is wider than that.
    return int(int64_t(min) + below(uint32_t(int64_t(max) - min)));
}

float SeededRandom::Range(float min, float max) {
    const float unit = float(next() >> 40) * (1.0f / float(1u << 24));
    return min + (max - min) * unit;
}

}  // namespace gw
