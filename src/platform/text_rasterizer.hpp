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
    // The label's text laid out within max_width pixels (wrapping when the
    // block wraps), in the block's colour on transparent pixels.
    virtual bool rasterize(const TextBlock& block, int max_width, Bitmap& out) = 0;
};

}  // namespace gw
