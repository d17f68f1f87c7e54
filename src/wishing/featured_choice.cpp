/*
 * Fills the two choice buttons and the wish badge from a double banner's featured five-stars. The
 * items come from the wish instance and the chosen index from the drop logic, both looked up again
 * on each call. Showing a banner also records whether it is a double one, and the badge's
 * visibility depends on that record, so the banner has to be shown first. For any other banner
 * only the record changes.
 */
#include "wishing/featured_choice.hpp"

#include <algorithm>

#include "catalogue/object_sprites.hpp"
#include "engine/droplogic.hpp"
#include "i18n/localized_text.hpp"
#include "platform/image.hpp"
#include "platform/object_edits.hpp"
#include "platform/scene_object.hpp"
#include "platform/text.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
void set_name(SceneObject* o, const std::string& key) {
    if (LocalizedText* label = o ? o->get_component<LocalizedText>() : nullptr) label->Key(key);
}
}  // namespace

void FeaturedChoice::show(size_t banner) {
    const wish* w = wish::instance;
    const droplogic* dl = menuandui::instance ? menuandui::instance->dl : nullptr;
    // Both per-banner lists are measured here because the lines after the early return index them
    // without another check.
    const bool is_double = menuandui::instance && w && dl && banner < w->AllBanners.size() && banner < dl->weaponway.size() &&
                           std::find(menuandui::instance->doubleBanners.begin(), menuandui::instance->doubleBanners.end(),
                                     int32_t(banner)) != menuandui::instance->doubleBanners.end();
    m_double = is_double;
    if (!is_double) return;
    const std::vector<SceneObject*>& featured = w->AllBanners[banner].fivestar;
    const size_t chosen = size_t(dl->weaponway[banner]);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // With fewer featured items than buttons, the spare button gets no portrait and an empty
        // name key.
        const ObjectSprites* d = i < featured.size() ? featured[i]->get_component<ObjectSprites>() : nullptr;
        set_sprite(e.portrait, d ? d->gachaicon : nullptr);
        set_name(e.name, d ? d->key() : std::string());
        set_sprite(e.button, i == chosen ? lit : quiet);
        if (Text* t = e.name ? e.name->get_component<Text>() : nullptr) t->set_color(i == chosen ? name_lit : name_quiet);
        if (e.mark) e.mark->set_active(i == chosen);
        if (badge && i == chosen) {
            set_sprite(badge->find("Portrait"), d ? d->gachaicon : nullptr);
            set_name(badge->find("Name"), d ? d->key() : std::string());
        }
    }
}

void FeaturedChoice::show_badge(bool on) {
    if (badge) badge->set_active(on && m_double);
}

}  // namespace gw
