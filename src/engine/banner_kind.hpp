// Banner kinds (the hub's typeban): 0 character event, 1 weapon event,
// 2 standard, 3 weapon event with the chosen-weapon path. Small facts
// about them that the engine, the hub and the simulator share.
#pragma once

namespace gw {

constexpr int banner_kind_count = 4;

constexpr bool is_banner_kind(int typeban) { return typeban >= 0 && typeban < banner_kind_count; }
constexpr bool is_weapon_kind(int typeban) { return typeban == 1 || typeban == 3; }
// The standard banner has two even pools and nothing featured.
constexpr bool has_featured_five_star(int typeban) { return typeban != 2; }
// The four-star counter after a five-star stays at its certain value.
constexpr int four_star_cap(int typeban) { return is_weapon_kind(typeban) ? 8 : 9; }
// The five-star counter at which a five-star is certain.
constexpr int five_star_cap(int typeban) { return is_weapon_kind(typeban) ? 76 : 89; }

}  // namespace gw
