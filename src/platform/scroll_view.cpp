#include "platform/scroll_view.hpp"

#include <algorithm>

#include "platform/scene_object.hpp"

namespace gw {

float ScrollView::offset() const { return content ? content->rect().local_position.y : 0.f; }

float ScrollView::max_offset() const {
    if (!content) return 0;
    return std::max(0.f, content->world_box().height() - object().world_box().height());
}

void ScrollView::set_offset(float offset) {
    if (content) content->rect().local_position.y = std::clamp(offset, 0.f, max_offset());
}

bool ScrollView::scroll(float delta) {
    // Wheel up (positive) shows what is above.
    set_offset(offset() - delta * wheel_step);
    return true;
}

void ScrollView::pointer_drag(Vec2 p) {
    // Screen y grows downward; dragging up scrolls down.
    set_offset(offset() + (m_last.y - p.y));
    m_last = p;
}

}  // namespace gw
