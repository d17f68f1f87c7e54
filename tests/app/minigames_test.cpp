// The two minigames played from the side menu by their scripts, in either
// language, with --seed 17. The food catcher: a game won on the clock with
// catches steered by held keys and its video bonus, then one lost to a
// bomb, then one quit, which asks for an interstitial;
// the card memory: played to its end from the faces of a dump of its
// deal, a mismatch closing on the frames it should; the guess game: three
// right answers read from the dumps of its questions, then a wrong one,
// then a game ended by its clock and one quit during a question;
// the runner: a run jumped with held Space and ended by three hits, a
// lower one that keeps the record, and one quit in the air. What each pays
// is in the wallet and the save.
#include <map>
#include <regex>

#include "binary_test.hpp"

namespace gw::test {
namespace {

class MinigamesTest : public BinaryTest {
protected:
    // A first start playing the scenario in the language, with --seed 17.
    Outcome first_start(const std::string& scenario, const std::string& lang) {
        fresh_player();
        return play(scenario, lang);
    }
};

// "Score: 42" -> 42; -1 when the line reads otherwise.
int score_of(const std::string& line) {
    std::smatch m;
    return std::regex_match(line, m, std::regex("Score: (\\d+)")) ? std::stoi(m[1]) : -1;
}

int multiplier(int total) { return total > 9374 ? 200 : total / 75 + 75; }

int stored_count(const fs::path& dir) {
    return read_dump(dir / "config" / "gleamwish" / "prefs.json").value("gamescount", -1);
}

TEST_F(MinigamesTest, FoodCatcherWonOnTheClockLostToABombAndQuit) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        const Outcome r = first_start("food_catcher", lang);
        ASSERT_EQ(r.code, 0) << r.output;

        const nlohmann::json opened = read_dump(dir / "fc_opened.json");
        EXPECT_TRUE(shown(opened, "foodcatcher/menu/mainm"));
        EXPECT_FALSE(shown(opened, "foodcatcher/FoodCatcherPlay"));
        EXPECT_FALSE(shown(opened, "hub"));
        EXPECT_FALSE(shown(opened, "wish/bgeff"));

        // Mid-game: five falling things, the cook steered to the right wall.
        const nlohmann::json mid = read_dump(dir / "fc_mid.json");
        EXPECT_EQ(at(mid, "foodcatcher/FoodCatcherPlay/Falling").at("children").size(), 5u);
        EXPECT_GT(at(mid, "foodcatcher/FoodCatcherPlay/Cook").at("position")[0].get<double>(), 1700);

        const nlohmann::json won = read_dump(dir / "fc_win.json");
        ASSERT_TRUE(shown(won, "foodcatcher/menu/youwin"));
        EXPECT_TRUE(shown(won, "foodcatcher/menu/youwin/AdButton"));
        EXPECT_FALSE(shown(won, "foodcatcher/FoodCatcherPlay"));
        const int p = score_of(at(won, "foodcatcher/menu/youwin/Score").value("text", ""));
        ASSERT_GT(p, 0) << "the held keys caught nothing";
        const int m = multiplier(p);
        EXPECT_EQ(at(won, "foodcatcher/menu/youwin/Formula").value("text", ""),
                  std::to_string(p) + " * " + std::to_string(m) + " = " + std::to_string(p * m));
        EXPECT_EQ(at(won, "hub/UI/gleam/Balance").value("text", ""), std::to_string(8000 + p * m));

        // The video bonus: half the payout again, shown on the formula line.
        const nlohmann::json bonus = read_dump(dir / "fc_bonus.json");
        const int paid = p * m + p * m / 2;
        EXPECT_EQ(at(bonus, "foodcatcher/menu/youwin/Formula").value("text", ""),
                  std::to_string(p) + " * " + std::to_string(m) + " * 1.5 = " + std::to_string(paid));
        EXPECT_FALSE(shown(bonus, "foodcatcher/menu/youwin/AdButton"));
        EXPECT_EQ(at(bonus, "hub/UI/gleam/Balance").value("text", ""), std::to_string(8000 + paid));

        // The loss pays nothing; its points count toward the total.
        const nlohmann::json lost = read_dump(dir / "fc_lose.json");
        EXPECT_TRUE(shown(lost, "foodcatcher/menu/youlose"));
        EXPECT_FALSE(shown(lost, "foodcatcher/menu/youwin"));
        const int p2 = score_of(at(lost, "foodcatcher/FoodCatcherPlay/Hud/Score").value("text", ""));
        ASSERT_GE(p2, 0);
        EXPECT_EQ(at(lost, "hub/UI/gleam/Balance").value("text", ""), std::to_string(8000 + paid));

        // The quit: back to the menu's buttons, nothing counted.
        const nlohmann::json quit = read_dump(dir / "fc_quit.json");
        EXPECT_TRUE(shown(quit, "foodcatcher/menu/mainm"));
        EXPECT_FALSE(shown(quit, "foodcatcher/menu/youlose"));
        EXPECT_FALSE(shown(quit, "foodcatcher/FoodCatcherPlay"));
        const nlohmann::json mult = read_dump(dir / "fc_mult.json");
        EXPECT_EQ(at(mult, "foodcatcher/menu/MultPanel/Total").value("text", ""), std::to_string(p + p2));
        EXPECT_EQ(at(mult, "foodcatcher/menu/MultPanel/Mult").value("text", ""), std::to_string(multiplier(p + p2)));

        const nlohmann::json back = read_dump(dir / "fc_back.json");
        EXPECT_TRUE(shown(back, "hub/menu/Sections/Minigames"));
        EXPECT_FALSE(shown(back, "foodcatcher"));

        const nlohmann::json sv = saved_record();
        ASSERT_TRUE(sv.is_object());
        EXPECT_EQ(sv["totalscore"], p + p2);
        EXPECT_EQ(sv["gleamstones"], 8000 + paid);
        EXPECT_EQ(sv["surp"], false);
        // The win and the loss count for the statistics and the day's missions; the quit does not.
        EXPECT_EQ(sv["countminigames"], 2);
        EXPECT_EQ(sv["minigames_complete"], 2);
        EXPECT_EQ(sv["gleamstonesfromminigames"], paid);
        // Three ends: the third asked for an interstitial, the one shown in
        // the run, and the count started over.
        EXPECT_EQ(occurrences(r.output, "Interstitial shown"), 1u);
        EXPECT_EQ(stored_count(dir), 0);
        for (const char* png : {"fc_menu.png", "fc_mid.png", "fc_win.png", "fc_lose.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

TEST_F(MinigamesTest, CardMemoryPlayedFromTheFacesOfItsDeal) {
    const fs::path base = GLEAMWISH_SOURCE_DIR "/tests/scripts/card_memory.gwscript";
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const std::string env = "LANG=" + lang + ".UTF-8";
        const Outcome first = run(localised_script(base, lang, dir), env, "--seed 17");
        ASSERT_EQ(first.code, 0) << first.output;
        const nlohmann::json opened = read_dump(dir / "cm_opened.json");
        EXPECT_TRUE(shown(opened, "cardmemory/menu/mainm"));
        EXPECT_FALSE(shown(opened, "cardmemory/CardMemoryPlay"));
        EXPECT_FALSE(shown(opened, "hub"));

        // The faces lie under their covers: two of each of nine pictures.
        const nlohmann::json deal = read_dump(dir / "deal.json");
        const std::map<std::string, std::vector<int>> pairs = cards_by_face(deal);
        for (int i = 0; i < 18; ++i) EXPECT_FALSE(at(deal, card_path(i) + "/Cover").contains("fill"));
        ASSERT_EQ(pairs.size(), 9u);
        for (const auto& [picture, cards] : pairs) ASSERT_EQ(cards.size(), 2u) << picture;

        // The same seed again, the same deal, played: a mismatch first, then every pair.
        std::ifstream in(base);
        std::string script(std::istreambuf_iterator<char>(in), {});
        const int a = pairs.begin()->second[0], b = std::next(pairs.begin())->second[0];
        script += "click " + card_path(a) + "\nwait 0.4\nclick " + card_path(b) + "\n";
        script += "frames 29\ndump mm_29.json\nframes 1\ndump mm_30.json\nframes 17\ndump mm_47.json\nframes 1\ndump mm_48.json\n";
        int tried = 0;
        for (const auto& [picture, cards] : pairs) {
            script += "click " + card_path(cards[0]) + "\nwait 0.1\nclick " + card_path(cards[1]) + "\nwait 0.6\n";
            if (++tried == 4) script += "dump cm_mid.json\nscreenshot cm_mid.png\n";
        }
        script += "wait 0.3\nexpect-text cardmemory/menu/youwin/Title {{MgWin}}\ndump cm_win.json\nscreenshot cm_win.png\n";
        const fs::path full = dir / "card_memory_full.gwscript";
        std::ofstream(full) << script;
        fresh_player();
        const Outcome played = run(localised_script(full, lang, dir), env, "--seed 17");
        ASSERT_EQ(played.code, 0) << played.output;

        const std::string cover = card_path(b) + "/Cover";
        const nlohmann::json f29 = read_dump(dir / "mm_29.json"), f30 = read_dump(dir / "mm_30.json");
        const nlohmann::json f47 = read_dump(dir / "mm_47.json"), f48 = read_dump(dir / "mm_48.json");
        EXPECT_EQ(at(f29, cover).value("fill", 1.0), 0.0);
        EXPECT_TRUE(shown(f29, "cardmemory/CardMemoryPlay/StopPanel"));
        // Compared 0.5 s after the second tap; closed over 19 frames.
        EXPECT_EQ(at(f30, cover).value("fill", 1.0), 0.0);
        EXPECT_FALSE(shown(f30, "cardmemory/CardMemoryPlay/StopPanel"));
        EXPECT_NEAR(at(f47, cover).value("fill", 1.0), 17.0 / 18, 0.001);
        EXPECT_FALSE(at(f48, cover).contains("fill"));
        EXPECT_FALSE(at(f48, card_path(a) + "/Cover").contains("fill"));

        const nlohmann::json mid = read_dump(dir / "cm_mid.json");
        EXPECT_EQ(score_of(at(mid, "cardmemory/CardMemoryPlay/Hud/Score").value("text", "")),
                  32 + std::stoi(at(mid, "cardmemory/CardMemoryPlay/Hud/Timer").value("text", "0")));

        // 72 points for the pairs, and the seconds left.
        const nlohmann::json won = read_dump(dir / "cm_win.json");
        ASSERT_TRUE(shown(won, "cardmemory/menu/youwin"));
        const int points = score_of(at(won, "cardmemory/menu/youwin/Score").value("text", ""));
        const int left = points - 72;
        const double elapsed = won.value("time", 0.0) - deal.value("time", 0.0);
        EXPECT_NEAR(left, 79 - int(elapsed), 1);
        const int m = multiplier(points);
        EXPECT_EQ(at(won, "cardmemory/menu/youwin/Formula").value("text", ""),
                  "(72 + " + std::to_string(left) + ") * " + std::to_string(m) + " = " + std::to_string(points * m));
        const nlohmann::json sv = saved_record();
        ASSERT_TRUE(sv.is_object());
        EXPECT_EQ(sv["tg_totalscore"], points);
        EXPECT_EQ(sv["gleamstones"], 8000 + points * m);
        EXPECT_EQ(stored_count(dir), 1);
        for (const char* png : {"cm_menu.png", "cm_mid.png", "cm_win.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

// The button that holds the name of the item pictured in a question's dump,
// by the language file's names; -1 when none does.
int right_button(const nlohmann::json& question, const std::map<std::string, std::string>& names) {
    const std::string item = at(question, "guessgame/GuessGamePlay/Picture/Item").value("sprite", "");
    if (!names.count(item)) return -1;
    for (int b = 0; b < 4; ++b)
        if (at(question, "guessgame/GuessGamePlay/Answers/Answer" + std::to_string(b) + "/Caption").value("text", "") ==
            names.at(item))
            return b;
    return -1;
}

TEST_F(MinigamesTest, GuessGameThreeRightAnswersThenAWrongOne) {
    const fs::path base = GLEAMWISH_SOURCE_DIR "/tests/scripts/guess_game.gwscript";
    std::ifstream in(base);
    const std::string opening(std::istreambuf_iterator<char>(in), {});
    // The questions follow from the seed alone, whatever the language: the
    // first language's runs find the right buttons, one run a question,
    // each answering what the runs before it read.
    std::string answers;
    std::vector<int> rights;
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        std::map<std::string, std::string> names;
        const nlohmann::json texts = read_dump(fs::path(GLEAMWISH_SOURCE_DIR "/content/Languages") / (lang + ".json"));
        for (const auto& item : texts.at("items")) names[item.at("key")] = item.at("value");
        const std::string env = "LANG=" + lang + ".UTF-8";
        for (int q = 1; rights.size() < 4; ++q) {
            const fs::path script = dir / ("guess_" + std::to_string(q) + ".gwscript");
            std::ofstream(script) << opening << answers;
            fresh_player();
            const Outcome r = run(localised_script(script, lang, dir), env, "--seed 17");
            ASSERT_EQ(r.code, 0) << r.output;
            const int right = right_button(read_dump(dir / ("q" + std::to_string(q) + ".json")), names);
            ASSERT_GE(right, 0) << "no button names the picture of question " << q;
            rights.push_back(right);
            answers += "click guessgame/GuessGamePlay/Answers/Answer" + std::to_string(q < 4 ? right : (right + 1) % 4) +
                       "\nwait 0.3\n";
            if (q == 2) answers += "screenshot gg_reveal.png\n";
            answers += "wait 0.8\n" + std::string(q < 4 ? "dump q" + std::to_string(q + 1) + ".json\n" : "");
            if (q == 3) answers += "screenshot gg_mid.png\n";
        }
        // The wrong fourth pick ends the game: a win of 3 x 11, level 4 the record.
        const fs::path last = dir / "guess_end.gwscript";
        std::ofstream(last) << opening << answers
                            << "expect-text guessgame/menu/youwin/Title {{MgWin}}\ndump gg_win.json\nscreenshot gg_win.png\n"
                               "click guessgame/menu/youwin/Close\nclick guessgame/menu/mainm/Exit\nwait 0.3\n"
                               "click hub/menu/Sections/Minigames/GuessGame\nwait 0.3\nexpect-text guessgame/menu/mainm/Record \"Record: 4\"\n"
                               // No pick: the clock ends the game; then one quit during a question.
                               "click guessgame/menu/mainm/Start\nwait 5.2\ndump gg_clock.json\n"
                               "click guessgame/menu/youwin/Again\nwait 2\nclick guessgame/GuessGamePlay/Quit\nwait 6\ndump gg_quit.json\n";
        fresh_player();
        const Outcome r = run(localised_script(last, lang, dir), env, "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;
        const int right = rights[3];
        for (int q = 1; q <= 4; ++q) {
            const nlohmann::json question = read_dump(dir / ("q" + std::to_string(q) + ".json"));
            EXPECT_EQ(right_button(question, names), rights[size_t(q - 1)]) << q;
            EXPECT_EQ(at(question, "guessgame/GuessGamePlay/Hud/Level").value("text", ""), "lvl: " + std::to_string(q));
            EXPECT_EQ(at(question, "guessgame/GuessGamePlay/Hud/Score").value("text", ""), "Score: " + std::to_string(11 * (q - 1)));
            EXPECT_EQ(at(question, "guessgame/GuessGamePlay/Picked").value("text", ""), "???");
        }
        const nlohmann::json won = read_dump(dir / "gg_win.json");
        EXPECT_EQ(at(won, "guessgame/menu/youwin/Score").value("text", ""), "Score: 33");
        EXPECT_EQ(at(won, "guessgame/menu/youwin/Formula").value("text", ""), "33 * 75 = 2475");
        EXPECT_EQ(at(won, "guessgame/GuessGamePlay/Picked").value("text", ""),
                  at(won, "guessgame/GuessGamePlay/Answers/Answer" + std::to_string((right + 1) % 4) + "/Caption").value("text", ""));
        const nlohmann::json sv = saved_record();
        ASSERT_TRUE(sv.is_object());
        EXPECT_EQ(sv["fogl_record"], 4);
        EXPECT_EQ(sv["fogl_totalscore"], 33);
        EXPECT_EQ(sv["gleamstones"], 8000 + 2475);
        // The empty clock: a win of nothing five seconds after the question.
        const nlohmann::json clock = read_dump(dir / "gg_clock.json");
        EXPECT_TRUE(shown(clock, "guessgame/menu/youwin"));
        EXPECT_EQ(at(clock, "guessgame/menu/youwin/Score").value("text", ""), "Score: 0");
        EXPECT_EQ(at(clock, "guessgame/menu/youwin/Formula").value("text", ""), "0 * 75 = 0");
        // The quit: six seconds on, no clock has ended anything.
        const nlohmann::json quit = read_dump(dir / "gg_quit.json");
        EXPECT_TRUE(shown(quit, "guessgame/menu/mainm"));
        EXPECT_FALSE(shown(quit, "guessgame/menu/youwin"));
        EXPECT_FALSE(shown(quit, "guessgame/GuessGamePlay"));
        EXPECT_EQ(sv["countminigames"], 2);
        EXPECT_EQ(sv["fogl_record"], 4);
        EXPECT_EQ(stored_count(dir), 0);  // the third end asked for an interstitial
        for (const char* png : {"gg_menu.png", "gg_reveal.png", "gg_mid.png", "gg_win.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

TEST_F(MinigamesTest, RunnerJumpedWithHeldSpaceThenStoodAndQuit) {
    const auto text = [](const nlohmann::json& d, const std::string& path) { return at(d, path).value("text", ""); };
    const auto score_on = [&](const nlohmann::json& d) {
        std::smatch m;
        const std::string line = text(d, "runner/RunnerHud/Hud/Score");
        return std::regex_match(line, m, std::regex("Score: (\\d+) \\(lvl: \\d+\\)")) ? std::stoi(m[1]) : -1;
    };
    const auto hearts_shown = [](const nlohmann::json& d) {
        std::vector<bool> on;
        for (int i = 0; i < 3; ++i) on.push_back(shown(d, "runner/RunnerHud/Hearts/Heart" + std::to_string(i)));
        return on;
    };
    // Both languages' runs are the same run, frame by frame: their scores agree.
    std::vector<int> scores;
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        const Outcome r = first_start("runner", lang);
        ASSERT_EQ(r.code, 0) << r.output;

        const nlohmann::json opened = read_dump(dir / "rn_opened.json");
        EXPECT_TRUE(shown(opened, "runner/menu/mainm"));
        EXPECT_TRUE(shown(opened, "runner/bg"));
        EXPECT_FALSE(shown(opened, "runner/RunnerPlay"));
        EXPECT_FALSE(shown(opened, "runner/RunnerHud"));
        EXPECT_FALSE(shown(opened, "hub"));

        // The start: the first point, three hearts, the first barrier, the character.
        const nlohmann::json start = read_dump(dir / "rn_start.json");
        EXPECT_FALSE(shown(start, "runner/bg"));
        EXPECT_EQ(hearts_shown(start), (std::vector<bool>{true, true, true}));
        EXPECT_TRUE(shown(start, "runner/RunnerPlay/Track/Barrier0"));
        EXPECT_EQ(at(start, "runner/RunnerPlay/Track/Runner/PlayerTemplate").at("children").size(), 10u);
        const double t0 = start.value("time", 0.0);
        const std::vector<double> heart_x = {at(start, "runner/RunnerHud/Hearts/Heart0").at("position")[0].get<double>(),
                                             at(start, "runner/RunnerHud/Hearts/Heart1").at("position")[0].get<double>(),
                                             at(start, "runner/RunnerHud/Hearts/Heart2").at("position")[0].get<double>()};

        // While the run is on: two points a second after the first; the
        // hearts go from the last to the first and never come back.
        std::vector<std::string> running{"rn_jumped.json"};
        for (int i = 1; i <= 8; ++i) running.push_back("rn_stand_" + std::to_string(i) + ".json");
        size_t gone = 0;
        int p = -1;
        std::string won_file;
        for (const std::string& file : running) {
            SCOPED_TRACE(file);
            const nlohmann::json d = read_dump(dir / file);
            const std::vector<bool> on = hearts_shown(d);
            const size_t left = size_t(std::count(on.begin(), on.end(), true));
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(on[i], i < left) << i;
            EXPECT_GE(3 - left, gone);
            gone = 3 - left;
            if (shown(d, "runner/menu/youwin")) {
                p = score_on(d);
                won_file = file;
                break;
            }
            EXPECT_NEAR(score_on(d), 1 + 2 * (d.value("time", 0.0) - t0), 1.01);
        }
        ASSERT_GT(p, 0) << "the run did not end while the dumps were taken";
        EXPECT_EQ(gone, 3u);

        // The end, as the last dump of the run saw it: the payout at the
        // multiplier, the record at once, the wallet's label not yet moved.
        const nlohmann::json won = read_dump(dir / won_file);
        const int m = multiplier(p);
        EXPECT_EQ(text(won, "runner/menu/youwin/Score"), "Score: " + std::to_string(p));
        EXPECT_EQ(text(won, "runner/menu/youwin/Formula"), std::to_string(p) + " * " + std::to_string(m) + " = " + std::to_string(p * m));
        EXPECT_EQ(text(won, "runner/menu/mainm/Record"), "Record: " + std::to_string(p));
        EXPECT_EQ(text(won, "hub/UI/gleam/Balance"), "8000");
        EXPECT_FALSE(shown(won, "runner/RunnerPlay"));
        EXPECT_TRUE(shown(won, "runner/bg"));

        // Again: the hearts are back in their places.
        const nlohmann::json again = read_dump(dir / "rn_again.json");
        EXPECT_EQ(hearts_shown(again), (std::vector<bool>{true, true, true}));
        for (int i = 0; i < 3; ++i) {
            const nlohmann::json& pos = at(again, "runner/RunnerHud/Hearts/Heart" + std::to_string(i)).at("position");
            EXPECT_EQ(pos[0].get<double>(), heart_x[size_t(i)]) << i;
            EXPECT_EQ(pos[1].get<double>(), at(start, "runner/RunnerHud/Hearts/Heart0").at("position")[1].get<double>()) << i;
        }
        EXPECT_EQ(score_on(again), 1);

        // The second run, lower: the record stays.
        const nlohmann::json won2 = read_dump(dir / "rn_win2.json");
        const int p2 = score_on(won2);
        ASSERT_GT(p2, 0);
        ASSERT_LT(p2, p);
        EXPECT_EQ(text(won2, "runner/menu/youwin/Score"), "Score: " + std::to_string(p2));
        EXPECT_EQ(text(won2, "runner/menu/mainm/Record"), "Record: " + std::to_string(p));
        if (scores.empty()) scores = {p, p2};
        EXPECT_EQ(scores, (std::vector<int>{p, p2}));

        // The quit in the air: back to the menu, nothing counted.
        const nlohmann::json quit = read_dump(dir / "rn_quit.json");
        EXPECT_TRUE(shown(quit, "runner/menu/mainm"));
        EXPECT_FALSE(shown(quit, "runner/menu/youwin"));
        EXPECT_FALSE(shown(quit, "runner/RunnerPlay"));
        EXPECT_FALSE(at(quit, "runner/RunnerPlay/Track/Runner").contains("children"));

        const int m2 = multiplier(p + p2);
        const nlohmann::json sv = saved_record();
        ASSERT_TRUE(sv.is_object());
        EXPECT_EQ(sv["fifgl_totalscore"], p + p2);
        EXPECT_EQ(sv["fifgl_record"], p);
        EXPECT_EQ(sv["gleamstones"], 8000 + p * m + p2 * m2);
        EXPECT_EQ(sv["countminigames"], 2);
        EXPECT_EQ(sv["gleamstonesfromminigames"], p * m + p2 * m2);
        // Three ends: the third asked for an interstitial and the count started over.
        EXPECT_EQ(stored_count(dir), 0);
        for (const char* png : {"rn_menu.png", "rn_mid.png", "rn_win.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

}  // namespace
}  // namespace gw::test
