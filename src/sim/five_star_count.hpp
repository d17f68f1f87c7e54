// A distribution of how many five-stars a run of wishes brings: entry i of
// the pmf is the chance of exactly `first` + i five-stars. Counts outside
// the stored range have a chance below 10^-30 each.
#pragma once
#include <vector>

namespace gw {

struct FiveStarCount {
    int first = 0;
    std::vector<double> pmf;

    // No wishes: certainly no five-star.
    static FiveStarCount none() { return {0, {1.0}}; }
    double chance_of(int count) const;
    double chance_below(int count) const;
    double expected() const;
    // The share of players who would have got fewer than `obtained`, half of
    // those who would have got exactly as many counted: 0 to 1.
    double luck_percentile(int obtained) const;
    // The count of two independent runs together.
    static FiveStarCount sum(const FiveStarCount& a, const FiveStarCount& b);
};

}  // namespace gw
