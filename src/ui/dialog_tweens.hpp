// How every dialog opens and closes: pop in shows the object, scales it
// from 0.95 to 1 and fades it in over 0.15 s; pop out scales it to 0.9 (or
// 0.95) and fades it out over 0.15 s, hiding it at the end. The object
// needs a CanvasGroup for its opacity.
#pragma once

namespace gw {

class SceneObject;

void pop_in(SceneObject& dialog);
void pop_out(SceneObject& dialog, float end_scale = 0.9f);

}  // namespace gw
