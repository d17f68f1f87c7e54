// The advertising manager, the overlay the game's own ads show on, and the
// free-Gleamstones buttons: in the bulk purchase dialog (with the bonus
// beside it) and among the not-enough-Gleamstones dialog's ways.
#pragma once

namespace gw {

struct SceneContext;

// After the save store: the manager starts the ad service when the scene starts.
void build_ads_manager(SceneContext& ctx);
// After the purchase dialogs and the results panel.
void build_ad_screens(SceneContext& ctx);

}  // namespace gw
