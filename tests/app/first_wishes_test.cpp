// The first evening of a player, driven by its script: a bought ten-wish
// tapped card by card (click, Enter, Space) to the results panel, a
// one-wish on the weapon banner with a path skipped to its card; the
// script checks the wallet, the pity texts, the card and panel texts and
// the log, and takes its pictures in either language.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using FirstWishesTest = BinaryTest;

TEST_F(FirstWishesTest, PlaysThroughInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();  // each language's evening is a first start
        const Outcome r = play("first_wishes", lang);
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"hub.png", "opening.png", "five_star_card.png", "results.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
    }
}

}  // namespace
}  // namespace gw::test
