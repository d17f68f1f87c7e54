// The game's generator: xoshiro256** seeded through splitmix64. Seeded from
// the OS for play; the simulator seeds it explicitly so runs repeat.
#pragma once
#include <cstdint>

#include "platform/random.hpp"

namespace gw {

class SeededRandom : public Random {
public:
    SeededRandom();  // seeded from std::random_device
    explicit SeededRandom(uint64_t seed);
    int Range(int min, int max) override;
    float Range(float min, float max) override;
    uint64_t next();
    // Unbiased integer in [0, bound), Lemire's method; bound > 0.
    uint32_t below(uint32_t bound);

private:
    uint64_t m_state[4];
};

}  // namespace gw
