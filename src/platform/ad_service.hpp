// The advertising service as the game uses it: automatic caching of the
// formats, start-up with an application key, one listener per format, and
// "is one loaded" / "show it". Main thread only; its events may arrive on
// another thread (see ad_listeners.hpp).
#pragma once
#include <string>

namespace gw {

class AdInitializationListener;
class InterstitialAdListener;
class RewardedVideoAdListener;

// Ad types, combinable as flags where a call takes several.
namespace ad_type {
inline constexpr int interstitial = 1;
inline constexpr int rewarded_video = 2;
}  // namespace ad_type

class AdService {
public:
    virtual ~AdService() = default;
    // On: the service loads the given types by itself, and again after each show.
    virtual void set_auto_cache(int types, bool on) = 0;
    // The initialisation-finished event follows.
    virtual void initialize(const std::string& app_key, int types, AdInitializationListener* listener) = 0;
    virtual void set_rewarded_video_listener(RewardedVideoAdListener* listener) = 0;
    virtual void set_interstitial_listener(InterstitialAdListener* listener) = 0;
    // Forgets all three listeners; once it returns, none of them is being
    // called or will be, on any thread.
    virtual void clear_listeners() = 0;
    // One type: whether an ad of it can be shown now.
    virtual bool is_loaded(int type) const = 0;
    // Shows an ad of one type full screen; its events follow. False when
    // none could be shown (the show-failed event follows then).
    virtual bool show(int type) = 0;
};

}  // namespace gw
