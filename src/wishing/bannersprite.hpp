// The sprites of one banner button of the banner hub: selected and
// unselected looks, and the banner picture per language number.
#pragma once
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/component.hpp"

namespace gw {

class bannersprite : public Component {
public:
    SpritePtr on;
    SpritePtr off;
    std::vector<SpritePtr> banners = std::vector<SpritePtr>(2);  // one per language
};

}  // namespace gw
