// The catalogue's generated pictures, each made once and kept: the twelve
// element and weapon-kind icons (named for the icon variant rule), their
// badge variants, the six card backgrounds and every item's two pieces of
// art. The caller maps its own catalogue onto ItemArtRecipe.
#pragma once
#include <array>
#include <functional>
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

class ArtCache;
class PictureQueue;

class CardArt {
public:
    static constexpr int kArtWidth = 512, kArtHeight = 820, kIconSize = 256;

    // From now on the icon tables and card backgrounds are made through the
    // queue when first drawn (their sprites draw nothing until then) and
    // kept in the cache. Both must outlive this object.
    void paint_later(PictureQueue& queue, ArtCache& cache);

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

    // The two pieces painted apart, from any thread: the card art, and the
    // icon (a character's is cut from its card art, painted when not given).
    static std::shared_ptr<Bitmap> paint_card(const ItemArtRecipe& recipe);
    static std::shared_ptr<Bitmap> paint_icon(const ItemArtRecipe& recipe, const Bitmap* card = nullptr);
    // What tells items apart: the same key, the same pictures.
    static std::string key(const ItemArtRecipe& recipe);

private:
    static ItemArt paint(const ItemArtRecipe& recipe);
    SpritePtr table_entry(SpritePtr& slot, const std::string& name, int w, int h, std::function<SpritePtr()> paint);
    std::array<SpritePtr, kArtKindCount> m_icons, m_variants;
    std::array<SpritePtr, 6> m_backgrounds;
    std::map<std::string, ItemArt> m_items;
    PictureQueue* m_queue = nullptr;
    ArtCache* m_cache = nullptr;
};

}  // namespace gw
