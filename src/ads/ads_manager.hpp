// The advertising manager: the game's one link to the ad service. It starts
// the service, shows a rewarded video when asked and pays its reward once
// the video has run to its end, shows an interstitial when asked unless one
// was shown less than `banInterstitialTime` seconds ago, and logs every
// event. Events may come on the service's own thread: there the handlers
// only log and hand what changes the game to the main-thread dispatcher.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/starveil_reward.hpp"
#include "links/interstitial_link.hpp"
#include "links/store_links.hpp"
#include "platform/ad_listeners.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class AdService;
class Dispatcher;
class Log;
class MinigameBonusLink;
class new_savescript;
class Text;

class AdsManager : public Behaviour,
                   public AdBonus,
                   public InterstitialLink,
                   public AdInitializationListener,
                   public RewardedVideoAdListener,
                   public InterstitialAdListener {
public:
    static inline AdsManager* instance = nullptr;

    std::string appKey;
    StarveilReward currentReward = StarveilReward::FreeGleamstones;
    int32_t banInterstitialTime = 30;
    bool banAds = false;
    new_savescript* NSS = nullptr;
    Text* BonusText = nullptr;
    MinigameBonusLink* FGL = nullptr;   // food catcher
    MinigameBonusLink* TGL = nullptr;   // card memory
    MinigameBonusLink* FoGL = nullptr;  // guess game
    MinigameBonusLink* FiGL = nullptr;  // runner

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "AdsManager"; }

    void ShowRewarded(int32_t reward);
    void ShowRewarded(StarveilReward reward);
    void ShowInterstitial() override;
    void LoadBonusText();
    // Any value outside the reward kinds grants nothing and is logged.
    void Reward(StarveilReward reward);

    void on_initialization_finished(const std::optional<std::vector<std::string>>& errors) override;
    void on_rewarded_video_loaded(bool precached) override;
    void on_rewarded_video_failed_to_load() override;
    void on_rewarded_video_show_failed() override;
    void on_rewarded_video_shown() override;
    void on_rewarded_video_finished(double amount, const std::string& currency) override;
    void on_rewarded_video_closed(bool finished) override;
    void on_rewarded_video_expired() override;
    void on_rewarded_video_clicked() override;
    void on_interstitial_loaded(bool precached) override;
    void on_interstitial_failed_to_load() override;
    void on_interstitial_show_failed() override;
    void on_interstitial_shown() override;
    void on_interstitial_closed() override;
    void on_interstitial_clicked() override;
    void on_interstitial_expired() override;

private:
    void InitializeAds();
    Routine ToUnbanAds();
    void FreeGleamstonesReward();
    void FirstMiniGameBonusReward();
    void ThirdMiniGameBonusReward();
    void FourthMiniGameBonusReward();
    void FifthMiniGameBonusReward();
    // The five steps every minigame's bonus shares.
    void minigame_bonus(MinigameBonusLink* game);
    void save_reward();
    // Any thread: the line to the log.
    void log(const std::string& line) const;
    // Any thread: `step` runs on the main thread on a following frame,
    // unless this manager is gone by then.
    void on_main_thread(void (AdsManager::*step)(), const char* source);
    void start_ban();
    void grant_current_reward();

    // Set in awake, read-only afterwards: what the handlers use on the
    // service's thread.
    AdService* m_sdk = nullptr;
    Log* m_log = nullptr;
    Dispatcher* m_dispatcher = nullptr;
    std::weak_ptr<const void> m_alive;
};

}  // namespace gw
