/*
 * Finds a soft glow or a dark panel by look and exact size, first in its own map, then through the
 * art cache, and paints it only when neither has it.
 */
#include "art/stand_ins.hpp"

#include <algorithm>
#include <string>

#include "art/art_cache.hpp"
#include "art/painter.hpp"

namespace gw {

std::shared_ptr<const Bitmap> StandIns::get(Look look, int width, int height) {
    // This refers to the map's own slot, which starts null for a new look and size, so the
    // assignment below fills the map itself.
    auto& made = m_made[{look, {width, height}}];
    if (!made)
        made = m_cache.load_or_paint(std::string("stand-in\n") + (look == Look::figure ? "figure\n" : "panel\n") +
                                         std::to_string(width) + "x" + std::to_string(height),
                                     width, height, [&] { return paint(look, width, height); });
    return made;
}

std::shared_ptr<const Bitmap> StandIns::paint(Look look, int width, int height) {
    auto out = std::make_shared<Bitmap>(width, height);
    Painter p(*out);
    const float w = float(width), h = float(height);
    if (look == Look::figure) {
        // A faint glow where the figure will be, over whatever is behind it.
        p.glow({w / 2, h * 0.45f}, std::min(w, h) * 0.45f, {200, 184, 255, 70});
        return out;
    }
    // The shorter side limits the corner: 200x40 gives 10, not 14.
    const float radius = std::min(14.f, std::min(w, h) / 4);
    p.rounded_rect({0, 0, w, h}, radius, {30, 24, 58, 235});
    p.glow({w * 0.62f, h * 0.45f}, std::min(w, h) * 0.55f, {120, 100, 200, 60});
    p.rounded_rect_outline({1, 1, w - 2, h - 2}, radius, 1.5f, {150, 146, 180, 120});
    return out;
}

}  // namespace gw
