// The statistics screen as a player meets it, in both languages: before
// any wish every total is 0 and the luck report waits for a wish; after a
// ten-wish on a character banner and five one-wishes on the weapon event
// banner, the thirteen lines are what the save record holds, and the luck
// report's figures (five-stars obtained, expected, the luck percentile per
// kind, the chance of a five-star within 10 and 90 wishes on the banner
// shown) are those of `gleamwish sim odds` for the same state, and the word
// beside each count is in the count's form (the ten-wish brings one
// five-star: "1 five-star", "1 пятизвёздочный").
#include <nlohmann/json.hpp>

#include <map>

#include "binary_test.hpp"
#include "i18n/plural_forms.hpp"
#include "persistence/save_codec.hpp"
#include "persistence/save_key.hpp"
#include "platform/atomic_file.hpp"
#include "progress/luck_view.hpp"

namespace gw::test {
namespace {

using nlohmann::json;
using StatisticsTest = BinaryTest;

// The thirteen lines the record holds: wishes, their price, the three
// counters and their sum, then the copies by rarity and kind.
std::string expected_totals(const json& record) {
    const json catalogue = read_dump(GLEAMWISH_SOURCE_DIR "/content/catalogue.json").at("items");
    std::map<std::string, int64_t> by_tag;
    for (size_t i = 0; i < catalogue.size(); ++i) by_tag[catalogue[i].at("tag")] += record.at("summ")[i].get<int64_t>();
    int64_t pulls = 0;
    for (int b = 0; b < 100; ++b) pulls += record.at("countpulls")[b].get<int64_t>();
    const int64_t minigames = record.at("gleamstonesfromminigames"), other = record.at("othergleamsource");
    const int64_t lines[] = {pulls,
                             pulls * 160,
                             record.at("countminigames"),
                             minigames,
                             other,
                             minigames + other,
                             by_tag["5star_character"] + by_tag["5star_weapon"],
                             by_tag["5star_character"],
                             by_tag["5star_weapon"],
                             by_tag["4star_character"] + by_tag["4star_weapon"],
                             by_tag["4star_character"],
                             by_tag["4star_weapon"],
                             by_tag["3star_weapon"]};
    std::string text;
    for (int64_t v : lines) text += (text.empty() ? "" : "\n") + std::to_string(v);
    return text;
}

// The five-star copies a banner's pools can have brought, from the shipped files.
int64_t five_stars_of(const json& record, int banner) {
    const json catalogue = read_dump(GLEAMWISH_SOURCE_DIR "/content/catalogue.json").at("items");
    const json banners = read_dump(GLEAMWISH_SOURCE_DIR "/content/banners.json").at("banners");
    int64_t copies = 0;
    for (const json& b : banners)
        if (b.at("index") == banner)
            for (const char* pool : {"fivestar", "fivestar2"})
                for (const json& key : b.at(pool))
                    for (size_t i = 0; i < catalogue.size(); ++i)
                        if (catalogue[i].at("key") == key) copies += record.at("summ")[i].get<int64_t>();
    return copies;
}

TEST_F(StatisticsTest, TotalsAndLuckMatchTheRecordAndTheOddsInEnglishAndRussian) {
    static const AES cipher(build_save_key(), build_save_iv());
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();
        ASSERT_TRUE(write_file_atomically(dir / "data" / "gleamwish" / "saves.morrowkin",
                                          SaveCodec(cipher).encode(json{{"molwish", {15, 0}}, {"gleamstones", 0}}.dump())));
        const Outcome r = play("statistics", lang);
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"stats_empty.png", "stats.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;

        const json empty = read_dump(dir / "stats_empty.json");
        EXPECT_TRUE(shown(empty, "statistics/Luck/None")) << lang;
        for (int row = 0; row < 4; ++row) EXPECT_FALSE(shown(empty, "statistics/Luck/Row" + std::to_string(row))) << lang;

        const Outcome decoded = command("save decode");
        ASSERT_EQ(decoded.code, 0) << decoded.output;
        const json record = json::parse(decoded.output);
        ASSERT_EQ(record.at("countpulls")[1], 10) << lang;
        ASSERT_EQ(record.at("countpulls")[5], 5) << lang;
        const json stats = read_dump(dir / "stats.json");
        EXPECT_EQ(text_at(stats, "statistics/Totals/OutTotal"), expected_totals(record)) << lang;
        EXPECT_EQ(text_at(stats, "statistics/Totals/OutTotal").substr(0, 8), "15\n2400\n") << lang;
        EXPECT_FALSE(shown(stats, "statistics/Luck/None")) << lang;

        // Row 0 the character banner (kind 0), row 1 the weapon banner (kind 1):
        // their five-stars come from pools that share nothing.
        const struct {
            int banner, kind, wishes;
        } rows[] = {{1, 0, 10}, {5, 1, 5}};
        for (int row = 0; row < 2; ++row) {
            const std::string at_row = "statistics/Luck/Row" + std::to_string(row);
            ASSERT_TRUE(shown(stats, at_row)) << lang;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(shown(stats, at_row + "/Kinds/Kind" + std::to_string(k)), k == rows[row].kind) << lang << row;
            const int64_t obtained = five_stars_of(record, rows[row].banner);
            EXPECT_EQ(text_at(stats, at_row + "/Obtained"), std::to_string(obtained)) << lang;
            // The word beside the figure agrees with it ("1 five-star", "2 five-stars").
            EXPECT_EQ(text_at(stats, at_row + "/ObtainedCaption"),
                      language_text(lang, PluralForms::key("LuckObtained", lang, obtained)))
                << lang << " " << obtained;
            const Outcome odds = command("sim odds --kind " + std::to_string(rows[row].kind) + " --wishes " +
                                        std::to_string(rows[row].wishes) + " --obtained " + std::to_string(obtained) +
                                        " --json");
            ASSERT_EQ(odds.code, 0) << odds.output;
            const json count = json::parse(odds.output).at("five_star_count");
            EXPECT_EQ(text_at(stats, at_row + "/ExpectedLine/Value"), LuckView::decimal(count.at("expected"))) << lang;
            EXPECT_EQ(text_at(stats, at_row + "/Share/Percentile"), LuckView::percent(count.at("luck_percentile"))) << lang;
            const double bar = at(stats, at_row + "/BarBack/Bar").at("size")[0].get<double>();
            EXPECT_NEAR(bar, std::max(4.0, LuckView::bar_width * count.at("luck_percentile").get<double>()), 0.1) << lang;
        }
        EXPECT_FALSE(shown(stats, "statistics/Luck/Row2")) << lang;

        // The banner shown is the weapon banner, from its counter after the five wishes.
        const int pity = record.at("fivestargrnt")[5];
        for (const auto& [wishes, label] : {std::pair{10, "Ten"}, std::pair{90, "Ninety"}}) {
            const Outcome odds = command("sim odds --kind 1 --pity " + std::to_string(pity) + " --wishes " +
                                         std::to_string(wishes) + " --json");
            ASSERT_EQ(odds.code, 0) << odds.output;
            EXPECT_EQ(text_at(stats, std::string("statistics/Luck/Next/") + label),
                      LuckView::percent(json::parse(odds.output).at("five_star").at("within")))
                << lang << " " << label;
        }
        const json closed = read_dump(dir / "stats_closed.json");
        EXPECT_FALSE(shown(closed, "statistics")) << lang;
        EXPECT_TRUE(shown(closed, "hub/UI")) << lang;
    }
}

}  // namespace
}  // namespace gw::test
