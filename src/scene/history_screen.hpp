// The wish history screen: the current banner's draws as a ledger of six
// rows a page (type, name in its rarity's colour, wish number, pity, time),
// column headers, the page number out of the total with two page buttons,
// and a close button. Opened and closed by the hub's history door.
#pragma once

namespace gw {

struct SceneContext;

void build_history_screen(SceneContext& ctx);

}  // namespace gw
