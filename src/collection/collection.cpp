// The collection's refresh, page switch and first-visit hint, and Esc:
// the detail view, opened over the screen, closes first, then the screen
// itself through the hub.
#include "collection/collection.hpp"

#include "catalogue/object_sprites.hpp"
#include "collection/item_detail.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/preferences.hpp"
#include "platform/scene.hpp"
#include "platform/scroll_view.hpp"
#include "platform/text.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {

constexpr int k_switch_sound = 8;
constexpr int k_close_sound = 1;
constexpr float k_hint_move = 0.5f;
constexpr int k_hint_wait_ms = 3500;
constexpr int k_note_ms = 1500;
// Characters count their copies past the first up to C6, weapons their copies up to P5.
constexpr int32_t k_character_steps = 7, k_weapon_steps = 5;

void to_top(SceneObject* page) {
    if (!page) return;
    page->rect().local_position.x = 0;
    page->rect().local_position.y = 0;
}

std::string labelled(std::string_view prefix, int32_t number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

}  // namespace

std::string Collection::copy_label(std::string_view type, int32_t n) {
    // No copies gives an empty label, which also clears the text of a tile that had one.
    if (n <= 0) return {};
    // Five weapon copies read "P5", seven read "P5 + 2".
    if (type == "weapon") return n <= k_weapon_steps ? labelled("P", n) : labelled("P5 + ", n - k_weapon_steps);
    // The first character copy is C0, so seven copies read "C6" and nine read "C6 + 2".
    return n <= k_character_steps ? labelled("C", n - 1) : labelled("C6 + ", n - k_character_steps);
}

// Rebuilds the labels, tints and total from each descriptor's current sum. Nothing here watches
// for changes, so it has to run again after copy counts change.
void Collection::open() {
    int32_t owned = 0, all = 0;
    for (SceneObject* item : collect) {
        const ObjectSprites* d = item ? item->get_component<ObjectSprites>() : nullptr;
        // An empty slot or an object without a descriptor counts in neither number of the total.
        if (!d) continue;
        ++all;
        if (d->sum > 0) ++owned;
        Text* label = item->child_count() ? item->child(0).get_component<Text>() : nullptr;
        Image* tile = item->get_component<Image>();
        if (label) label->set_text(copy_label(d->type(), d->sum));
        // White is set explicitly so that a tile dimmed on an earlier refresh turns bright once
        // its item is owned.
        if (tile) tile->set_color(d->sum <= 0 ? to_color(unowned_tint) : Color{1, 1, 1, 1});
    }
    if (ownedCount) ownedCount->set_text(std::to_string(owned) + " / " + std::to_string(all));
}

void Collection::selectinvent(SceneObject* content) {
    // Choosing the page already shown does nothing: no sound, and its scroll position stays.
    if (!content || content == contentinvent) return;
    if (am) am->PlaySound(k_switch_sound);
    if (contentinvent) contentinvent->set_active(false);
    to_top(contentinvent);
    to_top(content);
    contentinvent = content;
    // The scroll view must be pointed at the new page too, or it would go on holding the hidden
    // one as its content.
    if (ScrollView* view = invent ? invent->get_component<ScrollView>() : nullptr) view->content = content;
    content->set_active(true);
}

void Collection::tell_not_drawn(SceneObject& tile) {
    if (!notDrawn) return;
    // One note object serves all tiles by moving from parent to parent; its position is zeroed
    // afterwards because it is relative to the new tile.
    notDrawn->set_parent(&tile);  // over the tile, on top of its frame and band
    notDrawn->rect().local_position = {0, 0, 0};
    notDrawn->set_active(true);
    if (am) am->PlaySound(k_switch_sound);
    ++m_note_shows;
    start_task(hide_note(m_note_shows));
}

Task Collection::hide_note(int show) {
    co_await delay_ms(k_note_ms);
    // Only the latest showing may hide the note. With taps at 0 and 1000 ms, the first task wakes
    // at 1500 ms holding 1 while the counter is 2, and leaves the note up; the second hides it at
    // 2500 ms.
    if (show == m_note_shows && notDrawn) notDrawn->set_active(false);
}

bool Collection::close_detail() {
    SceneObject* view = Item_Detail::instance ? Item_Detail::instance->detailObject : nullptr;
    if (!view || !view->active_self()) return false;
    if (am) am->PlaySound(k_close_sound);
    view->set_active(false);
    return true;
}

void Collection::awake() {
    ClosesOnEscape::attach(&object(), [this] {
        menuandui* hub = menuandui::instance;
        if (!hub || !hub->menuisopen) return false;
        hub->openandcloseinvent(&object());
        return true;
    });
}

void Collection::start() {
    start_task(first_visit_hint());
}

Task Collection::first_visit_hint() {
    Preferences& prefs = *services().prefs;
    // The key's presence alone decides, not its value. Without a hint object nothing is stored, so
    // the hint stays due for a later start.
    if (prefs.HasKey(hint_key) || !aboutOverview) co_return;
    aboutOverview->set_active(true);
    Kinetra::MoveVerticalTo(aboutOverview->rect(), hint_shown_y, k_hint_move);
    // The move is not awaited, so these 3500 ms include the half-second rise.
    co_await delay_ms(k_hint_wait_ms);
    Kinetra::MoveVerticalTo(aboutOverview->rect(), hint_hidden_y, k_hint_move, aboutOverview);
    // Stored only after the wait: a visit cut short before then leaves the key unset, and the hint
    // shows again next time.
    prefs.SetInt(hint_key, 1);
}

}  // namespace gw
