// What lies over the hub now and then: the start-up disclaimer with its
// countdown.
#pragma once

namespace gw {

struct SceneContext;

void build_hub_overlays(SceneContext& ctx);

}  // namespace gw
