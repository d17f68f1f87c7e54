// A memory card's pair number, and whether it belongs to a pair found.
#pragma once
#include <cstdint>

#include "platform/component.hpp"

namespace gw {

struct card_set : Component {
    int32_t card_id = 0;
    bool isActive = false;
};

}  // namespace gw
