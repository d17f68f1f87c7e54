// The advertising manager against a fake ad service whose events the test
// raises, from a thread of its own where the service would: the start-up
// calls, every reward step and its saves, the interstitial ban, and what
// reaches the game only through the dispatcher.
#include <thread>

#include "ads_fixture.hpp"
#include "links/minigame_bonus_link.hpp"
#include "platform/ad_service.hpp"
#include "platform/scene_object.hpp"

namespace gw::test {
namespace {

// Stands in for the ad network so the tests can drive the advertising manager by hand. The fake
// logs the set-up calls, keeps the listener pointers the manager registers, and counts shows
// without raising events itself. A test therefore calls s.start(), asks for an ad, then fires the
// matching listener method through off_main_thread. What the manager queues from there takes
// effect at the next s.step(), so checks placed before and after that step tell the two threads'
// work apart.
class FakeAdService : public AdService {
public:
    void set_auto_cache(int types, bool on) override { calls.push_back("auto cache " + std::to_string(types) + (on ? " on" : " off")); }
    void initialize(const std::string& key, int types, AdInitializationListener* l) override {
        calls.push_back("initialize " + key + " " + std::to_string(types));
        init = l;
    }
    void set_rewarded_video_listener(RewardedVideoAdListener* l) override {
        calls.push_back("rewarded listener");
        rewarded = l;
    }
    void set_interstitial_listener(InterstitialAdListener* l) override {
        calls.push_back("interstitial listener");
        interstitial = l;
    }
    void clear_listeners() override { init = nullptr, rewarded = nullptr, interstitial = nullptr; }
    // Every type other than the rewarded video is answered with the interstitial's flag. The tests
    // flip the two flags to make a format unavailable.
    bool is_loaded(int type) const override { return type == ad_type::rewarded_video ? video_loaded : break_loaded; }
    // Always reports success and only counts. No shown, finished or closed event follows unless
    // the test raises it.
    bool show(int type) override {
        (type == ad_type::rewarded_video ? videos_shown : breaks_shown)++;
        return true;
    }

    std::vector<std::string> calls;
    // Borrowed pointers, null until the manager registers its listeners and null again after
    // clear_listeners(), so events may be raised through them only once s.start() has run.
    AdInitializationListener* init = nullptr;
    RewardedVideoAdListener* rewarded = nullptr;
    InterstitialAdListener* interstitial = nullptr;
    bool video_loaded = true, break_loaded = true;
    int videos_shown = 0, breaks_shown = 0;
};

// Runs `event` on a thread of its own and waits for it, as the service's
// thread would deliver it.
template <class F>
void off_main_thread(F event) {
    // Joining before returning keeps the locals captured by reference alive and makes whatever the
    // handler logged or queued visible to the next line of the test.
    std::thread(event).join();
}

class AdsManagerTest : public ::testing::Test {
protected:
    // Declared before the scene because the scene is built on it. Members are destroyed in reverse
    // order, so the service also outlives the manager that uses it.
    FakeAdService sdk;
    AdsScene s{sdk};
};

TEST_F(AdsManagerTest, StartsTheServiceAndShowsTheBonusAfterThreeTenths) {
    s.manager->bonus = 35;
    s.start();
    const int both = ad_type::interstitial | ad_type::rewarded_video;
    // The whole list is compared, so the order counts too: caching is switched on before
    // initialize, and the listeners are set after it. Both formats travel as one bit mask.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"auto cache " + std::to_string(both) + " on",
                                                   "initialize test-key " + std::to_string(both), "rewarded listener",
                                                   "interstitial listener"}));
    EXPECT_EQ(AdsManager::instance, s.manager);
    EXPECT_EQ(s.manager->BonusText->block.text(), "");
    s.seconds(0.3);
    EXPECT_EQ(s.manager->BonusText->block.text(), "35%");
}

TEST_F(AdsManagerTest, FreeGleamstonesGrowWithTheBonusUpTo150Percent) {
    // The credit is 14400 raised by the bonus held before the call, which then grows by 5 up to
    // 150. With 5 it is 14400 * 1.05 = 15120 and the bonus becomes 10; with 150 it is 14400 * 2.5
    // = 36000 and the bonus stays.
    const struct {
        int32_t bonus, credited, after;
    } cases[] = {{0, 14400, 5}, {5, 15120, 10}, {145, 35280, 150}, {150, 36000, 150}};
    s.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        s.manager->bonus = c.bonus;
        // Wallet and statistics keep growing from case to case, so each case is judged by its
        // difference.
        const int32_t before = s.wallet->gleamstones, other = s.statistics.othergleamsource;
        s.manager->Reward(StarveilReward::FreeGleamstones);
        EXPECT_EQ(s.wallet->gleamstones - before, c.credited);
        EXPECT_EQ(s.statistics.othergleamsource - other, c.credited);
        EXPECT_EQ(s.manager->bonus, c.after);
        EXPECT_EQ(s.manager->BonusText->block.text(), std::to_string(c.after) + "%");
        // Copied into the record and written: the bonus, the wallet, the statistics.
        EXPECT_EQ(s.store->sv.bonusgleam, c.after);
        EXPECT_EQ(s.store->sv.gleamstones, s.wallet->gleamstones);
        EXPECT_EQ(s.store->sv.othergleamsource, s.statistics.othergleamsource);
    }
    size_t saves = 0;
    for (const std::string& l : s.ts.log.lines()) saves += l == "The game has been saved";
    EXPECT_EQ(saves, std::size(cases));
}

TEST_F(AdsManagerTest, AValueOutsideTheRewardKindsGrantsNothing) {
    s.start();
    // The value 2 is refused just like -1 and 6, so being non-negative and small is not enough to
    // count as a reward kind.
    for (int32_t value : {2, -1, 6}) {
        s.manager->Reward(StarveilReward(value));
        EXPECT_TRUE(s.ts.log.contains("argument out of range (parameter 'reward', value " + std::to_string(value) + ")"));
    }
    EXPECT_EQ(s.wallet->gleamstones, 8000);
    EXPECT_EQ(s.manager->bonus, 0);
    EXPECT_FALSE(s.ts.log.contains("The game has been saved"));
}

// A minigame logic as far as the bonus needs it: its points and the win
// panel whose child 2 is the formula line.
class FakeMinigame : public MinigameBonusLink {
public:
    FakeMinigame(Scene& scene, std::string name, int32_t points, std::string points_text, int32_t mult)
        : P(points), text(std::move(points_text)), M(mult) {
        panel = &scene.create(name + "/youwin");
        // The three lines must be created before the button, since formula() reads child 2 by
        // position. The text "before" marks a line that no payout has rewritten.
        for (int i = 0; i < 3; ++i) scene.create("line" + std::to_string(i), panel).add_component<Text>("before");
        button = &scene.create("AdButton", panel);
    }
    int32_t bonus_points() const override { return P; }
    std::string bonus_points_text() const override { return text; }
    int32_t bonus_multiplier() const override { return M; }
    SceneObject* win_panel() const override { return panel; }
    SceneObject* ad_button() const override { return button; }
    std::string formula() const { return panel->child(2).get_component<Text>()->block.text(); }

    int32_t P;
    std::string text;
    int32_t M;
    SceneObject* panel;
    SceneObject* button;
};

TEST_F(AdsManagerTest, TheFinishedEventPaysTheLastRequestedRewardOnTheMainThread) {
    FakeMinigame food(*s.scene, "food", 31, "31", 75), cards(*s.scene, "cards", 112, "(72 + 40)", 76);
    s.manager->FGL = &food;
    s.manager->TGL = &cards;
    s.start();
    s.manager->ShowRewarded(StarveilReward::FirstMiniGameBonus);
    EXPECT_EQ(sdk.videos_shown, 1);
    sdk.video_loaded = false;
    // This replaces the remembered kind although no video opens, so the finished event below pays
    // the third minigame and leaves food untouched.
    s.manager->ShowRewarded(int32_t(StarveilReward::ThirdMiniGameBonus));  // nothing loaded: only remembered
    EXPECT_EQ(sdk.videos_shown, 1);
    // The amount 1 and the name "coins" do not affect the payout, which comes from the minigame's
    // points and multiplier.
    off_main_thread([&] { sdk.rewarded->on_rewarded_video_finished(1, "coins"); });
    EXPECT_TRUE(s.ts.log.contains("RewardedVideo finished"));
    EXPECT_EQ(s.wallet->gleamstones, 8000) << "paid before the main thread ran it";
    s.step();
    // (72 + 40) × 76 = 8512: half of it paid, the line shows the total.
    EXPECT_EQ(s.wallet->gleamstones, 8000 + 4256);
    EXPECT_EQ(s.statistics.gleamstonesfromminigames, 4256);
    EXPECT_EQ(cards.formula(), "(72 + 40) * 76 * 1.5 = 12768");
    EXPECT_FALSE(cards.button->active_self());
    EXPECT_EQ(food.formula(), "before");
    EXPECT_TRUE(food.button->active_self());

    // An odd payout: 31 × 75 = 2325 pays 1162 more, and the line reads the sum.
    s.manager->ShowRewarded(StarveilReward::FirstMiniGameBonus);
    // video_loaded is still false, so no video opened for this request either; the remembered kind
    // alone steers the event to food.
    off_main_thread([&] { sdk.rewarded->on_rewarded_video_finished(1, "coins"); });
    s.step();
    EXPECT_EQ(s.wallet->gleamstones, 8000 + 4256 + 1162);
    // Half of 2325 is cut down to 1162, and the line shows 2325 + 1162 = 3487, not the exact
    // product 3487.5.
    EXPECT_EQ(food.formula(), "31 * 75 * 1.5 = 3487");
    EXPECT_FALSE(food.button->active_self());
}

TEST_F(AdsManagerTest, ClosedWithoutFinishingPaysNothing) {
    s.start();
    s.manager->ShowRewarded(StarveilReward::FreeGleamstones);
    off_main_thread([&] {
        sdk.rewarded->on_rewarded_video_shown();
        sdk.rewarded->on_rewarded_video_closed(false);
    });
    // Gives anything queued by the two events frames to run in, so the unchanged wallet below
    // means something.
    s.step(3);
    EXPECT_TRUE(s.ts.log.contains("RewardedVideo closed"));
    EXPECT_EQ(s.wallet->gleamstones, 8000);
    EXPECT_EQ(s.manager->bonus, 0);
}

TEST_F(AdsManagerTest, TwoInterstitialRequestsTenSecondsApartShowOne) {
    s.start();
    s.manager->ShowInterstitial();
    EXPECT_EQ(sdk.breaks_shown, 1);
    off_main_thread([&] { sdk.interstitial->on_interstitial_shown(); });
    EXPECT_FALSE(s.manager->banAds) << "the ban starts on the main thread";
    s.step();
    EXPECT_TRUE(s.manager->banAds);
    s.seconds(10);
    s.manager->ShowInterstitial();
    EXPECT_EQ(sdk.breaks_shown, 1);
    // A shown event while the ban runs does not lengthen it.
    off_main_thread([&] { sdk.interstitial->on_interstitial_shown(); });
    // Together with the 10 s above this passes 30 s since the first shown event. Had the second
    // event restarted the ban, about 10 s of it would still remain here.
    s.seconds(20.1);
    EXPECT_FALSE(s.manager->banAds);
    s.manager->ShowInterstitial();
    EXPECT_EQ(sdk.breaks_shown, 2);
}

TEST_F(AdsManagerTest, ARequestWithNothingLoadedIsNotRemembered) {
    s.start();
    sdk.break_loaded = false;
    s.manager->ShowInterstitial();
    sdk.break_loaded = true;
    s.seconds(1);
    // The ad became available right after the refused request, yet a second of frames does not
    // show it. Without a shown event no ban starts either.
    EXPECT_EQ(sdk.breaks_shown, 0);
    EXPECT_FALSE(s.manager->banAds);
}

TEST_F(AdsManagerTest, EveryEventIsLogged) {
    s.start();
    off_main_thread([&] {
        // No list reads as "no errors", while a list is joined with spaces into "errors = no
        // network". Each call writes two lines.
        sdk.init->on_initialization_finished(std::nullopt);
        sdk.init->on_initialization_finished(std::vector<std::string>{"no", "network"});
        RewardedVideoAdListener& r = *sdk.rewarded;
        r.on_rewarded_video_loaded(true);
        r.on_rewarded_video_failed_to_load();
        r.on_rewarded_video_show_failed();
        r.on_rewarded_video_expired();
        r.on_rewarded_video_clicked();
        InterstitialAdListener& i = *sdk.interstitial;
        i.on_interstitial_loaded(false);
        i.on_interstitial_failed_to_load();
        i.on_interstitial_show_failed();
        i.on_interstitial_closed();
        i.on_interstitial_clicked();
        i.on_interstitial_expired();
    });
    const std::vector<std::string> expected{"Рекламный плагин инициализирован",
                                            "no errors",
                                            "Рекламный плагин инициализирован",
                                            "errors = no network",
                                            "RewardedVideo loaded",
                                            "RewardedVideo failed to load",
                                            "RewardedVideo show failed",
                                            "RewardedVideo expired",
                                            "RewardedVideo clicked",
                                            "Interstitial loaded",
                                            "Interstitial failed to load",
                                            "Interstitial show failed",
                                            "Interstitial closed",
                                            "Interstitial clicked",
                                            "Interstitial expired"};
    // No frame is stepped before this comparison, so the handlers log directly on the event's
    // thread. Equality also demands that start-up itself logs nothing.
    EXPECT_EQ(s.ts.log.lines(), expected);
}

}  // namespace
}  // namespace gw::test
