// The rate tables and the integer thresholds that follow from them: the
// single-precision sums and truncations are behaviour, so every threshold
// of both kinds is checked against the published tables.
#include <gtest/gtest.h>

#include "engine/pullsrates.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"

namespace gw {
namespace {

// Works on a bare component without a scene and returns one threshold per counter value, from 0 to
// 89.
std::vector<int> five_thresholds(int kind) {
    pullsrates r;
    load_tables_for_kind(r, kind);
    std::vector<int> out;
    for (float p : r.droprates) out.push_back(rate_threshold(p));
    return out;
}

// The same for the ten four-star entries, indexed by the four-star counter.
std::vector<int> four_thresholds(int kind) {
    pullsrates r;
    load_tables_for_kind(r, kind);
    std::vector<int> out;
    for (float p : r.dropratesfourstar) out.push_back(rate_threshold(p));
    return out;
}

// Counters 0 to 72 share the base threshold of 60; the rising run fills 73 to 89. The last value,
// 10260, is above every possible roll and so makes the draw at counter 89 certain.
std::vector<int> expected_character_five() {
    std::vector<int> t(73, 60);
    for (int v : {660, 1260, 1860, 2460, 3060, 3659, 4260, 4860, 5460, 6060, 6660, 7260, 7860, 8460, 9060, 9660, 10260})
        t.push_back(v);
    return t;
}

// The base of 70 covers counters 0 to 61, and the listed values cover 62 to 78. Among them 7069
// and 7769 fall one short of the even steps of 700, because the sums are truncated.
std::vector<int> expected_weapon_five() {
    std::vector<int> t(62, 70);
    for (int v : {770, 1470, 2170, 2870, 3570, 4270, 4970, 5670, 6370, 7069, 7769, 8470, 9170, 9870, 10570, 11270, 11970})
        t.push_back(v);
    // From counter 79 on the steps are even again: 11 values, which bring the table to 90 entries.
    for (int v = 12670; v <= 19670; v += 700) t.push_back(v);
    return t;
}

TEST(Pullsrates, FiveStarThresholdsOfEveryKind) {
    EXPECT_EQ(five_thresholds(0), expected_character_five());
    EXPECT_EQ(five_thresholds(2), expected_character_five());  // the standard banner uses the character tables
    EXPECT_EQ(five_thresholds(1), expected_weapon_five());
    EXPECT_EQ(five_thresholds(3), expected_weapon_five());
}

// The character thresholds fall from 518 to 358 over counters 0 to 7, then jump to 3700 and 10000.
// The weapon run is one shorter and is certain from counter 8.
TEST(Pullsrates, FourStarThresholdsKeepTheirFallingRun) {
    const std::vector<int> character = {518, 488, 467, 442, 417, 398, 376, 358, 3700, 10000};
    const std::vector<int> weapon = {621, 582, 546, 509, 479, 451, 428, 4228, 10000, 10000};
    EXPECT_EQ(four_thresholds(0), character);
    EXPECT_EQ(four_thresholds(2), character);
    EXPECT_EQ(four_thresholds(1), weapon);
    EXPECT_EQ(four_thresholds(3), weapon);
}

TEST(Pullsrates, RisingEntriesAreRepeatedSinglePrecisionSums) {
    pullsrates r;
    r.newfivestarrates();
    EXPECT_FLOAT_EQ(r.droprates[73], 6.6f);
    // Compared exactly, unlike its neighbours: a tolerance would also accept 36.6, which could
    // hide a change in how the sum is formed.
    EXPECT_EQ(r.droprates[78], 36.599998f);  // x 100 truncates to 3659, not 3660
    r.fivestarweapon();
    EXPECT_FLOAT_EQ(r.droprates[76], 105.7f);
    EXPECT_FLOAT_EQ(r.droprates[89], 196.7f);
}

TEST(Pullsrates, SceneStartLoadsTheCharacterTables) {
    TestServices services;
    Scene scene(services.services());
    pullsrates& r = scene.create("engine").add_component<pullsrates>();
    // Weapon tables go in first, so the checks below fail unless the scene start replaces them.
    // Entry 62 tells the two apart: 60 for character, 770 for weapon.
    r.fivestarweapon();
    r.weaponfourstarrates();
    scene.start();
    EXPECT_EQ(rate_threshold(r.droprates[62]), 60);
    EXPECT_EQ(rate_threshold(r.dropratesfourstar[0]), 518);
}

}  // namespace
}  // namespace gw
