// The item descriptor carried by every item's scene object: its two pieces
// of art, kind, element or weapon kind and copy count, plus the derived
// properties the screens read (name key, kind name, icon, card background).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.hpp"
#include "platform/component.hpp"

namespace gw {

class ObjectSprites : public Component {
public:
    enum class Type { character = 0, weapon = 1 };
    enum class elem {
        Pyro = 0,
        Cryo = 1,
        Geo = 2,
        Anemo = 3,
        Electro = 4,
        Dendro = 5,
        Hydro = 6,
        Polearm = 7,
        Sword = 8,
        Claymore = 9,
        Bow = 10,
        Catalyst = 11,
    };
    static constexpr int elem_count = 12;

    SpritePtr charact;
    SpritePtr gachaicon;
    int32_t sum = 0;
    Type _type = Type::character;
    elem _elem = elem::Pyro;

    // The object's name: also the localisation key of the item's name.
    const std::string& key() const;
    // "character" or "weapon"; screens compare against these exact words.
    std::string_view type() const;
    // Entry _elem of the shared icon table (null before the tables exist).
    SpritePtr elemrnt() const;
    // Card background: entry 0 for characters, _elem - 6 for weapons.
    SpritePtr backg() const;

    // The enumerator names, as the content files spell them.
    static std::string_view elem_name(elem e);
    static std::optional<elem> elem_from_name(std::string_view name);
    // Characters carry elements 0 to 6, weapons weapon kinds 7 to 11.
    static bool elem_fits(Type type, elem e);
};

}  // namespace gw
