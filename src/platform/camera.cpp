/*
 * Resolves a camera's pixel size and renders through the scene, on demand or into a temporary
 * target for reading back.
 */
#include "platform/camera.hpp"

#include "platform/render_texture.hpp"
#include "platform/renderer.hpp"
#include "platform/scene.hpp"

namespace gw {

int Camera::pixel_width() const {
    if (target_texture) return target_texture->width();
    const Renderer* r = scene().renderer();
    return r ? r->screen_width() : 1920;
}

int Camera::pixel_height() const {
    if (target_texture) return target_texture->height();
    const Renderer* r = scene().renderer();
    return r ? r->screen_height() : 1080;
}

void Camera::render() { scene().render_camera(*this); }

bool Camera::capture(Bitmap& out) {
    Renderer* r = scene().renderer();
    if (!r) return false;
    // Sized before the swap, while pixel_width() and pixel_height() still answer for the camera's
    // own target or the screen.
    const RenderTexture target(pixel_width(), pixel_height());
    const RenderTexture* previous = target_texture;
    target_texture = &target;
    render();
    const bool ok = r->read_pixels(&target, out);
    target_texture = previous;
    // Released while target still exists, after its pixels have been read.
    r->release(target);
    return ok;
}

}  // namespace gw
