// Exact odds: the pmfs against hand-worked chances from the thresholds, the
// guarantee and path rules against their closed forms, and query checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "sim/odds.hpp"

namespace gw {
namespace {

void expect_same_pmf(const Distribution& a, const Distribution& b) {
    ASSERT_EQ(a.pmf.size(), b.pmf.size());
    for (size_t i = 0; i < a.pmf.size(); ++i) EXPECT_NEAR(a.pmf[i], b.pmf[i], 1e-15) << "wish " << i + 1;
}

double total(const Distribution& d) { return std::accumulate(d.pmf.begin(), d.pmf.end(), 0.0); }

OddsResult odds(int kind, int pity = 0, int four = 0, bool guaranteed = false, int path = 0) {
    OddsQuery q;
    q.kind = kind;
    q.pity = pity;
    q.four_pity = four;
    q.guaranteed = guaranteed;
    q.path = path;
    EXPECT_EQ(check_query(q), "");
    return compute_odds(q);
}

TEST(Odds, EveryPmfSumsToOne) {
    for (int kind = 0; kind < 4; ++kind)
        for (int pity : {0, 40, 75}) {
            const OddsResult r = odds(kind, pity, 3);
            EXPECT_NEAR(total(r.five_star), 1.0, 1e-12) << kind << " " << pity;
            EXPECT_NEAR(total(r.four_star), 1.0, 1e-12) << kind << " " << pity;
            ASSERT_EQ(r.featured.has_value(), kind != 2);
            if (r.featured) {
                EXPECT_NEAR(total(*r.featured), 1.0, 1e-12) << kind << " " << pity;
            }
        }
}

TEST(Odds, FiveStarChancesComeFromTheThresholds) {
    const Distribution fresh = odds(0).five_star;
    ASSERT_EQ(fresh.pmf.size(), 90u);  // certain on the 90th wish
    EXPECT_DOUBLE_EQ(fresh.pmf[0], 0.0061);
    EXPECT_NEAR(fresh.pmf[72], std::pow(0.9939, 72) * 0.0061, 1e-15);
    EXPECT_NEAR(fresh.pmf[73], std::pow(0.9939, 73) * 0.0661, 1e-15);

    EXPECT_EQ(odds(0, 89).five_star.pmf, std::vector<double>{1.0});
    const Distribution at88 = odds(0, 88).five_star;
    ASSERT_EQ(at88.pmf.size(), 2u);
    EXPECT_DOUBLE_EQ(at88.pmf[0], 0.9661);
    EXPECT_NEAR(at88.pmf[1], 0.0339, 1e-15);

    EXPECT_EQ(odds(1).five_star.pmf.size(), 77u);
    EXPECT_DOUBLE_EQ(odds(1, 75).five_star.pmf[0], 0.9871);
}

TEST(Odds, FeaturedFollowsTheGuaranteeRules) {
    const double e0 = odds(0).five_star.mean, e1 = odds(1).five_star.mean;
    // A lost 50/50 costs one more full five-star cycle; a lost 76/24 likewise.
    EXPECT_NEAR(odds(0).featured->mean, 1.5 * e0, 1e-9);
    EXPECT_NEAR(odds(1).featured->mean, 1.24 * e1, 1e-9);
    // Path from nothing: 1.9756 five-stars on average reach the target
    // (0.38 target at once; 0.38 to one point clear; 0.24 to one point guaranteed).
    EXPECT_NEAR(odds(3).featured->mean, 1.9756 * e1, 1e-9);
    // Guaranteed, or a full path: the next five-star is the target.
    expect_same_pmf(*odds(0, 10, 0, true).featured, odds(0, 10).five_star);
    expect_same_pmf(*odds(1, 10, 0, true).featured, odds(1, 10).five_star);
    expect_same_pmf(*odds(3, 10, 0, false, 2).featured, odds(3, 10).five_star);
}

TEST(Odds, FourStarCounterAtItsCapLeavesOnlyFourOrFive) {
    const Distribution d = odds(0, 0, 9).four_star;
    EXPECT_DOUBLE_EQ(d.pmf[0], 0.9939);
    EXPECT_NEAR(d.pmf[1], 0.0061 * 0.9939, 1e-15);  // a five-star keeps the counter at 9
    const Distribution w = odds(1, 0, 8).four_star;
    EXPECT_DOUBLE_EQ(w.pmf[0], 0.9929);
    // From a fresh counter only a five-star on the tenth wish (or earlier
    // ones taking its place) keeps the four-star away.
    const double within10 = odds(0).four_star.within(10);
    EXPECT_GT(within10, 0.99);
    EXPECT_LT(within10, 1.0);
}

TEST(Distribution, PercentilesAreTheSmallestCountsReachingTheLevel) {
    const Distribution d = Distribution::from_pmf({0.5, 0.4, 0.09, 0.01});
    EXPECT_EQ(d.percentiles, (std::array<int, 3>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(d.mean, 0.5 + 0.8 + 0.27 + 0.04);
    EXPECT_DOUBLE_EQ(d.within(2), 0.9);
    const Distribution h = Distribution::from_histogram({0, 3, 1});
    EXPECT_EQ(h.samples, 4u);
    EXPECT_EQ(h.percentiles, (std::array<int, 3>{2, 3, 3}));
}

TEST(Odds, QueriesOutsideTheEnginesStatesAreRefused) {
    struct Row {
        OddsQuery q;
        const char* problem;
    };
    const std::vector<Row> rows = {
        {{4, 0, 0, false, 0, 10}, "--kind"},
        {{0, 90, 0, false, 0, 10}, "--pity must be 0 to 89"},
        {{1, 77, 0, false, 0, 10}, "--pity must be 0 to 76"},
        {{0, 0, 10, false, 0, 10}, "--four-pity must be 0 to 9"},
        {{3, 0, 9, false, 0, 10}, "--four-pity must be 0 to 8"},
        {{2, 0, 0, true, 0, 10}, "--guaranteed"},
        {{1, 0, 0, false, 1, 10}, "--path is for kind 3"},
        {{3, 0, 0, false, 3, 10}, "--path must be 0 to 2"},
        {{0, 0, 0, false, 0, 0}, "--wishes"},
    };
    for (const Row& row : rows) {
        const std::string problem = check_query(row.q);
        EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace gw
