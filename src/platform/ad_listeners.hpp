// What an advertising service tells the game, one listener per concern:
// the end of its start-up, and the life of a rewarded video and of an
// interstitial. A service may call these on a thread of its own, so a
// listener must not touch game state there (hand it to the dispatcher).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gw {

class AdInitializationListener {
public:
    virtual ~AdInitializationListener() = default;
    // errors: absent when the service started cleanly.
    virtual void on_initialization_finished(const std::optional<std::vector<std::string>>& errors) = 0;
};

class RewardedVideoAdListener {
public:
    virtual ~RewardedVideoAdListener() = default;
    virtual void on_rewarded_video_loaded(bool precached) = 0;
    virtual void on_rewarded_video_failed_to_load() = 0;
    virtual void on_rewarded_video_show_failed() = 0;
    virtual void on_rewarded_video_shown() = 0;
    // Watched to the end: the service's amount and currency name.
    virtual void on_rewarded_video_finished(double amount, const std::string& currency) = 0;
    virtual void on_rewarded_video_closed(bool finished) = 0;
    virtual void on_rewarded_video_expired() = 0;
    virtual void on_rewarded_video_clicked() = 0;
};

class InterstitialAdListener {
public:
    virtual ~InterstitialAdListener() = default;
    virtual void on_interstitial_loaded(bool precached) = 0;
    virtual void on_interstitial_failed_to_load() = 0;
    virtual void on_interstitial_show_failed() = 0;
    virtual void on_interstitial_shown() = 0;
    virtual void on_interstitial_closed() = 0;
    virtual void on_interstitial_clicked() = 0;
    virtual void on_interstitial_expired() = 0;
};

}  // namespace gw
