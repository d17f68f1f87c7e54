// A camera renders the scene: to the screen, or into its target texture
// while one is set. Its pixel size is the target's, else the screen's.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace gw {

class RenderTexture;
class Bitmap;

class Camera : public Component {
public:
    const RenderTexture* target_texture = nullptr;
    Color background{0.06f, 0.05f, 0.1f, 1};
    // The bars beside or above the canvas where the window's shape differs.
    Color bars{0, 0, 0, 1};
    int pixel_width() const;
    int pixel_height() const;
    // Renders the scene once, now, to the target (or the screen).
    void render();
    // Renders once into a temporary texture of the camera's pixel size and
    // reads it back; the camera's target is as before afterwards.
    bool capture(Bitmap& out);
};

}  // namespace gw
