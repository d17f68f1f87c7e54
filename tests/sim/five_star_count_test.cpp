// The five-star count of a run of wishes: against a plain walk over every
// (counter, count) state wish by wish, built from the engine's own
// next-five-star chances; the luck percentile's ties; the sum of two runs;
// and the command's report of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/banner_kind.hpp"
#include "engine/pullsrates.hpp"
#include "sim/odds.hpp"
#include "sim/sim_command.hpp"

namespace gw {
namespace {

// The chance of a five-star at each counter, as the detectors roll it: a
// roll of 0 to 9999 at or below the table's threshold.
std::vector<double> hazards(int kind) {
    pullsrates tables;
    load_tables_for_kind(tables, kind);
    std::vector<double> h;
    for (int c = 0; c <= five_star_cap(kind); ++c)
        h.push_back(std::min(rate_threshold(tables.droprates[size_t(c)]) + 1, 10000) / 10000.0);
    return h;
}

// mass[counter][count], one wish at a time.
std::map<int, double> walked(int kind, int pity, int wishes) {
    const std::vector<double> h = hazards(kind);
    const size_t counters = h.size(), counts = size_t(wishes) + 1;
    std::vector<std::vector<double>> mass(counters, std::vector<double>(counts, 0.0)), next = mass;
    mass[size_t(pity)][0] = 1;
    for (int n = 0; n < wishes; ++n) {
        for (auto& row : next) std::fill(row.begin(), row.end(), 0.0);
        for (size_t c = 0; c < counters; ++c)
            for (size_t k = 0; k + 1 < counts; ++k) {
                const double m = mass[c][k];
                if (m == 0) continue;
                next[0][k + 1] += m * h[c];
                if (h[c] < 1) next[c + 1][k] += m * (1 - h[c]);
            }
        mass.swap(next);
    }
    std::map<int, double> by_count;
    for (const auto& row : mass)
        for (size_t k = 0; k < counts; ++k)
            if (row[k] > 0) by_count[int(k)] += row[k];
    return by_count;
}

TEST(FiveStarCount, MatchesAWalkOverEveryState) {
    const struct {
        int kind, pity, wishes;
    } cases[] = {{0, 0, 1}, {0, 0, 90}, {0, 88, 3}, {0, 30, 400}, {1, 0, 77}, {1, 75, 160}, {2, 10, 250}, {3, 60, 300}};
    for (const auto& c : cases) {
        const FiveStarCount count = compute_five_star_count(c.kind, c.pity, c.wishes);
        const std::map<int, double> expected = walked(c.kind, c.pity, c.wishes);
        double total = 0, mean = 0;
        for (const auto& [k, p] : expected) {
            EXPECT_NEAR(count.chance_of(k), p, 1e-14) << c.kind << "/" << c.pity << "/" << c.wishes << " count " << k;
            mean += k * p;
        }
        for (double p : count.pmf) total += p;
        EXPECT_NEAR(total, 1.0, 1e-12);
        EXPECT_NEAR(count.expected(), mean, 1e-11) << c.kind << "/" << c.pity << "/" << c.wishes;
    }
}

TEST(FiveStarCount, HardPityMakesSomeCountsCertain) {
    // Ninety wishes from counter 0 on a character banner bring at least one.
    EXPECT_EQ(hazards(0).back(), 1.0);
    EXPECT_EQ(compute_five_star_count(0, 0, 90).chance_of(0), 0.0);
    // One wish at counter 89 brings exactly one.
    const FiveStarCount one = compute_five_star_count(0, 89, 1);
    EXPECT_DOUBLE_EQ(one.chance_of(1), 1.0);
    EXPECT_DOUBLE_EQ(one.luck_percentile(1), 0.5);  // everyone ties
    EXPECT_DOUBLE_EQ(compute_five_star_count(2, 0, 0).chance_of(0), 1.0);
}

TEST(FiveStarCount, PercentileCountsFewerAndHalfTheTies) {
    const FiveStarCount c{1, {0.25, 0.5, 0.25}};  // 1, 2 or 3
    EXPECT_DOUBLE_EQ(c.luck_percentile(0), 0.0);
    EXPECT_DOUBLE_EQ(c.luck_percentile(1), 0.125);
    EXPECT_DOUBLE_EQ(c.luck_percentile(2), 0.5);
    EXPECT_DOUBLE_EQ(c.luck_percentile(3), 0.875);
    EXPECT_DOUBLE_EQ(c.luck_percentile(9), 1.0);
    EXPECT_DOUBLE_EQ(c.expected(), 2.0);
}

TEST(FiveStarCount, TheSumOfTwoRunsIsTheirConvolution) {
    const FiveStarCount a{0, {0.5, 0.5}}, b{2, {0.25, 0.75}};
    const FiveStarCount s = FiveStarCount::sum(a, b);
    EXPECT_EQ(s.first, 2);
    EXPECT_DOUBLE_EQ(s.chance_of(2), 0.125);
    EXPECT_DOUBLE_EQ(s.chance_of(3), 0.5);
    EXPECT_DOUBLE_EQ(s.chance_of(4), 0.375);
    EXPECT_DOUBLE_EQ(s.expected(), a.expected() + b.expected());
}

TEST(FiveStarCount, OddsCommandReportsTheCountAndRefusesWhatItCannot) {
    std::ostringstream out, err;
    ASSERT_EQ(run_sim({"odds", "--kind", "0", "--wishes", "10", "--obtained", "1", "--json"}, out, err), 0) << err.str();
    const auto j = nlohmann::json::parse(out.str()).at("five_star_count");
    const FiveStarCount c = compute_five_star_count(0, 0, 10);
    EXPECT_DOUBLE_EQ(j.at("expected").get<double>(), c.expected());
    EXPECT_DOUBLE_EQ(j.at("luck_percentile").get<double>(), c.luck_percentile(1));
    EXPECT_EQ(j.at("obtained"), 1);
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"odds", "--kind", "0", "--wishes", "10", "--obtained", "11"},
          {"odds", "--kind", "0", "--wishes", "200000", "--obtained", "1"},
          {"odds", "--kind", "0", "--obtained", "-1"}}) {
        std::ostringstream o, e;
        EXPECT_EQ(run_sim(bad, o, e), 2) << bad.back();
        EXPECT_NE(e.str().find("usage:"), std::string::npos);
    }
}

}  // namespace
}  // namespace gw
