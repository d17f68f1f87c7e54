// The wallet's dialogs on the hub: the missing-wishes offer, the bulk
// purchase with its slider, and the not-enough-Gleamstones note.
#pragma once

namespace gw {

struct SceneContext;

void build_purchase_dialogs(SceneContext& ctx);

}  // namespace gw
