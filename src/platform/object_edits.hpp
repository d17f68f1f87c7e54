// Edits that controllers make to objects they looked up by name. A missing
// object (a screen built without that part) is skipped rather than a crash.
#pragma once
#include "platform/image.hpp"
#include "platform/scene_object.hpp"

namespace gw {

inline void show(SceneObject* o, bool on) {
    if (o) o->set_active(on);
}

inline void set_sprite(SceneObject* o, const SpritePtr& sprite) {
    if (Image* image = o ? o->get_component<Image>() : nullptr) image->sprite = sprite;
}

}  // namespace gw
