// The card memory's screen: the shared menu and panels, and the play area
// with its eighteen cards, the labels, the comparison's blocking overlay
// and the keyboard's highlight.
#pragma once

namespace gw {

class TG_Menu;
struct SceneContext;

TG_Menu& build_card_memory_screen(SceneContext& ctx);

}  // namespace gw
