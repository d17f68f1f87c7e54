// The element icon variant rule's name tables: the variant order that the
// screens' tables follow, and the icon name each element must bear.
#include "catalogue/element_variant.hpp"

namespace gw {

namespace {
// Position in this table is the variant index.
constexpr std::array<std::string_view, element_variant_count> k_variant_names = {
    "Element_Anemo", "Element_Pyro",  "Element_Cryo", "Element_Electro", "Element_Dendro",  "Element_Hydro",
    "Element_Geo",   "Icon_Sword",    "Icon_Polearm", "Icon_Catalyst",   "Icon_Claymore",   "Icon_Bow",
};
// The icon name of each elem, in elem order.
constexpr std::array<std::string_view, ObjectSprites::elem_count> k_icon_names = {
    "Element_Pyro",  "Element_Cryo", "Element_Geo",   "Element_Anemo", "Element_Electro", "Element_Dendro",
    "Element_Hydro", "Icon_Polearm", "Icon_Sword",    "Icon_Claymore", "Icon_Bow",        "Icon_Catalyst",
};
}  // namespace

int element_variant_index(std::string_view icon_name) {
    for (size_t i = 0; i < k_variant_names.size(); ++i)
        if (k_variant_names[i] == icon_name) return int(i);
    return 0;
}

std::string_view element_icon_name(ObjectSprites::elem e) { return k_icon_names[size_t(e)]; }

SpritePtr element_variant(const ElementVariantTable& table, const SpritePtr& icon) {
    return table[size_t(element_variant_index(icon ? std::string_view(icon->name) : std::string_view()))];
}

}  // namespace gw
