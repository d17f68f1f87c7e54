/*
 * Compares each draw list with the one before and counts, for each item, how many times in a row
 * it has matched. plan() builds the keys, carries the counts over, stores both for the next call
 * and then cuts the list into runs of settled items. It has to be called once per frame, in order,
 * because the counts rest on the previous call.
 */
#include "platform/sdl/layer_planner.hpp"

#include <algorithm>

namespace gw {

bool operator==(const LayerPlanner::Key& a, const LayerPlanner::Key& b) {
    const DrawItem &x = a.item, &y = b.item;
    // A key that is not still equals nothing, not even itself, so the age of such an item stays 0.
    return a.still && b.still && a.id == b.id && a.revision == b.revision && x.kind == y.kind && x.centre == y.centre && x.size == y.size &&
           x.angle == y.angle && x.flip_x == y.flip_x && x.color == y.color && x.glow == y.glow && x.fill == y.fill &&
           x.bitmap == y.bitmap && x.texture == y.texture && x.text == y.text && x.clip == y.clip;
}

LayerPlanner::Key LayerPlanner::key_of(const DrawItem& item) {
    Key k{item};
    if (item.kind == DrawItem::Kind::Bitmap && item.bitmap) {
        k.id = item.bitmap->id();
        k.revision = item.bitmap->revision();
    }
    if (item.kind == DrawItem::Kind::Text && item.text) {
        k.id = item.text->id();
        k.revision = item.text->revision();
    }
    k.still = item.kind != DrawItem::Kind::Texture;
    return k;
}

std::vector<LayerPlanner::Run> LayerPlanner::plan(const DrawList& list, bool upper) {
    const size_t n = list.items.size(), m = m_keys.size();
    std::vector<Key> keys;
    std::vector<int> ages(n, 0);
    keys.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        keys.push_back(key_of(list.items[i]));
        const Key& k = keys.back();
        // The same index is tried first, then the same distance from the end. If an item is
        // inserted at index 2 of 5, new item 4 has 6 - 4 = 2 left to the end and is matched with
        // old item 5 - 2 = 3.
        if (i < m && k == m_keys[i])
            ages[i] = m_ages[i] + 1;
        else if (n - i <= m && k == m_keys[m - (n - i)])
            ages[i] = m_ages[m - (n - i)] + 1;
    }
    m_unchanged = n == m && std::all_of(ages.begin(), ages.end(), [](int age) { return age > 0; });
    m_keys = std::move(keys);
    m_ages = ages;

    std::vector<Run> runs;
    for (size_t i = 0; i < n;) {
        // A new item has age 0, so it takes two matches, that is three equal frames, to settle.
        if (ages[i] < kSettle) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && ages[end] >= kSettle) ++end;
        const bool base = i == 0;
        if ((base && end - i >= kMinBaseItems) || (upper && end - i >= kMinItems)) runs.push_back({i, end});
        i = end;
    }
    return runs;
}

void LayerPlanner::reset() {
    m_keys.clear();
    m_ages.clear();
    m_unchanged = false;
}

}  // namespace gw
