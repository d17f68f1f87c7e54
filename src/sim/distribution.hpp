// A distribution of a wish count (wishes to the next five-star and the
// like): entry i of the pmf is the chance that the target comes on wish
// i + 1. Both simulator commands report their results in this shape.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace gw {

struct Distribution {
    static constexpr std::array<int, 3> percentile_levels = {50, 90, 99};

    std::vector<double> pmf;
    double mean = 0;
    // Smallest wish counts whose cumulative probability reaches each level.
    std::array<int, 3> percentiles{};
    uint64_t samples = 0;  // observed targets; 0 for exact results

    static Distribution from_pmf(std::vector<double> pmf);
    static Distribution from_histogram(const std::vector<uint64_t>& counts);
    // The chance that the target comes within n wishes.
    double within(int n) const;
    // mean_key: "expected" for exact results, "mean" for observed ones.
    nlohmann::json to_json(const char* mean_key) const;
};

}  // namespace gw
