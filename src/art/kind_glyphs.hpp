// The symbol of each element and weapon kind (flame, snowflake, crystal,
// swirl, bolt, leaf, droplet; polearm, sword, claymore, bow, orb) as a
// signed distance, so the same symbol can be an enamel icon, a white badge
// mark, a faint card motif or a floating particle.
#pragma once
#include "art/art_palette.hpp"

namespace gw {

class KindGlyphs {
public:
    // Distance to the symbol at p, in a box from -1 to 1 each way (y down);
    // negative inside. Multiply by the half size of the box in pixels to get
    // pixel distances.
    static float distance(ArtKind kind, Vec2 p);
};

}  // namespace gw
