// The game's own ad service: what each behaviour loads and when, that every
// event comes on its event thread, the order of a video's events, and the
// hand-over through the dispatcher with the real manager. Quitting while an
// ad shows or an event is under way neither crashes nor hangs. These tests
// are the ones scripts/test runs under ThreadSanitizer.
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "ads_fixture.hpp"
#include "platform/ad_listeners.hpp"
#include "platform/ad_screen.hpp"
#include "platform/local_ad_service.hpp"
#include "platform/recording_log.hpp"

namespace gw::test {
namespace {

// Writes down each event and the thread it came on.
class RecordingListener : public AdInitializationListener, public RewardedVideoAdListener, public InterstitialAdListener {
public:
    std::vector<std::string> events() const {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    size_t count(const std::string& e) const {
        const auto all = events();
        return size_t(std::count(all.begin(), all.end(), e));
    }
    bool all_on(std::thread::id id) const {
        std::lock_guard lock(m_mutex);
        return std::all_of(m_threads.begin(), m_threads.end(), [&](std::thread::id t) { return t == id; });
    }
    std::function<void()> while_delivering;  // runs inside every event

    void on_initialization_finished(const std::optional<std::vector<std::string>>& e) override {
        add(e ? "init with errors" : "init");
    }
    void on_rewarded_video_loaded(bool) override { add("video loaded"); }
    void on_rewarded_video_failed_to_load() override { add("video failed"); }
    void on_rewarded_video_show_failed() override { add("video show failed"); }
    void on_rewarded_video_shown() override { add("video shown"); }
    void on_rewarded_video_finished(double, const std::string&) override { add("video finished"); }
    void on_rewarded_video_closed(bool finished) override { add(finished ? "video closed finished" : "video closed"); }
    void on_rewarded_video_expired() override { add("video expired"); }
    void on_rewarded_video_clicked() override { add("video clicked"); }
    void on_interstitial_loaded(bool) override { add("break loaded"); }
    void on_interstitial_failed_to_load() override { add("break failed"); }
    void on_interstitial_show_failed() override { add("break show failed"); }
    void on_interstitial_shown() override { add("break shown"); }
    void on_interstitial_closed() override { add("break closed"); }
    void on_interstitial_clicked() override { add("break clicked"); }
    void on_interstitial_expired() override { add("break expired"); }

private:
    void add(std::string e) {
        if (while_delivering) while_delivering();
        std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(e));
        m_threads.push_back(std::this_thread::get_id());
    }
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::thread::id> m_threads;
};

// An overlay that keeps what it was asked to show; the test closes it.
class HeldScreen : public AdScreen {
public:
    bool open(AdShowing s) override {
        showing = std::move(s);
        ++opened;
        return true;
    }
    AdShowing showing;
    int opened = 0;
};

constexpr int k_both = ad_type::interstitial | ad_type::rewarded_video;

void start(LocalAdService& ads, RecordingListener& l) {
    ads.set_auto_cache(k_both, true);
    ads.initialize("key", k_both, &l);
    ads.set_rewarded_video_listener(&l);
    ads.set_interstitial_listener(&l);
    ads.advance(0);  // the first step, as the game's first frame
}

void run_for(LocalAdService& ads, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) ads.advance(1.0 / 60);
    ads.wait_for_events();
}

TEST(LocalAdService, EachBehaviourLoadsAsItSays) {
    const struct {
        AdBehaviour behaviour;
        bool loaded_at_once, loaded_after_5s, loaded_after_60s;
        const char* init;
    } cases[] = {
        {AdBehaviour::Instant, true, true, true, "init"},
        {AdBehaviour::Normal, false, true, true, "init"},
        {AdBehaviour::NeverLoaded, false, false, false, "init"},
        {AdBehaviour::AlwaysFailing, false, false, false, "init with errors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.behaviour));
        RecordingLog log;
        RecordingListener l;
        // Seed 17 loads both formats on the first try.
        LocalAdService ads(c.behaviour, 17, log);
        start(ads, l);
        EXPECT_EQ(ads.is_loaded(ad_type::rewarded_video), c.loaded_at_once);
        EXPECT_EQ(ads.is_loaded(ad_type::interstitial), c.loaded_at_once);
        run_for(ads, 5);
        EXPECT_EQ(ads.is_loaded(ad_type::rewarded_video), c.loaded_after_5s);
        EXPECT_EQ(ads.is_loaded(ad_type::interstitial), c.loaded_after_5s);
        run_for(ads, 55);
        EXPECT_EQ(ads.is_loaded(ad_type::rewarded_video), c.loaded_after_60s);
        EXPECT_EQ(l.events().front(), c.init);
        EXPECT_EQ(l.count("video loaded"), c.loaded_after_60s ? 1u : 0u);
        if (c.behaviour == AdBehaviour::AlwaysFailing) {
            // Retried every 4 to 8 s: about ten tries a minute, each reported.
            EXPECT_GE(l.count("video failed"), 6u);
            EXPECT_GE(l.count("break failed"), 6u);
        } else {
            EXPECT_EQ(l.count("video failed") + l.count("break failed"), 0u);
        }
        EXPECT_TRUE(l.all_on(ads.events_thread()));
        EXPECT_NE(ads.events_thread(), std::this_thread::get_id());
    }
}

TEST(LocalAdService, NormalLoadsFailNowAndThenAndAreRetried) {
    RecordingLog log;
    RecordingListener l;
    HeldScreen screen;
    LocalAdService ads(AdBehaviour::Normal, 1, log);
    ads.set_screen(&screen);
    start(ads, l);
    // Forty shows one after the other: about one load in five fails, and
    // the next try comes by itself.
    int shows = 0;
    for (int second = 0; second < 600 && shows < 40; ++second) {
        run_for(ads, 1);
        if (ads.show(ad_type::interstitial)) {
            ++shows;
            screen.showing.closed(true);
        }
    }
    ads.wait_for_events();
    EXPECT_EQ(shows, 40);
    EXPECT_GE(l.count("break failed"), 2u);
    EXPECT_LE(l.count("break failed"), 25u);
    EXPECT_EQ(l.count("break loaded"), 40u);
}

TEST(LocalAdService, AVideoReportsItsEndOnlyWhenWatchedToIt) {
    RecordingLog log;
    RecordingListener l;
    HeldScreen screen;
    LocalAdService ads(AdBehaviour::Instant, 3, log);
    start(ads, l);
    EXPECT_FALSE(ads.show(ad_type::rewarded_video)) << "no screen to show it on";
    ads.set_screen(&screen);
    ASSERT_TRUE(ads.show(ad_type::rewarded_video));
    EXPECT_EQ(screen.showing.length, 0) << "instant: over on its first frame";
    EXPECT_FALSE(ads.is_loaded(ad_type::rewarded_video));
    EXPECT_FALSE(ads.show(ad_type::rewarded_video)) << "one at a time";
    screen.showing.clicked();
    screen.showing.closed(false);
    EXPECT_TRUE(ads.is_loaded(ad_type::rewarded_video)) << "instant: cached again at once";
    ASSERT_TRUE(ads.show(ad_type::rewarded_video));
    screen.showing.closed(true);
    ads.wait_for_events();
    const std::vector<std::string> video_events{"video show failed", "video shown",   "video show failed",
                                                "video clicked",     "video closed",  "video loaded",
                                                "video shown",       "video finished", "video closed finished",
                                                "video loaded"};
    std::vector<std::string> seen;
    for (const std::string& e : l.events())
        if (e.rfind("video", 0) == 0) seen.push_back(e);
    // The first load came at start-up.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "video loaded");
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 1, seen.end()), video_events);
}

TEST(LocalAdService, ClearingTheListenersWaitsForTheOneRunning) {
    RecordingLog log;
    RecordingListener l;
    std::atomic<bool> inside{false}, done{false};
    l.while_delivering = [&] {
        inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        done = true;
    };
    LocalAdService ads(AdBehaviour::Instant, 3, log);
    start(ads, l);
    while (!inside) std::this_thread::yield();
    ads.clear_listeners();
    EXPECT_TRUE(done) << "returned while a listener was still running";
    l.while_delivering = nullptr;  // no listener runs any more: safe to change
    const size_t seen = l.events().size();
    HeldScreen screen;
    ads.set_screen(&screen);
    ASSERT_TRUE(ads.show(ad_type::interstitial));
    screen.showing.closed(true);
    run_for(ads, 1);
    EXPECT_EQ(l.events().size(), seen) << "an event reached a cleared listener";
}

TEST(LocalAdService, GoingAwayWithEventsUnderWayNeitherHangsNorCrashes) {
    RecordingLog log;
    RecordingListener l;
    l.while_delivering = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    HeldScreen screen;
    {
        LocalAdService ads(AdBehaviour::Instant, 3, log);
        ads.set_screen(&screen);
        start(ads, l);
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(ads.show(ad_type::interstitial));
            screen.showing.closed(true);
        }
        // 153 events queued (start-up, then shown, closed and loaded for
        // each break), at 5 ms each: the service goes now.
    }
    EXPECT_LT(l.events().size(), 153u) << "the queued events were waited for, not dropped";
}

// The game's side on instant ads: the scene with the real manager on the
// service, shown on a held screen, after the game's first frame has
// loaded the ads.
class GameOnInstantAds : public ::testing::Test {
protected:
    void SetUp() override {
        ads.set_screen(&screen);
        game.emplace(ads);
        game->start();
        ads.advance(0);
    }
    RecordingLog log;
    HeldScreen screen;
    LocalAdService ads{AdBehaviour::Instant, 3, log};
    std::optional<AdsScene> game;  // goes first, before the service it uses
};

// The whole way with the real manager: the overlay's close, the events on
// the service's thread, the reward on the main thread's next frame.
TEST_F(GameOnInstantAds, TheRewardReachesTheGameThroughTheDispatcher) {
    AdsScene& s = *game;
    s.manager->ShowRewarded(StarveilReward::FreeGleamstones);
    ASSERT_EQ(screen.opened, 1);
    screen.showing.closed(true);
    ads.wait_for_events();
    EXPECT_TRUE(s.ts.log.contains("RewardedVideo finished"));
    EXPECT_EQ(s.wallet->gleamstones, 8000) << "not before the main thread runs it";
    s.step();
    EXPECT_EQ(s.wallet->gleamstones, 8000 + 14400);
    EXPECT_EQ(s.manager->BonusText->block.text(), "5%");

    s.manager->ShowInterstitial();
    ASSERT_EQ(screen.opened, 2);
    ads.wait_for_events();
    s.step();
    EXPECT_TRUE(s.manager->banAds);
    screen.showing.closed(true);
    s.seconds(10);
    s.manager->ShowInterstitial();
    EXPECT_EQ(screen.opened, 2) << "inside the ban";
}

TEST_F(GameOnInstantAds, TheGameQuittingWhileAnAdShowsOrItsEventsAreUnderWay) {
    game->manager->ShowRewarded(StarveilReward::FreeGleamstones);
    ASSERT_EQ(screen.opened, 1);
    // The scene goes with the video on screen and its shown event queued.
    game.reset();
    // The video ends after the game has gone: its events find no listener.
    screen.showing.closed(true);
    ads.wait_for_events();
    EXPECT_FALSE(log.contains("a job failed"));
}

}  // namespace
}  // namespace gw::test
