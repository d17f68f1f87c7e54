// One banner's wish history: its entries in the order they were drawn.
#pragma once
#include <vector>

#include "links/dropped_item_prop.hpp"

namespace gw {

struct BannersDrop {
    std::vector<DroppedItemProp> droppedItemProps;
};

}  // namespace gw
