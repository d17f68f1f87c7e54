// The game's own picture chooser over the user banner's editor, for a
// desktop with no file chooser: the dialog, its grid of thumbnails and its
// empty note. The picker service opens it.
#pragma once

namespace gw {

struct SceneContext;

void build_picture_chooser(SceneContext& ctx);

}  // namespace gw
