/*
 * Works the thumb out afresh each frame from the view's sizes and offset, so nothing is kept
 * between frames.
 */
#include "ui/scroll_indicator.hpp"

#include <algorithm>

#include "platform/scene_object.hpp"
#include "platform/scroll_view.hpp"

namespace gw {

void ScrollIndicator::update() {
    if (!view || !thumb) return;
    const float hidden = view->max_offset();
    thumb->set_active(hidden > 0);
    if (hidden <= 0) return;
    const float track = object().rect().size.y, shown = view->object().rect().size.y;
    // A track of 400 with 400 shown and 1200 hidden gives 400 * 400 / 1600 = 100.
    const float length = std::clamp(track * shown / (shown + hidden), kShortestThumb, track);
    thumb->rect().size.y = length;
    thumb->rect().local_position.y = -(track - length) * std::clamp(view->offset() / hidden, 0.f, 1.f);
}

}  // namespace gw
