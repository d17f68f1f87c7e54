// Reads the descriptor on its own tile at the moment of the tap, so the
// count shown is the one the last wish left.
#include "collection/open_detail.hpp"

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "collection/item_detail.hpp"
#include "platform/scene_object.hpp"

namespace gw {

void OpenDetail::click() {
    const ObjectSprites* d = object().get_component<ObjectSprites>();
    if (d && d->sum <= 0) {
        for (SceneObject* o = object().parent(); o; o = o->parent())
            if (Collection* c = o->get_component<Collection>()) c->tell_not_drawn(object());
        return;
    }
    if (!d || !Item_Detail::instance) return;
    Item_Detail::instance->show_item(object());
}

}  // namespace gw
