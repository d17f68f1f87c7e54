// A vertical scrolling list: the object is the viewport (give it a
// RectMask to clip), `content` is its child anchored at the top, as tall
// as its rows. The wheel, or a drag on the list's background, moves the
// content within its bounds.
#pragma once
#include "platform/component.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class SceneObject;

class ScrollView : public Component, public PointerTarget {
public:
    bool scroll(float delta) override;
    void pointer_down(Vec2 p) override { m_last = p; }
    void pointer_drag(Vec2 p) override;

    // How far the content is scrolled down, 0 at the top.
    float offset() const;
    void set_offset(float offset);
    float max_offset() const;

    SceneObject* content = nullptr;
    float wheel_step = 120;  // canvas units per wheel notch

private:
    Vec2 m_last;
};

}  // namespace gw
