// The minigames in the scene: the three games' screens, their doors in the
// side menu's minigames section (reached also from the not-enough-
// Gleamstones dialog), and their counts in the missions and statistics.
#pragma once

namespace gw {

struct SceneContext;

void build_minigames(SceneContext& ctx);

}  // namespace gw
