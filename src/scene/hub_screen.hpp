// The banner hub, the game's main screen: the banner list, the large banner
// picture, the pity and guarantee texts, the wallet, the wish buttons, the
// path box and the buttons to the other screens.
#pragma once

namespace gw {

struct SceneContext;

void build_hub_screen(SceneContext& ctx);

}  // namespace gw
