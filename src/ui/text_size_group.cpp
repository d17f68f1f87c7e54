#include "ui/text_size_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.hpp"
#include "platform/text.hpp"
#include "platform/text_rasterizer.hpp"

namespace gw {

namespace {
TextSizeGroup::Seen seen_of(const Text& t) {
    const WorldBox& b = t.object().world_box();
    return {t.block.revision(), t.object().active_in_hierarchy(), {b.width(), b.height()}};
}
}  // namespace

bool TextSizeGroup::changed() const {
    if (m_seen.size() != members.size()) return true;
    for (size_t i = 0; i < members.size(); ++i)
        if (!(seen_of(*members[i]) == m_seen[i])) return true;
    return false;
}

void TextSizeGroup::update() {
    if (!text || !changed()) return;  // a frame's check, without allocating
    const float scale = TextBlock::text_scale();
    // The size each would take on its own, as a share of its own size; the
    // least share is every member's. A hidden member has no room to measure.
    float share = scale;
    if (scale != 1)
        for (const Text* t : members) {
            TextBlock alone = t->block;
            alone.set_size_cap(0);
            if (alone.text().empty() || !t->object().active_in_hierarchy()) continue;
            const WorldBox& b = t->object().world_box();
            const TextLayout laid = text->layout(alone, int(std::lround(b.width())), int(std::lround(b.height())));
            share = std::min(share, float(laid.font_size) / float(std::max(1, alone.font_size())));
        }
    for (Text* t : members)
        t->block.set_size_cap(scale == 1 ? 0 : int(std::floor(float(t->block.font_size()) * std::max(1.f, share) + 0.01f)));
    m_seen.resize(members.size());
    for (size_t i = 0; i < members.size(); ++i) m_seen[i] = seen_of(*members[i]);  // the caps set, as they now are
}

}  // namespace gw
