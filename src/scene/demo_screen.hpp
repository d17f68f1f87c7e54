// The demo screen that opens until the banner hub exists: the widgets in
// the game's look, rich text in English and Russian, a dialog that pops in
// and out, a button that plays a sound and the frame-time display.
#pragma once

namespace gw {

class Scene;
struct GameAssets;

void build_demo_screen(Scene& scene, GameAssets& assets);

}  // namespace gw
