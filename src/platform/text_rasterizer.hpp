// Turns a label into pixels outside the frame, for pictures that carry
// text of their own (banner art in each language). The SDL renderer
// provides it; tests may use a stand-in.
#pragma once
#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/text_block.hpp"

namespace gw {

// How a label's text is laid out in a box: what a test compares with the box.
struct TextLayout {
    std::vector<std::string> lines;  // as drawn: tags gone, the hyphens of split words in
    float width = 0, height = 0;     // of the widest line, of all lines
    int font_size = 0;               // after any shrinking to fit, in canvas pixels
    bool complete = true;            // false when lines or the end of one were left out
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // The label's text in the block's colour on transparent pixels. Lines
    // end at max_width (they wrap there when the block wraps and are cut
    // there when it does not; only a lone glyph wider than that stands out),
    // and lines that do not fit max_height are left out, though the first
    // always shows. False when nothing is drawn.
    virtual bool rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) = 0;
    // The lines a label gets in a box of that size (canvas pixels), as a
    // screen of `scale` target pixels per canvas pixel draws it; the
    // extents come back in canvas pixels.
    virtual TextLayout layout(const TextBlock& block, int max_width, int max_height, float scale = 1) = 0;
};

}  // namespace gw
