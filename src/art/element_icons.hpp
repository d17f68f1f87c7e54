// The twelve element and weapon-kind icons, named as the icon variant rule
// expects ("Element_Pyro" ... "Icon_Catalyst"), and the second table of
// white-on-colour badges in the rule's own order.
#pragma once
#include "art/art_palette.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class ElementIcons {
public:
    static constexpr int kSize = 128;
    // The sprite name of a kind's icon.
    static const char* icon_name(ArtKind kind);
    // The kind shown by entry `index` (0..11) of the variant table: Anemo,
    // Pyro, Cryo, Electro, Dendro, Hydro, Geo, Sword, Polearm, Catalyst,
    // Claymore, Bow.
    static ArtKind variant_kind(int index);

    // An enamel symbol in the kind's colours on a transparent square.
    static SpritePtr paint_icon(ArtKind kind);
    // The kind's symbol in white on a round badge of its colour.
    static SpritePtr paint_badge(ArtKind kind);
    // The sprite name of a kind's badge.
    static std::string badge_name(ArtKind kind);
};

}  // namespace gw
