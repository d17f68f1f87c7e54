// Every table entry and item is painted on first use (or by prepare) and
// kept; a character's square icon is a crop of its portrait.
#include "art/card_art.hpp"

#include <algorithm>
#include <memory>

#include "art/card_backgrounds.hpp"
#include "art/element_icons.hpp"
#include "art/painter.hpp"
#include "art/parallel_jobs.hpp"
#include "art/portrait_painter.hpp"
#include "art/weapon_painter.hpp"

namespace gw {

SpritePtr CardArt::element_icon(int elem) {
    if (!is_art_kind(elem)) return nullptr;
    auto& s = m_icons[size_t(elem)];
    if (!s) s = ElementIcons::paint_icon(ArtKind(elem));
    return s;
}

SpritePtr CardArt::element_variant(int index) {
    if (index < 0 || index >= kArtKindCount) return nullptr;
    auto& s = m_variants[size_t(index)];
    if (!s) s = ElementIcons::paint_badge(ElementIcons::variant_kind(index));
    return s;
}

SpritePtr CardArt::card_background(int index) {
    if (index < 0 || index >= CardBackgrounds::kCount) return nullptr;
    auto& s = m_backgrounds[size_t(index)];
    if (!s) s = CardBackgrounds::paint(index);
    return s;
}

std::string CardArt::key(const ItemArtRecipe& recipe) {
    return recipe.name + '\n' + std::to_string(int(recipe.kind)) + '\n' + std::to_string(std::clamp(recipe.rarity, 3, 5));
}

ItemArt CardArt::paint(const ItemArtRecipe& recipe) {
    const int rarity = std::clamp(recipe.rarity, 3, 5);
    if (is_weapon_kind(recipe.kind)) {
        return {make_sprite(recipe.name, WeaponPainter::paint(recipe.name, recipe.kind, rarity, kArtWidth, kArtHeight)),
                make_sprite(recipe.name + "_icon", WeaponPainter::paint(recipe.name, recipe.kind, rarity, kIconSize, kIconSize))};
    }
    auto portrait = PortraitPainter::paint(recipe.name, recipe.kind, rarity);
    // The square icon is the portrait's head and shoulders, scaled down.
    auto icon = std::make_shared<Bitmap>(kIconSize, kIconSize);
    const Rect crop = PortraitPainter::kBustCrop;
    const float k = kIconSize / crop.w;
    Painter(*icon).draw_bitmap(*portrait, {-crop.x * k, -crop.y * k, portrait->width() * k, portrait->height() * k});
    return {make_sprite(recipe.name, portrait), make_sprite(recipe.name + "_icon", icon)};
}

ItemArt CardArt::item_art(const ItemArtRecipe& recipe) {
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
    std::vector<ItemArt> made(todo.size());
    ParallelJobs::run(todo.size(), [&](size_t i) { made[i] = paint(*todo[i]); }, threads);
    for (size_t i = 0; i < todo.size(); ++i) m_items[keys[i]] = std::move(made[i]);
}

}  // namespace gw
