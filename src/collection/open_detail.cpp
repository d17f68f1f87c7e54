// Reads the descriptor on its own tile at the moment of the tap, so the
// count shown is the one the last wish left.
#include "collection/open_detail.hpp"

#include "catalogue/object_sprites.hpp"
#include "collection/item_detail.hpp"
#include "platform/scene_object.hpp"

namespace gw {

void OpenDetail::click() {
    const ObjectSprites* d = object().get_component<ObjectSprites>();
    if (!d || d->sum <= 0 || !Item_Detail::instance) return;
    Item_Detail::instance->show_item(object());
}

}  // namespace gw
