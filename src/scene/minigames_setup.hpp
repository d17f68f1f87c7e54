// The minigames in the scene: the two games' screens, and the side menu's
// minigames section with its launchers, reached from the side menu's door
// and from the not-enough-Gleamstones dialog.
#pragma once

namespace gw {

struct SceneContext;

void build_minigames(SceneContext& ctx);

}  // namespace gw
