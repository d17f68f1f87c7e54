// The daily missions as a player meets them, in both languages: a first
// start (nothing done but the visit), fifty wishes later the same day, a
// start on the next day (progress counted afresh) and one with the clock
// set back (the stored day goes on); the reward of a day with every target
// met paid once, and known as taken after a restart. Impossible stored
// days load with a log line and the game goes on. Every run is given its
// date with --date.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"
#include "persistence/save_codec.hpp"
#include "persistence/save_key.hpp"
#include "platform/atomic_file.hpp"

namespace gw::test {
namespace {

using nlohmann::json;

class MissionsTest : public BinaryTest {
protected:
    fs::path save() const { return dir / "data" / "gleamwish" / "saves.morrowkin"; }
    // Written as the game writes it, so values the save tool would refuse can be tried too.
    void write_save(const json& record) {
        static const AES cipher(build_save_key(), build_save_iv());
        ASSERT_TRUE(write_file_atomically(save(), SaveCodec(cipher).encode(record.dump())));
    }
    Outcome play(const char* script, const std::string& lang, const std::string& date) {
        return run(localised_script(fs::path(GLEAMWISH_SOURCE_DIR "/tests/scripts") / script, lang, dir),
                   "LANG=" + lang + ".UTF-8", "--seed 17 --date " + date);
    }
    json record() {
        const Outcome decoded = command("save decode");
        EXPECT_EQ(decoded.code, 0) << decoded.output;
        return json::parse(decoded.output);
    }
};

TEST_F(MissionsTest, FirstStartFiftyWishesNextDayAndClockSetBackInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();
        const Outcome first = play("missions_first_day.gwscript", lang, "2026-12-25T21:40:00");
        ASSERT_EQ(first.code, 0) << lang << ": " << first.output;
        for (const char* png : {"missions_start.png", "missions_done.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << lang << png;
        // The window starts off to the left and the backdrop clear; both tweens end in place.
        const json sliding = read_dump(dir / "missions_sliding.json");
        EXPECT_LT(at(sliding, "missions/Window").at("position")[0].get<double>(), 960 - 100) << lang;
        const json start = read_dump(dir / "missions_start.json");
        EXPECT_NEAR(at(start, "missions/Window").at("position")[0].get<double>(), 960, 0.5) << lang;
        EXPECT_TRUE(shown(start, "missions/Window/RewNotTaken")) << lang;
        EXPECT_FALSE(shown(start, "missions/Window/RewAlreadyTaken")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "missions_closed.json"), "missions")) << lang;
        EXPECT_TRUE(at(read_dump(dir / "missions_done.json"), "missions/Window/TakeRew").at("interactable").get<bool>()) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "missions_done_closed.json"), "missions")) << lang;
        json r = record();
        EXPECT_EQ(r.at("n_year"), 2026);
        EXPECT_EQ(r.at("n_month"), 12);
        EXPECT_EQ(r.at("n_day"), 25);
        EXPECT_EQ(r.at("pulls_fortoday"), 0) << lang;
        EXPECT_FALSE(r.at("isTakenRew").get<bool>()) << lang;

        const Outcome next = play("missions_next_day.gwscript", lang, "2026-12-26T08:00:00");
        ASSERT_EQ(next.code, 0) << lang << ": " << next.output;
        EXPECT_NE(next.output.find("Mission day 2026-12-25"), std::string::npos) << next.output;
        const json next_day = read_dump(dir / "missions.json");
        EXPECT_EQ(text_at(next_day, "missions/Window/Target0/Progress"), "0/50") << lang;
        EXPECT_EQ(text_at(next_day, "missions/Window/Target1/Progress"), "0/1") << lang;
        EXPECT_EQ(text_at(next_day, "missions/Window/current_complete"), "1/4") << lang;
        r = record();
        EXPECT_EQ(r.at("n_day"), 26) << lang;
        EXPECT_EQ(r.at("pulls_fortoday"), 50) << lang;
        EXPECT_GE(r.at("fivestar_fortoday").get<int>(), 1) << lang;

        // The clock set back: the stored day goes on, with its baselines.
        const Outcome back = play("missions_next_day.gwscript", lang, "2026-12-24T08:00:00");
        ASSERT_EQ(back.code, 0) << lang << ": " << back.output;
        EXPECT_NE(back.output.find("The mission day 2026-12-26 lies after today, 2026-12-24"), std::string::npos)
            << back.output;
        EXPECT_NE(back.output.find("All ok"), std::string::npos) << back.output;
        EXPECT_EQ(record().at("n_day"), 26) << lang;
    }
}

TEST_F(MissionsTest, RewardPaidOnceAndKnownAfterARestartInEnglishAndRussian) {
    const size_t items = read_dump(GLEAMWISH_SOURCE_DIR "/content/catalogue.json").at("items").size();
    json summ = json::array();
    for (size_t i = 0; i < items; ++i) summ.push_back(i == 0 ? 1 : 0);  // item 0 is a five-star character
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();
        write_save({{"countpulls", at_banner(1, 50)}, {"summ", summ}, {"gleamstones", 100}, {"molwish", {0, 0}},
                    {"minigames_complete", 3}, {"n_year", 2026}, {"n_month", 12}, {"n_day", 25}});
        const Outcome taken = play("missions_reward.gwscript", lang, "2026-12-25T12:00:00");
        ASSERT_EQ(taken.code, 0) << lang << ": " << taken.output;
        for (const char* png : {"reward_ready.png", "reward_taken.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << lang << png;
        const json first = read_dump(dir / "first_press.json");
        EXPECT_TRUE(at(first, "missions/Window/TakeRew").at("interactable").get<bool>()) << lang;
        const json second = read_dump(dir / "second_press.json");
        EXPECT_FALSE(at(second, "missions/Window/TakeRew").at("interactable").get<bool>()) << lang;
        EXPECT_TRUE(shown(second, "missions/Window/RewAlreadyTaken")) << lang;
        EXPECT_FALSE(shown(second, "missions/Window/RewNotTaken")) << lang;
        EXPECT_EQ(text_at(read_dump(dir / "statistics.json"), "statistics/Totals/OutTotal"),
                  "50\n8000\n0\n0\n50000\n50000\n1\n1\n0\n0\n0\n0\n0")
            << lang;
        EXPECT_EQ(occurrences(taken.output, "GG, man"), 1u) << lang;
        // The reward, and only the reward, asks for an interstitial, which the
        // headless ad service shows at once.
        EXPECT_EQ(occurrences(taken.output, "Interstitial shown"), 1u) << taken.output;
        json r = record();
        EXPECT_EQ(r.at("gleamstones"), 50100) << lang;
        EXPECT_EQ(r.at("othergleamsource"), 50000) << lang;
        EXPECT_TRUE(r.at("isTakenRew").get<bool>()) << lang;
        EXPECT_EQ(r.at("minigames_complete"), 3) << lang;  // the day went on: its count is kept

        const Outcome again = play("missions_reward_again.gwscript", lang, "2026-12-25T18:00:00");
        ASSERT_EQ(again.code, 0) << lang << ": " << again.output;
        EXPECT_EQ(again.output.find("GG, man"), std::string::npos) << again.output;
        EXPECT_TRUE(shown(read_dump(dir / "before_press.json"), "missions/Window/RewNotTaken")) << lang;
        const json after = read_dump(dir / "after_press.json");
        EXPECT_TRUE(shown(after, "missions/Window/RewAlreadyTaken")) << lang;
        EXPECT_FALSE(at(after, "missions/Window/TakeRew").at("interactable").get<bool>()) << lang;
        r = record();
        EXPECT_EQ(r.at("gleamstones"), 50100) << lang;
        EXPECT_EQ(r.at("othergleamsource"), 50000) << lang;
    }
}

// A stored day the calendar has not got, or one far ahead: the loaded
// record says what it corrected (or the day check says the day lies
// ahead), and the game goes on. The save holds 20 wishes and a day that
// began at 5, so a day that goes on shows 15 of 50 and a new one 0.
struct StoredDay {
    const char* name;
    int year, month, day;
    const char* log;
    const char* progress;
    int stored_day_after;  // n_day in the save afterwards
};

class ImpossibleDayTest : public MissionsTest, public testing::WithParamInterface<StoredDay> {};

TEST_P(ImpossibleDayTest, LoadsWithALogLineAndTheGameGoesOn) {
    const StoredDay& c = GetParam();
    write_save({{"countpulls", at_banner(1, 20)}, {"pulls_fortoday", 5}, {"molwish", {0, 0}},
                {"n_year", c.year}, {"n_month", c.month}, {"n_day", c.day}});
    const Outcome r = run(write_script("wait 4.2\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\n"
                                       "click hub/UI/HubMissions\nwait 0.5\nexpect-log " + std::string(c.log) +
                                       "\nexpect-text missions/Window/Target0/Progress " + c.progress + "\nquit\n"),
                          "LANG=en_US.UTF-8", "--seed 17 --date 2026-12-25T09:00:00");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(record().at("n_day"), c.stored_day_after);
}

const StoredDay k_days[] = {
    // Month 13 becomes December of that year: the 5th is past, a new day begins.
    {"month_13", 2026, 13, 5, "\"n_month\" was 13, now 12", "0/50", 25},
    // Day 0 becomes the 1st: past.
    {"day_0", 2026, 12, 0, "\"n_day\" was 0, now 1", "0/50", 25},
    // Year 0 is no stored day at all, whatever the month and day say.
    {"year_0", 0, 12, 24, "\"n_month\" was 12, now 0 (allowed: only 0 while \"n_year\" is 0)", "0/50", 25},
    // A day far ahead goes on, as a day ahead of the clock does.
    {"far_future", 9999, 12, 31, "The mission day 9999-12-31 lies after today, 2026-12-25", "15/50", 31},
};
INSTANTIATE_TEST_SUITE_P(Days, ImpossibleDayTest, testing::ValuesIn(k_days),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test
