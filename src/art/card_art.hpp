// The catalogue's generated pictures, each made once and kept: the twelve
// element and weapon-kind icons (named for the icon variant rule), their
// badge variants, the six card backgrounds and every item's two pieces of
// art. The caller maps its own catalogue onto ItemArtRecipe.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "art/art_palette.hpp"
#include "platform/bitmap.hpp"

namespace gw {

struct ItemArtRecipe {
    std::string name;               // the item's key; its look is picked from it
    ArtKind kind = ArtKind::Pyro;   // a character's element or a weapon's kind
    int rarity = 4;                 // 3, 4 or 5 (others are taken as the nearest)
};

struct ItemArt {
    SpritePtr charact;    // the card art, kArtWidth x kArtHeight
    SpritePtr gachaicon;  // the square bust or weapon icon, kIconSize square
};

class CardArt {
public:
    static constexpr int kArtWidth = 512, kArtHeight = 820, kIconSize = 256;

    // Entry `elem` (0..11) of the icon table; null outside it.
    SpritePtr element_icon(int elem);
    // Entry `index` (0..11) of the badge table in the variant rule's order;
    // null outside it.
    SpritePtr element_variant(int index);
    // 0 characters, 1 Polearm .. 5 Catalyst; null outside 0..5.
    SpritePtr card_background(int index);
    // Both pieces of an item's art; empty when the kind is not one of the
    // twelve.
    ItemArt item_art(const ItemArtRecipe& recipe);
    // The art if it is made already, else empty: never paints, so worker
    // threads may call it while nothing else changes this object.
    ItemArt find(const ItemArtRecipe& recipe) const;
    // Makes the art of many items at once on worker threads (0: one per
    // hardware thread), so that item_art finds it ready.
    void prepare(const std::vector<ItemArtRecipe>& recipes, unsigned threads = 0);

private:
    static std::string key(const ItemArtRecipe& recipe);
    static ItemArt paint(const ItemArtRecipe& recipe);
    std::array<SpritePtr, kArtKindCount> m_icons, m_variants;
    std::array<SpritePtr, 6> m_backgrounds;
    std::map<std::string, ItemArt> m_items;
};

}  // namespace gw
