// Builds the item detail view: the large art, icons, name, wrapped
// description, six copy markers and the single-copy note, over a dimmed
// backdrop, with a close button that `close` runs.
#pragma once
#include <functional>

namespace gw {

struct SceneContext;

void build_detail_view(SceneContext& ctx, std::function<void()> close);

}  // namespace gw
