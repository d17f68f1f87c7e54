// The wish screens over the hub: the opening video, the skip button, the
// cards' backdrop and the card itself with its rarity animations.
#pragma once

namespace gw {

struct SceneContext;

void build_wish_screen(SceneContext& ctx);

}  // namespace gw
