/*
 * Builds the player's own banner: a page over the ordinary banner screen, and a full-screen card
 * for the result. One userbanner component ties them together: it receives the services from the
 * scene context, then the builders store their widgets in it and wire the buttons to its methods.
 * The page has an editor and a locked version; both of these, the page itself and the card start
 * hidden. The hub and the wish screen must exist beforehand, because the page hangs under the
 * hub's UI and the card under the wishes object.
 */
#include "scene/user_banner_screen.hpp"

#include "ads/ads_manager.hpp"
#include "custombanner/userbanner.hpp"
#include "i18n/localized_text.hpp"
#include "platform/animation.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/shadow.hpp"
#include "platform/video_player.hpp"
#include "scene/scene_context.hpp"
#include "scene/wish_screen.hpp"
#include "ui/play_on_show.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/skipvideo.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr Vec2 k_page_at{150, -45};
constexpr Vec2 k_page_size{1560, 930};
constexpr Vec2 k_preview{560, 560};
constexpr int k_elements = 7;  // the character elements, in the element table's order

// The price line of a button: its child 0, a gem and the number.
Button& priced_button(SceneContext& ctx, SceneObject& parent, const std::string& name, const std::string& key,
                      const std::string& price, Vec2 at) {
    WidgetFactory& f = ctx.widgets;
    // Dark, so the price's brown (red when it cannot be paid) reads well on it.
    Button& b = f.button(parent, name, "", at, {420, 120}, ButtonStyle::Quiet);
    // Created before the gem and the caption to be child 0 of the button; a child added ahead of
    // it would take that index.
    Text& label = f.label(b.object(), "Price", price, 30, {60, -24}, {180, 44}, palette::text_light, TextAnchor::MiddleLeft);
    label.block.set_rich(false);
    f.image(b.object(), "Gem", f.art().icon(Icon::Gem, 40, {60, 120, 220, 255}), {-55, -24}, {40, 40});
    ctx.localized_label(b.object(), "Caption", key, 32, {0, 22}, {400, 50}, palette::gold);
    return b;
}

void build_locked_page(SceneContext& ctx, SceneObject& page, userbanner& ub) {
    WidgetFactory& f = ctx.widgets;
    f.image(page, "Star", f.art().icon(Icon::Star, 120, {255, 206, 96, 255}), {0, 250}, {120, 120});
    ctx.localized_label(page, "Title", "OwnLockedTitle", 46, {0, 130}, {1300, 70}, palette::gold);
    Text& text = ctx.localized_label(page, "Text", "OwnLockedText", 28, {0, 20}, {1100, 130}, palette::text_soft);
    text.block.set_wrap(true);
    // The price is passed as display text only, and buyban() is called without an amount. Before
    // changing the number, check where userbanner takes its price from.
    Button& buy = priced_button(ctx, page, "buybanner", "OwnUnlock", "32000", {0, -170});
    buy.add_listener([&ub] { ub.buyban(); });
    ub.buybanner = &buy.object();
}

// Reads ub.elements by index while making the element buttons, so the list must already hold
// k_elements icons.
void build_editor(SceneContext& ctx, SceneObject& page, userbanner& ub) {
    WidgetFactory& f = ctx.widgets;
    ctx.localized_label(page, "Title", "OwnEditorTitle", 42, {0, 400}, {1400, 64}, palette::gold);
    // The picture on the left, fitted into its frame.
    SceneObject& frame = f.panel(page, "Frame", {-420, -10}, {k_preview.x + 40, k_preview.y + 40}, 24);
    // The frame is 40 larger than the preview, which leaves a margin of 20 on each side. Preview
    // and loading note start hidden and the no-picture note visible, the state before a picture is
    // chosen.
    SceneObject& preview = f.image(frame, "Preview", nullptr, {0, 0}, k_preview);
    preview.set_active(false);
    ub.preview = preview.get_component<Image>();
    Text& empty = ctx.localized_label(frame, "NoPicture", "OwnNoPicture", 28, {0, 0}, {k_preview.x - 40, 200}, palette::text_soft);
    empty.block.set_wrap(true);
    ub.no_picture = &empty.object();
    Text& loading = ctx.localized_label(frame, "Loading", "OwnLoading", 28, {0, -240}, {k_preview.x, 50}, palette::gold);
    loading.object().set_active(false);
    ub.loading_note = &loading.object();
    Button& choose = ctx.localized_button(page, "selectimage", "OwnChoosePicture", {-420, -362}, {420, 72}, ButtonStyle::Quiet);
    choose.add_listener([&ub] { ub.selectimage(); });
    ctx.localized_label(page, "DropHint", "OwnDropHint", 22, {-420, -420}, {600, 36}, palette::text_soft);

    // The name, the element and the rarity on the right.
    ctx.localized_label(page, "NameCaption", "OwnName", 28, {330, 300}, {640, 44}, palette::text_soft, TextAnchor::MiddleLeft);
    InputField& name = f.input_field(page, "setnam", "", {330, 240}, {640, 64}, 40);
    // The field is made with an empty hint; the key goes on its placeholder, so the hint is
    // localized like the other captions.
    name.placeholder->object().add_component<LocalizedText>().Key("OwnNameHint");
    // The new text is not passed on: setname() takes no argument, and ub.setnam below gives
    // userbanner the field itself.
    name.on_value_changed = [&ub](const std::string&) { ub.setname(); };
    ub.setnam = &name;

    ctx.localized_label(page, "ElementCaption", "OwnElement", 28, {330, 150}, {640, 44}, palette::text_soft, TextAnchor::MiddleLeft);
    SceneObject& elements = f.object(&page, "Elements", {330, 85}, {640, 80});
    for (int i = 0; i < k_elements; ++i) {
        // Seven buttons of 80 at steps of 92 leave gaps of 12 and run from -276 through 0 (i = 3)
        // to 276. The start value fits this count only. The same i picks the icon and is sent to
        // setelement, so both follow the element table's order.
        Button& b = f.button(elements, "Element" + std::to_string(i), "", {-276.f + 92.f * float(i), 0}, {80, 80},
                             ButtonStyle::Quiet);
        f.image(b.object(), "Icon", ub.elements[size_t(i)], {0, 0}, {60, 60});
        b.add_listener([&ub, i] { ub.setelement(i); });
    }

    ctx.localized_label(page, "RarityCaption", "OwnRarity", 28, {330, -10}, {640, 44}, palette::text_soft, TextAnchor::MiddleLeft);
    const char* stars[] = {"★★★★★", "★★★★", "★★★"};
    for (int r = 0; r < 3; ++r) {
        // setrarity gets the position, not the number of stars: r = 0 is five stars, named Rarity5
        // at x 130, and r = 2 is three stars, named Rarity3 at x 540.
        Button& b = f.button(page, "Rarity" + std::to_string(5 - r), stars[r], {130.f + 205.f * float(r), -75}, {190, 70},
                             ButtonStyle::Quiet);
        b.add_listener([&ub, r] { ub.setrarity(r); });
    }
    // What is chosen, as the card will show it.
    SceneObject& chosen = f.image(page, "ChosenElement", nullptr, {130, -180}, {64, 64});
    ub.chosen_element = chosen.get_component<Image>();
    Text& rarity = f.label(page, "ChosenRarity", "", 34, {370, -180}, {400, 60}, palette::gold, TextAnchor::MiddleLeft);
    rarity.block.set_rich(false);
    ub.chosen_rarity = &rarity;

    Button& wish = priced_button(ctx, page, "buttonwish", "OwnWish", "3200", {330, -330});
    wish.add_listener([&ub] { ub.openbutton(); });
    ub.buttonwish = &wish.object();
}

// The card grows from 0.85 to full size in 0.45 s and fades in within 0.25 s; at t = 0.225 the
// scale is 0.925 and the alpha 0.9. The ubanim event falls at the moment the growth ends.
AnimationClip own_card_entrance() {
    AnimationClip clip;
    clip.name = "usercardin";
    clip.length = 0.6f;
    // Relies on the card's child 0 being Root and on Root having a CanvasGroup; build_card sets up
    // both.
    clip.pose = [](SceneObject& card, float t) {
        SceneObject& root = card.child(0);
        const float s = 0.85f + 0.15f * std::min(1.f, t / 0.45f);
        root.rect().local_scale = {s, s, 1};
        root.canvas_group()->alpha = std::min(1.f, t / 0.25f);
    };
    clip.events = {{0.05f, "changelayerus"}, {0.45f, "ubanim"}};
    return clip;
}

// The order in which children are created matters here, since the clips find their targets by
// index. Insert new objects after the existing ones, or adjust the indices in the clips.
void build_card(SceneContext& ctx, userbanner& ub) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& screen = ctx.wishes->object();
    SceneObject& card = f.full_screen(&screen, "userdrop");
    card.add_component<AudioSource>();
    Animation& anim = card.add_component<Animation>();
    anim.add_clip(own_card_entrance());
    // The path leads to the stars: child 0 of the card is Root, child 3 of Root is Name (after
    // Effect, Picture and Element), and child 1 of Name is Stars (after Label).
    add_rarity_clips(ctx, anim, [](SceneObject& c) -> SceneObject& { return c.child(0).child(3).child(1); });
    card.add_component<skipvideo>().ub = &ub;
    // Must match the clip name set in own_card_entrance, as the clip is chosen by this string.
    card.add_component<PlayOnShow>("usercardin");

    SceneObject& root = f.full_screen(&card, "Root");
    root.add_component<Canvas>(5);
    root.add_component<CanvasGroup>();
    SceneObject& effect = ctx.widgets.video_surface(root, "Effect", ctx.assets.card_effect_target, {0, 30});
    effect.get_component<VideoPlayer>()->play_on_enable = false;  // spawnuse starts it with the rarity's clip
    // Has neither image nor size yet, so it shows nothing until both are set for the chosen
    // picture.
    SceneObject& picture = f.image(root, "Picture", nullptr, {0, 0}, {0, 0});
    picture.add_component<Shadow>(Color{0, 0, 0, 0.6f}, Vec2{10, -12});
    f.image(root, "Element", nullptr, {-840, 420}, {110, 110});
    SceneObject& name = f.object(&root, "Name", {0, -420}, {1400, 150});
    Text& label = f.label(name, "Label", "", 56, {0, 22}, {1400, 76}, palette::text_light);
    label.block.set_rich(false);  // the name is shown as typed
    label.block.set_wrap(false);
    label.block.set_bold(true);
    label.object().add_component<Shadow>(Color{0, 0, 0, 0.8f}, Vec2{0, -3});
    f.image(name, "Stars", nullptr, {0, -46}, {280, 56}).set_active(false);
    // Over the card: a clear layer that takes the closing tap.
    SceneObject& tap = f.full_screen(&root, "userBannerBg");
    // The alpha is practically zero, so the card's look does not change. As the last child of
    // Root, the layer also leaves the indices used by the clips alone.
    tap.add_component<Image>(nullptr, Color{0, 0, 0, 0.001f});
    card.set_active(false);
    ub.userdrop = &card;
    ub.userBannerBg = &tap;
}
}  // namespace

// Besides the hub and ctx.wishes, this needs the wishes' globalobj to carry a skipvideo component
// already, since its ub is set near the end.
void build_user_banner(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    menuandui& m = *ctx.hub;
    SceneObject& host = ctx.scene.create("UserBanner");
    userbanner& ub = host.add_component<userbanner>();
    ub.mau = &m;
    ub.bb = ctx.wallet;
    ub.am = ctx.sounds;
    ub.wishscript = ctx.wishes;
    ub.NSS = ctx.store;
    ub.ads = ctx.ads;
    // Has to come before build_editor, which takes the button icons from this list.
    for (int i = 0; i < k_elements; ++i) ub.elements.push_back(ctx.assets.cards.element_icon(i));
    ub.UI = m.bannerr;  // the banner picture, which the page takes the place of

    // The page covers the ordinary banner screen: picture, pity panel and wish buttons.
    SceneObject& polzgo = f.object(m.UI, "polzgo", k_page_at, k_page_size);
    // Opaque: nothing of the banner screen under it shows through.
    polzgo.add_component<Image>(f.art().panel(int(k_page_size.x), int(k_page_size.y), 36, {46, 40, 78, 255}, {26, 23, 48, 255}));
    // Editor and Locked fill the same rectangle, so at most one of them should be active. No
    // pointer to either is stored here, so code that switches them has to find them under polzgo;
    // keep their names and order.
    SceneObject& editor = f.object(&polzgo, "Editor", {0, 0}, k_page_size);
    SceneObject& locked = f.object(&polzgo, "Locked", {0, 0}, k_page_size);
    build_editor(ctx, editor, ub);
    build_locked_page(ctx, locked, ub);
    editor.set_active(false);
    locked.set_active(false);
    polzgo.set_active(false);
    m.polzgo = &polzgo;
    m.ub = &ub;
    // There are two skipvideo components, this one and the one build_card puts on the card; both
    // must point to the same userbanner.
    ctx.wishes->globalobj->get_component<skipvideo>()->ub = &ub;
    build_card(ctx, ub);
}

}  // namespace gw
