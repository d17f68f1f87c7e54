// The element icon variant rule: screens that own a 12-sprite table of
// alternative icons pick an entry by the name of an element or weapon-kind
// icon. The table's order differs from elem's, so the rule goes by name.
#pragma once
#include <array>
#include <string_view>

#include "catalogue/object_sprites.hpp"
#include "platform/bitmap.hpp"

namespace gw {

constexpr size_t element_variant_count = 12;
using ElementVariantTable = std::array<SpritePtr, element_variant_count>;

// Index 0 to 11 for a known icon name, 0 for any other name.
int element_variant_index(std::string_view icon_name);
// The name the icon of an element or weapon kind must bear.
std::string_view element_icon_name(ObjectSprites::elem e);
// The entry of a screen's variant table for an icon (entry 0 without one);
// the screens' Elemfp lookups are this.
SpritePtr element_variant(const ElementVariantTable& table, const SpritePtr& icon);

}  // namespace gw
