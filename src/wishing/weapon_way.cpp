// The weapon path section's handlers. A label shows an item's name while a
// localised label bound to the item's key sits on it; the bindings come and
// go with the views, so hidden labels do not follow language loads.
#include "wishing/weapon_way.hpp"

#include "engine/banner_selection.hpp"
#include "engine/droplogic.hpp"
#include "i18n/localized_text.hpp"
#include "links/path_box_hub.hpp"
#include "links/save_store_link.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/log.hpp"
#include "platform/object_edits.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "platform/toggle.hpp"
#include "ui/audio_manager.hpp"

namespace gw {

namespace {


// Switches the whole object the label sits on, not just its text; a null label is skipped.
void show(Text* label, bool on) {
    if (label) label->object().set_active(on);
}

// An item's picture: the sprite of the image its own object carries.
void show_picture(SceneObject& target, const SceneObject* item) {
    const Image* art = item ? item->get_component<Image>() : nullptr;
    // A null item, or one without an Image, clears the picture, so the previous banner's art
    // cannot linger.
    if (Image* image = target.get_component<Image>()) image->sprite = art ? art->sprite : nullptr;
}

// The item's key is its object's name.
void bind(SceneObject& label, const SceneObject* item) {
    if (!item) return;
    // An existing binding is re-keyed, so filling a view repeatedly never stacks a second
    // LocalizedText on the label.
    if (auto* bound = label.get_component<LocalizedText>())
        bound->Key(item->name());
    else
        label.add_component<LocalizedText>().Key(item->name());
}

// Does nothing on an unbound label, which lets closesection call it for both views whichever one
// was filled.
void unbind(SceneObject& label) {
    if (auto* bound = label.get_component<LocalizedText>()) label.destroy_component(*bound);
}

}  // namespace

std::string path_points_text(int32_t toway) { return "<color=#F38F00>" + std::to_string(toway) + "</color>/2"; }

int WeaponWay::banner() const {
    // Any result of 0 or more also means that dl and wishscript are set; callers dereference dl
    // and index its per-banner arrays on the strength of this check alone.
    if (!dl || !wishscript || wishscript->idbanner < 0 || wishscript->idbanner >= banner_slot_count) return -1;
    return wishscript->idbanner;
}

SceneObject* WeaponWay::candidate(int32_t i) const {
    const int b = banner();
    // AllBanners is sized independently of banner_slot_count, so an index that passed banner()
    // still needs this bound.
    if (b < 0 || size_t(b) >= wishscript->AllBanners.size()) return nullptr;
    const auto& fivestar = wishscript->AllBanners[size_t(b)].fivestar;
    if (i < 0 || size_t(i) >= fivestar.size()) {
        services().log->write("Banner " + std::to_string(b) + " has no featured five-star " + std::to_string(i) +
                              " for the weapon path");
        return nullptr;
    }
    return fivestar[size_t(i)];
}

// Dereferences select unchecked, so callers test it first.
SceneObject& WeaponWay::entry(size_t i) const { return select->child(0).child(i); }

void WeaponWay::show_target_view(bool target) {
    if (backgrounds) backgrounds->child(0).set_active(target);
    show(selected, target);
    show(select, !target);
}

void WeaponWay::fill_target(int b) {
    if (!selected) return;
    // The target is stored as an index into the fivestar pool and looked up afresh each time; an
    // index outside the pool yields null and a blank picture.
    const SceneObject* target = candidate(dl->weaponway[size_t(b)]);
    SceneObject& image = selected->child(0);
    show_picture(image, target);
    bind(image.child(0), target);
    if (Text* points = selected->child(1).get_component<Text>()) points->set_text(path_points_text(dl->toway[size_t(b)]));
}

void WeaponWay::fill_choice() {
    for (int32_t i = 0; i < 2; ++i) {
        const SceneObject* item = candidate(i);
        if (select) {
            show_picture(entry(size_t(i)).child(0), item);
            bind(entry(size_t(i)).child(1), item);
        }
        // Both names are bound although one is shown, so selectt only has to switch visibility.
        if (weapname[size_t(i)]) bind(weapname[size_t(i)]->object(), item);
    }
}

void WeaponWay::unbind_choice() {
    for (size_t i = 0; i < 2; ++i) {
        if (select) unbind(entry(i).child(1));
        if (weapname[i]) unbind(weapname[i]->object());
    }
}

// Candidate 0 again. The toggles' wiring follows the switch into selweap.
void WeaponWay::reset_toggles() {
    if (weap[0]) weap[0]->set_is_on(true);
    if (weap[1]) weap[1]->set_is_on(false);
    // closesection hides both names, so name 0 has to be shown here even when neither toggle
    // changes state.
    show(weapname[0], true);
    show(weapname[1], false);
}

void WeaponWay::play(int sound) {
    if (am) am->PlaySound(sound);
}

void WeaponWay::opensection() {
    const int b = banner();
    if (b < 0) return;
    show(weaponwayselect, true);
    if (dl->selectway[size_t(b)]) {
        show_target_view(true);
        fill_target(b);
    } else {
        // Reset before the toggles: a selectt(0) from their wiring then finds no change and
        // returns without playing its sound.
        selweap = 0;
        show_target_view(false);
        reset_toggles();
        fill_choice();
    }
    play(3);
}

void WeaponWay::selectt(int32_t klk) {
    // Also keeps klk a valid index into weapname. With selweap 0, klk 1 hides name 0, shows name 1
    // and stores 1; a repeated 1 stops here.
    if (klk == selweap || klk < 0 || klk > 1) return;
    show(weapname[size_t(selweap)], false);
    show(weapname[size_t(klk)], true);
    play(8);
    selweap = klk;
}

void WeaponWay::detectselect() {
    const int b = banner();
    if (b < 0) return;
    play(10);
    // The points stay as they are: none are earned without a target.
    dl->weaponway[size_t(b)] = selweap;
    // Both path entries must be written before fill_target, which reads the target back from dl,
    // and before the save and the hub's redraw.
    dl->selectway[size_t(b)] = true;
    show_target_view(true);
    fill_target(b);
    unbind_choice();
    if (NSS) NSS->SaveDL(b);
    if (mau) mau->EditUI();
}

void WeaponWay::exitselect() {
    const int b = banner();
    if (b < 0) return;
    dl->selectway[size_t(b)] = false;
    // Giving up the target forfeits its points: with toway at 1, leaving and picking again shows
    // 0/2.
    dl->toway[size_t(b)] = 0;
    show_target_view(false);
    reset_toggles();
    play(6);
    if (NSS) NSS->SaveDL(b);
    // detectselect dropped these bindings when the target was chosen, so the returning choice view
    // needs them again.
    fill_choice();
    if (mau) mau->EditUI();
}

void WeaponWay::closesection() {
    // Needs no valid banner and leaves the path entries alone, so closing keeps a chosen target
    // and its points.
    play(0);
    show(weaponwayselect, false);
    show(weapname[0], false);
    show(weapname[1], false);
    if (selected) unbind(selected->child(0).child(0));
    unbind_choice();
}

void WeaponWay::awake() {
    // Esc runs the full closesection instead of merely hiding the panel, so the name bindings go
    // too.
    ClosesOnEscape::attach(weaponwayselect, [this] {
        closesection();
        return true;
    });
}

}  // namespace gw
