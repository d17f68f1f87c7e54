// Filling the detail view and its two timed steps: the description hidden
// for 25 ms right after opening, and the markers revealed 250 ms after
// opening, 100 ms apart. Neither step is cancelled by a later opening.
#include "collection/item_detail.hpp"

#include <algorithm>

#include "catalogue/object_sprites.hpp"
#include "i18n/localization_manager.hpp"
#include "i18n/localized_text.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "ui/kinetra.hpp"

namespace gw {

namespace {

constexpr int k_text_fix_ms = 25;
constexpr int k_first_marker_ms = 250;
constexpr int k_marker_gap_ms = 100;
constexpr float k_marker_anim = 0.15f;

void show_sprite(Image* image, const SpritePtr& sprite) {
    if (image) image->sprite = sprite;
}

// The label shows the key itself until the table has a text for it, so an
// item without a text reads as its key, never as the last item's text.
void bind_key(SceneObject* o, const std::string& key) {
    LocalizedText* label = o ? o->get_component<LocalizedText>() : nullptr;
    if (!label) return;
    if (Text* text = o->get_component<Text>()) text->set_text(key);
    label->Key(key);
}

}  // namespace

void Item_Detail::awake() { instance = this; }

void Item_Detail::on_destroy() {
    if (instance == this) instance = nullptr;
}

SpritePtr Item_Detail::Elemfp(const SpritePtr& elemnt) const { return element_variant(elementvar2, elemnt); }

void Item_Detail::ShowRarity(int stars) {
    if (!rarity) return;
    const bool known = stars >= 3 && stars <= 5 && rarityStars[size_t(5 - stars)];
    rarity->object().set_active(known);
    if (!known) return;
    rarity->sprite = rarityStars[size_t(5 - stars)];
    // Drawn at the row's own width, its left end where it was.
    RectTransform& rect = rarity->object().rect();
    const float left = rect.local_position.x - rect.size.x / 2;
    rect.size.x = rect.size.y * float(stars);
    rect.local_position.x = left + rect.size.x / 2;
}

void Item_Detail::show_item(const SceneObject& item) {
    const ObjectSprites* d = item.get_component<ObjectSprites>();
    if (!d) return;
    SetInfo(d->charact, d->gachaicon, d->elemrnt(), d->key(), d->sum);
    // The catalogue tag leads with the item's star count ("5star_character").
    const std::string& tag = item.tag();
    ShowRarity(tag.empty() ? 0 : tag[0] - '0');
}

void Item_Detail::SetInfo(const SpritePtr& main_s, const SpritePtr& sub_s, const SpritePtr& elem,
                          const std::string& char_key, int32_t sum) {
    show_sprite(mainSplash, main_s);
    show_sprite(subSplash, sub_s);
    show_sprite(element, elem);
    show_sprite(element2, elem);
    bind_key(charName, char_key);
    bind_key(charInfo, char_key + "Det");
    if (lm) lm->LoadLocalizedText(lm->currentLanguage);
    if (detailObject) detailObject->set_active(true);
    start_task(text_fix());

    const SpritePtr variant = Elemfp(elem);
    if (nonConst) nonConst->set_active(false);
    for (SceneObject* marker : _const) {
        if (!marker) continue;
        marker->rect().local_scale = {0, 0, 0};
        if (marker->child_count()) show_sprite(marker->child(0).get_component<Image>(), variant);
    }
    if (sum == 1) {
        if (nonConst) nonConst->set_active(true);
        return;
    }
    start_task(marker_animation(sum));
}

Task Item_Detail::text_fix() {
    if (charInfo) charInfo->set_active(false);
    co_await delay_ms(k_text_fix_ms);
    if (charInfo) charInfo->set_active(true);
}

Task Item_Detail::marker_animation(int32_t sum) {
    co_await delay_ms(k_first_marker_ms);
    // A view built with fewer than six markers animates the ones it has.
    const int32_t count = std::min({sum - 1, int32_t(most_markers), int32_t(_const.size())});
    for (int32_t i = 0; i < count; ++i) {
        ConstAnim(size_t(i));
        co_await delay_ms(k_marker_gap_ms);
    }
}

void Item_Detail::ConstAnim(size_t index) {
    if (index >= _const.size() || !_const[index]) return;
    RectTransform& rect = _const[index]->rect();
    Kinetra::Rotate(rect, {0, 0, 45}, {0, 0, 0}, k_marker_anim);
    Kinetra::ScaleObj(rect, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, k_marker_anim);
}

}  // namespace gw
