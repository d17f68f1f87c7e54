// The player's own banner: its page on the hub (the editor, and the locked
// page until it is bought) and its card over the wish screens.
#pragma once

namespace gw {

struct SceneContext;

void build_user_banner(SceneContext& ctx);

}  // namespace gw
