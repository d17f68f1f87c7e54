// The first evening of a player, driven by its script: the disclaimer, a
// bought ten-wish tapped card by card to the results panel, a one-wish on
// the weapon banner with a path; the script checks the wallet, the pity
// texts and the log, and takes its pictures in either language.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using FirstWishesTest = BinaryTest;

TEST_F(FirstWishesTest, PlaysThroughInEnglishAndRussian) {
    for (const char* lang : {"en_US.UTF-8", "ru_RU.UTF-8"}) {
        fresh_player();  // each language's evening is a first start
        const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/first_wishes.gwscript", std::string("LANG=") + lang,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"hub.png", "opening.png", "five_star_card.png", "results.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
    }
}

}  // namespace
}  // namespace gw::test
