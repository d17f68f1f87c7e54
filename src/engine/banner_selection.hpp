// What the drop engine reads from the wish controller: the current banner
// index and every banner's pools. The wish controller is one; the
// simulator's engines hold their own, one per thread.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/rarity_gradation.hpp"

namespace gw {

// Every per-banner array has this many entries; banner indices are below it.
constexpr int banner_slot_count = 1500;

struct BannerSelection {
    std::vector<RarityGradation> AllBanners;
    int32_t idbanner = 0;
};

}  // namespace gw
