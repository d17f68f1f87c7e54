// Builds the item detail view: the large art, icons, name, wrapped
// description, six copy markers and the single-copy note, over a dimmed
// backdrop, with a close button that `close` runs, and Esc.
#pragma once
#include <functional>

namespace gw {

struct SceneContext;

void build_detail_view(SceneContext& ctx, std::function<bool()> close);

}  // namespace gw
