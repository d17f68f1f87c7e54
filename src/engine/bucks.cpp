/*
 * Applies saturating arithmetic to the balance and the wish counts, and passes listeners the new
 * total rather than the amount of the change.
 */
#include "engine/bucks.hpp"

#include "platform/saturating.hpp"

namespace gw {

void bucks::AddGleamstones(int32_t amount) {
    gleamstones = saturating_add(gleamstones, amount);
    OnGleamstonesQtyChange(gleamstones);
}

void bucks::DecGleamstones(int32_t amount) {
    gleamstones = saturating_sub(gleamstones, amount);
    OnGleamstonesQtyChange(gleamstones);
}

void bucks::AddWishes(int32_t amount, int ind) {
    auto& w = *molwish;
    // An index outside the list throws here, before any change or notification.
    w.at(size_t(ind)) = saturating_add(w.at(size_t(ind)), amount);
    OnWishesQtyChange(w[size_t(ind)]);
}

void bucks::DecWishes(int32_t amount, int ind) {
    auto& w = *molwish;
    w.at(size_t(ind)) = saturating_sub(w.at(size_t(ind)), amount);
    OnWishesQtyChange(w[size_t(ind)]);
}

}  // namespace gw
