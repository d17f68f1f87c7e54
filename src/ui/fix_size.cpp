// Sizes the object from its image's sprite.
#include "ui/fix_size.hpp"

#include <string>

#include "platform/image.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"

namespace gw {

void FixSize::on_enable() {
    const Image* image = object().get_component<Image>();
    const Sprite* sprite = image ? image->sprite.get() : nullptr;
    if (!sprite || sprite->width() <= 0) {
        // Without a sprite width there is no height to work out; keep the size.
        services().log->write("FixSize: " + object().name() + " has no sprite with a width");
        return;
    }
    const float w = float(sprite->width()), h = float(sprite->height());
    object().rect().size = {targetWidth, targetWidth * h / w};
}

}  // namespace gw
