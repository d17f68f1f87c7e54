// The daily missions panel behind the hub's Missions door: a dimming
// backdrop and the window that slides in from the left.
#pragma once

namespace gw {

struct SceneContext;

void build_missions_panel(SceneContext& ctx);

}  // namespace gw
