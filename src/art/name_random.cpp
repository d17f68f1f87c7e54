// FNV-1a for the seed and splitmix64 for the stream: both stable across
// compilers and platforms, so a name always gives the same picture.
#include "art/name_random.hpp"

namespace gw {

uint64_t NameRandom::hash(std::string_view text) {
    // FNV-1a: simple, and stable across platforms.
    uint64_t h = 1469598103934665603ull;
    for (const char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

NameRandom::NameRandom(std::string_view name, uint64_t salt) : m_state(hash(name) ^ (salt * 0x9E3779B97F4A7C15ull)) {}

uint64_t NameRandom::next() {
    // splitmix64: every seed, even a poor one, gives a well-mixed stream.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int NameRandom::below(int count) { return count <= 0 ? 0 : int(next() % uint64_t(count)); }

float NameRandom::range(float from, float to) {
    const float unit = float(next() >> 40) / float(1ull << 24);
    return from + (to - from) * unit;
}

bool NameRandom::chance(float probability) { return range(0, 1) < probability; }

}  // namespace gw
