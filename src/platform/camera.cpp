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

}  // namespace gw
