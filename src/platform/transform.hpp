// A scene object's placement. Every object has a RectTransform; plain
// transforms use only the Transform part (position, rotation, scale), UI
// rectangles add anchors, pivot and size.
//
// Layout: inside the parent's rectangle, the anchor box runs from
// anchor_min to anchor_max (fractions of the parent). The object's size is
// the anchor box size plus `size`, so equal anchors make `size` the size
// and anchors 0..1 with size 0 fill the parent. local_position (x, y) is
// where the pivot sits, measured from the anchor box's pivot point. Y grows
// upward; the scene root is the 1920x1080 reference canvas.
#pragma once
#include "platform/math.hpp"

namespace gw {

class SceneObject;

struct Transform {
    // The object this places; null for a free-standing transform.
    SceneObject* owner = nullptr;
    Vec3 local_position;
    Quaternion local_rotation;
    Vec3 local_scale{1, 1, 1};
};

struct RectTransform : Transform {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};

    void stretch() {
        anchor_min = {0, 0};
        anchor_max = {1, 1};
        size = {0, 0};
    }
};

// Where an object ended up after layout, in reference-canvas pixels with y
// down: an oriented box around `centre`.
struct WorldBox {
    Vec2 centre;
    Vec2 axis_x{1, 0};  // local x axis times width / 2
    Vec2 axis_y{0, 1};  // local y axis times height / 2 (pointing down the screen)
    // The turn the layout gave it: angle_degrees(), or within rounding of it
    // when the object's own turn in degrees was at hand.
    float turn = 0;
    bool contains(Vec2 p) const;
    float width() const;
    float height() const;
    float angle_degrees() const;  // clockwise on screen
    bool flipped() const;         // mirrored by a negative scale or a turn past 90°
};

}  // namespace gw
