/*
 * Builds the layers shown during a wish and hands them to the `wish` component, which is also put
 * in the context for the other screens. The card carries its own entrance clip, three star clips
 * and the handlers that the clips' events name. The poses and the star finder reach parts of the
 * card by child number, so the order in which build_card makes them is part of the contract.
 * Opening clips, effects and sounds can be filled in after the screen is built.
 */
#include "scene/wish_screen.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/render_texture.hpp"
#include "platform/shadow.hpp"
#include "platform/video_player.hpp"
#include "scene/scene_context.hpp"
#include "ui/play_on_show.hpp"
#include "wishing/featured_choice.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/skipvideo.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
// A cubic that starts fast and settles gently: halfway through it has covered 0.875 of the way.
// The clamp lets callers pass times beyond the end.
float ease_out(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// The clip that brings a card in: it grows into place and fades in, the
// flash layer fades away, the sparkle layer comes up, and the card's
// handlers run at their moments.
AnimationClip card_entrance() {
    AnimationClip clip;
    clip.name = "cardin";
    clip.length = 0.6f;
    // Child 0 is the card's root, 1 the flash and 2 the sparkles, in the order build_card makes
    // them.
    clip.pose = [](SceneObject& card, float t) {
                           SceneObject& root = card.child(0);
                           // Full size is reached at 0.45 seconds, before the clip ends. At 0.225
                           // the scale is 0.82 + 0.18 * 0.875, about 0.98.
                           const float s = 0.82f + 0.18f * ease_out(t / 0.45f);
                           root.rect().local_scale = {s, s, 1};
                           root.canvas_group()->alpha = std::min(1.f, t / 0.25f);
                           // Only the pose at exactly 0 resets the two effect layers, so that a
                           // replay begins as the first showing did and later poses leave alone
                           // what the events have switched.
                           if (t == 0) {
                               card.child(1).set_active(true);
                               card.child(2).set_active(false);
                           }
                           // The 0.6 is the clip's length, so the flash reaches zero just as the
                           // clip ends; change the two together.
                           if (card.child(1).canvas_group()) card.child(1).canvas_group()->alpha = 1 - t / 0.6f;
                       };
    clip.events = {{0.05f, "changelayer"}, {0.2f, "dropeef"}, {0.4f, "dropoff"}, {0.45f, "stanim"}};
    return clip;
}

void build_card(SceneContext& ctx, SceneObject& screen, wish& w, const RenderTexture& effect_target) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& card = f.full_screen(&screen, "globalobj");
    card.add_component<AudioSource>();
    Animation& anim = card.add_component<Animation>();
    anim.add_clip(card_entrance());
    // The path is Root, then Name as its fifth child, then Stars as the second child of Name. A
    // new object made before either of them shifts these numbers and the clips would pose the
    // wrong one.
    add_rarity_clips(ctx, anim, [](SceneObject& c) -> SceneObject& { return c.child(0).child(4).child(1); });
    auto& handlers = card.add_component<skipvideo>();
    handlers.wish = &w;
    // The text must equal the name that card_entrance gives its clip.
    card.add_component<PlayOnShow>("cardin");

    SceneObject& root = f.full_screen(&card, "Root");
    root.add_component<Canvas>(5);
    root.add_component<CanvasGroup>();
    ctx.widgets.video_surface(root, "Effect", effect_target, {0, 30});
    const Vec2 face{480, 768};
    // The pictures and the element start without a sprite; they are slots for whatever the wish
    // brings.
    f.image(root, "Background", nullptr, {0, 30}, face);
    SceneObject& art = f.image(root, "Art", nullptr, {0, 30}, face);
    art.add_component<Shadow>(Color{0, 0, 0, 0.6f}, Vec2{10, -12}).enabled = false;
    f.image(root, "Element", nullptr, {-190, 360}, {84, 84});
    SceneObject& name = f.object(&root, "Name", {0, -420}, {900, 150});
    Text& label = f.label(name, "Label", "", 52, {0, 22}, {900, 70}, palette::text_light);
    label.block.set_bold(true);
    label.object().add_component<Shadow>(Color{0, 0, 0, 0.7f}, Vec2{0, -3});
    SceneObject& stars = f.image(name, "Stars", nullptr, {0, -42}, {280, 56});
    stars.set_active(false);
    // Which card of a ten-wish this is, and, once the card can be tapped, that a tap goes on.
    Text& counter = f.label(root, "Counter", "", 30, {0, 470}, {300, 50}, palette::gold);
    counter.block.set_rich(false);
    counter.object().add_component<Shadow>(Color{0, 0, 0, 0.7f}, Vec2{0, -2});
    w.counter = &counter;
    Text& hint = ctx.localized_label(root, "TapHint", "WishTapHint", 26, {0, -510}, {900, 44}, {0.85f, 0.82f, 0.95f, 1});
    hint.object().set_active(false);
    w.tapHint = &hint.object();

    // Effect layers that the entrance switches: a flash, then sparkles.
    SceneObject& flash = f.image(card, "Flash", ctx.assets.art.glow(512, {255, 250, 230, 255}), {0, 30}, {900, 900});
    // The entrance fades the flash through this group and skips the fade if there is none.
    flash.add_component<CanvasGroup>();
    SceneObject& sparkle = f.image(card, "Sparkle", ctx.assets.art.glow(512, {255, 214, 140, 120}), {0, 30}, {580, 580});
    sparkle.set_active(false);
    card.set_active(false);
    w.globalobj = &card;
}
}  // namespace

void give_wish_screen_its_clips(SceneContext& ctx) {
    // The screen must have been built first, as that is what sets `wishes`.
    wish& w = *ctx.wishes;
    // Each loop stops at the shorter of the two lists. With three slots and two clips the third
    // slot keeps what it had, and surplus clips are left out.
    for (size_t i = 0; i < w.fivefourthree.size() && i < ctx.assets.opening_clips.size(); ++i)
        w.fivefourthree[i] = ctx.assets.opening_clips[i];
    for (size_t i = 0; i < w.dropeffect.size() && i < ctx.assets.card_effects.size(); ++i)
        w.dropeffect[i] = ctx.assets.card_effects[i];
    for (size_t i = 0; i < w.ops.size() && i < ctx.assets.card_sounds.size(); ++i) w.ops[i] = ctx.assets.card_sounds[i];
}

namespace {
// The star row appears star by star, in its rarity's colour, each new star
// at the end of a row that stays centred under the name.
AnimationClip rarity_clip(SceneContext& ctx, const char* name, int stars, Color32 colour,
                          std::function<SceneObject&(SceneObject&)> star_row) {
    // Every length of the row is drawn once up front, so a pose only swaps pictures.
    std::vector<SpritePtr> rows;
    for (int k = 1; k <= stars; ++k) rows.push_back(ctx.assets.art.star_row(k, 56, colour));
    AnimationClip clip;
    clip.name = name;
    clip.length = 0.9f;
    // The rows and the finder are captured by value because the clip is played long after this
    // function has returned.
    clip.pose = [rows, stars, star_row](SceneObject& card, float t) {
        SceneObject& strip = star_row(card);
        // The row fills within 0.6 seconds and then stays full. Of five stars, 0.3 seconds gives
        // 2.5, rounded up to 3. The clamp shows one star at time 0, where the rounding gives none,
        // and keeps the index below within the list.
        const int shown = std::clamp(int(std::ceil(float(stars) * t / 0.6f)), 1, stars);
        strip.get_component<Image>()->sprite = rows[size_t(shown - 1)];
        strip.rect().size = {56.f * float(shown), 56};
        // The swing starts at up to 8 percent and shrinks evenly to nothing at 0.9, the clip's
        // end, so the row comes to rest at its true size.
        const float pulse = 1 + 0.08f * std::sin(t * 12.f) * (1 - std::min(1.f, t / 0.9f));
        strip.rect().local_scale = {pulse, pulse, 1};
    };
    return clip;
}
}  // namespace

// The finder is copied into all three clips and called at each pose, so it must not refer to
// anything that lives shorter than the animation.
void add_rarity_clips(SceneContext& ctx, Animation& animation, std::function<SceneObject&(SceneObject&)> star_row) {
    animation.add_clip(rarity_clip(ctx, "5starsanim", 5, {255, 206, 96, 255}, star_row));
    animation.add_clip(rarity_clip(ctx, "4starsanim", 4, {200, 150, 255, 255}, star_row));
    animation.add_clip(rarity_clip(ctx, "3starsanim", 3, {140, 190, 255, 255}, star_row));
}

void build_wish_screen(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& screen = f.full_screen(nullptr, "wish");
    // Under the card, whose own layer (4, then 5) the card's handlers set.
    screen.add_component<Canvas>(3);
    wish& w = screen.add_component<wish>();
    // Screens that copy this pointer, such as the weapon path section, have to be built after this
    // one.
    ctx.wishes = &w;
    w.dl = ctx.drops;
    w.AllBanners = ctx.content.AllBanners;
    // Starts on the first banner's own index, or on 0 when there are no banners.
    w.idbanner = ctx.content.banners.empty() ? 0 : ctx.content.banners.front().index;

    const RenderTexture& opening_target = ctx.assets.opening_target;
    const RenderTexture& effect_target = ctx.assets.card_effect_target;
    // Only the address is kept, so the context's assets must outlive the screen.
    w.renderTexture = &effect_target;

    SceneObject& background = f.full_screen(&screen, "background");
    background.add_component<Image>(ctx.assets.art.backdrop(1920, 1080), Color{0.55f, 0.5f, 0.75f, 1}).raycast_target = false;
    background.set_active(false);
    w.background = &background;
    SceneObject& bgeff = f.full_screen(&screen, "bgeff");
    f.image(bgeff, "Glow", ctx.assets.art.glow(512, {170, 130, 255, 90}), {0, 40}, {760, 760});
    bgeff.set_active(false);
    w.bgeff = &bgeff;

    build_card(ctx, screen, w, effect_target);

    SceneObject& open1 = ctx.widgets.video_surface(screen, "open1", opening_target, {0, 0});
    open1.get_component<Image>()->raycast_target = true;  // the hub stays untouchable under the clip
    open1.set_active(false);
    w.open1 = &open1;
    w.vp = open1.get_component<VideoPlayer>();

    Button& skip = f.button(screen, "skip", "", {800, 470}, {220, 72}, ButtonStyle::Quiet);
    ctx.localized_caption(skip, "WishSkip", 30);
    skip.add_listener([&w] { w.skipvideo(); });
    skip.object().add_component<Canvas>(14);  // over the card and the results
    skip.object().set_active(false);
    w.skip = &skip.object();

    // On a double banner, the featured character the wish was made for.
    SceneObject& badge = f.panel(screen, "Featured", {-700, 470}, {460, 90}, 45);
    f.image(badge, "Portrait", nullptr, {-185, 0}, {66, 66});
    ctx.localized_label(badge, "Caption", "HubChooseFeatured", 20, {35, 20}, {340, 28}, palette::gold, TextAnchor::MiddleLeft);
    ctx.localized_label(badge, "Name", "", 28, {35, -14}, {340, 40}, palette::text_light, TextAnchor::MiddleLeft);
    badge.set_active(false);
    // The hub is optional here, but it must be built earlier for the badge to be used; otherwise
    // the badge simply stays hidden.
    if (ctx.hub && ctx.hub->featuredChoice) ctx.hub->featuredChoice->badge = &badge;
}

}  // namespace gw
