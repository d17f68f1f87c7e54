/*
 * Answers questions about a five-star count by summing stored chances, offset by `first`; counts
 * outside the range give 0.
 */
#include "sim/five_star_count.hpp"

#include <algorithm>

namespace gw {

double FiveStarCount::chance_of(int count) const {
    const int i = count - first;
    return i >= 0 && i < int(pmf.size()) ? pmf[size_t(i)] : 0.0;
}

double FiveStarCount::chance_below(int count) const {
    double sum = 0;
    for (int i = 0; i < int(pmf.size()) && first + i < count; ++i) sum += pmf[size_t(i)];
    return std::min(sum, 1.0);
}

double FiveStarCount::expected() const {
    double sum = 0;
    for (size_t i = 0; i < pmf.size(); ++i) sum += double(first + int(i)) * pmf[i];
    return sum;
}

// With chances 0.2, 0.5 and 0.3 for 0 to 2, obtaining 1 gives 0.2 + 0.25 = 0.45.
double FiveStarCount::luck_percentile(int obtained) const {
    return std::clamp(chance_below(obtained) + 0.5 * chance_of(obtained), 0.0, 1.0);
}

// Each pair of counts adds its product at their sum; both pmfs need at least one entry.
FiveStarCount FiveStarCount::sum(const FiveStarCount& a, const FiveStarCount& b) {
    FiveStarCount out{a.first + b.first, std::vector<double>(a.pmf.size() + b.pmf.size() - 1, 0.0)};
    for (size_t i = 0; i < a.pmf.size(); ++i)
        for (size_t j = 0; j < b.pmf.size(); ++j) out.pmf[i + j] += a.pmf[i] * b.pmf[j];
    return out;
}

}  // namespace gw
