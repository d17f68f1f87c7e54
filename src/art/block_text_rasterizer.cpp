// Each code point picks a 3 x 5 block pattern from a hash of itself.
#include "art/block_text_rasterizer.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace gw {

namespace {
// Code points of UTF-8 text; a stray byte stands for itself.
std::vector<uint32_t> code_points(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<uint8_t>(s[i]);
        // The lead byte gives the sequence length, and 0x7F >> n then strips its marker bits: C3
        // A9 has n = 2, keeps 3 from C3 and adds 0x29 to give 0xE9.
        const int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        uint32_t cp = n == 1 ? b : (b & (0x7F >> n));
        // Text cut off inside a sequence ends the loop early; the step by n below then passes the
        // end and finishes the scan.
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}
}  // namespace

// Both layout and rasterize take their lines from here, so a measured block and its picture break
// at the same characters. Text with no characters still yields one empty line.
std::vector<std::vector<uint32_t>> BlockTextRasterizer::lines(const TextBlock& block, int max_width, int max_height,
                                                             bool& complete) {
    const int size = std::max(4, block.font_size());
    // With the size held to at least 4 the cell is at least 2 wide, so the divisions below cannot
    // be by zero. At size 20 a cell is 12 x 20, and a limit of 100 x 50 holds 8 columns and 2
    // rows.
    const int cell_w = size * 3 / 5, cell_h = size;
    const size_t columns = size_t(std::max(1, max_width / cell_w)), rows = size_t(std::max(1, max_height / cell_h));
    // Lay the characters out in lines, breaking at '\n' and, when the block
    // wraps, at the width; what falls past the width or the height is left out.
    std::vector<std::vector<uint32_t>> out(1);
    complete = true;
    for (const uint32_t cp : code_points(block.text())) {
        // A full line breaks only when another character arrives, so text that just fills the
        // width opens no empty line after it.
        const bool wrapping = cp != '\n' && block.wrap() && out.back().size() == columns;
        if (cp == '\n' || wrapping) {
            if (out.size() == rows) {
                complete = false;
                break;
            }
            out.emplace_back();
            // A newline is used up by the break, while a character that wrapped goes on to become
            // the first of the new line.
            if (!wrapping) continue;
        }
        // Without wrapping, the surplus of a long line is dropped, but the scan goes on because a
        // later '\n' may start another line that shows.
        if (out.back().size() < columns)
            out.back().push_back(cp);
        else
            complete = false;
    }
    return out;
}

TextLayout BlockTextRasterizer::layout(const TextBlock& block, int max_width, int max_height, float /*scale*/) {
    TextLayout out;
    const int size = std::max(4, block.font_size());
    const auto laid = lines(block, max_width, max_height, out.complete);
    for (const auto& l : laid) {
        std::string text;
        for (const uint32_t cp : l) text += cp < 0x80 ? char(cp) : '?';  // only the extent matters here
        out.width = std::max(out.width, float(l.size()) * float(size * 3 / 5));
        out.lines.push_back(std::move(text));
    }
    // Empty lines count towards the height: empty text measures 0 wide and one line high.
    out.height = float(laid.size()) * float(size);
    out.font_size = block.font_size();
    return out;
}

bool BlockTextRasterizer::rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) {
    const int size = std::max(4, block.font_size());
    const int cell_w = size * 3 / 5, cell_h = size;
    bool complete = true;
    const auto lines = this->lines(block, max_width, max_height, complete);
    size_t widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.size());
    // Nothing to draw leaves `out` as it was. Spaces do count as characters here, so a text of
    // spaces alone returns true.
    if (widest == 0) return false;
    out = Bitmap(int(widest) * cell_w, int(lines.size()) * cell_h);
    const Color32 c = to_color32(block.color());
    for (size_t row = 0; row < lines.size(); ++row)
        for (size_t col = 0; col < lines[row].size(); ++col) {
            const uint32_t cp = lines[row][col];
            if (cp == ' ') continue;
            // A 3 x 5 pattern from the code point, never empty.
            const uint32_t bits = ((cp * 2654435761u) >> 9) | 0x4010;
            // Cells are numbered along the rows, so cell 7 is column 1 of row 2. The 0x4010 above
            // forces cells 4 and 14 on, whatever the hash gives.
            for (int cell = 0; cell < 15; ++cell) {
                if (!(bits >> cell & 1)) continue;
                // A margin of 1 pixel at the left and 2 at the top keeps neighbours apart. At size
                // 20 the blocks are 3 x 3 and start at x 1, 4, 7 and y 2, 5, 8, 11, 14 within the
                // cell.
                const int x0 = int(col) * cell_w + 1 + (cell % 3) * (cell_w - 2) / 3;
                const int y0 = int(row) * cell_h + 2 + (cell / 3) * (cell_h - 4) / 5;
                for (int y = y0; y < y0 + (cell_h - 4) / 5; ++y)
                    for (int x = x0; x < x0 + (cell_w - 2) / 3; ++x) out.set_pixel(x, y, c);
            }
        }
    out.touch();
    return true;
}

}  // namespace gw
