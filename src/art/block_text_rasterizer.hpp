// A text rasterizer without a font: each character becomes a block pattern
// of its own. For pictures made where no font is loaded (tests and
// benchmarks): the text's extent and difference show, not its letters.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/text_rasterizer.hpp"

namespace gw {

class BlockTextRasterizer : public TextRasterizer {
public:
    bool rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) override;
    // At any scale the blocks keep their canvas size.
    TextLayout layout(const TextBlock& block, int max_width, int max_height, float scale = 1) override;

private:
    // The code points of each line that shows; complete is false when some are left out.
    static std::vector<std::vector<uint32_t>> lines(const TextBlock& block, int max_width, int max_height, bool& complete);
};

}  // namespace gw
