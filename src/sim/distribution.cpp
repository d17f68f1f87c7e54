// Mean, percentiles and JSON of a wish-count distribution, built either
// from exact chances or from counted intervals.
#include "sim/distribution.hpp"

namespace gw {

namespace {
// Sums of many small terms fall a hair short of a level they reach exactly.
constexpr double k_level_slack = 1e-12;
}  // namespace

Distribution Distribution::from_pmf(std::vector<double> pmf) {
    Distribution d;
    d.pmf = std::move(pmf);
    double cumulative = 0;
    size_t level = 0;
    for (size_t i = 0; i < d.pmf.size(); ++i) {
        d.mean += double(i + 1) * d.pmf[i];
        cumulative += d.pmf[i];
        while (level < percentile_levels.size() && cumulative >= percentile_levels[level] / 100.0 - k_level_slack)
            d.percentiles[level++] = int(i + 1);
    }
    return d;
}

Distribution Distribution::from_histogram(const std::vector<uint64_t>& counts) {
    uint64_t total = 0;
    for (uint64_t c : counts) total += c;
    std::vector<double> pmf(counts.size());
    if (total)
        for (size_t i = 0; i < counts.size(); ++i) pmf[i] = double(counts[i]) / double(total);
    Distribution d = from_pmf(std::move(pmf));
    d.samples = total;
    return d;
}

double Distribution::within(int n) const {
    double sum = 0;
    for (size_t i = 0; i < pmf.size() && i < size_t(n); ++i) sum += pmf[i];
    return sum;
}

nlohmann::json Distribution::to_json(const char* mean_key) const {
    nlohmann::json percent = nlohmann::json::object();
    for (size_t i = 0; i < percentile_levels.size(); ++i)
        percent[std::to_string(percentile_levels[i])] = percentiles[i];
    nlohmann::json j = {{mean_key, mean}, {"percentiles", percent}, {"pmf", pmf}};
    return j;
}

}  // namespace gw
