// Filling the ten cells from the sorted drop codes, and the close that ends
// every wish. A close with no wish under way does nothing, so a double
// press cannot count one close twice.
#include "collection/finalpanelscript.hpp"

#include <utility>

#include "catalogue/object_sprites.hpp"
#include "collection/item_detail.hpp"
#include "engine/droplogic.hpp"
#include "i18n/localized_text.hpp"
#include "links/interstitial_link.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/object_edits.hpp"
#include "platform/pointer_click_handler.hpp"
#include "platform/preferences.hpp"
#include "platform/saturating.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "ui/audio_manager.hpp"
#include "wishing/drawn_item.hpp"
#include "wishing/featured_choice.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {

constexpr const char* close_count_key = "countwishes";
constexpr int k_interstitial_every = 5;



}  // namespace

// The Esc that skipped to the panel is taken by the skip, so it does not close the panel too.
void finalpanelscript::awake() {
    // Bound to the panel object rather than this behaviour's own, so finalpanel must be assigned
    // before awake runs.
    ClosesOnEscape::attach(finalpanel, [this] {
        closefinalpanel();
        return true;
    });
}

void finalpanelscript::finpansprites() {
    // A reference, so the sort below reorders the drop logic's own list, not a copy.
    std::array<int32_t, 10>& codes = dl->droped;
    // Ten passes of neighbour swaps are enough to order ten codes ascending: 4, 1, 0 becomes 0, 1,
    // 4. The lowest codes fill the first cells.
    for (size_t pass = 0; pass < codes.size(); ++pass)
        for (size_t i = 0; i + 1 < codes.size(); ++i)
            if (codes[i] > codes[i + 1]) std::swap(codes[i], codes[i + 1]);
    if (mau && mau->am) mau->am->PlaySound(11);

    SceneObject& cells = finalpanel->child(0);
    // Cleared first so that a cell skipped below stays null and open_cell ignores it, rather than
    // opening an item from an earlier wish.
    cell_items = {};
    for (size_t i = 0; i < codes.size(); ++i) {
        const int c = codes[i];
        const int r = rarity_class(c);
        if (r < 0) continue;
        SceneObject* item = drawn_item(*wishscript, *dl, c, idobjf[size_t(c)]);
        // The cursor moves on before the descriptor check, so a drop without a usable item still
        // uses up its turn and later drops of the same code keep their places.
        advance_cursor(*dl, c, idobjf[size_t(c)]);
        const ObjectSprites* d = item ? item->get_component<ObjectSprites>() : nullptr;
        if (!d) continue;
        cell_items[i] = item;
        SceneObject& card = cells.child(i).child(0);
        set_sprite(card.find("Art"), cell_picture ? cell_picture(*item) : d->charact);
        set_sprite(card.find("Band/Stars"), starsforfp[size_t(r)]);
        if (SceneObject* name = card.find("Band/Name"))
            if (auto* label = name->get_component<LocalizedText>()) label->Key(d->key());
        set_sprite(card.find("Icon"), element_variant(elementvar2, d->elemrnt()));
        // Class 0 takes the five-star cell; classes 1 and 2 share the other.
        set_sprite(&card, fpbgdrop[r == 0 ? 0 : 1]);
    }
}

void finalpanelscript::open_cell(size_t index) {
    if (index < cell_items.size() && cell_items[index] && Item_Detail::instance) Item_Detail::instance->show_item(*cell_items[index]);
}

void finalpanelscript::show_results() {
    show(finalpanel, true);
    finpansprites();
}

bool finalpanelscript::results_shown() const { return finalpanel && finalpanel->active_self(); }

void finalpanelscript::closefinalpanel() {
    // Both the close button and Esc end up here, so this test and the end_presentation call right
    // after it let one wish run the steps below once.
    if (!wishscript || !wishscript->presenting()) return;
    wishscript->end_presentation();
    if (mau && mau->am) mau->am->PlaySound(1);
    show(finalpanel, false);
    // With a hub, the return is left to it; without one, the wish's two backgrounds are hidden
    // here.
    if (mau) {
        mau->return_from_wish();
        if (mau->featuredChoice) mau->featuredChoice->show_badge(false);
    } else {
        show(wishscript->background, false);
        show(wishscript->bgeff, false);
    }
    // The lists and both sets of cursors must be reset together: a cursor left at 3 would skip the
    // first three entries of the next wish's list.
    dl->clear_drop_lists();
    wishscript->idobj = {};
    idobjf = {};
    // Strips the click handler and the name's LocalizedText from the wish card. The name is
    // reached by child positions 0, 4, 0, so the card's layout must keep that order.
    if (SceneObject* card = wishscript->globalobj) {
        if (auto* handler = card->get_component<PointerClickHandler>()) card->destroy_component(*handler);
        SceneObject& name = card->child(0).child(4).child(0);
        if (auto* label = name.get_component<LocalizedText>()) name.destroy_component(*label);
    }
    show(wishscript->skip, false);

    Preferences& prefs = *services().prefs;
    // The stored count wins over the field, which serves only until a first close has been saved.
    if (prefs.HasKey(close_count_key)) countwishes = prefs.GetInt(close_count_key);
    raise_counter(countwishes);
    prefs.SetInt(close_count_key, countwishes);
    // Tested after the raise: a stored 4 becomes 5 and asks for an interstitial, and the next
    // comes at 10.
    if (countwishes % k_interstitial_every == 0 && ads) ads->ShowInterstitial();
}

}  // namespace gw
