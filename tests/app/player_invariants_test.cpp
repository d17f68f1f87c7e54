// The monkey's invariants catch what a player would lose: a wallet below
// zero, a wish taken from the wallet that no draw answers (or a draw no
// wish paid for), and a save file that cannot be read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/player_invariants.hpp"
#include "collection/story_controller.hpp"
#include "engine/bucks.hpp"
#include "persistence/aes.hpp"
#include "persistence/save.hpp"
#include "persistence/save_codec.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// A wallet, a draw history and a save file that a case can change separately, so that it can bring
// them out of step on purpose. Members are built in the order written, and that order matters: the
// scene needs the services, both components need the scene, and the invariants need the path of
// the save file.
struct Game {
    TestServices ts;
    Scene scene{ts.services()};
    bucks& wallet = scene.create("wallet").add_component<bucks>();
    StoryController& history = scene.create("history").add_component<StoryController>();
    fs::path save_file = ts.temp_dir / "saves.morrowkin";
    // Gets only the path; the wallet and the history are not handed over, though check() reports
    // on both.
    PlayerInvariants invariants{save_file};

    Game() { scene.start(); }
    // Adds history rows without touching the wallet, so a case must take the wishes itself if the
    // two are to agree. The rows are all alike, as the cases depend on how many there are.
    void draw(int n, int32_t banner = 0) {
        for (int i = 0; i < n; ++i) history.history(banner).droppedItemProps.emplace_back("character", "Hollis", "1", "1",
                                                                                            std::array<Color, 2>{});
    }
    // Replaces the whole file with exactly these bytes, encoded or not.
    void write_save(const std::string& content) { std::ofstream(save_file, std::ios::binary) << content; }
    // Writes a properly encoded save whatever the numbers are, so a negative wallet gives a file
    // that decodes but breaks a rule.
    void write_record(int32_t gleamstones, std::vector<int32_t> wishes) {
        Save s;
        s.gleamstones = gleamstones;
        *s.molwish = std::move(wishes);
        const AES aes(build_save_key(), build_save_iv());
        write_save(SaveCodec(aes).encode(s.to_json()));
    }
    // A good save is seen, then `spoil` happens to the file: what is said then.
    std::string after_a_good_save(const std::function<void()>& spoil) {
        write_record(8000, {0, 0});
        // This first check lets the invariants see the good save; without it an emptied file would
        // pass as that of a first start. An unexpected complaint is returned at once and shows up
        // in the test's result.
        if (std::string said = invariants.check(); !said.empty()) return said;
        // The spoiling may remove the file, and reading the time stamp of a missing file throws,
        // hence the test for existence that follows.
        spoil();
        // The time stamp moves on, as a later write's would.
        if (fs::exists(save_file)) fs::last_write_time(save_file, fs::last_write_time(save_file) + std::chrono::seconds(1));
        return invariants.check();
    }
};

struct Case {
    const char* name;
    std::function<std::string(Game&)> play;  // returns what the invariants said last
    const char* says;                        // "" : everything holds
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class PlayerInvariantsTest : public testing::TestWithParam<Case> {};

TEST_P(PlayerInvariantsTest, CatchWhatThePlayerWouldLose) {
    Game g;
    // A new game with no save file yet must give no complaint, or the case's own result would mean
    // nothing.
    ASSERT_EQ(g.invariants.begin(), "");
    const std::string said = GetParam().play(g);
    // An empty expectation needs its own comparison, because searching for "" succeeds in any text
    // and would hide a complaint.
    if (*GetParam().says == 0)
        EXPECT_EQ(said, "");
    else
        EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
}

const Case kCases[] = {
    {"wishes_bought_and_drawn_in_full",
     [](Game& g) {
         g.wallet.AddGleamstones(1600);
         g.wallet.DecGleamstones(1600);
         g.wallet.AddWishes(11, 0);
         g.wallet.DecWishes(10, 0);
         g.draw(10);
         // The eleventh wish is drawn on banner 3 and the first ten on banner 0: 10 + 1 taken
         // against 10 + 1 drawn, so draws are counted across banners.
         g.wallet.DecWishes(1, 0);
         g.draw(1, 3);
         return g.invariants.check();
     },
     ""},
    {"a_wish_taken_and_not_drawn",
     [](Game& g) {
         g.wallet.AddWishes(1, 1);
         g.wallet.DecWishes(1, 1);
         return g.invariants.check();
     },
     "1 wishes were taken from the wallet but 0 draws recorded"},
    {"a_draw_no_wish_paid_for",
     [](Game& g) {
         g.draw(1);
         return g.invariants.check();
     },
     "0 wishes were taken from the wallet but 1 draws recorded"},
    {"a_wish_spent_twice",
     [](Game& g) {
         g.wallet.AddWishes(2, 0);
         g.wallet.DecWishes(1, 0);
         // The wallet ends at 2 - 1 - 1 = 0, which is allowed, so only the count of 2 taken
         // against 1 drawn gives this away.
         g.wallet.DecWishes(1, 0);
         g.draw(1);
         return g.invariants.check();
     },
     "2 wishes were taken from the wallet but 1 draws recorded"},
    {"gleamstones_below_zero",
     [](Game& g) {
         g.wallet.DecGleamstones(160);
         return g.invariants.check();
     },
     "below zero"},
    {"standard_wishes_below_zero",
     [](Game& g) {
         g.wallet.DecWishes(1, 1);
         // The draw answers the wish taken, which leaves the wallet at -1 as the only thing wrong.
         g.draw(1);
         return g.invariants.check();
     },
     "below zero"},
    {"the_empty_file_of_a_first_start",
     [](Game& g) {
         g.write_save("");
         return g.invariants.check();
     },
     ""},
    {"a_save_written_and_read_back",
     [](Game& g) {
         // The wallet in the game is still at 0 here, yet this holds: check() does not compare the
         // save with the wallet, as check_after_quit() does.
         g.write_record(8000, {3, 0});
         return g.invariants.check();
     },
     ""},
    {"a_save_that_is_no_save",
     [](Game& g) {
         g.write_save("{\"data\":[1,2,3]}");
         return g.invariants.check();
     },
     "not readable"},
    {"a_save_holding_a_wallet_below_zero",
     [](Game& g) {
         // The live wallet is untouched, so the complaint can only come from the file.
         g.write_record(-160, {0, 0});
         return g.invariants.check();
     },
     "save"},
    {"a_save_emptied_after_a_record", [](Game& g) { return g.after_a_good_save([&g] { g.write_save(""); }); }, "emptied"},
    {"a_save_spoilt_after_a_good_one",
     [](Game& g) { return g.after_a_good_save([&g] { g.write_save(std::string(64, 'x')); }); }, "not readable"},
    {"a_save_removed", [](Game& g) { return g.after_a_good_save([&g] { fs::remove(g.save_file); }); }, "has gone"},
    {"the_quit_save_holds_the_wallet",
     [](Game& g) {
         g.wallet.AddGleamstones(640);
         g.wallet.AddWishes(2, 1);
         // Wishes of kind 1 are the second entry, so two of them are saved as {0, 2}.
         g.write_record(640, {0, 2});
         return g.invariants.check_after_quit();
     },
     ""},
    {"the_quit_save_lags_behind_the_wallet",
     [](Game& g) {
         // The file is sound in itself; what fails is 0 saved against 640 in the wallet.
         g.wallet.AddGleamstones(640);
         g.write_record(0, {0, 0});
         return g.invariants.check_after_quit();
     },
     "the save at quit holds 0 Gleamstones"},
    {"no_save_at_quit",
     [](Game& g) { return g.invariants.check_after_quit(); },
     "without a save file"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlayerInvariantsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test
