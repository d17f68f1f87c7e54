// `gleamwish sim odds`: exact chances by dynamic programming over the
// engine's own integer thresholds and guarantee rules, from a given banner
// state. No sampling: the pmfs are sums of products of the roll counts.
#pragma once
#include <optional>
#include <string>

#include "sim/distribution.hpp"
#include "sim/five_star_count.hpp"

namespace gw {

struct OddsQuery {
    int kind = 0;
    int pity = 0;             // five-star counter
    int four_pity = 0;        // four-star counter
    bool guaranteed = false;  // the next five-star is featured
    int path = 0;             // path points; on kind 3 the target is chosen
    int wishes = 10;          // for the chance within this many wishes
};

struct OddsResult {
    Distribution five_star;               // wishes to the next five-star
    std::optional<Distribution> featured; // to the next featured five-star (the target on kind 3)
    Distribution four_star;               // to the next four-star item
};

// Weapon banners carry two featured weapons; the path target is one of them.
inline constexpr int featured_weapons = 2;

// Empty when the query is a state the engine can be in, else the problem.
std::string check_query(const OddsQuery& query);
OddsResult compute_odds(const OddsQuery& query);
// How many five-stars `wishes` wishes bring from the five-star counter
// `pity` on a banner of the kind: the count depends on nothing else.
FiveStarCount compute_five_star_count(int kind, int pity, int wishes);

}  // namespace gw
