/*
 * Connects the ad service to the game's rewards. A ShowRewarded call stores which reward is wanted
 * and shows the video; when the service reports it finished, grant_current_reward is posted to the
 * main thread, where Reward pays it into the wallet and statistics and saves. A shown interstitial
 * likewise posts start_ban, which holds back further interstitials for banInterstitialTime
 * seconds. awake must run first, as it fetches the service, log and dispatcher the rest uses. The
 * other events are only logged.
 */
#include "ads/ads_manager.hpp"

#include <algorithm>
#include <limits>

#include "engine/bucks.hpp"
#include "links/minigame_bonus_link.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/ad_service.hpp"
#include "platform/dispatcher.hpp"
#include "platform/log.hpp"
#include "platform/saturating.hpp"
#include "platform/scene.hpp"
#include "platform/scene_object.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
constexpr int32_t k_free_gleamstones = 14400;
constexpr int32_t k_free_per_bonus_point = 144;  // 1 % of 14400
constexpr int32_t k_bonus_step = 5, k_top_bonus = 150;
constexpr int k_both_formats = ad_type::interstitial | ad_type::rewarded_video;

// Limits a 64-bit amount to the 32-bit range, where a plain cast could turn a huge payout
// negative.
int32_t to_int32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

void AdsManager::awake() {
    instance = this;
    m_sdk = services().ads;
    m_log = services().log;
    m_dispatcher = &scene().dispatcher();
    // Posted steps use this to tell whether the manager still exists; it is set before
    // InitializeAds registers the listeners that post them.
    m_alive = lifetime();
    register_handler("LoadBonusText", [this] { LoadBonusText(); });
    InitializeAds();
    invoke("LoadBonusText", 0.3);
}

void AdsManager::on_destroy() {
    // After this no event reaches the manager, on any thread.
    if (m_sdk) m_sdk->clear_listeners();
    // Left alone when another manager has already taken the place.
    if (instance == this) instance = nullptr;
}

void AdsManager::InitializeAds() {
    m_sdk->set_auto_cache(k_both_formats, true);
    m_sdk->initialize(appKey, k_both_formats, this);
    m_sdk->set_rewarded_video_listener(this);
    m_sdk->set_interstitial_listener(this);
}

void AdsManager::ShowRewarded(int32_t reward) { ShowRewarded(StarveilReward(reward)); }

void AdsManager::ShowRewarded(StarveilReward reward) {
    // Stored even when no video is loaded. The finished handler ignores its own arguments, and the
    // grant pays what stands here.
    currentReward = reward;
    if (m_sdk->is_loaded(ad_type::rewarded_video)) m_sdk->show(ad_type::rewarded_video);
}

void AdsManager::ShowInterstitial() {
    if (!banAds && m_sdk->is_loaded(ad_type::interstitial)) m_sdk->show(ad_type::interstitial);
}

void AdsManager::LoadBonusText() {
    if (BonusText) BonusText->set_text(std::to_string(bonus) + "%");
}

Routine AdsManager::ToUnbanAds() {
    banAds = true;
    co_await wait_seconds(banInterstitialTime);
    banAds = false;
}

void AdsManager::Reward(StarveilReward reward) {
    switch (reward) {
        case StarveilReward::FreeGleamstones: FreeGleamstonesReward(); break;
        case StarveilReward::FirstMiniGameBonus: FirstMiniGameBonusReward(); break;
        case StarveilReward::ThirdMiniGameBonus: ThirdMiniGameBonusReward(); break;
        case StarveilReward::FourthMiniGameBonus: FourthMiniGameBonusReward(); break;
        case StarveilReward::FifthMiniGameBonus: FifthMiniGameBonusReward(); break;
        default:
            // The int32_t overload of ShowRewarded casts without a check, so a number naming no
            // reward can arrive here; it returns before save_reward.
            log("AdsManager.Reward: argument out of range (parameter 'reward', value " +
                std::to_string(int32_t(reward)) + "): nothing granted");
            return;
    }
    save_reward();
}

// Pays by the current bonus and then raises it for the next video: at 10 the player gets 14400 +
// 144 * 10 = 15840 and the bonus becomes 15. At the top of 150 the payment is 36000.
void AdsManager::FreeGleamstonesReward() {
    const int32_t level = std::clamp(bonus, 0, k_top_bonus);
    const int32_t amount = k_free_gleamstones + k_free_per_bonus_point * level;
    if (bucks::instance) bucks::instance->AddGleamstones(amount);
    if (NSS && NSS->stat) NSS->stat->othergleamsource = saturating_add(NSS->stat->othergleamsource, amount);
    if (bonus < k_top_bonus) bonus = std::min(bonus + k_bonus_step, k_top_bonus);
    LoadBonusText();
    if (NSS) NSS->SaveAdBonus();
}

void AdsManager::FirstMiniGameBonusReward() { minigame_bonus(FGL); }
void AdsManager::ThirdMiniGameBonusReward() { minigame_bonus(TGL); }
void AdsManager::FourthMiniGameBonusReward() { minigame_bonus(FoGL); }
void AdsManager::FifthMiniGameBonusReward() { minigame_bonus(FiGL); }

// Pays half of a game's payout on top, rounded toward zero, and shows the sum: 7 points times 3
// make 21, the extra is 10 and the line ends in 31. The payout itself is not added to the wallet
// here.
void AdsManager::minigame_bonus(MinigameBonusLink* game) {
    if (!game) return;
    // Widened before multiplying, so the product is not cut to 32 bits.
    const int64_t payout = int64_t(game->bonus_points()) * game->bonus_multiplier();
    const int32_t extra = to_int32(payout / 2);
    if (bucks::instance) bucks::instance->AddGleamstones(extra);
    if (NSS && NSS->stat)
        NSS->stat->gleamstonesfromminigames = saturating_add(NSS->stat->gleamstonesfromminigames, extra);
    // payout × 1.5 cut to an integer: the payout plus the bonus just paid.
    const int64_t total = payout + payout / 2;
    SceneObject* panel = game->win_panel();
    if (panel && panel->child_count() > 2)
        if (Text* line = panel->child(2).get_component<Text>())
            line->set_text(game->bonus_points_text() + " * " + std::to_string(game->bonus_multiplier()) +
                           " * 1.5 = " + std::to_string(total));
    if (SceneObject* button = game->ad_button()) button->set_active(false);
}

void AdsManager::save_reward() {
    if (!NSS) return;
    NSS->SaveStatistics();
    NSS->SaveBucks();
    NSS->SaveInFile();
}

void AdsManager::log(const std::string& line) const {
    if (m_log) m_log->write(line);
}

void AdsManager::on_main_thread(void (AdsManager::*step)(), const char* source) {
    m_dispatcher->post(
        [this, step, alive = m_alive] {
            // Tested first, because the manager may be destroyed between the post and the run, and
            // its pointer would then dangle.
            if (!alive.expired()) (this->*step)();
        },
        source);
}

void AdsManager::start_ban() {
    // A running ban is neither restarted nor extended; a second routine would have its flag
    // cleared by the first one's earlier end.
    if (!banAds) start_routine(ToUnbanAds());
}

void AdsManager::grant_current_reward() { Reward(currentReward); }

void AdsManager::on_initialization_finished(const std::optional<std::vector<std::string>>& errors) {
    log("Рекламный плагин инициализирован");
    // No value means no errors; an empty list takes the other path and logs "errors = " with
    // nothing after it.
    if (!errors) {
        log("no errors");
        return;
    }
    std::string joined;
    for (const std::string& e : *errors) joined += (joined.empty() ? "" : " ") + e;
    log("errors = " + joined);
}

void AdsManager::on_rewarded_video_loaded(bool) { log("RewardedVideo loaded"); }
void AdsManager::on_rewarded_video_failed_to_load() { log("RewardedVideo failed to load"); }
void AdsManager::on_rewarded_video_show_failed() { log("RewardedVideo show failed"); }
void AdsManager::on_rewarded_video_shown() { log("RewardedVideo shown"); }
// Closing grants nothing; payment hangs on the finished event alone.
void AdsManager::on_rewarded_video_closed(bool) { log("RewardedVideo closed"); }
void AdsManager::on_rewarded_video_expired() { log("RewardedVideo expired"); }
void AdsManager::on_rewarded_video_clicked() { log("RewardedVideo clicked"); }

void AdsManager::on_rewarded_video_finished(double, const std::string&) {
    log("RewardedVideo finished");
    // The reward the player asked for last, read on the main thread.
    on_main_thread(&AdsManager::grant_current_reward, "the rewarded video's reward");
}

void AdsManager::on_interstitial_loaded(bool) { log("Interstitial loaded"); }
void AdsManager::on_interstitial_failed_to_load() { log("Interstitial failed to load"); }
void AdsManager::on_interstitial_show_failed() { log("Interstitial show failed"); }
void AdsManager::on_interstitial_closed() { log("Interstitial closed"); }
void AdsManager::on_interstitial_clicked() { log("Interstitial clicked"); }
void AdsManager::on_interstitial_expired() { log("Interstitial expired"); }

// The ban starts when the ad appears, not when it closes.
void AdsManager::on_interstitial_shown() {
    log("Interstitial shown");
    on_main_thread(&AdsManager::start_ban, "the interstitial ban");
}

}  // namespace gw
