// The game's icon: a gold wish-star on the night sky of the game's
// backdrop, with the violet-to-gold trail of the wish that brings it and
// two twinkles. One description of the shapes, in units of the icon's side,
// serves both the bitmaps (the window's icon, the installed PNGs) and the
// scalable SVG, so the two never drift apart.
#pragma once
#include <string>

#include "platform/bitmap.hpp"

namespace gw {

class AppIcon {
public:
    // The icon at size x size pixels, with transparent corners.
    static Bitmap paint(int size);
    // The same icon as an SVG document (a 512-unit view box).
    static std::string svg();
};

}  // namespace gw
