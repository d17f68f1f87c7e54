// The wish screens over the hub: the opening video, the skip button, the
// cards' backdrop and the card itself with its rarity animations.
#pragma once

namespace gw {

struct SceneContext;

void build_wish_screen(SceneContext& ctx);
// The opening clips, card effects and card sounds, once made
// (GameAssets::finish_clips_and_sounds).
void give_wish_screen_its_clips(SceneContext& ctx);

}  // namespace gw
