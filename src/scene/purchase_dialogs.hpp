// The wallet's dialogs on the hub: the missing-wishes offer, the bulk
// purchase with its slider, and the not-enough-Gleamstones note.
#pragma once
#include <string>

namespace gw {

class Button;
struct SceneContext;

// The height of the bulk purchase dialog's top row of small buttons, over
// the wish kind's name.
inline constexpr float bulk_dialog_top_row = 332;

void build_purchase_dialogs(SceneContext& ctx);
// Adds a way to more Gleamstones to the not-enough-Gleamstones dialog: a
// button in its row, which is spaced evenly again.
Button& add_gleamstone_way(SceneContext& ctx, const std::string& name, const std::string& key);

}  // namespace gw
