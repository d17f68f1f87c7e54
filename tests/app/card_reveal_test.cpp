// A double banner's chosen featured character, shown and kept, and the
// pacing of a ten-wish's cards and results, driven by the card_reveal
// script in either language: the chosen button is lit and ticked (the
// other not), the wish screen's badge names the chosen one, the choice
// is back on the next start; a card refuses a tap while its stars come
// in and shows the tap hint only once it takes one, its counter reads
// "n / 10"; each results cell names its item, and a tap on one opens the
// detail view over the panel, which Esc closes back to the panel.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using CardRevealTest = BinaryTest;

const char* kChoice[] = {"hub/UI/DoubleChoice/Choice0", "hub/UI/DoubleChoice/Choice1"};

// Which of the two featured buttons is drawn as chosen: ticked and on the lit plate.
void expect_chosen(const nlohmann::json& dump, int chosen) {
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(kChoice[i]);
        EXPECT_EQ(shown(dump, std::string(kChoice[i]) + "/Mark"), i == chosen);
        EXPECT_FALSE(at(dump, std::string(kChoice[i]) + "/Portrait").value("sprite", "").empty());
    }
}

TEST_F(CardRevealTest, ChosenFeaturedCharacterAndTheCardsPacingInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const std::string env = "LANG=" + lang + ".UTF-8";
        const Outcome r = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/card_reveal.gwscript", lang, dir), env, "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;

        expect_chosen(read_dump(dir / "double_first.json"), 0);
        expect_chosen(read_dump(dir / "double_second.json"), 1);
        EXPECT_EQ(at(read_dump(dir / "double_second.json"), "hub/UI/DoubleChoice/Choice1/Portrait").value("sprite", ""),
                  "Kestrel_icon");
        const nlohmann::json opening = read_dump(dir / "opening.json");
        EXPECT_TRUE(shown(opening, "wish/Featured"));
        EXPECT_EQ(at(opening, "wish/Featured/Portrait").value("sprite", ""), "Kestrel_icon");

        // While the stars come in: counted, no hint, and the tap did nothing.
        EXPECT_FALSE(shown(read_dump(dir / "card_filling.json"), "wish/globalobj/Root/TapHint"));
        const nlohmann::json ready = read_dump(dir / "card_ready.json");
        EXPECT_TRUE(shown(ready, "wish/globalobj/Root/TapHint"));
        EXPECT_EQ(at(ready, "wish/globalobj/Root/Counter").value("text", ""), "1 / 10");
        EXPECT_FALSE(shown(read_dump(dir / "card_next.json"), "wish/globalobj/Root/TapHint"));

        const nlohmann::json results = read_dump(dir / "results.json");
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(at(results, "wish/finalpanel/Cells/" + std::to_string(i) + "/Card/Band/Name").value("text", "").empty())
                << "cell " << i;
        const nlohmann::json detail = read_dump(dir / "detail.json");
        EXPECT_TRUE(shown(detail, "detail/View"));
        EXPECT_EQ(at(detail, "detail/View/Panel/charName").value("text", ""),
                  at(results, "wish/finalpanel/Cells/0/Card/Band/Name").value("text", ""));
        const nlohmann::json closed = read_dump(dir / "detail_closed.json");
        EXPECT_FALSE(shown(closed, "detail/View"));
        EXPECT_TRUE(shown(closed, "wish/finalpanel"));
        EXPECT_FALSE(shown(read_dump(dir / "hub_after.json"), "wish/Featured"));

        // The next start shows the choice as it was left.
        const Outcome again = run(write_script("wait 4.2\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\n"
                                               "click hub/UI/viewportbanners/List/Banner3\nwait 0.3\ndump again.json\nquit\n"),
                                  env, "--seed 17");
        ASSERT_EQ(again.code, 0) << again.output;
        expect_chosen(read_dump(dir / "again.json"), 1);
    }
}

}  // namespace
}  // namespace gw::test
