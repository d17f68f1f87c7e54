// A minigame win panel's ad bonus button: asks for a rewarded video with the
// game's reward value. A null link shows nothing.
#pragma once
#include <cstdint>

namespace gw {

// The advertising manager fills this in.
class RewardedLink {
public:
    virtual ~RewardedLink() = default;
    virtual void ShowRewarded(int32_t reward) = 0;
};

}  // namespace gw
