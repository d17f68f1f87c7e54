// Finds the runs of a frame's draw list that stood still: items drawn the
// same way (place, size, colour, picture and its revision, text and its
// revision) for kSettle frames in a row. Such a run can be drawn once into
// a layer and the layer drawn instead, until any item of it changes; then
// the run is no longer the layer's and the layer is drawn anew. Items are
// matched to last frame's by their place in the list, counted from the
// front and, past a change in the count, from the back. Render textures
// (video) change without telling, so they never stand still.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw_list.hpp"

namespace gw {

class LayerPlanner {
public:
    static constexpr int kSettle = 2;         // frames an item must hold still
    static constexpr size_t kMinItems = 6;    // a layer costs one full-target copy
    static constexpr size_t kMinBaseItems = 2;

    struct Run {
        size_t begin, end;  // items [begin, end)
        friend bool operator==(const Run&, const Run&) = default;
    };
    // What identifies one item's drawing, revisions included.
    struct Key {
        DrawItem item;
        uint64_t id = 0;  // the picture's or text's own: another may come to live at the same address
        uint32_t revision = 0;
        bool still = true;  // false: can change unseen (a render texture)
        friend bool operator==(const Key& a, const Key& b);
    };
    static Key key_of(const DrawItem& item);

    // This frame's list against the last: the runs worth a layer, in order.
    // The first may start at 0 (the base, drawn opaque over everything); the
    // others only when `upper` is allowed (the renderer can composite them).
    std::vector<Run> plan(const DrawList& list, bool upper);
    // Whether the last planned list drew every item as the one before it.
    bool unchanged() const { return m_unchanged; }
    // Forgets the frames seen (the target changed size).
    void reset();

private:
    std::vector<Key> m_keys;
    std::vector<int> m_ages;
    bool m_unchanged = false;
};

}  // namespace gw
