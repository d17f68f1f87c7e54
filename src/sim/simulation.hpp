// `gleamwish sim simulate`: many draws on one banner through the game's own
// detectors, cut into chunks with independent seeded streams that the
// threads share out, so that a seed always gives the same result.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/rarity_gradation.hpp"
#include "sim/distribution.hpp"

namespace gw {

struct SimulateOptions {
    int32_t banner = 0;
    int kind = 0;
    bool has_target = false;  // a double or path banner: the target is entry 0
    uint64_t wishes = 0;
    uint64_t seed = 1;
    int threads = 1;
};

struct SimulateResult {
    uint64_t draws = 0;
    std::array<uint64_t, 5> by_code{};
    std::array<uint64_t, 3> by_rarity{};  // five, four, three
    Distribution five_star;               // wishes per five-star
    std::optional<Distribution> featured; // wishes per featured five-star; none on the standard banner
    double four_star_rate = 0;
    uint64_t longest_dry_run = 0;  // most draws in a row without a five-star
};

// The wishes are drawn in chunks of this many, each from a fresh banner
// state on its own stream: long enough that the dropped interval at a
// chunk's end and the engine's set-up are noise, short enough that threads
// finish close together.
constexpr uint64_t sim_chunk_wishes = 1 << 18;

// The stream of one chunk of the wishes for a seed.
uint64_t chunk_seed(uint64_t seed, uint64_t chunk);
SimulateResult simulate(const RarityGradation& pools, const SimulateOptions& options);

}  // namespace gw
