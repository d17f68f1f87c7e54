// Turns a label into pixels: splits it into rich-text runs, breaks lines at
// '\n' and (when the label wraps) at spaces to fit the box, aligns each line
// and draws the runs with SDL_ttf into one transparent surface. The renderer
// uses the surface; art that carries text gets a Bitmap.
#pragma once
#include <SDL2/SDL.h>

#include "platform/sdl/font_library.hpp"
#include "platform/text_block.hpp"
#include "platform/text_rasterizer.hpp"

namespace gw {

class SdlTextRasterizer : public TextRasterizer {
public:
    explicit SdlTextRasterizer(FontLibrary& fonts) : m_fonts(fonts) {}
    // An ARGB8888 surface the caller frees, just large enough for the text,
    // or null when there is nothing to draw. scale is target pixels per
    // canvas pixel; wrap_width (target pixels) <= 0 means no wrapping.
    SDL_Surface* rasterize(const TextBlock& block, float scale, int wrap_width);
    // At the canvas scale, wrapping at max_width when the block wraps.
    bool rasterize(const TextBlock& block, int max_width, Bitmap& out) override;
    // Where an anchor sits in a box: 0, 0.5 or 1 across and down.
    static Vec2 anchor_point(TextAnchor anchor);

private:
    FontLibrary& m_fonts;
};

}  // namespace gw
