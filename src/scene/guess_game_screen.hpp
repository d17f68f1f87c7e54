// The guess game's screen: the shared menu and panels with the record
// label, and the play area with the picture, the four answer buttons, the
// labels and the reveal.
#pragma once

namespace gw {

class FoG_Menu;
struct SceneContext;

FoG_Menu& build_guess_game_screen(SceneContext& ctx);

}  // namespace gw
