// One of the runner's hearts: its icon and whether it is still there.
#pragma once

namespace gw {

class SceneObject;

struct hp {
    SceneObject* hps = nullptr;  // the icon, with an image widget
    bool isActive = false;

    // Takes the heart away: the icon sinks to y -30 and fades out over
    // 0.3 s, and is hidden when the fade ends.
    void HPDicr();
};

}  // namespace gw
