// The game quits and starts again on the same folders: a bought ten-wish
// played through to the results panel is still in the wallet, the banner's
// pity text and the collection's copy labels after the restart, a chosen
// weapon path target is still chosen, and `save decode` shows the same
// counters before and after.
#include <nlohmann/json.hpp>

#include <numeric>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using RestartTest = BinaryTest;

nlohmann::json decoded(const Outcome& r) { return nlohmann::json::parse(r.output, nullptr, false); }

int total(const nlohmann::json& array) {
    int sum = 0;
    for (const auto& v : array) sum += v.get<int>();
    return sum;
}

TEST_F(RestartTest, WalletCountersCopiesAndPathSurviveAQuit) {
    const std::string env = "LANG=en_US.UTF-8";
    const Outcome first = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/restart_wish.gwscript", env, "--seed 17");
    ASSERT_EQ(first.code, 0) << first.output;
    const nlohmann::json before = decoded(command("save decode"));
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(total(before["countpulls"]), 10);
    EXPECT_EQ(total(before["fivestargrnt"]), 4);
    EXPECT_EQ(total(before["fourstargrnt"]), 1);
    EXPECT_EQ(before["gleamstones"], 6400);
    EXPECT_EQ(before["molwish"], nlohmann::json::array({0, 0}));
    EXPECT_EQ(total(before["summ"]), 10);  // one copy counted per draw
    // The path target was chosen after the last wish's save: the save at quit holds it.
    EXPECT_EQ(before["selectway"][6], true);
    EXPECT_EQ(before["weaponway"][6], 1);
    EXPECT_EQ(before["toway"][6], 0);

    const Outcome again = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/restart_check.gwscript", env, "--seed 17");
    ASSERT_EQ(again.code, 0) << again.output;
    const nlohmann::json after = decoded(command("save decode"));
    for (const char* key : {"countpulls", "fivestargrnt", "fourstargrnt", "fivestarff", "fourstarff", "fivestarcount",
                            "selectway", "weaponway", "toway", "gleamstones", "molwish", "summ"})
        EXPECT_EQ(after[key], before[key]) << key;
}

// A save that is not a save: the game starts fresh, keeps the file aside
// untouched, tells the player once in their language (its OK button or Esc
// closes the notice before the disclaimer), and its next save is a good
// one that the next start reads without a word.
TEST_F(RestartTest, AnUnreadableSaveIsKeptAsideAndToldOnce) {
    const struct {
        const char* lang;
        const char* close;
    } cases[] = {{"en_US", "click hub/savenotice/Panel/Ok"}, {"ru_RU", "key Escape"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        fresh_player();
        const fs::path saves = dir / "data" / "gleamwish";
        fs::create_directories(saves);
        const std::string garbage = "{\"data\":[1,2,3]}";
        std::ofstream(saves / "saves.morrowkin") << garbage;
        const fs::path script = localised_script(
            write_script("wait 0.5\nexpect-text hub/savenotice/Panel/Title {{SaveUnreadableTitle}}\n"
                         "expect-text hub/savenotice/Panel/Ok/Caption {{SaveUnreadableOk}}\n"
                         "screenshot notice.png\ndump first.json\n" +
                         std::string(c.close) + "\nwait 0.3\ndump closed.json\nquit\n"),
            c.lang, dir);
        const std::string env = std::string("LANG=") + c.lang + ".UTF-8";
        const Outcome first = run(script, env, "--seed 17");
        ASSERT_EQ(first.code, 0) << first.output;
        EXPECT_TRUE(shown(read_dump(dir / "first.json"), "hub/savenotice"));
        EXPECT_TRUE(drawn_picture(dir / "notice.png"));
        const nlohmann::json closed = read_dump(dir / "closed.json");
        EXPECT_FALSE(shown(closed, "hub/savenotice"));
        EXPECT_TRUE(shown(closed, "hub/disclaimer"));

        std::vector<fs::path> kept;
        for (const auto& e : fs::directory_iterator(saves))
            if (e.path().filename().string().starts_with("saves.morrowkin.unreadable-")) kept.push_back(e.path());
        ASSERT_EQ(kept.size(), 1u);
        std::ifstream in(kept[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        EXPECT_EQ(command("save decode").code, 0);  // the save at quit is a good one

        fs::remove(dir / "first.json");
        const Outcome second = run(write_script("wait 0.5\ndump first.json\nquit\n"), env, "--seed 17");
        ASSERT_EQ(second.code, 0) << second.output;
        EXPECT_FALSE(shown(read_dump(dir / "first.json"), "hub/savenotice"));
    }
}

// A save that cannot be written is told on screen, in the player's
// language, and a save that succeeds again takes the notice away. The data
// folder is a link to a folder that does not exist yet, so it cannot be
// made; the script's screenshot into that folder makes it, and the
// background save then goes through.
class UnwritableSaveTest : public RestartTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UnwritableSaveTest, IsToldUntilASaveSucceeds) {
    const auto [lang, title] = GetParam();
    fs::create_symlink(dir / "later" / "data", dir / "data");
    const fs::path script = write_script(
        "wait 4\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\nclick hub/UI/viewportbanners/List/Banner1\nwait 0.3\n"
        "click hub/UI/OneWish\nwait 0.2\nclick hub/buywishes/Body/Buy\nwait 0.5\n"
        "expect-log Save file not written\n"
        "expect-text hub/savenotice/Panel/Title " + std::string(title) + "\n"
        "dump told.json\n"
        "screenshot later/data/made.png\n"
        "background\nwait 0.5\ndump saved.json\nquit\n");
    const Outcome r = run(script, std::string("LANG=") + lang, "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(shown(read_dump(dir / "told.json"), "hub/savenotice"));
    EXPECT_FALSE(shown(read_dump(dir / "saved.json"), "hub/savenotice"));
    EXPECT_EQ(command("save decode").code, 0);  // the background save is a good one
}

INSTANTIATE_TEST_SUITE_P(Languages, UnwritableSaveTest,
                         testing::Values(std::pair{"en_US.UTF-8", "\"Your progress is not being saved\""},
                                         std::pair{"ru_RU.UTF-8", "\"Прогресс не сохраняется\""}),
                         [](const auto& info) { return std::string(info.param.first).substr(0, 5); });

}  // namespace
}  // namespace gw::test
