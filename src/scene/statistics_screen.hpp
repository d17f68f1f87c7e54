// The statistics screen behind the hub's Statistics door: the thirteen
// totals with their captions on the left, the luck report on the right.
#pragma once

namespace gw {

struct SceneContext;

void build_statistics_screen(SceneContext& ctx);

}  // namespace gw
