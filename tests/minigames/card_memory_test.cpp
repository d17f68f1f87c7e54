// The card memory's rules in its real scene: the deal, the taps, the
// comparison and its blocking overlay, the flip over k + 1 frames, the
// bonus clock and the points, the keyboard's highlight.
#include <map>
#include <set>

#include "engine/bucks.hpp"
#include "minigame_fixture.hpp"
#include "minigames/card_set.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

namespace gw::test {
namespace {

struct CardGame : MinigameScene {
    CardGame(uint64_t seed = 17) : MinigameScene(seed) {
        food->egame->set_active(false);
        cards->egame->set_active(true);
        cards->StartGames();
        frames(1);
    }
    card_set& set(size_t i) { return *tg->cards[i]->get_component<card_set>(); }
    float cover(size_t i) { return tg->cards[i]->child(0).get_component<Image>()->fill_amount; }
    std::string picture(size_t i) {
        const Image* face = tg->cards[i]->get_component<Image>();
        return face && face->sprite ? face->sprite->name : "<none>";
    }
    // The cards of each pair, by pair number.
    std::map<int32_t, std::vector<size_t>> pairs() {
        std::map<int32_t, std::vector<size_t>> out;
        for (size_t i = 0; i < TG_Logic::k_cards; ++i) out[set(i).card_id].push_back(i);
        return out;
    }
    void tap(size_t i) { tg->isClick(tg->cards[i]); }
};

TEST(CardMemory, DealsTwoCardsOfEachPairWithOnePictureEach) {
    CardGame g;
    const auto pairs = g.pairs();
    ASSERT_EQ(pairs.size(), 9u);
    std::set<std::string> pictures;
    for (const auto& [id, members] : pairs) {
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 8);
        ASSERT_EQ(members.size(), 2u) << id;
        EXPECT_EQ(g.picture(members[0]), g.picture(members[1]));
        pictures.insert(g.picture(members[0]));
        EXPECT_EQ(g.cover(members[0]), 1.f);
    }
    EXPECT_EQ(pictures.size(), 9u);
    EXPECT_EQ(g.tg->timer->text(), "79");
    EXPECT_EQ(g.tg->myscore->text(), "Score: 79");
    // The same seed deals the same cards; another seed, others.
    CardGame same, other(99);
    std::vector<std::string> a, b, c;
    for (size_t i = 0; i < TG_Logic::k_cards; ++i) {
        a.push_back(g.picture(i));
        b.push_back(same.picture(i));
        c.push_back(other.picture(i));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(CardMemory, AMismatchClosesHalfASecondLaterOverNineteenFrames) {
    CardGame g;
    const auto pairs = g.pairs();
    const size_t first = pairs.at(0)[0], second = pairs.at(1)[0];
    g.tap(first);
    g.tap(first);  // the same card again: nothing
    EXPECT_TRUE(g.tg->isSecond);
    g.frames(5);
    g.tap(second);
    EXPECT_TRUE(g.shown(g.tg->StopPanel));
    // Taps during the comparison reach only the overlay.
    g.scene.layout();
    EXPECT_EQ(g.scene.hit_object_at(g.tg->cards[pairs.at(2)[0]]->world_box().centre), g.tg->StopPanel);
    std::vector<float> fills;
    for (int f = 0; f < 60; ++f) {
        g.frames(1);
        fills.push_back(g.cover(second));
    }
    // Opened over 19 frames (the tap's own frame set 1), compared at 0.5 s,
    // closed over 19 frames ending at exactly 1.
    size_t closing = 0;
    while (closing < fills.size() && !(fills[closing] == 0 && closing + 1 < fills.size() && fills[closing + 1] > 0)) ++closing;
    ASSERT_LT(closing, fills.size());
    EXPECT_EQ(closing + 1, 30u);  // 0.5 s after the second tap's frame
    for (size_t k = 0; k <= 18; ++k) EXPECT_NEAR(fills[closing + k], float(k) / 18, 1e-6f) << k;
    EXPECT_EQ(fills[closing + 18], 1.f);
    EXPECT_EQ(g.cover(first), 1.f);
    EXPECT_FALSE(g.shown(g.tg->StopPanel));
    EXPECT_EQ(g.tg->score, 0);
}

TEST(CardMemory, NinePairsWinWithTheSecondsLeft) {
    CardGame g;
    int found = 0;
    for (const auto& [id, members] : g.pairs()) {
        g.tap(members[0]);
        g.tap(members[1]);
        g.seconds(0.55);
        EXPECT_TRUE(g.set(members[0]).isActive);
        // A found card ignores taps.
        g.tap(members[0]);
        EXPECT_FALSE(g.tg->isSecond);
        if (++found < 9) {
            EXPECT_EQ(g.tg->score, 8 * found);
        }
    }
    EXPECT_FALSE(g.tg->playing());
    EXPECT_TRUE(g.shown(g.cards->youwin));
    // Nine tries of 0.55 s, under five seconds: the clock ticked four times from 79.
    EXPECT_EQ(MinigameScene::child_text(g.cards->youwin, 1), "Score: 147");
    EXPECT_EQ(MinigameScene::child_text(g.cards->youwin, 2), "(72 + 75) * 76 = 11172");
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + 11172);
}

TEST(CardMemory, AfterTheBonusClockAGameIsWorth72) {
    CardGame g;
    g.seconds(85);
    EXPECT_EQ(g.tg->times, 0);
    EXPECT_TRUE(g.tg->playing());
    for (const auto& [id, members] : g.pairs()) {
        g.tap(members[0]);
        g.tap(members[1]);
        g.seconds(0.55);
    }
    EXPECT_EQ(MinigameScene::child_text(g.cards->youwin, 1), "Score: 72");
}

TEST(CardMemory, AQuitDuringTheComparisonLeavesNothingBehind) {
    CardGame g;
    const auto pairs = g.pairs();
    g.tap(pairs.at(3)[0]);
    g.tap(pairs.at(3)[1]);
    g.cards->closeingame();
    g.seconds(1);
    EXPECT_EQ(g.tg->score, 0);
    EXPECT_FALSE(g.shown(g.cards->youwin));
    EXPECT_FALSE(g.shown(g.tg->StopPanel));
    EXPECT_EQ(g.scene.scheduler().running_count(g.tg), 0u);
    EXPECT_FALSE(g.tg->is_invoking("CheckCompare"));
    EXPECT_FALSE(g.ts.log.contains("has ended already"));
}

TEST(CardMemory, ArrowsMoveTheHighlightAndSpaceOrEnterTurns) {
    CardGame g;
    const auto press = [&g](Key k) {
        g.scene.input().queue_key(k, true);
        g.frames(1);
        g.scene.input().queue_key(k, false);
        g.frames(1);
    };
    EXPECT_EQ(g.tg->highlighted, 0u);
    press(Key::Left);
    EXPECT_EQ(g.tg->highlighted, 5u);  // round to the row's end
    press(Key::Down);
    EXPECT_EQ(g.tg->highlighted, 11u);
    press(Key::Up);
    press(Key::Up);
    EXPECT_EQ(g.tg->highlighted, 17u);
    EXPECT_EQ(g.tg->Highlight->transform().local_position.x, g.tg->cards[17]->transform().local_position.x);
    press(Key::Space);
    EXPECT_EQ(g.tg->cur_card[0], g.tg->cards[17]);
    press(Key::Right);
    EXPECT_EQ(g.tg->highlighted, 12u);
    press(Key::Enter);
    EXPECT_EQ(g.tg->cur_card[1], g.tg->cards[12]);
    EXPECT_TRUE(g.shown(g.tg->StopPanel));
    press(Key::Right);  // blocked while compared
    EXPECT_EQ(g.tg->highlighted, 12u);
}

}  // namespace
}  // namespace gw::test
