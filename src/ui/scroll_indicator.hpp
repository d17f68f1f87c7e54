// A scroll bar that shows how much of a scrolling view's content is in
// sight and where: a thumb on a track, as long as the view is of the
// content and as far down as the view is scrolled. Hidden while all of
// the content fits.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class ScrollView;
class SceneObject;

class ScrollIndicator : public Behaviour {
public:
    static constexpr float kShortestThumb = 48;

    ScrollView* view = nullptr;
    SceneObject* thumb = nullptr;  // a child of this object, anchored to its top

    void update() override;
    const char* class_name() const override { return "ScrollIndicator"; }
};

}  // namespace gw
