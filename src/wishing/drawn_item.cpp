// Reading the drop lists back, with every index checked.
#include "wishing/drawn_item.hpp"

#include "engine/droplogic.hpp"

namespace gw {

int rarity_class(int code) {
    switch (code) {
        case 0:
        case 1: return 0;
        case 2:
        case 3: return 1;
        case 4: return 2;
    }
    return -1;
}

// The result points into the given pools, so it lasts only as long as that banner's lists stay
// where they are.
const std::vector<SceneObject*>* pool_of(const RarityGradation& pools, int code) {
    switch (code) {
        case 0: return &pools.fivestar;
        case 1: return &pools.fivestar2;
        case 2: return &pools.fourstar;
        case 3: return &pools.fourstar2;
        case 4: return &pools.threestar;
    }
    return nullptr;
}

SceneObject* drawn_item(const BannerSelection& selection, droplogic& dl, int code, int32_t cursor) {
    const int32_t b = selection.idbanner;
    if (b < 0 || size_t(b) >= selection.AllBanners.size()) return nullptr;
    const std::vector<SceneObject*>* pool = pool_of(selection.AllBanners[size_t(b)], code);
    // Tested before the drop list is asked for, so a code outside 0 to 4 stops here.
    if (!pool) return nullptr;
    const std::vector<int32_t>& list = dl.droplist(code);
    if (cursor < 0 || size_t(cursor) >= list.size()) return nullptr;
    const int32_t index = list[size_t(cursor)];
    if (index < 0 || size_t(index) >= pool->size()) return nullptr;
    return (*pool)[size_t(index)];
}

// A code without a rarity class ends the test before the drop list is fetched. With a list of 10
// the cursor comes to rest at 10, where drawn_item returns null.
void advance_cursor(droplogic& dl, int code, int32_t& cursor) {
    if (rarity_class(code) >= 0 && size_t(cursor) < dl.droplist(code).size()) ++cursor;
}

}  // namespace gw
