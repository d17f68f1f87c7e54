// The runner's screen: the shared menu and panels over the still scene,
// the scrolling track (hills, platform strip, barriers, the character's
// template and its place) and the bar over it (score, hearts, jump, quit).
#pragma once

namespace gw {

class Game_Menu;
class PhysicsWorld;
struct SceneContext;

// Its bodies go into the minigames' one world.
Game_Menu& build_runner_screen(SceneContext& ctx, PhysicsWorld& physics);

}  // namespace gw
