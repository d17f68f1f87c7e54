// The food catcher's screen: the shared menu and panels, and the play area
// with its physics, the cook, the mascot, the labels and the buttons.
#pragma once

namespace gw {

class FirstGame;
struct SceneContext;

FirstGame& build_food_catcher_screen(SceneContext& ctx);

}  // namespace gw
