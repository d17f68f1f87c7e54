// A text rasterizer without a font: each character becomes a block pattern
// of its own. For pictures made where no font is loaded (tests and
// benchmarks): the text's extent and difference show, not its letters.
#pragma once
#include "platform/text_rasterizer.hpp"

namespace gw {

class BlockTextRasterizer : public TextRasterizer {
public:
    bool rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) override;
};

}  // namespace gw
