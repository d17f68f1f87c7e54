// The save store in the game scene: its object comes first of all, so its
// start-up step loads the save before any other object's; its links, the
// wish flow's and the hub's links to it, and the hub's notice about an
// unreadable save are set once the screens it saves are built.
#pragma once

namespace gw {

struct SceneContext;

void build_save_store(SceneContext& ctx);
void link_save_store(SceneContext& ctx);

}  // namespace gw
