// The shared opacity of a widget and all its children, and whether they
// take clicks at all.
#pragma once
#include "platform/component.hpp"

namespace gw {

class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float a = 1) : alpha(a) {}
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
};

}  // namespace gw
