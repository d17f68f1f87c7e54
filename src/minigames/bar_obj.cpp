/*
 * Retires a barrier that touches the mg5_lT trigger, switching its visibility and physics body
 * together.
 */
#include "minigames/bar_obj.hpp"

#include "minigames/rigid_body.hpp"
#include "platform/scene_object.hpp"

namespace gw {

void barObj::on_trigger_enter(SceneObject& other) {
    if (other.tag() == "mg5_lT") set_in_use(object(), false);
}

void barObj::set_in_use(SceneObject& barrier, bool on) {
    barrier.set_active(on);
    if (RigidBody* body = barrier.get_component<RigidBody>()) {
        body->body().SetEnabled(on);
        // Clears the old motion, so a reused barrier does not start with it.
        if (!on) body->set_velocity({0, 0});
    }
}

}  // namespace gw
