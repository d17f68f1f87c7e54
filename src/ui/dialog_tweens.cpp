/*
 * Runs a scale tween and an opacity tween side by side for each dialog change, adding the
 * CanvasGroup if the object has none.
 */
#include "ui/dialog_tweens.hpp"

#include "platform/canvas_group.hpp"
#include "platform/scene_object.hpp"
#include "ui/kinetra.hpp"

namespace gw {

namespace {
CanvasGroup& group_of(SceneObject& o) {
    CanvasGroup* g = o.canvas_group();
    return g ? *g : o.add_component<CanvasGroup>();
}
}  // namespace

void pop_in(SceneObject& dialog) {
    dialog.set_active(true);
    Kinetra::ScaleObj(dialog.rect(), {0.95f, 0.95f, 0.95f}, {1, 1, 1}, 0.15f);
    Kinetra::TransparentObj(group_of(dialog), 0, 1, 0.15f);
}

void pop_out(SceneObject& dialog, float end_scale) {
    Kinetra::ScaleObj(dialog.rect(), {1, 1, 1}, {end_scale, end_scale, end_scale}, 0.15f);
    // Only this tween is given the dialog to hide; it has the same duration as the scaling.
    Kinetra::TransparentObj(group_of(dialog), 1, 0, 0.15f, &dialog);
}

}  // namespace gw
