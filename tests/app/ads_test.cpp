// The game's own ads played as a player meets them, in either language:
// free Gleamstones from a rewarded video (closed early: nothing; watched
// to the end: 14400 and a 5% bonus), the house break on the results
// panel's fifth close with the 30 s ban after it, the one the own banner's
// creation asks for, the instant ads of a scripted run, and quitting while
// a video plays.
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "binary_test.hpp"

namespace gw::test {
namespace {

class AdsTest : public BinaryTest {
protected:
    // A first start but for a save of 100000 Gleamstones.
    bool rich_player() {
        fresh_player();
        std::ofstream(dir / "start.json") << R"({"gleamstones": 100000})";
        return command("save encode start.json").code == 0;
    }
};

// From a start to the hub with the disclaimer closed, and on to the bulk
// dialog, where the video's button is.
constexpr const char* kToTheHub = "wait 4.5\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\n";
const std::string kToTheBulkDialog = std::string(kToTheHub) + "click hub/UI/BuyWishes\nwait 0.4\n";

TEST_F(AdsTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const Outcome r = play("ads_rewarded", lang, "GLEAMWISH_ADS=normal");
        ASSERT_EQ(r.code, 0) << r.output;
        // One early close, one video to its end, one more opened from the other dialog.
        EXPECT_EQ(occurrences(r.output, "RewardedVideo shown"), 3u);
        EXPECT_EQ(occurrences(r.output, "RewardedVideo finished"), 1u);
        EXPECT_EQ(occurrences(r.output, "RewardedVideo closed"), 2u);

        const auto video = read_dump(dir / "video.json");
        EXPECT_TRUE(shown(video, "ads/rewarded"));
        EXPECT_FALSE(shown(video, "ads/housebreak"));
        EXPECT_FALSE(shown(video, "ads/rewarded/confirm"));
        EXPECT_FALSE(shown(read_dump(dir / "closed_early.json"), "ads"));
        EXPECT_FALSE(shown(read_dump(dir / "watched.json"), "ads"));
        EXPECT_TRUE(shown(read_dump(dir / "from_no_gleam.json"), "ads/rewarded"));

        const nlohmann::json saved = saved_record();
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["gleamstones"], 8000 + 14400);
        EXPECT_EQ(saved["bonusgleam"], 5);
        for (const char* png : {"ads_bulk_before.png", "ads_video.png", "ads_confirm.png", "ads_bulk_after.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << png;

        // The bonus survives a restart.
        const Outcome again = run(write_script(kToTheBulkDialog +
                                               "expect-text hub/tobuywishes/BonusText 5%\n"
                                               "quit\n"),
                                  "LANG=" + lang + ".UTF-8", "--seed 17");
        EXPECT_EQ(again.code, 0) << again.output;
    }
}

TEST_F(AdsTest, EveryFifthCloseOffersAHouseBreakOutsideTheBan) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(rich_player());
        const Outcome r = play("ads_interstitial", lang, "GLEAMWISH_ADS=normal");
        ASSERT_EQ(r.code, 0) << r.output;
        // Closes 5 and 15 show one each; close 10 falls in the ban.
        EXPECT_EQ(occurrences(r.output, "Interstitial shown"), 2u);
        EXPECT_EQ(occurrences(r.output, "Interstitial closed"), 2u);
        EXPECT_EQ(occurrences(r.output, "Interstitial clicked"), 1u);
        const struct {
            const char* dump;
            bool overlay;
        } states[] = {{"before_fifth.json", false}, {"first_break.json", true}, {"tenth.json", false},
                      {"second_break.json", true},  {"end.json", false}};
        for (const auto& s : states) {
            const auto d = read_dump(dir / s.dump);
            EXPECT_EQ(shown(d, "ads"), s.overlay) << s.dump;
            if (s.overlay) {
                EXPECT_TRUE(shown(d, "ads/housebreak")) << s.dump;
            }
        }
        const auto prefs = read_dump(dir / "config" / "gleamwish" / "prefs.json");
        EXPECT_EQ(prefs.value("countwishes", 0), 15);
        const nlohmann::json saved = saved_record();
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["gleamstones"], 100000 - 15 * 1600) << "a house break pays nothing";
        for (const char* png : {"ads_house_break_wait.png", "ads_house_break.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

// Creating the player's own banner (its unlock, its wish, the tap that
// ends the card) asks for an interstitial, once.
TEST_F(AdsTest, CreatingTheOwnBannerAsksForAnInterstitial) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(rich_player());
        const Outcome r = run(write_script(std::string(kToTheHub) +
                                           "click hub/UI/HubOwnBanner\n"
                                           "wait 0.5\n"
                                           "click hub/UI/polzgo/Locked/buybanner\n"
                                           "wait 0.5\n"
                                           "click hub/UI/polzgo/Editor/buttonwish\n"
                                           "wait 5\n"
                                           "dump card.json\n"
                                           "click wish/userdrop/Root/userBannerBg\n"
                                           "wait 0.5\n"
                                           "quit\n"),
                              "LANG=" + lang + ".UTF-8", "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(occurrences(r.output, "Interstitial shown"), 1u) << r.output;
        EXPECT_TRUE(shown(read_dump(dir / "card.json"), "wish/userdrop"));
        const nlohmann::json saved = saved_record();
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["gleamstones"], 100000 - 32000 - 3200);
    }
}

// Headless runs default to instant ads: loaded at once, a video over in a frame.
TEST_F(AdsTest, ScriptedRunsHaveInstantAds) {
    const Outcome r = run(write_script(kToTheBulkDialog +
                                       "click hub/tobuywishes/FreeGleam\n"
                                       "frames 3\n"
                                       "expect-text hub/UI/gleam/Balance 22400\n"
                                       "click hub/tobuywishes/FreeGleam\n"
                                       "frames 3\n"
                                       "expect-text hub/UI/gleam/Balance 37520\n"
                                       "expect-text hub/tobuywishes/BonusText 10%\n"
                                       "quit\n"),
                          "LANG=en_US.UTF-8", "--seed 3");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(occurrences(r.output, "RewardedVideo finished"), 2u);
}

TEST_F(AdsTest, AServiceThatNeverLoadsOrAlwaysFailsShowsNothing) {
    const struct {
        const char* behaviour;
        const char* line;  // what the log says of the loads
    } cases[] = {{"never", ""}, {"failing", "RewardedVideo failed to load"}, {"nonsense", "GLEAMWISH_ADS=nonsense is none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        fresh_player();
        const Outcome r = run(write_script("wait 4.5\n"
                                           "click hub/disclaimer/Panel/closediscl\n"
                                           "wait 6\n"
                                           "click hub/UI/BuyWishes\n"
                                           "wait 0.4\n"
                                           "click hub/tobuywishes/FreeGleam\n"
                                           "wait 1\n"
                                           "dump after.json\n"
                                           "quit\n"),
                              std::string("GLEAMWISH_ADS=") + c.behaviour + " LANG=en_US.UTF-8", "--seed 3");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
        const bool shows = std::string(c.behaviour) == "nonsense";  // falls back to the headless default
        EXPECT_EQ(occurrences(r.output, "RewardedVideo finished"), shows ? 1u : 0u);
        EXPECT_EQ(occurrences(r.output, "RewardedVideo loaded"), shows ? 2u : 0u);
        EXPECT_FALSE(shown(read_dump(dir / "after.json"), "ads"));
    }
}

// Quitting halfway through a video: the game ends cleanly, and the
// unfinished video pays nothing.
TEST_F(AdsTest, QuittingWhileAVideoPlays) {
    const Outcome r = run(write_script(kToTheBulkDialog +
                                       "click hub/tobuywishes/FreeGleam\n"
                                       "wait 3\n"
                                       "expect-log RewardedVideo shown\n"
                                       "quit\n"),
                          "GLEAMWISH_ADS=normal LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(occurrences(r.output, "RewardedVideo finished"), 0u);
    const nlohmann::json saved = saved_record();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["gleamstones"], 8000);
}

}  // namespace
}  // namespace gw::test
