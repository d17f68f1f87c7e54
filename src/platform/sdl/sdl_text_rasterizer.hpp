// Turns a label into pixels: splits it into rich-text runs, breaks lines at
// '\n' and (when the label wraps) at spaces to fit the box, aligns each line
// and draws the runs with SDL_ttf into one transparent surface. The renderer
// uses the surface; art that carries text gets a Bitmap.
#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "platform/rich_text.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/text_block.hpp"
#include "platform/text_rasterizer.hpp"

namespace gw {

// A label's pixels and what they depend on in the box's height.
struct TextRaster {
    SDL_Surface* surface = nullptr;  // the caller frees it; null: nothing to draw
    int needs_height = 0;            // the least box height that keeps all these lines and their size
    bool cut = false;                // lines were left out, or the text shrunk, for want of room
};

class SdlTextRasterizer : public TextRasterizer {
public:
    // No surface is ever larger across or down, whatever the box.
    static constexpr int kMaxExtent = 16384;

    explicit SdlTextRasterizer(FontLibrary& fonts) : m_fonts(fonts) {}
    // An ARGB8888 surface just large enough for the text. scale is target
    // pixels per canvas pixel; max_width and max_height (target pixels) are
    // the box, which the text shrinks to fit down to its floor; a label
    // that does not wrap and fits not even then runs on to spill_width.
    TextRaster rasterize(const TextBlock& block, float scale, int max_width, int max_height, int spill_width);
    // At the canvas scale.
    bool rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) override;
    TextLayout layout(const TextBlock& block, int max_width, int max_height, float scale = 1) override;
    // Where an anchor sits in a box: 0, 0.5 or 1 across and down.
    static Vec2 anchor_point(TextAnchor anchor);

private:
    struct Layout;
    Layout lay_out(const TextBlock& block, const std::vector<TextRun>& runs, float scale, int font_size, bool wrap,
                   int max_width, int max_height);
    // `size` is the size tried first: the shown one on the screen, the label's own in a picture.
    Layout fit(const TextBlock& block, int size, float scale, int max_width, int max_height, int spill_width);
    TextRaster rasterize(const TextBlock& block, int size, float scale, int max_width, int max_height, int spill_width);
    FontLibrary& m_fonts;
};

}  // namespace gw
