// Drawing, as the scene asks for it. The SDL renderer implements it for a
// window and for the headless off-screen surface alike.
#pragma once
#include "platform/bitmap.hpp"
#include "platform/draw_list.hpp"
#include "platform/render_texture.hpp"

namespace gw {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the list into target (null: the screen), scaled from the list's
    // space to the target and letterboxed.
    virtual void render(const DrawList& list, const RenderTexture* target) = 0;
    // Clears a render texture to the colour (video targets: transparent black).
    virtual void clear(const RenderTexture& target, Color color) = 0;
    // Reads back the target's pixels (null: the screen's last frame).
    virtual bool read_pixels(const RenderTexture* target, Bitmap& out) = 0;
    virtual void present() = 0;
    // Frees what backs a render texture that is going away.
    virtual void release(const RenderTexture& /*target*/) {}
    // Size in pixels of the screen (window or off-screen surface).
    virtual int screen_width() const = 0;
    virtual int screen_height() const = 0;
};

}  // namespace gw
