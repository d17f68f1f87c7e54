// Immediate-mode text for on_gui(): labels drawn on top of everything for
// this frame only.
#pragma once
#include <deque>
#include <string>

#include "platform/draw_list.hpp"
#include "platform/text_block.hpp"

namespace gw {

struct GuiStyle {
    int font_size = 24;
    Color color{0, 0, 0, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
};

class Gui {
public:
    // rect in screen pixels of the output, y down, as the display has them.
    void label(Rect rect, const std::string& text, const GuiStyle& style);
    void begin_pass() { m_used = 0; }
    void append_to(DrawList& list, float screen_w, float screen_h) const;
    size_t label_count() const { return m_used; }
    const TextBlock& label_block(size_t i) const { return m_blocks[i]; }

private:
    // Blocks are reused across frames, so a label whose text holds keeps its
    // cached texture.
    std::deque<TextBlock> m_blocks;
    std::deque<Rect> m_rects;
    size_t m_used = 0;
};

}  // namespace gw
