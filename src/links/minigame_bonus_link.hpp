// What the advertising manager needs of a minigame logic for the bonus a
// rewarded video pays after a win: the win's points and multiplier, how
// the win panel writes the points, the panel and its ad button.
#pragma once
#include <cstdint>
#include <string>

namespace gw {

class SceneObject;

// Each minigame logic fills this in.
class MinigameBonusLink {
public:
    virtual ~MinigameBonusLink() = default;
    // P: the points of the win on the panel.
    virtual int32_t bonus_points() const = 0;
    // P as the panel's formula line writes it: "30", or "(72 + 40)".
    virtual std::string bonus_points_text() const = 0;
    // M: the game's multiplier now.
    virtual int32_t bonus_multiplier() const = 0;
    // The win panel `youwin` (its child 2 is the formula line) and the ad
    // button on it; null when the scene has none.
    virtual SceneObject* win_panel() const = 0;
    virtual SceneObject* ad_button() const = 0;
};

}  // namespace gw
