// Every table entry and item is painted on first use (or by prepare) and
// kept; a character's square icon is a crop of its portrait.
#include "art/card_art.hpp"

#include <algorithm>
#include <memory>

#include "art/art_cache.hpp"
#include "art/card_backgrounds.hpp"
#include "art/element_icons.hpp"
#include "art/painter.hpp"
#include "art/parallel_jobs.hpp"
#include "art/picture_queue.hpp"
#include "art/portrait_painter.hpp"
#include "art/weapon_painter.hpp"

namespace gw {

// Affects only table entries not yet asked for: a slot that is filled already keeps its sprite.
// Item art does not go through the queue.
void CardArt::paint_later(PictureQueue& queue, ArtCache& cache) {
    m_queue = &queue;
    m_cache = &cache;
}

// `slot` is a reference into one of the member tables, so filling it here is what makes the next
// call return at once. With a queue the slot gets the lazy sprite right away, and repeated calls
// before it is painted share that one sprite.
SpritePtr CardArt::table_entry(SpritePtr& slot, const std::string& name, int w, int h, std::function<SpritePtr()> paint) {
    if (slot) return slot;
    if (!m_queue) return slot = paint();
    // The painter runs after this call has returned, so the lambda holds its own copies of the
    // name, size and paint function instead of references to the arguments.
    return slot = m_queue->lazy(name, w, h, [cache = m_cache, name, w, h, paint = std::move(paint)] {
        return PictureQueue::Made{cache->load_or_paint("table\n" + name, w, h, [&] { return paint()->bitmap; })};
    });
}

SpritePtr CardArt::element_icon(int elem) {
    if (!is_art_kind(elem)) return nullptr;
    const int size = ElementIcons::kSize;
    return table_entry(m_icons[size_t(elem)], ElementIcons::icon_name(ArtKind(elem)), size, size,
                       [elem] { return ElementIcons::paint_icon(ArtKind(elem)); });
}

// `index` is a place in the variant order, not an ArtKind: 0 gives the Anemo badge here, while
// element_icon(0) gives "Element_Pyro". The slot follows the index, the name and picture follow
// the kind.
SpritePtr CardArt::element_variant(int index) {
    if (index < 0 || index >= kArtKindCount) return nullptr;
    const ArtKind kind = ElementIcons::variant_kind(index);
    const int size = ElementIcons::kSize;
    return table_entry(m_variants[size_t(index)], ElementIcons::badge_name(kind), size, size,
                       [kind] { return ElementIcons::paint_badge(kind); });
}

SpritePtr CardArt::card_background(int index) {
    if (index < 0 || index >= CardBackgrounds::kCount) return nullptr;
    return table_entry(m_backgrounds[size_t(index)], CardBackgrounds::name(index), CardBackgrounds::kWidth,
                       CardBackgrounds::kHeight, [index] { return CardBackgrounds::paint(index); });
}

// Rarity is clamped just as the painters clamp it, so rarities 1 and 3 share one entry. Change the
// range here and in paint_card and paint_icon together, or equal keys could stand for different
// pictures.
std::string CardArt::key(const ItemArtRecipe& recipe) {
    return recipe.name + '\n' + std::to_string(int(recipe.kind)) + '\n' + std::to_string(std::clamp(recipe.rarity, 3, 5));
}

std::shared_ptr<Bitmap> CardArt::paint_card(const ItemArtRecipe& recipe) {
    const int rarity = std::clamp(recipe.rarity, 3, 5);
    if (is_weapon_kind(recipe.kind)) return WeaponPainter::paint(recipe.name, recipe.kind, rarity, kArtWidth, kArtHeight);
    return PortraitPainter::paint(recipe.name, recipe.kind, rarity);
}

// A weapon is painted afresh at the square size and `card` is ignored.
std::shared_ptr<Bitmap> CardArt::paint_icon(const ItemArtRecipe& recipe, const Bitmap* card) {
    const int rarity = std::clamp(recipe.rarity, 3, 5);
    if (is_weapon_kind(recipe.kind)) return WeaponPainter::paint(recipe.name, recipe.kind, rarity, kIconSize, kIconSize);
    std::shared_ptr<Bitmap> painted;
    // `painted` owns a portrait made here and keeps it alive until it has been drawn; `card` only
    // points at it.
    if (!card) card = (painted = paint_card(recipe)).get();
    // The square icon is the portrait's head and shoulders, scaled down.
    auto icon = std::make_shared<Bitmap>(kIconSize, kIconSize);
    const Rect crop = PortraitPainter::kBustCrop;
    // The whole portrait is scaled so that the crop's width fills the icon, then shifted so that
    // the crop's corner lands at 0, 0; the rest falls outside the bitmap. A crop with x 100 and
    // width 200 would give k = 1.28 and a shift of -128.
    const float k = kIconSize / crop.w;
    Painter(*icon).draw_bitmap(*card, {-crop.x * k, -crop.y * k, card->width() * k, card->height() * k});
    return icon;
}

ItemArt CardArt::paint(const ItemArtRecipe& recipe) {
    auto card = paint_card(recipe);
    // The icon comes before the sprites are made because it reads the card, which the return moves
    // away. Passing the card also saves painting a character's portrait twice.
    auto icon = paint_icon(recipe, is_weapon_kind(recipe.kind) ? nullptr : card.get());
    return {make_sprite(recipe.name, std::move(card)), make_sprite(recipe.name + "_icon", std::move(icon))};
}

ItemArt CardArt::item_art(const ItemArtRecipe& recipe) {
    // Checked before the key is looked up, so an unknown kind leaves no entry in the map.
    if (!is_art_kind(int(recipe.kind))) return {};
    const std::string k = key(recipe);
    if (auto it = m_items.find(k); it != m_items.end()) return it->second;
    return m_items[k] = paint(recipe);
}

ItemArt CardArt::find(const ItemArtRecipe& recipe) const {
    const auto it = m_items.find(key(recipe));
    return it == m_items.end() ? ItemArt{} : it->second;
}

void CardArt::prepare(const std::vector<ItemArtRecipe>& recipes, unsigned threads) {
    // Each item once, skipping what is made already or cannot be made.
    std::vector<const ItemArtRecipe*> todo;
    std::vector<std::string> keys;
    for (const auto& recipe : recipes) {
        const std::string k = key(recipe);
        if (!is_art_kind(int(recipe.kind)) || m_items.count(k) || std::find(keys.begin(), keys.end(), k) != keys.end()) continue;
        todo.push_back(&recipe);
        keys.push_back(k);
    }
    // One slot per job, sized beforehand: each worker writes only its own element and the vector
    // does not move. The map is touched only before and after the run, on the calling thread, so
    // it needs no lock.
    std::vector<ItemArt> made(todo.size());
    ParallelJobs::run(todo.size(), [&](size_t i) { made[i] = paint(*todo[i]); }, threads);
    for (size_t i = 0; i < todo.size(); ++i) m_items[keys[i]] = std::move(made[i]);
}

}  // namespace gw
