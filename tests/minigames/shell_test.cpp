// The shared end of a minigame, through the two games that have it: the
// multiplier, what each outcome pays, counts and saves, the one-time
// reward, a second end of one game, the interstitial count, the ad bonus
// button, and totals at the 32-bit limit.
#include <limits>

#include "engine/bucks.hpp"
#include "minigame_fixture.hpp"
#include "platform/preferences.hpp"

namespace gw::test {
namespace {

constexpr int32_t k_max = std::numeric_limits<int32_t>::max();

TEST(Multiplier, FollowsTheTotalUpToItsCap) {
    const struct {
        int32_t total, mult;
    } cases[] = {{0, 75},     {74, 75},    {75, 76},    {149, 76},   {150, 77},
                 {9299, 198}, {9300, 199}, {9374, 199}, {9375, 200}, {9376, 200},
                 {50000, 200}, {k_max, 200}};
    for (const auto& c : cases) EXPECT_EQ(MinigameLogic::multiplier(c.total), c.mult) << c.total;
}

// One food catcher game ended with a code, from a stored total.
struct FoodEnd {
    const char* name;
    int32_t total_before;
    bool surp_before;
    int32_t points;
    int code;
    // What follows.
    int32_t total, paid;
    bool surp, won, lost;
    int32_t counted, from_minigames;
    std::string formula;
};

class FoodCatcherEnd : public testing::TestWithParam<FoodEnd> {};

TEST_P(FoodCatcherEnd, PaysCountsAndSavesAsItsOutcome) {
    const FoodEnd& c = GetParam();
    MinigameScene g;
    g.fc->totalscore = c.total_before;
    g.fc->surp = c.surp_before;
    g.food->StartGames();
    g.fc->score = c.points;
    const size_t writes = g.writes();
    g.fc->StopGame(c.code);

    EXPECT_EQ(g.fc->totalscore, c.total);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + c.paid);
    EXPECT_EQ(g.fc->surp, c.surp);
    EXPECT_EQ(g.shown(g.food->youwin), c.won);
    EXPECT_EQ(g.shown(g.fc->AdButton), c.won);
    EXPECT_EQ(g.shown(g.food->youlose), c.lost);
    EXPECT_TRUE(g.shown(g.food->menu));
    EXPECT_FALSE(g.shown(g.food->gamee));
    EXPECT_EQ(g.missions.minigames_complete, c.counted);
    EXPECT_EQ(g.stats.countminigames, c.counted);
    EXPECT_EQ(g.stats.gleamstonesfromminigames, c.from_minigames);
    if (c.won) {
        EXPECT_EQ(MinigameScene::child_text(g.food->youwin, 1), "Score: " + std::to_string(c.points));
        EXPECT_EQ(MinigameScene::child_text(g.food->youwin, 2), c.formula);
    }
    // Every end of the food catcher writes the file once, as its last step.
    EXPECT_EQ(g.writes(), writes + 1);
    const Save& sv = g.store->sv;
    EXPECT_EQ(sv.countminigames, c.counted);
    EXPECT_EQ(sv.gleamstonesfromminigames, c.from_minigames);
    // A quit copies only the statistics (and the reward's wallet and flag).
    EXPECT_EQ(sv.totalscore, c.code == 2 ? 0 : c.total);
    EXPECT_EQ(sv.minigames_complete, c.counted);
    EXPECT_EQ(sv.surp, c.surp && c.surp != c.surp_before);
    if (c.paid > 0) {
        EXPECT_EQ(sv.gleamstones, 8000 + c.paid);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FoodCatcherEnd,
    testing::Values(
        FoodEnd{"first_win", 0, false, 30, 0, 30, 2250, false, true, false, 1, 2250, "30 * 75 = 2250"},
        FoodEnd{"own_points_raise_the_multiplier", 74, false, 6, 0, 80, 456, false, true, false, 1, 456, "6 * 76 = 456"},
        FoodEnd{"win_reaching_the_cap_pays_the_reward", 9300, false, 100, 0, 9400, 20000 + 700000, true, true, false, 1,
                20000, "100 * 200 = 20000"},
        FoodEnd{"reward_paid_once", 9400, true, 10, 0, 9410, 2000, true, true, false, 1, 2000, "10 * 200 = 2000"},
        FoodEnd{"loss_pays_only_the_reward", 9370, false, 5, 1, 9375, 700000, true, false, true, 1, 0, ""},
        FoodEnd{"loss_pays_nothing", 0, false, 12, 1, 12, 0, false, false, true, 1, 0, ""},
        FoodEnd{"quit_pays_nothing", 100, false, 12, 2, 100, 0, false, false, false, 0, 0, ""},
        FoodEnd{"quit_pays_a_reward_due", 9375, false, 12, 2, 9375, 700000, true, false, false, 0, 0, ""},
        FoodEnd{"total_at_the_limit_saturates", k_max - 10, true, 30, 0, k_max, 6000, true, true, false, 1, 6000,
                "30 * 200 = 6000"}),
    [](const testing::TestParamInfo<FoodEnd>& info) { return std::string(info.param.name); });

TEST(MinigameEnd, PointsAndWalletAtTheLimitNeverPayNegative) {
    MinigameScene g;
    g.ctx.wallet->gleamstones = k_max - 100;
    g.fc->surp = true;
    g.food->StartGames();
    g.fc->score = k_max - 1;  // points times 75 far beyond 32 bits
    g.fc->StopGame(0);
    EXPECT_EQ(g.fc->totalscore, k_max - 1);
    EXPECT_EQ(g.fc->last_payout(), k_max);
    EXPECT_EQ(g.ctx.wallet->gleamstones, k_max);
    EXPECT_EQ(g.stats.gleamstonesfromminigames, k_max);
    EXPECT_EQ(MinigameScene::child_text(g.food->youwin, 2), "2147483646 * 200 = 429496729200");
}

TEST(MinigameEnd, CardMemoryWinQuitAndRewardWrites) {
    MinigameScene g;
    g.cards->egame->set_active(true);
    g.cards->StartGames();
    g.tg->score = 72;
    g.tg->times = 40;
    g.tg->totalscore = 75;
    size_t writes = g.writes();
    g.tg->StopGame(0);
    EXPECT_EQ(g.tg->totalscore, 187);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + 112 * 77);
    EXPECT_EQ(MinigameScene::child_text(g.cards->youwin, 1), "Score: 112");
    EXPECT_EQ(MinigameScene::child_text(g.cards->youwin, 2), "(72 + 40) * 77 = 8624");
    EXPECT_EQ(g.writes(), writes + 1);
    EXPECT_EQ(g.store->sv.tg_totalscore, 187);
    EXPECT_EQ(g.store->sv.gleamstones, 8000 + 112 * 77);

    // A quit counts nothing and writes nothing.
    g.cards->StartGames();
    writes = g.writes();
    g.cards->closeingame();
    EXPECT_EQ(g.writes(), writes);
    EXPECT_EQ(g.tg->totalscore, 187);
    EXPECT_EQ(g.stats.countminigames, 1);
    EXPECT_TRUE(g.shown(g.cards->menu));
    EXPECT_TRUE(g.shown(g.cards->mainm));

    // The reward is written apart from the win, once.
    g.tg->totalscore = 9370;
    g.cards->StartGames();
    g.tg->score = 8;
    g.tg->times = 0;
    writes = g.writes();
    g.tg->StopGame(0);
    EXPECT_EQ(g.writes(), writes + 2);
    EXPECT_TRUE(g.store->sv.tg_surp);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + 112 * 77 + 8 * 200 + 700000);
}

// The runner's one difference in the shared end: what it pays goes into the
// wallet's field with no change notification, the one-time reward too.
TEST(MinigameEnd, TheRunnerPaysIntoTheWalletWithoutANotification) {
    MinigameScene g;
    int notified = 0;
    g.ctx.wallet->OnGleamstonesQtyChange.subscribe([&notified](int32_t) { ++notified; });
    g.food->egame->set_active(false);
    g.runner->egame->set_active(true);
    g.runner->StartGames();
    g.rn->totalscore = 9350;
    g.rn->score = 60;
    size_t writes = g.writes();
    g.rn->StopGame(0);
    EXPECT_EQ(MinigameScene::child_text(g.runner->youwin, 2), "60 * 200 = 12000");
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + 12000 + 700000);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(g.writes(), writes + 2);
    EXPECT_EQ(g.store->sv.gleamstones, 8000 + 12000 + 700000);
    EXPECT_TRUE(g.store->sv.fifgl_surp);
    EXPECT_EQ(g.store->sv.fifgl_record, 60);
    // A quit writes nothing; a wallet raise from elsewhere shows it all.
    g.runner->StartGames();
    writes = g.writes();
    g.runner->closeingame();
    EXPECT_EQ(g.writes(), writes);
    EXPECT_EQ(g.rn->totalscore, 9410);
    g.ctx.wallet->AddGleamstones(0);
    EXPECT_EQ(notified, 1);
}

TEST(MinigameEnd, ASecondEndOfOneGameCountsAndPaysNothing) {
    MinigameScene g;
    g.food->StartGames();
    g.fc->score = 10;
    // A bomb caught in the frame the clock runs out.
    g.fc->StopGame(1);
    const size_t writes = g.writes();
    g.fc->StopGame(0);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000);
    EXPECT_EQ(g.fc->totalscore, 10);
    EXPECT_EQ(g.stats.countminigames, 1);
    EXPECT_EQ(g.writes(), writes);
    EXPECT_EQ(g.ts.prefs.GetInt("gamescount"), 1);
    EXPECT_TRUE(g.ts.log.contains("Food catcher: the game has ended already; its second end (code 0) is not counted"));
    EXPECT_TRUE(g.shown(g.food->youlose));
    EXPECT_FALSE(g.shown(g.food->youwin));
}

TEST(MinigameEnd, EveryThirdEndOfAnyGameAsksForOneInterstitial) {
    std::vector<int> stored;
    {
        MinigameScene g;
        g.cards->egame->set_active(true);
        const auto end = [&](int game, int code) {
            if (game == 0) {
                g.food->StartGames();
                g.fc->StopGame(code);
            } else {
                g.cards->StartGames();
                g.tg->StopGame(code);
            }
            stored.push_back(g.ts.prefs.GetInt("gamescount"));
        };
        end(0, 1);
        end(1, 1);
        EXPECT_EQ(g.adverts.interstitials, 0);
        end(0, 2);
        EXPECT_EQ(g.adverts.interstitials, 1);
        end(1, 0);
        end(0, 0);
        EXPECT_EQ(g.adverts.interstitials, 1);
        EXPECT_EQ(g.fc->gamescount, 2);
        EXPECT_EQ(g.tg->gamescount, 1);  // its copy, as it stood at its own last end
        // The count survives a restart: the preferences hold it.
        MinigameScene again;
        again.ts.prefs.SetInt("gamescount", g.ts.prefs.GetInt("gamescount"));
        again.food->StartGames();
        again.fc->StopGame(2);
        EXPECT_EQ(again.adverts.interstitials, 1);
        EXPECT_EQ(again.ts.prefs.GetInt("gamescount"), 0);
    }
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST(MinigameEnd, ACountNeverStoredStartsOver) {
    MinigameScene g;
    g.ts.prefs.SetInt("gamescount", 57);
    g.food->StartGames();
    g.fc->StopGame(2);
    EXPECT_EQ(g.ts.prefs.GetInt("gamescount"), 1);
    EXPECT_EQ(g.adverts.interstitials, 0);
    EXPECT_TRUE(g.ts.log.contains("\"gamescount\" holds 57, not 0 to 2"));
}

TEST(MinigameMenuHandlers, PanelsAndExit) {
    MinigameScene g;
    SceneObject* mult = g.food->menu->find("MultPanel");
    ASSERT_NE(mult, nullptr);
    g.fc->totalscore = 150;
    g.food->openmult(mult);
    EXPECT_TRUE(g.shown(mult));
    EXPECT_FALSE(g.shown(g.food->mainm));
    EXPECT_EQ(MinigameScene::child_text(mult, 1), "77");
    EXPECT_EQ(MinigameScene::child_text(mult, 2), "150");
    g.food->close(mult);
    EXPECT_FALSE(g.shown(mult));
    EXPECT_TRUE(g.shown(g.food->mainm));
    g.food->ExitFromGame();
    EXPECT_FALSE(g.shown(g.food->egame));
}

// The advertising manager's bonus reads the win on the panel: half the
// payout again, the formula line at 1.5, the button gone.
TEST(MinigameEnd, TheAdBonusPaysHalfTheWinAgain) {
    MinigameScene g;
    g.cards->egame->set_active(true);
    g.food->StartGames();
    g.fc->score = 31;
    g.fc->StopGame(0);
    EXPECT_EQ(g.fc->bonus_points_text(), "31");
    EXPECT_EQ(g.fc->win_panel(), g.food->youwin);
    g.manager->Reward(StarveilReward::FirstMiniGameBonus);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + 2325 + 1162);
    EXPECT_EQ(MinigameScene::child_text(g.food->youwin, 2), "31 * 75 * 1.5 = 3487");
    EXPECT_FALSE(g.shown(g.fc->AdButton));

    g.cards->StartGames();
    g.tg->score = 72;
    g.tg->times = 40;
    g.tg->totalscore = 0;  // the win makes it 112: M = 76
    g.tg->StopGame(0);
    EXPECT_EQ(g.tg->bonus_points_text(), "(72 + 40)");
    g.manager->Reward(StarveilReward::ThirdMiniGameBonus);
    EXPECT_EQ(MinigameScene::child_text(g.cards->youwin, 2), "(72 + 40) * 76 * 1.5 = 12768");
    EXPECT_FALSE(g.shown(g.tg->AdButton));

    // The runner's bonus, on its own win panel.
    g.runner->egame->set_active(true);
    g.runner->StartGames();
    g.rn->score = 50;
    g.rn->StopGame(0);
    EXPECT_TRUE(g.shown(g.rn->AdButton));
    const int32_t before = g.ctx.wallet->gleamstones;
    g.manager->Reward(StarveilReward::FifthMiniGameBonus);
    EXPECT_EQ(g.ctx.wallet->gleamstones, before + 1875);
    EXPECT_EQ(MinigameScene::child_text(g.runner->youwin, 2), "50 * 75 * 1.5 = 5625");
    EXPECT_FALSE(g.shown(g.rn->AdButton));
}

}  // namespace
}  // namespace gw::test
