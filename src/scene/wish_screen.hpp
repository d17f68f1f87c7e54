// The wish screens over the hub: the opening video, the skip button, the
// cards' backdrop and the card itself with its rarity animations.
#pragma once
#include <functional>
#include <string>

#include "platform/math.hpp"

namespace gw {

class Animation;
class SceneObject;
struct SceneContext;

void build_wish_screen(SceneContext& ctx);
// The opening clips, card effects and card sounds, once made
// (GameAssets::finish_clips_and_sounds).
void give_wish_screen_its_clips(SceneContext& ctx);

// The rarity clips the card handlers play ("5starsanim", "4starsanim",
// "3starsanim"): the star row found by `star_row` from the card fills in
// star by star, in its rarity's colour.
void add_rarity_clips(SceneContext& ctx, Animation& animation, std::function<SceneObject&(SceneObject&)> star_row);

}  // namespace gw
