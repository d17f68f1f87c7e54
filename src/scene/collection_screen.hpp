// Builds the collection screen (title, page tabs, close button, the
// scrolling view with one page of tiles per kind, the first-visit hint)
// and the detail view it opens, and makes the hub's door to it live.
#pragma once

namespace gw {

struct SceneContext;

void build_collection_screen(SceneContext& ctx);

}  // namespace gw
