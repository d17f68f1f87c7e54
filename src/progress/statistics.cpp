/*
 * Counts the player's totals afresh on each showing and prints them into one label. CountAll sums
 * owned copies by tag and wishes by banner slot, then derives the Gleamstones spent and received.
 * The text only prints what CountAll left in the fields, so counting has to come first. The
 * minigame and payout counters are read here but not reset.
 */
#include "progress/statistics.hpp"

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/droplogic.hpp"
#include "platform/saturating.hpp"
#include "platform/scene_object.hpp"
#include "platform/text.hpp"
#include "progress/luck_view.hpp"

namespace gw {

void statistics::on_enable() {
    CountAll();
    if (OutTotal) OutTotal->set_text(total_text());
    if (luck) luck->refresh();
}

void statistics::CountAll() {
    // Cleared first because the loops below add to these fields; otherwise a second showing would
    // double them.
    fivestarchar = fivestarweapon = fourstarchar = fourstarweapon = threestarweapon = 0;
    allfivestar = allfourstar = totalpulls = 0;
    // Each tag adds its copies to its own total and to its rarity's.
    const struct {
        const char* tag;
        int32_t* kind;
        int32_t* rarity;
    } totals[] = {{"5star_character", &fivestarchar, &allfivestar}, {"5star_weapon", &fivestarweapon, &allfivestar},
                  {"4star_character", &fourstarchar, &allfourstar}, {"4star_weapon", &fourstarweapon, &allfourstar},
                  {"3star_weapon", &threestarweapon, nullptr}};
    if (Collect)
        for (const SceneObject* item : Collect->collect) {
            const ObjectSprites* d = item ? item->get_component<ObjectSprites>() : nullptr;
            if (!d) continue;
            // Three copies tagged 5star_weapon add 3 to fivestarweapon and 3 to allfivestar.
            // Three-stars have no rarity total, hence the null, and an item with another tag adds
            // nothing.
            for (const auto& t : totals)
                if (item->tag() == t.tag) {
                    *t.kind = saturating_add(*t.kind, d->sum);
                    if (t.rarity) *t.rarity = saturating_add(*t.rarity, d->sum);
                }
        }
    if (dl)
        for (int b = 0; b < counted_banners; ++b) totalpulls = saturating_add(totalpulls, dl->countpulls[size_t(b)]);
    // Derived from the wish count at the fixed price, so 10 wishes give 1600.
    spendonpulls = saturating_mul(totalpulls, wish_price);
    totalget = saturating_add(gleamstonesfromminigames, othergleamsource);
}

std::string statistics::total_text() const {
    // The array order is the line order on the screen; moving an entry moves its line.
    const int32_t values[] = {totalpulls,     spendonpulls,   countminigames, gleamstonesfromminigames, othergleamsource,
                              totalget,       allfivestar,    fivestarchar,   fivestarweapon,           allfourstar,
                              fourstarchar,   fourstarweapon, threestarweapon};
    std::string text;
    for (int32_t v : values) {
        if (!text.empty()) text += '\n';
        text += std::to_string(v);
    }
    return text;
}

}  // namespace gw
