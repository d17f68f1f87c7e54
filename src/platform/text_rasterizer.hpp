// Turns a label into pixels outside the frame, for pictures that carry
// text of their own (banner art in each language). The SDL renderer
// provides it; tests may use a stand-in.
#pragma once
#include "platform/bitmap.hpp"
#include "platform/text_block.hpp"

namespace gw {

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // The label's text in the block's colour on transparent pixels. Lines
    // end at max_width (they wrap there when the block wraps and are cut
    // there when it does not; only a lone glyph wider than that stands out),
    // and lines that do not fit max_height are left out, though the first
    // always shows. False when nothing is drawn.
    virtual bool rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) = 0;
};

}  // namespace gw
