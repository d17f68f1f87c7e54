// Drop codes as the screens read them back: a code's rarity class, the pool
// a code draws from, and the item that a drop list names at a read cursor.
// The wish flow, the recording step and the results panel each walk the
// drop lists with cursors of their own through these.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/banner_selection.hpp"

namespace gw {

class droplogic;
class SceneObject;

// 0 five-star (codes 0 and 1), 1 four-star (2, 3), 2 three-star (4); -1 for any other code.
int rarity_class(int code);
// The pool of the banner that code draws from; null for a code outside 0 to 4.
const std::vector<SceneObject*>* pool_of(const RarityGradation& pools, int code);
// The item that code's drop list holds at `cursor`, on the current banner.
// Null when the code, the banner, the cursor or the pool index is out of
// range, so a cursor that ran past its list reads nothing instead of memory.
SceneObject* drawn_item(const BannerSelection& selection, droplogic& dl, int code, int32_t cursor);
// Moves a read cursor on by one while it is short of its drop list's length.
void advance_cursor(droplogic& dl, int code, int32_t& cursor);

}  // namespace gw
