// The item descriptor's derived properties (read through the shared sprite
// tables) and the element names that the content files use.
#include "catalogue/object_sprites.hpp"

#include <array>

#include "catalogue/object_img.hpp"
#include "platform/scene_object.hpp"

namespace gw {

namespace {
// Order must match elem: elem_name indexes this table by enumerator value, and elem_from_name
// casts the found position back to an elem.
constexpr std::array<std::string_view, ObjectSprites::elem_count> k_elem_names = {
    "Pyro", "Cryo", "Geo", "Anemo", "Electro", "Dendro", "Hydro", "Polearm", "Sword", "Claymore", "Bow", "Catalyst",
};
constexpr int k_first_weapon_kind = int(ObjectSprites::elem::Polearm);
}  // namespace

const std::string& ObjectSprites::key() const { return object().name(); }

std::string_view ObjectSprites::type() const { return _type == Type::weapon ? "weapon" : "character"; }

SpritePtr ObjectSprites::elemrnt() const {
    const ObjectImg* img = ObjectImg::Instance();
    return img ? img->elements[size_t(_elem)] : nullptr;
}

SpritePtr ObjectSprites::backg() const {
    const ObjectImg* img = ObjectImg::Instance();
    if (!img) return nullptr;
    // Weapon kinds 7 to 11 land on entries 1 to 5, so a Bow (10) takes entry 4. The pair must
    // satisfy elem_fits: a weapon carrying Pyro would give -6, far out of range once cast to
    // size_t.
    return img->background_icon[_type == Type::character ? 0 : size_t(int(_elem) - 6)];
}

std::string_view ObjectSprites::elem_name(elem e) { return k_elem_names[size_t(e)]; }

std::optional<ObjectSprites::elem> ObjectSprites::elem_from_name(std::string_view name) {
    // The match is exact, case included; an unknown spelling yields nullopt.
    for (size_t i = 0; i < k_elem_names.size(); ++i)
        if (k_elem_names[i] == name) return elem(i);
    return std::nullopt;
}

bool ObjectSprites::elem_fits(Type type, elem e) {
    // True when both sides agree: weapon with Bow passes, character with Bow fails.
    return (type == Type::weapon) == (int(e) >= k_first_weapon_kind);
}

}  // namespace gw
