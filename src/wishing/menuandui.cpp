// The banner hub's handlers. Texts are built exactly as the screens show
// them; every link to a screen that is not in the game yet may be null,
// and its handler then does only the hub's own part.
#include "wishing/menuandui.hpp"

#include <algorithm>
#include <charconv>

#include "catalogue/object_sprites.hpp"
#include "engine/banner_kind.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "links/collection_link.hpp"
#include "links/custom_banner_link.hpp"
#include "links/history_screen_link.hpp"
#include "links/missions_link.hpp"
#include "links/save_store_link.hpp"
#include "links/side_menu_link.hpp"
#include "platform/canvas_group.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/log.hpp"
#include "platform/object_edits.hpp"
#include "platform/preferences.hpp"
#include "platform/scene.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/text.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_tweens.hpp"
#include "ui/kinetra.hpp"
#include "wishing/bannersprite.hpp"
#include "wishing/weapon_way.hpp"
#include "wishing/featured_choice.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {

constexpr const char* language_number_key = "LanguageNum";
constexpr int32_t k_wish_price = 160;
constexpr float k_fade = 0.15f;
constexpr Vec2 k_viewport{238, 849};
// The height used for kind 3, which also shows the path panel.
constexpr Vec2 k_viewport_with_path{238, 735.7f};



void set_text(SceneObject& o, const std::string& text) {
    if (Text* label = o.get_component<Text>()) label->set_text(text);
}

// Sizes the banner list's viewport and scrolls the list so that the chosen
// banner stays whole in view: a path banner's shorter list would cut the
// banner just clicked at its foot, and a longer one again would show a gap
// past the last banner.
void fit_banner_list(SceneObject* viewport, Vec2 size, const SceneObject* chosen) {
    if (!viewport) return;
    viewport->rect().size = size;
    ScrollView* scroll = viewport->get_component<ScrollView>();
    if (!scroll) return;
    // The same offset is set again now that the size has changed, before the chosen banner's edges
    // are compared with it.
    scroll->set_offset(scroll->offset());
    if (!chosen) return;
    // With the gap the list leaves above its first banner, on either side.
    constexpr float margin = 6;
    const RectTransform& r = chosen->rect();
    // Positions run downwards as negative y and refer to the banner's centre. At y -100 with
    // height 80, top is 100 - 40 - 6 = 54 and bottom is 54 + 80 + 12 = 146.
    const float top = -r.local_position.y - r.size.y / 2 - margin, bottom = top + r.size.y + 2 * margin;
    // Scrolls by the least that brings the banner in. With a height of 849 and bottom at 900, the
    // offset becomes 51; a banner already whole in view leaves it alone.
    if (bottom > scroll->offset() + size.y)
        scroll->set_offset(bottom - size.y);
    else if (top < scroll->offset())
        scroll->set_offset(top);
}

void set_colour(SceneObject& o, Color c) {
    if (Text* label = o.get_component<Text>()) label->set_color(c);
}

// A real number in its shortest form: 7, not 7.0; 2.5 stays 2.5.
std::string shortest(float value) {
    char buffer[64];
    // The fixed format keeps exponents out, so a large price is written with all its digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// An object without a canvas group gets one on its first fade, so callers need not prepare it.
CanvasGroup& group_of(SceneObject& o) {
    CanvasGroup* g = o.canvas_group();
    return g ? *g : o.add_component<CanvasGroup>();
}

// When the object is null no tween starts, and toClose is then not handed on either.
void fade(SceneObject* o, float from, float to, SceneObject* toClose) {
    if (o) Kinetra::TransparentObj(group_of(*o), from, to, k_fade, toClose);
}

// Has to pass before a banner number is used as an index into the drop logic's per-banner arrays.
bool valid_banner(int32_t b) { return b >= 0 && b < banner_slot_count; }

}  // namespace

// The names must match the strings that awake passes to invoke.
menuandui::menuandui() {
    register_handler("SetPath", [this] { SetPath(); });
    register_handler("SetData", [this] { SetData(); });
}

// ---- start-up --------------------------------------------------------------

void menuandui::awake() {
    instance = this;
    watch_escape();
    // SetPath falls due first, at 0.2 against 0.3, although it is asked for second.
    invoke("SetData", 0.3);
    invoke("SetPath", 0.2);
    Time& time = scene().time();
    time.vsync = false;
    time.target_frame_rate = 60;  // the tweens count their frames at this rate
    // Read before the picture is chosen below, which depends on it; without a stored preference
    // the language is number 0.
    languagenow = services().prefs->GetInt(language_number_key, 0);
    show(bannerr, false);
    show_banner_picture(prevbanner, languagenow);
    show(bannerr, true);
}

void menuandui::start() {
    Behaviour::start_task(start_task());
    // After the start's first step, whose first pity text takes no account
    // of the kind: the starting banner's own text replaces it at once.
    if (select_starting_banner) select_starting_banner();
}

// Everything up to the first wait runs in one go: the disclaimer, the first pity text and the
// wallet subscriptions. The subscriptions therefore stand before the delayed refresh_wallet
// touches the wallet.
Routine menuandui::start_task() {
    show(disclaimer, true);
    if (tsec > 0) start_routine(countdown());
    if (info && dl && wish::instance && valid_banner(wish::instance->idbanner)) {
        const size_t b = size_t(wish::instance->idbanner);
        // The counters are turned into wishes left: 12 and 3 are shown as 78 and 7. EditUI later
        // writes the same lines with the limits of the banner's kind.
        info->set_text(std::to_string(dl->countpulls[b]) + "\n" + std::to_string(90 - dl->fivestargrnt[b]) + "\n" +
                       std::to_string(10 - dl->fourstargrnt[b]) + "\n" + fivgrnt);
    }
    if (bb) {
        m_gleam_subscription = bb->OnGleamstonesQtyChange.subscribe(
            [this](int32_t value) { Behaviour::start_task(show_gleamstones(value)); });
        m_wish_subscription = bb->OnWishesQtyChange.subscribe([this](int32_t) { show_wishes(); });
    }
    co_await delay_ms(500);
    refresh_wallet();
    co_await delay_ms(500);
    EditUI();
}

void menuandui::on_enable() { refresh_wallet(); }

// The subscribed callbacks hold this object's pointer, so they must be gone from the wallet before
// the object is.
void menuandui::on_destroy() {
    if (bb) {
        bb->OnGleamstonesQtyChange.unsubscribe(m_gleam_subscription);
        bb->OnWishesQtyChange.unsubscribe(m_wish_subscription);
    }
    // Another instance may have put itself here in its own awake; that one is left in place.
    if (instance == this) instance = nullptr;
}

// The number drops before it is shown. Starting from 3, it shows 2, then 1 after a second; after
// another second the label goes and the close button appears, so there are two waits in all.
Routine menuandui::countdown() {
    while (tsec > 0) {
        --tsec;
        if (disctime) disctime->set_text(std::to_string(tsec));
        if (tsec == 0) {
            if (disctime) disctime->object().set_active(false);
            show(closediscl, true);
            co_return;
        }
        co_await wait_seconds(1);
    }
}

// During the fade the state is no longer Open, so a second press neither plays the sound nor
// closes again.
void menuandui::closedisc() {
    if (state_of(disclaimer) != DialogState::Open) return;
    if (am) am->PlaySound(1);
    close_dialog(disclaimer);
}

// Marks each double banner as having a path selected and puts the current banner's path back to
// number 0. Banner numbers outside the slots are passed over.
void menuandui::SetPath() {
    if (!dl) return;
    for (int32_t i : doubleBanners)
        if (valid_banner(i)) dl->selectway[size_t(i)] = true;
    if (wish::instance && valid_banner(wish::instance->idbanner)) dl->weaponway[size_t(wish::instance->idbanner)] = 0;
}

void menuandui::SetData() {
    if (MFD) MFD->SetData();
}

// ---- keys --------------------------------------------------------------------

// Esc closes whichever of these opened last. A dialog on its way out lets
// the key through to the one under it.
void menuandui::watch_escape() {
    // Returning false passes the key on. The dialog and its close action are captured by value
    // because the attached handler outlives this function.
    auto dialog = [this](SceneObject* d, auto close) {
        ClosesOnEscape::attach(d, [this, d, close] {
            if (state_of(d) != DialogState::Open) return false;
            close();
            return true;
        });
    };
    // The key goes through the same functions and codes as the dialogs' own close actions, so
    // sounds and state checks stay the same.
    dialog(buygleamstones, [this] { byuwis(2); });
    dialog(tobuywishes, [this] { tobuywush(2); });
    dialog(buywishes, [this] { byuwis(0); });
    // The close button appears only when the countdown ends, and testing for it keeps Esc from
    // cutting the countdown short.
    ClosesOnEscape::attach(disclaimer, [this] {
        if (state_of(disclaimer) != DialogState::Open || !(closediscl && closediscl->active_self())) return false;
        closedisc();
        return true;
    });
    // The history screen closes the way it opened.
    ClosesOnEscape::attach(storyparent, [this] {
        if (!menuisopen) return false;
        openstory();
        return true;
    });
    // The side menu closes once it has faded in (the shield is down).
    ClosesOnEscape::attach(menu, [this] {
        if (!menuisopen || (protect && protect->active_self())) return false;
        openandclosemenu(menu);
        return true;
    });
}

// ---- dialogs -----------------------------------------------------------------

menuandui::DialogState menuandui::state_of(const SceneObject* dialog) const {
    // A null dialog counts as Closed, the same as an inactive one.
    if (!dialog || !dialog->active_self()) return DialogState::Closed;
    const Time& time = scene().time();
    // At 60 frames a second this is 0.15 * 60 = 9 frames. A dialog closed on frame 100 reads as
    // Closing through frame 109; if it is still active on frame 110, it reads as Open again.
    const unsigned long long pop_frames = (unsigned long long)(k_fade * float(time.target_frame_rate));
    for (const auto& [closing, since] : m_closing)
        if (closing == dialog && time.frame_count - since <= pop_frames) return DialogState::Closing;
    return DialogState::Open;
}

bool menuandui::open_dialog(SceneObject* dialog) {
    if (state_of(dialog) != DialogState::Closed) return false;
    // An old closing record may still be within its frames. Left in place, it would make the
    // dialog just opened read as Closing and refuse to close.
    std::erase_if(m_closing, [dialog](const auto& e) { return e.first == dialog; });
    pop_in(*dialog);
    return true;
}

// Only an Open dialog can be closed, so repeated clicks during the fade return false and leave the
// recorded frame as it was.
bool menuandui::close_dialog(SceneObject* dialog) {
    if (state_of(dialog) != DialogState::Open) return false;
    // The old record is dropped first, which keeps the list to one record a dialog however often
    // it is closed.
    std::erase_if(m_closing, [dialog](const auto& e) { return e.first == dialog; });
    m_closing.emplace_back(dialog, scene().time().frame_count);
    pop_out(*dialog);
    return true;
}

// ---- wallet display ------------------------------------------------------------

int32_t menuandui::held_wishes() const {
    if (!bb || standartbanner < 0 || size_t(standartbanner) >= bb->molwish->size()) return 0;
    return (*bb->molwish)[size_t(standartbanner)];
}

Routine menuandui::show_gleamstones(int32_t value) {
    Text* label = gleam ? gleam->child(1).get_component<Text>() : nullptr;
    if (!label) co_return;
    label->set_text(std::to_string(value));
    for (int i = 0; i < 3; ++i) {
        label->block.set_rich(!label->block.rich());
        co_await delay_ms(5);
    }
}

void menuandui::show_wishes() {
    if (mol) {
        // The comparison gives index 1 for standartbanner 1 and index 0 for any other value, so
        // the picture pair is never overrun.
        set_sprite(&mol->child(0), molitvi[size_t(standartbanner == 1)]);
        set_text(mol->child(1), std::to_string(held_wishes()));
    }
    colour_wish_buttons();
}

void menuandui::colour_wish_buttons() {
    const int32_t held = held_wishes();
    // The second index is 1 when the balance falls short. With 5 held, the single button takes its
    // colour 0 and the ten button its colour 1.
    if (wishbut[0]) set_colour(wishbut[0]->child(2), to_color(price_colours[0][held <= 0]));
    if (wishbut[1]) set_colour(wishbut[1]->child(2), to_color(price_colours[1][held < 10]));
}

// Adds zero to both balances, so no amount changes. The labels are written by show_wishes and
// show_gleamstones, which start_task subscribes to the wallet's change events.
void menuandui::refresh_wallet() {
    if (!bb) return;
    bb->AddWishes(0, standartbanner);
    bb->AddGleamstones(0);
}

void menuandui::save_wallet() {
    if (!NewSaveManager) return;
    NewSaveManager->SaveBucks();
    NewSaveManager->SaveInFile();
}

// ---- wishes and purchases -------------------------------------------------------------

void menuandui::onewishbutton() {
    // Ignored while the purchase dialog is open or still fading out, so a click behind it cannot
    // start a wish.
    if (state_of(buywishes) == DialogState::Closed) press_wish_button(1);
}

void menuandui::tenwishbutton() {
    if (state_of(buywishes) == DialogState::Closed) press_wish_button(10);
}

// Either spends held wishes and starts the draw, or opens the dialog that offers to buy the
// missing ones. Shared by both buttons and by byuwis, which calls it again after a purchase.
void menuandui::press_wish_button(int32_t count) {
    wish* w = wish::instance;
    // One wish at a time: a press during the presentation draws nothing.
    if (!w || !bb || w->presenting()) return;
    // The request is remembered here because byuwis(1) later works out from it how many wishes to
    // buy and which draw to repeat.
    tro[1] = count;
    oneorten = count == 10;
    const int32_t held = held_wishes();
    if (held > count - 1) {
        if (am) am->PlaySound(6);
        bb->DecWishes(count, standartbanner);
        oneorten ? w->tenwish() : w->onewish();
        // Saved once the wishes are spent and the draw has been started, so the spent balance and
        // the banner's drop data are handed over together.
        if (NewSaveManager) {
            NewSaveManager->SaveBucks();
            NewSaveManager->SaveDL(w->idbanner);
            NewSaveManager->SaveInFile();
        }
        if (watermark) watermark->object().set_active(true);
        if (featuredChoice) featuredChoice->show_badge(true);
        EditUI();
        return;
    }
    if (!buywishes) return;
    if (am) am->PlaySound(2);
    // byuwis(1) switches this child off as it closes the dialog, so it has to be switched on again
    // for each opening.
    buywishes->child(1).set_active(true);
    open_dialog(buywishes);
    // Only the shortfall is priced: with 4 of 10 held, 6 * 160 = 960. A single wish gets this far
    // only with none held, hence the fixed 160.
    set_text(buywishes->child(1).child(0), oneorten ? std::to_string((10 - held) * k_wish_price) : "160");
}

// Code 0 turns the purchase down, 1 buys the missing wishes and 2 closes the gleamstone dialog.
// Each acts only on an Open dialog, so a double click cannot buy twice.
void menuandui::byuwis(int lox) {
    switch (lox) {
        case 0:
            if (state_of(buywishes) != DialogState::Open) return;
            if (am) am->PlaySound(1);
            close_dialog(buywishes);
            return;
        case 1: {
            if (state_of(buywishes) != DialogState::Open || !bb) return;
            // Worked out from the present balance and not from the dialog's text. A request for 10
            // with 4 held gives 6 missing at 960.
            const int32_t missing = tro[1] - held_wishes();
            const int32_t price = missing * k_wish_price;
            buywishes->child(1).set_active(false);
            close_dialog(buywishes);
            // With too few gleamstones nothing is taken, and the gleamstone dialog replaces this
            // one. A balance equal to the price is enough.
            if (bb->gleamstones < price) {
                if (am) am->PlaySound(2);
                save_wallet();
                open_dialog(buygleamstones);
                return;
            }
            bb->DecGleamstones(price);
            bb->AddWishes(missing, standartbanner);
            // The missing wishes are in the wallet by now, so this call finds enough of them. It
            // bypasses onewishbutton and tenwishbutton, which would refuse while the purchase
            // dialog is still fading out.
            press_wish_button(oneorten ? 10 : 1);
            if (am) am->PlaySound(1);
            save_wallet();
            return;
        }
        case 2:
            if (state_of(buygleamstones) != DialogState::Open) return;
            close_dialog(buygleamstones);
            if (am) am->PlaySound(1);
            return;
    }
}

// Code 0 opens the exchange dialog, 1 buys the amount on the slider, 2 cancels, 3 opens the
// gleamstone dialog, and 4 and 5 step the slider down and up. Other codes do nothing.
void menuandui::tobuywush(int ter) {
    // Picks the wish picture, name and description; standartbanner 1 has its own set.
    const size_t k = size_t(standartbanner == 1);
    auto show_names = [&](bool on) {
        show(neme[k], on);
        show(aboutneme[k], on);
    };
    switch (ter) {
        case 0:
            if (state_of(tobuywishes) != DialogState::Closed || !sl || !bb) return;
            set_sprite(&tobuywishes->child(4).child(0), molitvi[k]);
            show_names(true);
            open_dialog(tobuywishes);
            // The division is done in whole numbers before the conversion: 500 gleamstones give
            // 500 / 160 = 3, so the slider ends at what the player can pay for.
            sl->max_value = float(bb->gleamstones / k_wish_price);
            set_text(tobuywishes->child(2), shortest(sl->max_value));
            sl->set_value(0);
            if (am) am->PlaySound(2);
            return;
        case 1: {
            if (state_of(tobuywishes) != DialogState::Open || !sl || !bb) return;
            // The fraction is cut off, and both the wishes and the price use this same whole
            // number: 3.7 buys 3 for 480.
            const int32_t n = int32_t(sl->value());
            bb->AddWishes(n, standartbanner);
            bb->DecGleamstones(n * k_wish_price);
            close_dialog(tobuywishes);
            show_names(false);
            save_wallet();
            if (am) am->PlaySound(1);
            return;
        }
        case 2:
            if (state_of(tobuywishes) != DialogState::Open) return;
            close_dialog(tobuywishes);
            show_names(false);
            if (am) am->PlaySound(1);
            return;
        case 3:
            if (!open_dialog(buygleamstones)) return;
            if (am) am->PlaySound(2);
            return;
        case 4:
            // The two steps stop at 0 and at the maximum set when the dialog opened.
            if (sl && sl->value() > 0) sl->set_value(sl->value() - 1);
            return;
        case 5:
            if (sl && sl->value() < sl->max_value) sl->set_value(sl->value() + 1);
            return;
    }
}

// Writes the amount in two places and its price in a third: 3 on the slider shows 3, 3 and 480.
void menuandui::tobuywishslider() {
    if (!sl || !tobuywishes) return;
    const float value = sl->value();
    set_text(tobuywishes->child(1), shortest(value));
    set_text(tobuywishes->child(3), shortest(value));
    set_text(tobuywishes->child(5).child(1), shortest(value * float(k_wish_price)));
}

// ---- banners -------------------------------------------------------------------

void menuandui::show_banner_picture(SceneObject* button, int language) {
    const bannersprite* sprites = button ? button->get_component<bannersprite>() : nullptr;
    if (!sprites || !bannerr) return;
    // The language number comes from the preference file, which a player can edit.
    if (language < 0 || size_t(language) >= sprites->banners.size()) {
        services().log->write("menuandui: no banner picture for language number " + std::to_string(language) +
                              "; the picture is kept");
        return;
    }
    set_sprite(bannerr, sprites->banners[size_t(language)]);
}

// The number is remembered and stored even when the current banner has no picture for it; the
// range is checked wherever a picture is looked up.
void menuandui::selectlanguage(int sel) {
    languagenow = sel;
    if (am) am->PlaySound(4);
    show_banner_picture(prevbanner, sel);
    services().prefs->SetInt(language_number_key, sel);
}

// Changes only the number. The texts follow when EditUI next runs, so this has to come before
// SelectTypeOfBanner for them to describe the new banner.
void menuandui::SelectBanner(int32_t fidbanner) {
    if (wish::instance) wish::instance->idbanner = fidbanner;
}

// The click sounds even on the banner already selected, but nothing else is redone for it.
// SelectTypeOfBanner scrolls to the button remembered here, so this one belongs before it.
void menuandui::SelectSpritesForBanner(SceneObject* nowbanner) {
    if (am) am->PlaySound(5);
    if (nowbanner == prevbanner || !nowbanner) return;
    if (const bannersprite* old = prevbanner ? prevbanner->get_component<bannersprite>() : nullptr)
        set_sprite(prevbanner, old->off);
    prevbanner = nowbanner;
    if (const bannersprite* now = nowbanner->get_component<bannersprite>()) set_sprite(nowbanner, now->on);
    show(bannerr, false);
    show_banner_picture(nowbanner, languagenow);
    show(bannerr, true);
}

// The path panel is hidden first and comes back only for kind 3. A type that is no banner kind is
// still remembered, but the rate tables and the wish balance in use stay as they were.
void menuandui::SelectTypeOfBanner(int type) {
    if (ub) show(ub->wish_controls(), true);
    show(polzgo, false);
    show(weapway, false);
    typeban = type;
    if (is_banner_kind(type)) {
        if (ps) load_tables_for_kind(*ps, type);
        // Kind 2 spends from balance 1 and the other kinds from balance 0; held_wishes and the
        // purchases follow this index.
        standartbanner = type == 2 ? 1 : 0;
        for (SceneObject* button : wishbut)
            if (button) set_sprite(&button->child(1), molitvi[size_t(standartbanner)]);
        if (type == 3) show(weapway, true);
    }
    fit_banner_list(viewportbanners, type == 3 ? k_viewport_with_path : k_viewport, prevbanner);
    EditUI();
}

void menuandui::EditUI() {
    colour_wish_buttons();
    if (dl && wish::instance && valid_banner(wish::instance->idbanner)) {
        const size_t b = size_t(wish::instance->idbanner);
        // A guaranteed banner overrides the odds of its kind. If neither the flag nor a kind
        // matches, the previous text stays.
        if (dl->fivestarff[b])
            fivgrnt = "100%";
        else if (typeban == 0 || typeban == 2)
            fivgrnt = "50/50";
        else if (typeban == 1 || typeban == 3)
            fivgrnt = "75/25";

        if (info && is_banner_kind(typeban)) {
            // Weapon kinds count from 80 and 9 in place of 90 and 10. With counters 30 and 4, a
            // weapon banner shows 50 and 5, any other kind 60 and 6.
            const bool weapon = is_weapon_kind(typeban);
            info->set_text(std::to_string(dl->countpulls[b]) + "\n" +
                           std::to_string((weapon ? 80 : 90) - dl->fivestargrnt[b]) + "\n" +
                           std::to_string((weapon ? 9 : 10) - dl->fourstargrnt[b]) + "\n" +
                           (typeban == 2 ? std::string("-") : fivgrnt));
        }
        if (typeban == 3 && weapway) {
            // Child 0 holds the path points and child 1 stands in for them until a path is
            // selected, so exactly one of them has something to show.
            if (dl->selectway[b]) {
                set_text(weapway->child(0), path_points_text(dl->toway[b]));
                weapway->child(1).set_active(false);
            } else {
                set_text(weapway->child(0), "");
                weapway->child(1).set_active(true);
            }
            show_path_target(b);
        }
    }
    refresh_wallet();
}

void menuandui::show_path_target(size_t b) {
    if (!pathTarget) return;
    // Stays null when no path is selected, the number lies past the featured list or the item has
    // no sprites; the target picture is then hidden.
    const SpritePtr* picture = nullptr;
    if (dl->selectway[b] && wish::instance && b < wish::instance->AllBanners.size()) {
        const std::vector<SceneObject*>& featured = wish::instance->AllBanners[b].fivestar;
        // ToCharPath stores the number without a range check, so it is compared with the list
        // before use.
        const size_t target = size_t(dl->weaponway[b]);
        if (target < featured.size())
            if (const ObjectSprites* d = featured[target]->get_component<ObjectSprites>()) picture = &d->gachaicon;
    }
    pathTarget->object().set_active(picture != nullptr);
    if (picture) pathTarget->sprite = *picture;
}

// The choice is saved at once: a player who quits before the next wish
// finds it as left.
void menuandui::ToCharPath(int32_t path) {
    if (!dl || !wish::instance || !valid_banner(wish::instance->idbanner)) return;
    const int32_t b = wish::instance->idbanner;
    // Compared before the new value overwrites the old one. Choosing the same path again refreshes
    // the buttons but writes no file.
    const bool changed = dl->weaponway[size_t(b)] != path;
    dl->weaponway[size_t(b)] = path;
    if (featuredChoice) featuredChoice->show(size_t(b));
    if (changed && NewSaveManager) {
        NewSaveManager->SaveDL(b);
        NewSaveManager->SaveInFile();
    }
}

// Brings the hub back after the presentation and hides the watermark that press_wish_button turned
// on.
void menuandui::return_from_wish() {
    if (wish::instance) {
        show(wish::instance->background, false);
        show(wish::instance->bgeff, false);
    }
    show(UI, true);
    show(bganim, true);
    if (watermark) watermark->object().set_active(false);
}

// Replaces the wish controls and the path panel with the user banner panel. typeban is not
// touched, and SelectTypeOfBanner reverses the swap.
void menuandui::selectusers() {
    if (ub) show(ub->wish_controls(), false);
    show(weapway, false);
    show(polzgo, true);
    fit_banner_list(viewportbanners, k_viewport, prevbanner);
    // Child 0 is for the unlocked state and child 1 for the locked one.
    if (polzgo) polzgo->child(usersbannerunlock ? 0 : 1).set_active(true);
}

// ---- other screens -------------------------------------------------------------

void menuandui::openandclosemenu(SceneObject* uiObject) {
    SceneObject* bgeff = wish::instance ? wish::instance->bgeff : nullptr;
    // The flag is shared by the side menu, the inventory and the history screen, so whichever of
    // them set it, the next call takes the closing branch.
    if (menuisopen) {
        // The shield goes up before the fades start and is handed to the second one as the object
        // to close, so it covers the whole change.
        show(protect, true);
        fade(uiObject, 1, 0, uiObject);
        show(UI, true);
        fade(UI, 0, 1, protect);
        menuisopen = false;
        if (am) am->PlaySound(7);
        show(bgeff, false);
    } else {
        show(uiObject, true);
        show(protect, true);
        // The hub is handed over as the object to close with the menu's fade, so it stays active
        // while both are fading.
        fade(uiObject, 0, 1, UI);
        fade(UI, 1, 0, protect);
        menuisopen = true;
        show(bgeff, true);
        if (am) am->PlaySound(3);
    }
}

void menuandui::openandcloseinvent(SceneObject* uiObject) {
    if (menuisopen) {
        if (am) am->PlaySound(1);
        show(uiObject, false);
        show(UI, true);
        menuisopen = false;
        return;
    }
    if (am) am->PlaySound(4);
    show(uiObject, true);
    if (clect) {
        if (SceneObject* content = clect->contentinvent()) {
            // The list goes back to its origin before the inventory opens, so an earlier scroll
            // position does not carry over.
            content->rect().local_position.x = 0;
            content->rect().local_position.y = 0;
        }
        clect->open();
    }
    show(UI, false);
    menuisopen = true;
}

// A toggle without fades, which lets the Esc handler close the screen by calling it again.
void menuandui::openstory() {
    if (menuisopen) {
        show(storyparent, false);
        show(UI, true);
        menuisopen = false;
        return;
    }
    if (am) am->PlaySound(4);
    show(storyparent, true);
    if (story) story->Open();
    show(UI, false);
    menuisopen = true;
}

// 0 shows the panel and 1 hides it; any other number leaves it as it is.
void menuandui::stat(int statt) {
    if (statt == 0 || statt == 1) show(stata, statt == 0);
}

// Jumps straight to the state that openandclosemenu reaches after its fades: menu and effect
// shown, hub hidden, flag set. The next call to openandclosemenu therefore closes the menu as
// usual.
void menuandui::FastOpenMG() {
    show(menu, true);
    show(UI, false);
    menuisopen = true;
    if (wish::instance) show(wish::instance->bgeff, true);
    if (sett) {
        sett->settingsel(ForMG[0]);
        sett->setingsbut(ForMG[1]);
    }
    // Hidden at once without close_dialog, so state_of reads it as Closed from here on with no
    // frames of Closing.
    show(buygleamstones, false);
}

// Turns the test object by 90 and grows it from 50 to 150 a side; no colour is set.
void menuandui::ChangeColor() {
    if (!test) return;
    Kinetra::Rotate(test->object().rect(), {0, 0, 0}, {0, 0, 90}, 5);
    Kinetra::EditSize(test->object().rect(), {50, 50}, {150, 150}, 5);
}

}  // namespace gw
