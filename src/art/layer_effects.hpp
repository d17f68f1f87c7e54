// Whole-picture passes over a drawn layer: light catching the edges that
// face a light, the layer laid over a glow that follows its shapes and a
// soft backdrop, and a fade along its rows. They work on the pixels, so
// they suit any shape the painters drew.
#pragma once
#include "platform/bitmap.hpp"

namespace gw {

class LayerEffects {
public:
    struct Glow {
        Color32 colour;
        int radius = 32;       // how far out from the layer's opaque parts, in pixels
        float strength = 1;    // scales the glow's opacity
    };

    // Edges facing `towards` (a unit direction) catch `colour`, `depth`
    // pixels deep. Opacity is kept.
    static void rim_light(Bitmap& layer, Vec2 towards, float depth, Color32 colour);
    // `target` (the layer's size, or the layer itself) becomes `layer` over
    // its glow over `backdrop`, which is soft light painted small and scaled
    // up here (an empty backdrop leaves only the glow and the layer).
    static void compose(Bitmap& target, const Bitmap& backdrop, const Bitmap& layer, const Glow& glow);
    // `to` becomes `from` scaled to its size (bilinear): for soft light
    // painted small. Whatever `to` held is replaced.
    static void upscale(const Bitmap& from, Bitmap& to);
    // Opacity falls linearly from full at row `from` to `keep` at row `to`.
    static void fade_rows(Bitmap& layer, int from, int to, float keep);
};

}  // namespace gw
