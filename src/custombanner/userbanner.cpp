/*
 * Runs the player's own banner from the editor to the result card. The setters and the picture
 * loader fill `up`, which update shows in the editor each frame. A paid wish then goes through
 * openbutton, openuser, CheckOver when the opening clip ends, spawnuse to fill the card,
 * continuedrop to make it tappable, and create to return to the hub. The subscription ids
 * m_checkover and m_splashover are zero when nothing is subscribed, which keeps a clip's end from
 * being handled twice.
 */
#include "custombanner/userbanner.hpp"

#include "engine/bucks.hpp"
#include "links/interstitial_link.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "platform/image_picker.hpp"
#include "platform/input_field.hpp"
#include "platform/log.hpp"
#include "platform/object_edits.hpp"
#include "platform/pointer_click_handler.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "platform/video_player.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_tweens.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr Color k_red{1, 0, 0, 1};
constexpr Color k_brown{179 / 255.f, 160 / 255.f, 142 / 255.f, 1};
constexpr int k_card_layer = 5;
constexpr double k_tappable_after = 0.5;
constexpr Vec2 k_preview_box{560, 560};


// The hub's dialog pops in as its own buttons open it, whatever an earlier
// pop-out left of its fade.
void open_dialog(SceneObject* dialog) {
    if (dialog) pop_in(*dialog);
}

// A path as a log line can carry it: control characters and bytes that are
// not UTF-8 written as \xNN, so one line stays one line.
std::string printable(const std::string& path) {
    std::string out;
    const std::string clean = utf8_sanitize(path);
    // A path the sanitizer leaves unchanged keeps its characters, with ? for each control byte.
    // Any other path is written byte by byte below.
    if (clean == path) {
        for (const char c : path) out += (unsigned char)c < 0x20 || c == 0x7f ? "?" : std::string(1, c);
        return out;
    }
    static const char* hex = "0123456789ABCDEF";
    for (const unsigned char c : path)
        if (c < 0x20 || c >= 0x7f) {
            // The high and low four bits each pick one hex digit: byte 0xE9 gives E (14) and 9, so
            // \xE9.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    return out;
}
}  // namespace

userbanner::userbanner() {
    // spawnuse invokes this handler by name, so the two strings must stay equal.
    register_handler("continuedrop", [this] { continuedrop(); });
}

void userbanner::awake() {
    // Preselects the first icon, so the card has one even if the player never chooses.
    if (!elements.empty()) up.elemrnt = elements[0];
}

void userbanner::play_hub(int sound) {
    if (mau && mau->am) mau->am->PlaySound(sound);
}

void userbanner::colour_price(SceneObject* button, int32_t price) const {
    if (!button || button->child_count() == 0 || !bb) return;
    // A balance equal to the price counts as enough, matching the checks in buyban and openbutton.
    if (Text* label = button->child(0).text()) label->set_color(bb->gleamstones < price ? k_red : k_brown);
}

void userbanner::on_gui() {
    colour_price(buttonwish, k_wish_price);
    colour_price(buybanner, k_unlock_price);
}

void userbanner::show_choices() {
    // Run every frame: what is shown already is left as it is, without
    // touching the pictures' owner counts or making a text.
    if (preview) {
        if (preview->sprite != up.usimage) preview->sprite = up.usimage;
        preview->object().set_active(up.usimage != nullptr);
        // A 1920 x 1080 picture is shown at 560 x 315 here. This size is separate from
        // imagePrefSize, which the card uses.
        if (up.usimage) preview->object().rect().size = CalcFittedSize(up.usimage->width(), up.usimage->height(), k_preview_box);
    }
    // While a replacement loads, the earlier picture stays in view together with the loading note.
    if (no_picture) no_picture->set_active(!up.usimage && !loading());
    if (loading_note) loading_note->set_active(loading());
    if (chosen_element && chosen_element->sprite != up.elemrnt) chosen_element->sprite = up.elemrnt;
    if (chosen_rarity) {
        static const char* const stars[] = {"★★★★★", "★★★★", "★★★"};
        // A rarity outside 0 to 2 shows an empty label instead of reading past the array.
        const std::string_view rarity = up.rare >= 0 && up.rare <= 2 ? stars[up.rare] : "";
        if (chosen_rarity->text() != rarity) chosen_rarity->set_text(std::string(rarity));
    }
}

void userbanner::update() {
    show_choices();
    // The editor takes a picture file dropped on the window while it is open.
    const bool open = mau && mau->polzgo && mau->polzgo->active_in_hierarchy() && mau->polzgo->child(0).active_self();
    // The listener is set or removed only when the editor opens or closes, not each frame.
    if (open == m_listening) return;
    m_listening = open;
    if (open)
        services().pictures->set_drop_listener([this](const std::string& path) { picked(path); });
    else
        services().pictures->set_drop_listener(nullptr);
}

void userbanner::setelement(int el) {
    if (am) am->PlaySound(8);
    // An index with no icon leaves the current choice in place.
    if (el >= 0 && size_t(el) < elements.size()) up.elemrnt = elements[size_t(el)];
}

void userbanner::setname() {
    if (setnam) up.name = setnam->text();
}

void userbanner::selectimage() {
    play_hub(9);
    PickImage(k_max_picture);
}

void userbanner::setrarity(int rrr) {
    play_hub(8);
    // Stored unchecked, so each use of it as an index has to check or clamp it first, as openuser
    // and spawnuse do.
    up.rare = rrr;
}

void userbanner::PickImage(int maxSize) {
    (void)maxSize;  // the callback loads at the banner's own maximum, as the button asks
    services().pictures->PickImage([this](const std::optional<std::string>& path) { picked(path); }, "", "image/*");
}

// Picked and dropped files both end here. A cancelled pick is logged with an empty path and leaves
// the current picture as it was.
void userbanner::picked(const std::optional<std::string>& path) {
    services().log->write("Image path: " + (path ? printable(*path) : std::string()));
    if (!path) return;
    // A count rather than a flag, since another file can be picked or dropped before the first has
    // loaded.
    ++m_loads;
    const std::string file = *path;
    services().pictures->LoadImageAtPath(file, k_max_picture, true, true, false, [this, file](SpritePtr texture) {
        // Lowered before the null check, so a failed load also ends the loading note.
        --m_loads;
        if (!texture) {
            services().log->write("Couldn't load texture from " + printable(file));
            return;
        }
        up.usimage = texture;
        // Worked out once per picture; spawnuse only copies it to the card.
        up.imagePrefSize = CalcFittedSize(texture->width(), texture->height(), {1920, 1080});
    });
}

// Scales a picture to the largest size that fits the area with its proportions kept, enlarging
// small ones too. Into 1920 x 1080, a 1000 x 500 picture has aspect 2, above 1.78, so the width
// limits it: 1920 x 960. A 500 x 1000 picture takes the full height: 540 x 1080.
Vec2 userbanner::CalcFittedSize(int imgWidth, int imgHeight, Vec2 areaSize) {
    // Sizes below one pixel or an empty area give 0 x 0, which also keeps the divisions below from
    // dividing by zero.
    if (imgWidth < 1 || imgHeight < 1 || areaSize.x <= 0 || areaSize.y <= 0) return {0, 0};
    const float aspect = float(imgWidth) / float(imgHeight);
    if (imgWidth >= imgHeight && aspect > areaSize.x / areaSize.y) return {areaSize.x, areaSize.x / aspect};
    // Upright pictures come here without a width check, which holds only for areas at least as
    // wide as they are high, as both callers' areas are.
    return {areaSize.y * aspect, areaSize.y};
}

void userbanner::buyban() {
    if (!bb || !mau) return;
    // Too small a balance changes nothing and offers the purchase dialog instead.
    if (bb->gleamstones < k_unlock_price) {
        play_hub(2);
        open_dialog(mau->buygleamstones);
        return;
    }
    bb->DecGleamstones(k_unlock_price);
    mau->usersbannerunlock = true;
    if (mau->polzgo) {
        mau->polzgo->child(1).set_active(false);
        mau->polzgo->child(0).set_active(true);
    }
    if (NSS) {
        // The unlock flag and the reduced balance are saved together, after both have changed in
        // memory.
        NSS->SaveUsUnlock();
        NSS->SaveBucks();
    }
    play_hub(1);
}

void userbanner::openbutton() {
    play_hub(6);
    if (!bb || !mau) return;
    if (bb->gleamstones < k_wish_price) {
        open_dialog(mau->buygleamstones);
        return;
    }
    bb->DecGleamstones(k_wish_price);
    openuser();
    if (NSS) NSS->SaveBucks();
}

void userbanner::openuser() {
    if (!mau || !wishscript) return;
    show(mau->UI, false);
    show(mau->bganim, false);
    if (mau->watermark) mau->watermark->object().set_active(true);
    VideoPlayer* player = wishscript->open1 ? wishscript->open1->get_component<VideoPlayer>() : nullptr;
    // The clips for rarities 0, 1 and 2 are entries 2, 3 and 4 of this list.
    if (player && up.rare >= 0 && up.rare <= 2) player->clip = wishscript->fivefourthree[size_t(2 + up.rare)];
    show(wishscript->open1, true);
    // Subscribes only when no subscription is pending, so one end of the clip runs CheckOver once.
    if (wishscript->vp && !m_checkover)
        m_checkover = wishscript->vp->loopPointReached.subscribe([this](VideoPlayer& p) { CheckOver(p); });
}

void userbanner::CheckOver(VideoPlayer& player) {
    show(wishscript->background, true);
    show(wishscript->bgeff, true);
    // The card is filled before it is shown, so it doesn't appear with the previous item's
    // content.
    spawnuse();
    show(userdrop, true);
    show(wishscript->open1, false);
    player.loopPointReached.unsubscribe(m_checkover);
    // Zero lets the next openuser subscribe again.
    m_checkover = 0;
}

void userbanner::spawnuse() {
    if (!userdrop || !wishscript) return;
    // Clamped because it indexes the effect and sound lists below: a rarity of 7 would use entry
    // 2.
    const size_t rare = size_t(std::clamp(up.rare, 0, 2));
    // The card's layout is fixed by child order: 0 the drop effect, 1 the picture, 2 the element
    // icon, 3 the parent of the name label. Reordering the children breaks this method and create.
    SceneObject& root = userdrop->child(0);
    SceneObject& effect = root.child(0);
    effect.set_active(true);
    if (VideoPlayer* player = effect.get_component<VideoPlayer>()) {
        player->clip = wishscript->dropeffect[rare];
        player->Play();
        if (!m_splashover) m_splashover = player->loopPointReached.subscribe([this](VideoPlayer& p) { splashover(p); });
    }
    if (AudioSource* source = userdrop->get_component<AudioSource>()) source->clip = wishscript->ops[rare];
    if (Image* picture = root.child(1).get_component<Image>()) {
        picture->sprite = up.usimage;
        root.child(1).rect().size = up.imagePrefSize;
    }
    if (Image* element = root.child(2).get_component<Image>()) element->sprite = up.elemrnt;
    if (Text* name = root.child(3).child(0).get_component<Text>()) name->set_text(up.name);
    // The card gets its tap handler only after this delay, so an early tap can't dismiss it.
    invoke("continuedrop", k_tappable_after);
}

void userbanner::splashover(VideoPlayer& player) {
    // Hides the finished effect; spawnuse activates it again for the next wish.
    player.object().set_active(false);
    player.loopPointReached.unsubscribe(m_splashover);
    m_splashover = 0;
}

void userbanner::continuedrop() {
    // An existing handler is kept, so one tap doesn't run create twice.
    if (userBannerBg && !userBannerBg->get_component<PointerClickHandler>())
        userBannerBg->add_component<PointerClickHandler>([this] { create(); });
}

// The tap on the finished card: clears the clip's last image, hides the card and hands control
// back to the hub.
void userbanner::create() {
    if (wishscript) wishscript->ClearRenderTexture();
    show(userdrop, false);
    if (userdrop) {
        SceneObject& root = userdrop->child(0);
        if (Canvas* canvas = root.get_component<Canvas>()) canvas->sorting_order = k_card_layer;
        root.child(3).child(1).set_active(false);
    }
    if (userBannerBg)
        if (auto* handler = userBannerBg->get_component<PointerClickHandler>()) userBannerBg->destroy_component(*handler);
    if (mau) mau->return_from_wish();
    if (ads) ads->ShowInterstitial();
    play_hub(1);
}

}  // namespace gw
