// One frame's drawing, back to front, in reference-canvas pixels (1920x1080,
// y down). Built by the scene from the layout; executed by a Renderer. The
// pointers stay valid until the scene changes, i.e. for the frame.
#pragma once
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/math.hpp"
#include "platform/render_texture.hpp"
#include "platform/text_block.hpp"

namespace gw {

struct DrawItem {
    enum class Kind : uint8_t { Solid, Bitmap, Texture, Text };
    Kind kind = Kind::Solid;
    Vec2 centre;
    Vec2 size;            // unrotated width and height
    float angle = 0;      // degrees, clockwise on screen, about the centre
    bool flip_x = false;
    Color color;          // tint, group opacity already multiplied into alpha
    // Light added on top, the part of a tint above 1: the picture (white for
    // a solid) times this colour, at this alpha. Alpha 0: none.
    Color glow{0, 0, 0, 0};
    float fill = 1;       // horizontal fill amount, 0..1, from the left
    const Bitmap* bitmap = nullptr;
    const RenderTexture* texture = nullptr;
    const TextBlock* text = nullptr;
    Rect clip{0, 0, 0, 0};  // w == 0: no clipping
};

struct DrawList {
    std::vector<DrawItem> items;
    Color clear{0, 0, 0, 1};
    Color bars{0, 0, 0, 1};  // the letterbox bars; their alpha is the clear colour's
    float width = 1920, height = 1080;  // the space the items are in
    void reset() { items.clear(); }
};

}  // namespace gw
