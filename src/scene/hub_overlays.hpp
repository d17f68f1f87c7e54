// What lies over the hub now and then: the start-up disclaimer with its
// countdown, the side menu with the language choice, and the input shield
// shown while the menu fades.
#pragma once

namespace gw {

struct SceneContext;

void build_hub_overlays(SceneContext& ctx);

}  // namespace gw
