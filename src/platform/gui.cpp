#include "platform/gui.hpp"

namespace gw {

void Gui::label(Rect rect, const std::string& text, const GuiStyle& style) {
    if (m_used == m_blocks.size()) {
        m_blocks.emplace_back();
        m_rects.emplace_back();
    }
    TextBlock& b = m_blocks[m_used];
    // Copying an unchanged text would allocate on every frame for nothing.
    if (b.text() != text) b.set_text(text);
    b.set_font_size(style.font_size);
    b.set_color(style.color);
    b.set_alignment(style.alignment);
    b.set_rich(false);
    b.set_wrap(false);
    m_rects[m_used] = rect;
    ++m_used;
}

void Gui::append_to(DrawList& list, float screen_w, float screen_h) const {
    // Labels are given in output pixels; the list is in its own space.
    const float sx = list.width / screen_w, sy = list.height / screen_h;
    for (size_t i = 0; i < m_used; ++i) {
        const Rect& r = m_rects[i];
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.centre = {(r.x + r.w / 2) * sx, (r.y + r.h / 2) * sy};
        item.size = {r.w * sx, r.h * sy};
        item.color = m_blocks[i].color();
        item.text = &m_blocks[i];
        list.items.push_back(item);
    }
}

}  // namespace gw
