/*
 * Carries out what the side menu's controls ask for: it changes the wallet, the rate table, the
 * banner list, the sound and the text scale, and passes the result to the preferences or to the
 * save store. Sound settings pass through the controls: loading fills them from the preferences,
 * and apply_volume reads them back for the labels and the audio device. An import takes two steps,
 * ImportProgress leaving a checked record in m_import and ConfirmImport using or dropping it. Most
 * wired pointers are tested before use, so a control that is absent is skipped.
 */
#include "settings/settingss.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue/content_loader.hpp"
#include "engine/bucks.hpp"
#include "engine/pullsrates.hpp"
#include "links/minigame_menu_link.hpp"
#include "i18n/localized_text.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/audio_output.hpp"
#include "platform/atomic_file.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image_picker.hpp"
#include "platform/input_field.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/saturating.hpp"
#include "platform/scene.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"
#include "platform/shadow.hpp"
#include "platform/slider.hpp"
#include "platform/text.hpp"
#include "platform/text_block.hpp"
#include "platform/toggle.hpp"
#include "settings/progress_file.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr float k_tween = 0.15f;
constexpr Vec3 k_out{150, 0, 0};

// The Shadow is looked for on the button's first child, not on the button itself; a button without
// children is left as it is.
void set_highlight(SceneObject* button, bool on) {
    if (!button || button->child_count() == 0) return;
    if (Shadow* shadow = button->child(0).get_component<Shadow>()) shadow->enabled = on;
}

bool tagged(const SceneObject& o, const char* tag) { return o.tag() == tag; }

// The panel's dialogs pop in and out as the hub's do.
void pop_in_dialog(SceneObject* dialog) {
    if (!dialog) return;
    dialog->set_active(true);
    Kinetra::ScaleObj(dialog->rect(), {0.95f, 0.95f, 0.95f}, {1, 1, 1}, k_tween);
    if (CanvasGroup* group = dialog->get_component<CanvasGroup>()) Kinetra::TransparentObj(*group, 0, 1, k_tween);
}

// With a CanvasGroup the dialog is handed to the fade; without one there is no fade to wait for,
// so it is hidden at once.
void pop_out_dialog(SceneObject* dialog) {
    if (!dialog) return;
    Kinetra::ScaleObj(dialog->rect(), {1, 1, 1}, {0.95f, 0.95f, 0.95f}, k_tween);
    if (CanvasGroup* group = dialog->get_component<CanvasGroup>())
        Kinetra::TransparentObj(*group, 1, 0, k_tween, dialog);
    else
        dialog->set_active(false);
}
}  // namespace

void Settingss::play(int sound) {
    if (am) am->PlaySound(sound);
}

namespace {
// Rounds to the nearest whole per cent: 0.456 gives 46, where a plain cast would give 45. An
// absent slider counts as 100.
int percent_of(const Slider* slider) { return slider ? int(std::lround(slider->value() * 100)) : 100; }
std::string percent_text(int percent) { return std::to_string(percent) + " %"; }
}  // namespace

void Settingss::load_player_settings() {
    const Preferences& prefs = *services().prefs;
    // A stored volume outside 0 to 100 is pulled to the nearer end: 140 sets the slider to 1.0.
    if (effectsVolume) effectsVolume->set_value(float(std::clamp(prefs.GetInt(k_volume_key, 100), 0, 100)) / 100.f, false);
    if (musicVolume)
        musicVolume->set_value(float(std::clamp(prefs.GetInt(k_music_key, k_music_default), 0, 100)) / 100.f, false);
    if (mute) mute->set_is_on(prefs.GetInt(k_mute_key, 0) != 0, false);
    // Comes after the three controls are set, because apply_volume reads the controls and not the
    // preferences.
    apply_volume();
    const int scale = prefs.GetInt(k_text_scale_key, 100);
    // An unknown scale is replaced for display but not in the preferences, so the line is logged
    // again at each load until a scale is chosen.
    if (std::find(k_text_scales.begin(), k_text_scales.end(), scale) == k_text_scales.end()) {
        services().log->write("Preferences: \"" + std::string(k_text_scale_key) + "\" is " + std::to_string(scale) +
                              ", not 100, 125 or 150; the text is shown at 100 %");
        apply_text_scale(100);
        return;
    }
    apply_text_scale(scale);
}

// Muting sends 0 to both sound groups but leaves sliders and labels alone: with music at 60 and
// the mute on, the label still reads "60 %", and lifting the mute brings 0.6 back. Without a music
// slider the music falls back to its own default, not to the 100 percent_of would give.
void Settingss::apply_volume() {
    const bool muted = mute && mute->is_on();
    const int effects = percent_of(effectsVolume), music = musicVolume ? percent_of(musicVolume) : k_music_default;
    if (volumeLabel) volumeLabel->set_text(percent_text(effects));
    if (musicLabel) musicLabel->set_text(percent_text(music));
    services().audio->set_volume(SoundGroup::Effects, muted ? 0.f : float(effects) / 100.f);
    services().audio->set_volume(SoundGroup::Music, muted ? 0.f : float(music) / 100.f);
}

// Whole per cents are stored, so a slider left at 0.456 is remembered as 46 and comes back at
// 0.46.
void Settingss::seteffectsvolume() {
    if (effectsVolume) services().prefs->SetInt(k_volume_key, percent_of(effectsVolume));
    apply_volume();
}

void Settingss::setmusicvolume() {
    if (musicVolume) services().prefs->SetInt(k_music_key, percent_of(musicVolume));
    apply_volume();
}

// The two stored volumes are not touched, so they outlast a mute.
void Settingss::setmute() {
    if (mute) services().prefs->SetInt(k_mute_key, mute->is_on() ? 1 : 0);
    apply_volume();
}

// The click sounds even for a percent that is not in k_text_scales; such a value is neither stored
// nor applied.
void Settingss::settextscale(int percent) {
    play(8);
    if (std::find(k_text_scales.begin(), k_text_scales.end(), percent) == k_text_scales.end()) return;
    services().prefs->SetInt(k_text_scale_key, percent);
    apply_text_scale(percent);
}

// Marks and scales share an index: 125 gives a factor of 1.25 and lights the second mark alone.
void Settingss::apply_text_scale(int percent) {
    TextBlock::set_text_scale(float(percent) / 100.f);
    for (size_t i = 0; i < k_text_scales.size(); ++i)
        if (textScaleMarks[i]) textScaleMarks[i]->set_active(k_text_scales[i] == percent);
}

// The detail is set every time, so an empty one clears what the previous transfer left there.
void Settingss::tell_transfer(const char* key, const std::string& detail) {
    if (transferNote) transferNote->Key(key);
    if (transferDetail) transferDetail->set_text(detail);
}

void Settingss::ExportProgress() {
    play(9);
    services().pictures->PickProgressFile(
        [this](const std::optional<std::string>& path) {
            // The record is read when the picker answers, not when the button is pressed, so the
            // file holds the progress of that moment. The callback captures this panel, which has
            // to outlive the picker.
            if (!path || !NSS) return;
            std::string why;
            if (write_file_atomically(*path, ProgressFile::text(NSS->sv), &why)) {
                services().log->write("Progress exported to " + *path);
                tell_transfer("TransferExported", *path);
            } else {
                services().log->write("Progress not exported to " + *path + ": " + why);
                tell_transfer("TransferExportFailed", why);
            }
        },
        true);
}

void Settingss::ImportProgress() {
    play(9);
    services().pictures->PickProgressFile(
        [this](const std::optional<std::string>& path) {
            if (!path || !NSS) return;
            // The current save stays untouched through this whole callback; a refused file leaves
            // a log line and a note, and the dialog does not open.
            ProgressFile::Reading reading = ProgressFile::read(*path, NSS->limits);
            if (!reading.record) {
                services().log->write("Progress not imported from " + *path + ": " + reading.problem);
                tell_transfer("TransferRefused", reading.problem);
                return;
            }
            const ProgressFile::Change c = ProgressFile::compare(NSS->sv, *reading.record);
            // The rows follow the order of importChanges: balance, wishes, copies.
            const int64_t rows[3][2] = {{c.gleamstones_now, c.gleamstones_then},
                                        {c.wishes_now, c.wishes_then},
                                        {c.copies_now, c.copies_then}};
            for (size_t i = 0; i < importChanges.size(); ++i)
                if (importChanges[i]) importChanges[i]->set_text(std::to_string(rows[i][0]) + " → " + std::to_string(rows[i][1]));
            // The move comes after the comparison, which still needs the record in `reading`. A
            // record left from an earlier import is replaced.
            m_import = std::move(reading.record);
            pop_in_dialog(ImportDialog);
        },
        false);
}

// A number other than 0 or 1 is ignored and leaves the dialog and the waiting record as they are.
void Settingss::ConfirmImport(int buut) {
    if (buut != 0 && buut != 1) return;
    if (buut == 0 && m_import && NSS) {
        NSS->ReplaceRecord(*m_import);
        // The loaded values reach the displays as at a start.
        if (bb) {
            bb->AddGleamstones(0);
            if (mau) bb->AddWishes(0, mau->standartbanner);
        }
        if (mau) mau->EditUI();
        services().log->write("Progress imported; the save it replaced is kept as " + NSS->path.filename().string() + new_savescript::k_before_import);
        tell_transfer("TransferImported", "");
    }
    // Both answers drop the record, so a second press of 0 while the dialog fades finds nothing to
    // import.
    m_import.reset();
    if (mau && mau->am) mau->am->PlaySound(1);
    pop_out_dialog(ImportDialog);
}

// A gift counts as taken once its key exists, whatever its value. The group's button is switched
// on here only for language 0 with the gift still open; the store's button is switched off here
// once its gift is taken.
void Settingss::on_enable() {
    Preferences& prefs = *services().prefs;
    if (mau && mau->languagenow == 0 && !prefs.HasKey(k_group_gift_key) && groupVK) groupVK->set_active(true);
    if (prefs.HasKey(k_store_gift_key) && PM_) PM_->set_active(false);
    mark_language();
}

// Without a hub no mark is lit.
void Settingss::mark_language() {
    for (size_t i = 0; i < languageMarks.size(); ++i)
        if (languageMarks[i]) languageMarks[i]->set_active(mau && size_t(mau->languagenow) == i);
}

// The old section slides from the centre to 150 while the new one slides from 150 to the centre.
// Choosing the section already open returns before the sound, so nothing restarts; the first
// choice has no old section to move out.
void Settingss::settingsel(SceneObject* sel) {
    if (!sel || sel == nowinsettings) return;
    play(8);
    if (nowinsettings) {
        Kinetra::Move(nowinsettings->rect(), {0, 0, 0}, k_out, k_tween);
        if (CanvasGroup* group = nowinsettings->get_component<CanvasGroup>())
            Kinetra::TransparentObj(*group, 1, 0, k_tween, nowinsettings);
        else
            nowinsettings->set_active(false);
    }
    nowinsettings = sel;
    sel->set_active(true);
    Kinetra::Move(sel->rect(), k_out, {0, 0, 0}, k_tween);
    if (CanvasGroup* group = sel->get_component<CanvasGroup>()) Kinetra::TransparentObj(*group, 0, 1, k_tween);
}

// Keeps its own memory of the lit tab, apart from the open section in settingsel, so a tab button
// has to call both.
void Settingss::setingsbut(SceneObject* sel) {
    if (!sel || sel == nowinsettingsbut) return;
    set_highlight(nowinsettingsbut, false);
    nowinsettingsbut = sel;
    set_highlight(sel, true);
}

void Settingss::setuid() {
    play(9);
    if (!inf) return;
    // A refusal empties the field and charges nothing. The price may use up the whole balance:
    // exactly 32000 Gleamstones pass and leave 0.
    if (!bb || !mau || !mau->uid || bb->gleamstones < k_uid_price || inf->text().empty()) {
        inf->set_text("");
        return;
    }
    // The label takes its text before the next step empties the field.
    mau->uid->set_text("UID: " + inf->text());
    inf->set_text("");
    bb->DecGleamstones(k_uid_price);
    if (NSS) {
        // The wallet and the UID are saved before the file is written, so the charge goes out
        // together with what it bought.
        NSS->SaveBucks();
        NSS->SaveUID();
        NSS->SaveInFile();
    }
}

// Switching on overwrites the whole rate table with 100, so the banner's own rates are gone and
// switching off must build them anew. Banner kinds 0 and 2 use one pair of tables, 1 and 3 the
// weapon pair; without a hub the kind is -1 and the table stays as it is.
void Settingss::allfivestar() {
    if (!ps || !all5s) return;
    if (all5s->is_on()) {
        ps->droprates.fill(100);
        return;
    }
    switch (mau ? mau->typeban : -1) {
        case 0:
        case 2:
            ps->newfivestarrates();
            ps->fourstarrates();
            break;
        case 1:
        case 3:
            ps->fivestarweapon();
            ps->weaponfourstarrates();
            break;
        default:
            break;
    }
}

void Settingss::pluswis() {
    if (!bb) return;
    // Straight into the field: the display catches up at the wallet's next notification.
    bb->gleamstones = saturating_add(bb->gleamstones, k_free_gleamstones);
    if (NSS) NSS->SaveBucks();
}

// An absent toggle counts as off, here and in future_banners.
bool Settingss::all_actual() const { return isAllActual && isAllActual->is_on(); }
bool Settingss::future_banners() const { return FutureBanners && FutureBanners->is_on(); }

// Sets the two toggles and touches no banner button itself; the hiding and showing is in
// OnlyActualBanners and OnFutureBanners.
void Settingss::set_filters(bool actual, bool future) {
    if (isAllActual) isAllActual->set_is_on(actual, false);
    if (FutureBanners) FutureBanners->set_is_on(future, false);
}

// Switched on, it hides the buttons not tagged as actual and shows none. Switched off, it sets
// each button anew: a future banner appears only if the other filter allows it, the others always
// do.
void Settingss::OnlyActualBanners() {
    if (BannersSel) {
        for (size_t i = 0; i < BannersSel->child_count(); ++i) {
            SceneObject& b = BannersSel->child(i);
            if (all_actual()) {
                if (!tagged(b, banner_tag_actual)) b.set_active(false);
            } else {
                b.set_active(!(tagged(b, banner_tag_future) && !future_banners()));
            }
        }
        if (restack_banners) restack_banners();
    }
    if (NSS) NSS->SaveAllActual();
}

// While the actual-only filter is on, a change here is saved but moves no button; it takes effect
// when OnlyActualBanners runs with that filter off.
void Settingss::OnFutureBanners() {
    if (BannersSel && !all_actual()) {
        for (size_t i = 0; i < BannersSel->child_count(); ++i)
            if (tagged(BannersSel->child(i), banner_tag_future)) BannersSel->child(i).set_active(future_banners());
        if (restack_banners) restack_banners();
    }
    if (NSS) NSS->SaveFutureBanners();
}

void Settingss::DelSaves() {
    play(4);
    pop_in_dialog(ConfirmDeleteBanner);
}

// The sound and text settings and the gift keys go with the progress. The dialog is closed for
// answer 1 only, since answer 0 ends in a quit; other numbers do nothing.
void Settingss::ConfirmDelete(int buut) {
    if (buut == 1) {
        if (mau && mau->am) mau->am->PlaySound(1);
        pop_out_dialog(ConfirmDeleteBanner);
    } else if (buut == 0) {
        // The store also stops writing, so the quit below does not save the
        // progress again.
        if (NSS) NSS->DeleteSaveFiles();
        services().prefs->DeleteAll();
        scene().request_quit();
    }
}

void Settingss::DeleteSave() {}

// Clears the preferences and leaves the save files alone.
void Settingss::delpp() { services().prefs->DeleteAll(); }

void Settingss::testt() { scene().request_quit(); }

// The target screen is found before anything is hidden, so a door without a minigame leaves the
// main screen in place.
void Settingss::open_minigame(MinigameMenuLink* menu) {
    SceneObject* screen = menu ? menu->egame() : nullptr;
    if (!screen) {
        services().log->write("That minigame is not in the game yet");
        return;
    }
    if (wsh && wsh->scr) wsh->scr->set_active(false);
    screen->set_active(true);
    if (wsh && wsh->bgeff) wsh->bgeff->set_active(false);
    if (mau && mau->am) mau->am->PlaySound(3);
}

void Settingss::LoadFirstGame() { open_minigame(FG); }
void Settingss::LoadThirdGame() { open_minigame(TG); }
void Settingss::LoadFouthGame() { open_minigame(FoG); }
void Settingss::LoadFifthGame() { open_minigame(FifG); }

void Settingss::open_page(OutsidePages::Page page) { pages.open(page, *services().urls, *services().log); }

// Numbers other than 1 and 2 open nothing.
void Settingss::tosite(int ids) {
    if (ids == 1)
        open_page(OutsidePages::FanDatabase);
    else if (ids == 2)
        open_page(OutsidePages::FanWiki);
}

// The key is not looked at here: a gift stays a single one because its button is hidden below and
// on_enable goes by the key afterwards. The key is set after the save calls, so the preferences
// mark the gift as taken only once it has been passed to the store.
void Settingss::pay_gift(const char* key, SceneObject* button) {
    if (bb) bb->AddGleamstones(k_gift);
    if (NSS && NSS->stat) NSS->stat->othergleamsource = saturating_add(NSS->stat->othergleamsource, k_gift);
    if (NSS) {
        NSS->SaveBucks();
        // The statistics' share of the gift reaches the file with it.
        NSS->SaveStatistics();
        NSS->SaveInFile();
    }
    services().prefs->SetInt(key, 1);
    if (button) button->set_active(false);
}

// The gift is paid first and does not depend on the page having an address.
void Settingss::SubVK() {
    pay_gift(k_group_gift_key, groupVK);
    open_page(OutsidePages::MakerGroup);
}

void Settingss::PM() {
    pay_gift(k_store_gift_key, PM_);
    open_page(OutsidePages::StorePage);
}

void Settingss::YeltoART() { open_page(OutsidePages::ArtistPage); }

}  // namespace gw
