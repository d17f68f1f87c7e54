// The results panel after a ten-wish: ten cells in a row, grouped by
// rarity, and its close button.
#pragma once

namespace gw {

struct SceneContext;

void build_results_panel(SceneContext& ctx);

}  // namespace gw
