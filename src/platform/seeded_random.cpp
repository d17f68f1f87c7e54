/*
 * Expands one 64-bit seed into the generator's four state words and turns its raw output into
 * floats.
 */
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
}  // namespace

SeededRandom::SeededRandom() : SeededRandom((uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()) {}

SeededRandom::SeededRandom(uint64_t seed) {
    for (auto& s : m_state) s = splitmix64(seed);
}

float SeededRandom::Range(float min, float max) {
    // The 24 bits kept fit a float exactly, so unit runs from 0 to 1 - 2^-24.
    const float unit = float(next() >> 40) * (1.0f / float(1u << 24));
    return min + (max - min) * unit;
}

}  // namespace gw
