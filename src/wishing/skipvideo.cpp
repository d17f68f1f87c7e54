// The card animations' event handlers. The wish card reads the drop code of
// the card shown from the wish controller; the custom banner's card reads
// its rarity from the custom banner.
#include "wishing/skipvideo.hpp"

#include "engine/droplogic.hpp"
#include "links/custom_banner_link.hpp"
#include "platform/animation.hpp"
#include "platform/canvas.hpp"
#include "platform/scene_object.hpp"
#include "wishing/drawn_item.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {

constexpr int k_card_front_layer = 4;

// Star row on, then the card's animation of the rarity class (0 five, 1 four, else three).
void play_stars(SceneObject& card, SceneObject& stars, int rarity) {
    stars.set_active(true);
    static const char* const names[] = {"5starsanim", "4starsanim", "3starsanim"};
    if (Animation* animation = card.get_component<Animation>())
        animation->play(names[rarity == 0 || rarity == 1 ? rarity : 2]);
}

void set_layer(SceneObject& card, int layer) {
    if (Canvas* canvas = card.child(0).get_component<Canvas>()) canvas->sorting_order = layer;
}

}  // namespace

skipvideo::skipvideo() {
    register_handler("stanim", [this] { stanim(); });
    register_handler("dropoff", [this] { dropoff(); });
    register_handler("dropeef", [this] { dropeef(); });
    register_handler("changelayer", [this] { changelayer(); });
    register_handler("ubanim", [this] { ubanim(); });
    register_handler("changelayerus", [this] { changelayerus(); });
}

void skipvideo::stanim() {
    if (wish && wish->globalobj && wish->dl)
        play_stars(*wish->globalobj, wish->globalobj->child(0).child(4).child(1),
                   rarity_class(wish->dl->droped[size_t(wish->check)]));
}

void skipvideo::dropoff() {
    if (wish && wish->globalobj) wish->globalobj->child(1).set_active(false);
}

void skipvideo::dropeef() {
    if (wish && wish->globalobj) wish->globalobj->child(2).set_active(true);
}

void skipvideo::changelayer() {
    if (wish && wish->globalobj) set_layer(*wish->globalobj, k_card_front_layer);
}

void skipvideo::ubanim() {
    if (SceneObject* card = ub ? ub->card() : nullptr) play_stars(*card, card->child(0).child(3).child(1), ub->card_rarity());
}

void skipvideo::changelayerus() {
    if (SceneObject* card = ub ? ub->card() : nullptr) set_layer(*card, k_card_front_layer);
}

}  // namespace gw
