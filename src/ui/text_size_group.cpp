#include "ui/text_size_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.hpp"
#include "platform/text.hpp"
#include "platform/text_rasterizer.hpp"

namespace gw {

void TextSizeGroup::update() {
    if (!text) return;
    std::vector<Seen> seen;
    seen.reserve(members.size());
    for (const Text* t : members) {
        const WorldBox& b = t->object().world_box();
        seen.push_back({t->object().active_in_hierarchy() ? t->text() : std::string(), {b.width(), b.height()}});
    }
    const float scale = TextBlock::text_scale();
    if (scale == m_scale && seen == m_seen) return;
    m_scale = scale;
    m_seen = std::move(seen);
    if (scale == 1) {
        for (Text* t : members) t->block.set_size_cap(0);
        return;
    }
    // The size each would take on its own, as a share of its scaled size;
    // the least share is every member's.
    float share = scale;
    for (size_t i = 0; i < members.size(); ++i) {
        TextBlock alone = members[i]->block;
        alone.set_size_cap(0);
        if (alone.text().empty() || !members[i]->object().active_in_hierarchy()) continue;  // no room to measure
        const TextLayout laid =
            text->layout(alone, int(std::lround(m_seen[i].box.x)), int(std::lround(m_seen[i].box.y)));
        share = std::min(share, float(laid.font_size) / float(std::max(1, alone.font_size())));
    }
    for (Text* t : members)
        t->block.set_size_cap(int(std::floor(float(t->block.font_size()) * std::max(1.f, share) + 0.01f)));
}

}  // namespace gw
