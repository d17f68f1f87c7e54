// Where a local advertising service shows its ads: a full-screen overlay
// the game draws. The service opens it; the overlay reports the player's
// click and the close, on the main thread.
#pragma once
#include <functional>

namespace gw {

struct AdShowing {
    int type = 0;               // one ad type (ad_service.hpp)
    // Seconds a rewarded video runs, or an interstitial before it can be
    // closed; 0: the ad ends on its first frame.
    double length = 0;
    std::function<void()> clicked;
    // finished: a rewarded video ran to its end (an interstitial always has).
    std::function<void(bool finished)> closed;
};

class AdScreen {
public:
    virtual ~AdScreen() = default;
    // False when it cannot show now (nothing is reported then).
    virtual bool open(AdShowing showing) = 0;
};

}  // namespace gw
