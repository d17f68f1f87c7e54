// The results panel's request for an interstitial advertisement on every
// fifth close. A null link shows nothing; the close is counted anyway.
#pragma once

namespace gw {

// The advertising manager fills this in.
class InterstitialLink {
public:
    virtual ~InterstitialLink() = default;
    virtual void ShowInterstitial() = 0;
};

}  // namespace gw
