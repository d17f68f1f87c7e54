// The luck report's groups: kinds stay apart while no owned five-star can
// have come from banners of both, and join when one can; the figures are
// the exact count of the wishes made on the group's banners.
#include <gtest/gtest.h>

#include "persistence/save.hpp"
#include "progress/luck_report.hpp"
#include "sim/odds.hpp"

namespace gw {
namespace {

// Items 0 and 1 featured on a character banner, 2 and 3 the standard
// characters (on both the character and the standard banner), 4 and 5
// weapons of the weapon banner and 6 a standard weapon.
LuckReport report() {
    return LuckReport({{1, 0, "Char", {0, 1, 2, 3}}, {0, 2, "Standard", {2, 3, 6}}, {5, 1, "Weapon", {4, 5}}});
}

Save record(std::vector<std::pair<int, int>> wishes, std::vector<std::pair<size_t, int>> copies) {
    Save s;
    s.countpulls.assign(1500, 0);
    s.summ.assign(7, 0);
    for (auto [banner, n] : wishes) s.countpulls[size_t(banner)] = n;
    for (auto [item, n] : copies) s.summ[item] = n;
    return s;
}

TEST(LuckReport, NoWishesNoGroups) { EXPECT_TRUE(report().groups(record({}, {})).empty()); }

TEST(LuckReport, KindsWithoutASharedOwnedFiveStarStayApart) {
    const auto groups = report().groups(record({{1, 90}, {5, 40}, {0, 30}}, {{0, 1}, {4, 2}, {6, 1}}));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(groups[0].kinds[0] && !groups[0].kinds[2]);
    EXPECT_TRUE(groups[1].kinds[1]);
    EXPECT_TRUE(groups[2].kinds[2]);
    EXPECT_EQ(groups[0].obtained, 1);
    EXPECT_EQ(groups[1].obtained, 2);
    EXPECT_EQ(groups[2].obtained, 1);
    const FiveStarCount weapon = compute_five_star_count(1, 0, 40);
    EXPECT_EQ(groups[1].wishes, 40);
    EXPECT_DOUBLE_EQ(groups[1].expected, weapon.expected());
    EXPECT_DOUBLE_EQ(groups[1].percentile, weapon.luck_percentile(2));
}

TEST(LuckReport, AnOwnedFiveStarOfTwoKindsJoinsThem) {
    const auto groups = report().groups(record({{1, 90}, {0, 30}}, {{0, 1}, {2, 1}}));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(groups[0].kinds[0] && groups[0].kinds[2]);
    EXPECT_EQ(groups[0].wishes, 120);
    EXPECT_EQ(groups[0].obtained, 2);
    const FiveStarCount both =
        FiveStarCount::sum(compute_five_star_count(0, 0, 90), compute_five_star_count(2, 0, 30));
    EXPECT_NEAR(groups[0].expected, both.expected(), 1e-12);
    EXPECT_NEAR(groups[0].percentile, both.luck_percentile(2), 1e-12);
}

TEST(LuckReport, TooManyWishesOnOneBannerAreNotWorkedOut) {
    const auto groups = report().groups(record({{5, LuckReport::max_wishes + 1}, {1, 10}}, {}));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].worked_out);
    EXPECT_FALSE(groups[1].worked_out);
    EXPECT_EQ(groups[1].wishes, LuckReport::max_wishes + 1);
}

TEST(LuckReport, ChanceWithinFollowsTheCounter) {
    EXPECT_DOUBLE_EQ(five_star_within(0, 89, 1), 1.0);
    EXPECT_DOUBLE_EQ(five_star_within(0, 0, 90), 1.0);
    EXPECT_LT(five_star_within(0, 0, 10), five_star_within(0, 70, 10));
}

}  // namespace
}  // namespace gw
