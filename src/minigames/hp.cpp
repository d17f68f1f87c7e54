/*
 * Marks a heart as lost at once, then starts its sinking and its fade side by side; with no icon
 * object only the flag changes.
 */
#include "minigames/hp.hpp"

#include "platform/image.hpp"
#include "platform/scene_object.hpp"
#include "ui/kinetra.hpp"

namespace gw {

void hp::HPDicr() {
    isActive = false;
    if (!hps) return;
    Kinetra::MoveVerticalTo(hps->rect(), -30, 0.3f);
    if (Image* icon = hps->get_component<Image>()) {
        Color32 faded = to_color32(icon->color());
        faded.a = 0;
        Kinetra::EditColor(*icon, faded, 0.3f, hps);
    }
}

}  // namespace gw
