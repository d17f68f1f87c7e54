/*
 * Switches the children and not the mark's own object, whose update has to keep watching the door.
 */
#include "ui/soon_mark.hpp"

#include "platform/button.hpp"
#include "platform/scene_object.hpp"

namespace gw {

void SoonMark::update() {
    const bool soon = door && door->listener_count() == 0;
    for (size_t i = 0; i < object().child_count(); ++i) object().child(i).set_active(soon);
}

}  // namespace gw
