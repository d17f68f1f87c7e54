// What the hub and the card behaviour need of the custom banner page: the
// ordinary wish controls it swaps with its page, and its own card with the
// rarity the player chose.
#pragma once
#include <cstdint>

namespace gw {

class SceneObject;

// The custom banner fills this in.
class CustomBannerLink {
public:
    virtual ~CustomBannerLink() = default;
    virtual SceneObject* wish_controls() const = 0;  // `UI`: the ordinary wish controls
    virtual SceneObject* card() const = 0;           // `userdrop`: its card
    virtual int32_t card_rarity() const = 0;         // `up.rare`: 0 five-star, 1 four-star, 2 three-star
};

}  // namespace gw
