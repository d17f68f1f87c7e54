// The statistics' totals, counted as the screen is shown: copies by tag,
// wishes on the first 100 banner slots only and their price, and the
// Gleamstones earned; and the thirteen lines in their order.
#include <gtest/gtest.h>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/droplogic.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "progress/statistics.hpp"

namespace gw {
namespace {

// Sets up the statistics screen with a collection and a wish counter that the tests fill directly.
// Totals are worked out either by showing the object, as the first test does, or by calling
// CountAll, and are then read from the fields or as one text with a figure per line. The helper
// item() adds an object with a tag and a copy count to the collection, naming it by the
// collection's current size so that names differ.
class StatisticsTotalsTest : public testing::Test {
protected:
    StatisticsTotalsTest() {
        SceneObject& root = scene.create("statistics");
        collection = &scene.create("collection").add_component<Collection>();
        drops = &scene.create("engine").add_component<droplogic>();
        stats = &root.add_component<statistics>();
        stats->Collect = collection;
        stats->dl = drops;
        stats->OutTotal = &root.add_component<Text>("", 26);
    }
    void item(const std::string& tag, int32_t copies) {
        SceneObject& o = scene.create("item" + std::to_string(collection->collect.size()));
        o.set_tag(tag);
        o.add_component<ObjectSprites>().sum = copies;
        collection->collect.push_back(&o);
    }

    TestServices ts;
    Scene scene{ts.services()};
    Collection* collection = nullptr;
    droplogic* drops = nullptr;
    statistics* stats = nullptr;
};

TEST_F(StatisticsTotalsTest, NothingYetShowsThirteenZeros) {
    // Hidden before the start and shown afterwards, so the text comes from the object becoming
    // active, with no direct call to CountAll.
    stats->object().set_active(false);
    scene.start();
    stats->object().set_active(true);
    EXPECT_EQ(stats->OutTotal->text(), "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");
}

TEST_F(StatisticsTotalsTest, CopiesByTagWishesOnTheFirstHundredSlotsAndGleamstones) {
    item("5star_character", 2);
    item("5star_weapon", 1);
    item("4star_character", 4);
    item("4star_weapon", 3);
    item("3star_weapon", 9);
    // An item with no copies must leave the totals unchanged: five-stars stay at 2 + 1 = 3.
    item("5star_character", 0);
    drops->countpulls[3] = 10;
    drops->countpulls[150] = 5;  // beyond the counted slots
    stats->countminigames = 2;
    stats->gleamstonesfromminigames = 700;
    stats->othergleamsource = 50000;
    stats->CountAll();
    EXPECT_EQ(stats->allfivestar, 3);
    EXPECT_EQ(stats->fivestarchar, 2);
    EXPECT_EQ(stats->fivestarweapon, 1);
    EXPECT_EQ(stats->allfourstar, 7);
    EXPECT_EQ(stats->threestarweapon, 9);
    EXPECT_EQ(stats->totalpulls, 10);
    // Ten wishes at 160 each; the five in slot 150 add neither to the count nor to the price.
    EXPECT_EQ(stats->spendonpulls, 1600);
    EXPECT_EQ(stats->totalget, 50700);
    // The last six figures are the five-star total with its characters and weapons, the four-star
    // total with its 4 characters and 3 weapons, and the 9 three-star weapons.
    EXPECT_EQ(stats->total_text(), "10\n1600\n2\n700\n50000\n50700\n3\n2\n1\n7\n4\n3\n9");
}

// Each total is pushed past the largest 32-bit value, two of them by just 1, and must stop there
// instead of wrapping to a negative number. The price must hold too, although the wish count is
// multiplied by 160.
TEST_F(StatisticsTotalsTest, TotalsAtThe32BitTopStayThere) {
    item("5star_character", 2147483647);
    item("5star_weapon", 5);
    drops->countpulls[0] = 2147483647;
    drops->countpulls[1] = 1;
    stats->gleamstonesfromminigames = 2147483647;
    stats->othergleamsource = 1;
    stats->CountAll();
    EXPECT_EQ(stats->allfivestar, 2147483647);
    EXPECT_EQ(stats->totalpulls, 2147483647);
    EXPECT_EQ(stats->spendonpulls, 2147483647);
    EXPECT_EQ(stats->totalget, 2147483647);
}

}  // namespace
}  // namespace gw
