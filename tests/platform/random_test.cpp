// The generators: SeededRandom repeats a stream for a seed and keeps
// Range(int) within [min, max) and about uniform; ScriptedRandom hands out
// its script in order and fails on a value outside the asked range or when
// it runs out.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

#include "platform/scripted_random.hpp"
#include "platform/seeded_random.hpp"

namespace gw {
namespace {

TEST(SeededRandom, SameSeedSameStreamOtherSeedOtherStream) {
    SeededRandom a(20240601), b(20240601), c(20240602);
    int differ = 0;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differ += x != c.Range(0, 1000);
    }
    EXPECT_GT(differ, 900);
    EXPECT_EQ(a.next(), b.next());
    EXPECT_FLOAT_EQ(a.Range(0.f, 1.f), b.Range(0.f, 1.f));
}

struct RangeCase {
    int min, max;
    int buckets;  // the range is split into this many equal parts, each counted
};

class SeededRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(SeededRangeTest, StaysInRangeAndIsRoughlyUniform) {
    const auto [min, max, buckets] = GetParam();
    SeededRandom r(7);
    constexpr int kDraws = 100000;
    std::vector<int> counts(size_t(buckets), 0);
    const double span = double(max) - double(min);
    for (int i = 0; i < kDraws; ++i) {
        const int v = r.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        ++counts[size_t((double(v) - min) * buckets / span)];
    }
    // Within six standard deviations of the expected count, per bucket.
    const double p = 1.0 / buckets, expected = kDraws * p, sigma = std::sqrt(kDraws * p * (1 - p));
    for (int i = 0; i < buckets; ++i) EXPECT_NEAR(counts[size_t(i)], expected, 6 * sigma + 1) << "bucket " << i;
}

INSTANTIATE_TEST_SUITE_P(Ranges, SeededRangeTest,
                         testing::Values(RangeCase{0, 10, 10}, RangeCase{-3, 4, 7}, RangeCase{0, 2, 2},
                                         RangeCase{1, 1000000008, 10}, RangeCase{INT_MIN, INT_MAX, 16}));

TEST(SeededRandom, EmptyOrSingleRangeGivesMin) {
    SeededRandom r(1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(r.Range(0, 1), 0);
        EXPECT_EQ(r.Range(5, 5), 5);
        EXPECT_EQ(r.Range(7, 3), 7);
    }
}

TEST(SeededRandom, FloatRangeStaysInsideAndCentres) {
    SeededRandom r(3);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(-2.f, 6.f);
        ASSERT_GE(v, -2.f);
        ASSERT_LE(v, 6.f);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 2.0, 0.15);
}

TEST(ScriptedRandom, HandsOutTheScriptInOrderAndRecordsEachCall) {
    ScriptedRandom r({3, 0, 9});
    r.push({1});
    EXPECT_EQ(r.Range(0, 4), 3);
    EXPECT_EQ(r.Range(0, 1), 0);
    EXPECT_EQ(r.Range(0, 10), 9);
    EXPECT_FLOAT_EQ(r.Range(0.f, 1.f), 1.f);  // float ranges include max
    EXPECT_EQ(r.remaining(), 0u);
    ASSERT_EQ(r.calls().size(), 4u);
    EXPECT_EQ(r.calls()[2].min, 0);
    EXPECT_EQ(r.calls()[2].max, 10);
    EXPECT_EQ(r.calls()[2].result, 9);
}

TEST(ScriptedRandom, FailsOnAValueOutsideTheRangeOrWhenExhausted) {
    struct Case {
        std::vector<int> script;
        int min, max;
    };
    for (const Case& c : {Case{{10}, 0, 10}, Case{{-1}, 0, 10}, Case{{4}, 5, 9}, Case{{}, 0, 10}}) {
        ScriptedRandom r(c.script);
        EXPECT_THROW(r.Range(c.min, c.max), ScriptError) << c.min << ".." << c.max;
    }
    ScriptedRandom f({2});
    EXPECT_THROW(f.Range(0.f, 1.f), ScriptError);
    EXPECT_THROW(f.Range(0.f, 1.f), ScriptError);  // and now exhausted
}

}  // namespace
}  // namespace gw
