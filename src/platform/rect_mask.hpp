// Clips the drawing and the clicks of the object's children to its
// rectangle (scrolling lists).
#pragma once
#include "platform/component.hpp"

namespace gw {

class RectMask : public Component {};

}  // namespace gw
