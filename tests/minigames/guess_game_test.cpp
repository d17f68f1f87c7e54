// The guess game's rules in its real scene: the questions and their
// buttons, the clock by streak, a right streak ended by a wrong pick, an
// empty clock, a quit with no clock firing later, the keys, the reveal,
// the record and a pool too small to play.
#include <algorithm>
#include <set>

#include "engine/bucks.hpp"
#include "i18n/localized_text.hpp"
#include "minigame_fixture.hpp"
#include "minigames/guess_reveal.hpp"
#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

namespace gw::test {
namespace {

struct GuessGame : MinigameScene {
    GuessGame() {
        food->egame->set_active(false);
        guess->egame->set_active(true);
        frames(1);
    }
    std::string key_on(size_t button) {
        return fog->select_buttons->child(button).child(0).get_component<LocalizedText>()->Key();
    }
    std::string asked() { return fog->currentImage->sprite->name; }
    // Picks the right button or a wrong one, then lets the reveal end.
    void answer(bool right) {
        const int pick = right ? fog->currentID : (fog->currentID + 1) % 4;
        fog->SelectButt(pick);
        seconds(GuessReveal::k_seconds + 0.1);
    }
};

TEST(GuessGame, TheClockShortensWithTheStreak) {
    const struct {
        int32_t strike, clock;
    } cases[] = {{0, 5}, {2, 5}, {3, 4}, {5, 4}, {6, 3}, {8, 3}, {9, 2}, {11, 2}, {12, 1}, {40, 1}};
    for (const auto& c : cases) EXPECT_EQ(FoG_Logic::clock_after(c.strike), c.clock) << c.strike;
}

TEST(GuessGame, EveryQuestionHasTheRightNameOnceAndDistinctWrongOnes) {
    GuessGame g;
    g.guess->StartGames();
    for (int q = 0; q < 30; ++q) {
        std::set<std::string> keys;
        int right = 0;
        for (size_t b = 0; b < 4; ++b) {
            keys.insert(g.key_on(b));
            right += g.key_on(b) == g.asked();
        }
        EXPECT_EQ(keys.size(), 4u) << q;
        EXPECT_EQ(right, 1) << q;
        EXPECT_EQ(g.key_on(size_t(g.fog->currentID)), g.asked()) << q;
        EXPECT_EQ(g.fog->currentLabel->text(), "???");
        g.fog->REGame();
    }
}

TEST(GuessGame, ThreeRightThenAWrongPay33AndSetLevelFour) {
    GuessGame g;
    g.guess->StartGames();
    EXPECT_EQ(g.fog->lvl->text(), "lvl: 1");
    for (int i = 0; i < 3; ++i) g.answer(true);
    EXPECT_EQ(g.fog->strike, 3);
    EXPECT_EQ(g.fog->times, 5);  // the fourth question still has five seconds
    g.frames(1);
    EXPECT_EQ(g.fog->tScore->text(), "Score: 33");
    EXPECT_EQ(g.fog->lvl->text(), "lvl: 4");
    g.answer(true);
    EXPECT_EQ(g.fog->times, 4);  // the fifth has four
    g.answer(false);
    EXPECT_FALSE(g.fog->playing());
    EXPECT_TRUE(g.shown(g.guess->youwin));
    EXPECT_EQ(MinigameScene::child_text(g.guess->youwin, 1), "Score: 44");
    EXPECT_EQ(MinigameScene::child_text(g.guess->youwin, 2), "44 * 75 = 3300");
    EXPECT_EQ(g.fog->record, 5);
    EXPECT_EQ(g.store->sv.fogl_record, 5);
    EXPECT_EQ(g.store->sv.fogl_totalscore, 44);
    EXPECT_FALSE(g.fog->animator->GetBool("Ready"));
    // The label shows the record at the menu's next showing.
    g.guess->ExitFromGame();
    g.guess->egame->set_active(true);
    EXPECT_EQ(g.guess->record->text(), "Record: 5");
}

TEST(GuessGame, AWrongFirstPickOrAnEmptyClockIsAWinOfNothing) {
    GuessGame g;
    g.guess->StartGames();
    g.answer(false);
    EXPECT_TRUE(g.shown(g.guess->youwin));
    EXPECT_EQ(MinigameScene::child_text(g.guess->youwin, 1), "Score: 0");
    EXPECT_EQ(g.fog->record, 1);
    EXPECT_EQ(g.stats.countminigames, 1);
    // No pick: the game ends five seconds after the question.
    g.guess->StartGames();
    g.seconds(4.9);
    EXPECT_TRUE(g.fog->playing());
    EXPECT_EQ(g.fog->tTime->text(), "1");
    g.seconds(0.2);
    EXPECT_FALSE(g.fog->playing());
    EXPECT_EQ(g.stats.countminigames, 2);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000);
}

TEST(GuessGame, AQuitDuringAQuestionLeavesNoClock) {
    GuessGame g;
    g.guess->StartGames();
    g.seconds(2);
    g.guess->closeingame();
    EXPECT_TRUE(g.shown(g.guess->mainm));
    g.seconds(6);
    EXPECT_EQ(g.stats.countminigames, 0);
    EXPECT_EQ(g.scene.scheduler().running_count(g.fog), 0u);
    EXPECT_FALSE(g.ts.log.contains("has ended already"));
    // And a quit during the reveal: the reveal does not go on.
    g.guess->StartGames();
    g.fog->SelectButt(g.fog->currentID);
    g.frames(2);
    g.guess->closeingame();
    g.seconds(2);
    EXPECT_FALSE(g.fog->animator->GetBool("Ready"));
    EXPECT_EQ(g.fog->strike, 0);
    EXPECT_FALSE(g.ts.log.contains("has ended already"));
}

TEST(GuessGame, KeysOneToFourPickAndTheRevealShowsTheRightOne) {
    GuessGame g;
    g.guess->StartGames();
    const Key keys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4};
    const int right = g.fog->currentID;
    g.scene.input().queue_key(keys[right], true);
    g.frames(2);
    g.scene.input().queue_key(keys[right], false);
    EXPECT_TRUE(g.fog->currentAnswer);
    EXPECT_TRUE(g.fog->animator->GetBool("Ready"));
    EXPECT_TRUE(g.fog->animator->GetBool("Answer"));
    SceneObject* right_sign = g.guess->gamee->find("Picture/Right");
    ASSERT_NE(right_sign, nullptr);
    EXPECT_TRUE(g.shown(right_sign));
    EXPECT_GT(g.fog->select_buttons->child(size_t(right)).get_component<Image>()->color().g, 1.f);
    // A second pick during the reveal changes nothing.
    g.fog->SelectButt((right + 1) % 4);
    EXPECT_TRUE(g.fog->currentAnswer);
    g.seconds(1);
    EXPECT_EQ(g.fog->strike, 1);
    EXPECT_FALSE(g.shown(right_sign));
    EXPECT_EQ(g.fog->select_buttons->child(size_t(right)).get_component<Image>()->color().g, 1.f);
}

TEST(GuessGame, APoolTooSmallForTheButtonsDoesNotStart) {
    GuessGame g;
    g.fog->tObj.resize(4);
    g.guess->StartGames();
    EXPECT_FALSE(g.shown(g.guess->gamee));
    EXPECT_TRUE(g.shown(g.guess->mainm));
    EXPECT_FALSE(g.fog->playing());
    EXPECT_TRUE(g.ts.log.contains("Guess game: 4 items cannot fill 4 answer buttons"));
    // One line for the refused start, and nothing else said about it.
    const auto& lines = g.ts.log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Guess game"); }), 1);
    g.seconds(6);
    EXPECT_EQ(g.stats.countminigames, 0);
}

}  // namespace
}  // namespace gw::test
