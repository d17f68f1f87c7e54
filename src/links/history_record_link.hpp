// What the wish flow's recording step needs of the wish history: append an
// entry to a banner's list. A null link records nothing.
#pragma once
#include <cstdint>

#include "links/dropped_item_prop.hpp"

namespace gw {

// The wish history fills this in.
class HistoryRecordLink {
public:
    virtual ~HistoryRecordLink() = default;
    // b >= 0; a banner the history did not know yet gets a list.
    virtual void record(int32_t b, DroppedItemProp entry) = 0;
};

}  // namespace gw
