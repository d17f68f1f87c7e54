// One entry of a banner's wish history: what was drawn, the wish's number
// on that banner, the wishes since the previous five-star, the two colours
// its row is drawn in, and the local date and time of the draw.
#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/clock.hpp"
#include "platform/math.hpp"

namespace gw {

struct DroppedItemProp {
    DroppedItemProp(std::string type_, std::string key_, std::string numberOfWish_, std::string fromFiveStar_,
                    std::array<Color, 2> textColor_, LocalTime drawnAt_ = {})
        : key(std::move(key_)),
          type(std::move(type_)),
          numberOfWish(std::move(numberOfWish_)),
          fromFiveStar(std::move(fromFiveStar_)),
          textColor(textColor_),
          drawnAt(drawnAt_) {}

    std::string key;           // the item's name key
    std::string type;          // "character" or "weapon", also a key
    std::string numberOfWish;  // decimal
    std::string fromFiveStar;  // decimal, this wish included
    std::array<Color, 2> textColor;  // [0] the name, [1] the since-five-star number
    LocalTime drawnAt;               // kept as numbers; formatted only for the six rows shown
};

}  // namespace gw
