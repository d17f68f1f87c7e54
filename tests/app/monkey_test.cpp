// The monkey: a seeded run presses and waits at random, holds the player's
// invariants, and leaves a reproducer whose replay line, run as printed,
// brings the game to the very same tree.
#include <regex>
#include <sstream>

#include "binary_test.hpp"

namespace gw::test {
namespace {

// The wish history's rows show the wall-clock time of each draw, which a
// replay a second later cannot repeat; everything else must match.
void forget_clock_times(nlohmann::json& node) {
    static const std::regex time(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    if (node.is_object()) {
        if (auto t = node.find("text"); t != node.end() && t->is_string()) *t = std::regex_replace(t->get<std::string>(), time, "T");
        for (auto& [key, value] : node.items()) forget_clock_times(value);
    } else if (node.is_array()) {
        for (auto& value : node) forget_clock_times(value);
    }
}

class MonkeyReplayTest : public BinaryTest, public testing::WithParamInterface<int> {};

// Seed 4 starts a first game; seed 7 a rich save made by the save tool.
TEST_P(MonkeyReplayTest, TheReproducerReplaysToTheSameTree) {
    const std::string seed = std::to_string(GetParam());
    const fs::path m = dir / "monkey";
    const Outcome r = command("--headless --seed " + seed + " --monkey 150 --monkey-dir '" + m.string() + "'", "LANG=en_US.UTF-8");
    ASSERT_EQ(r.code, 0) << r.output;
    const fs::path script = m / "actions.gwscript";
    EXPECT_NE(r.output.find("monkey: seed " + seed + ", 150 actions; the reproducer is " + script.string()), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("150 actions held every invariant"), std::string::npos) << r.output;

    // Every action starts with one line of these; the lines after it (a
    // hover, a release, a return to the foreground, a wait) do not.
    std::ifstream in(script);
    std::string line, replay;
    int presses = 0;
    std::getline(in, line);
    std::getline(in, replay);
    ASSERT_EQ(replay.rfind("#   ", 0), 0u) << replay;
    while (std::getline(in, line))
        for (const char* first : {"click ", "press ", "wheel ", "key ", "background"})
            if (line.starts_with(first)) ++presses;
    EXPECT_EQ(presses, 150);

    // The replay line as printed, with a dump at the end of its script.
    std::ofstream(script, std::ios::app) << "dump \"" << (dir / "replay.json").string() << "\"\n";
    const Outcome again = shell("export TMPDIR='" + dir.string() + "'; " + replay.substr(4));
    ASSERT_EQ(again.code, 0) << again.output;
    nlohmann::json monkey_tree = read_dump(m / "final.json"), replay_tree = read_dump(dir / "replay.json");
    forget_clock_times(monkey_tree);
    forget_clock_times(replay_tree);
    EXPECT_EQ(monkey_tree, replay_tree);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyReplayTest, testing::Values(4, 7));

using MonkeyTest = BinaryTest;

TEST_F(MonkeyTest, RefusesARunItCouldNotReplay) {
    const fs::path used = dir / "used";
    fs::create_directories(used);
    std::ofstream(used / "keep.txt") << "mine";
    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --monkey 0", "from 1 to"},
        {"--headless --monkey many", "from 1 to"},
        {"--monkey 10", "needs --headless"},
        {"--headless --monkey 10 --script x.gwscript", "neither --script"},
        {"--headless --monkey 10 --demo", "neither --script"},
        {"--headless --monkey-dir m", "goes with --monkey"},
        {"--headless --monkey 10 --monkey-dir '" + used.string() + "'", "not an empty folder"},
    };
    for (const Case& c : cases) {
        const Outcome r = command(c.args);
        EXPECT_EQ(r.code, 2) << c.args << " -> " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " -> " << r.output;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(used), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace gw::test
