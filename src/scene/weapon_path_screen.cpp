// The weapon path section's scene: its panel over the hub, the two views
// and their controls, the candidate toggles' radio wiring, and the hub's
// path box made the section's door.
#include "scene/weapon_path_screen.hpp"

#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/weapon_way.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
// Both views and the backgrounds are laid out in a box of this size centred on the root, so a
// position means the same place in each of them.
constexpr Vec2 kPanel{1400, 900};
constexpr Vec2 kEntry{380, 490};
constexpr Vec2 kEntryArt{330, 380};
constexpr Vec2 kTargetCard{400, 440};
// The 360 square leaves 20 units free on either side of the 400 wide target card.
constexpr Vec2 kTargetArt{360, 360};
constexpr Color kSoft{0.84f, 0.81f, 0.95f, 1};
constexpr Color32 kGold32{255, 206, 110, 255};

// A picture slot that takes whatever art its item carries, square icon or
// tall card art, without stretching it.
SceneObject& picture(WidgetFactory& f, SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    // The sprite starts null and the slot is filled later. image() also makes the picture ignore
    // the pointer, so a click on the art is left to the card below it.
    SceneObject& o = f.image(parent, name, nullptr, pos, size);
    o.get_component<Image>()->preserve_aspect = true;
    return o;
}

Button& wide_button(SceneContext& ctx, SceneObject& parent, const std::string& name, const std::string& key, Vec2 at,
                    ButtonStyle style) {
    return ctx.localized_button(parent, name, key, at, {380, 80}, style);
}

// One candidate: child 0 its picture, child 1 its name; the whole card is
// its toggle, and a gold frame with a tick shows while it is on.
Toggle& build_entry(SceneContext& ctx, SceneObject& entries, int i) {
    WidgetFactory& f = ctx.widgets;
    // With centres at -300 and 300 and a width of 380, the cards end at -110 and 110, which leaves
    // a gap of 220 between them and keeps both inside the 1000 wide row.
    SceneObject& e = f.object(&entries, "Entry" + std::to_string(i), {i == 0 ? -300.f : 300.f, 0}, kEntry);
    e.add_component<Image>(f.art().panel(int(kEntry.x), int(kEntry.y), 30, palette::quiet_top, palette::panel_bottom));
    picture(f, e, "Art", {0, 30}, kEntryArt);
    ctx.widgets.label(e, "Name", "", 28, {0, -205}, {350, 50});
    SceneObject& frame = f.image(e, "Chosen", f.art().panel(int(kEntry.x), int(kEntry.y), 30, {255, 214, 120, 40},
                                                             {255, 214, 120, 12}, {255, 214, 120, 255}),
                                 {0, 0}, kEntry);
    // The tick's centre is 36 units in from the top right corner, so its 44 unit box stays 14
    // units clear of both edges.
    f.image(frame, "Tick", f.art().icon(Icon::Check, 44, kGold32), {kEntry.x / 2 - 36, kEntry.y / 2 - 36}, {44, 44});
    Toggle& t = e.add_component<Toggle>();
    // The frame is handed over before the state is set, so that the starting off state already
    // applies to it.
    t.checkmark = &frame;
    t.set_is_on(false, false);
    return t;
}

void build_choice_view(SceneContext& ctx, SceneObject& root, WeaponWay& ww) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& select = f.object(&root, "select", {0, 0}, kPanel);
    SceneObject& entries = f.object(&select, "Entries", {0, 15}, {1000, kEntry.y});
    for (int i = 0; i < 2; ++i) ww.weap[size_t(i)] = &build_entry(ctx, entries, i);
    for (int i = 0; i < 2; ++i) {
        // Both names lie on the same spot, so both start hidden; showing the two at once would
        // print one over the other.
        Text& name = f.label(select, "weapname" + std::to_string(i), "", 44, {0, -290}, {1000, 64}, palette::gold);
        name.object().set_active(false);
        ww.weapname[size_t(i)] = &name;
    }
    wide_button(ctx, select, "Confirm", "PathConfirm", {0, -375}, ButtonStyle::Gold).add_listener([&ww] { ww.detectselect(); });
    ww.select = &select;
}

void build_target_view(SceneContext& ctx, SceneObject& root, WeaponWay& ww) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& selected = f.object(&root, "selected", {0, 0}, kPanel);
    // The x of -260 must match the "Chosen" group in the backgrounds, which holds the card, glow
    // and stars behind this picture but is a separate branch of the tree.
    SceneObject& art = picture(f, selected, "Target", {-260, 10}, kTargetArt);
    // The name hangs from the picture, at 10 - 220 - 45 = -255 in the view. That puts it just
    // under the card's edge at -220 and just above the stars at -320.
    f.label(art, "Name", "", 38, {0, -kTargetCard.y / 2 - 45}, {560, 60}, palette::gold);
    Text& points = f.label(selected, "Points", "", 110, {260, 20}, {440, 140});
    points.block.set_rich(true);
    ctx.localized_label(selected, "TargetCaption", "PathTarget", 28, {-260, kTargetCard.y / 2 + 32}, {500, 44}, kSoft);
    ctx.localized_label(selected, "PointsCaption", "PathPoints", 30, {260, 125}, {500, 48}, kSoft);
    wide_button(ctx, selected, "GiveUp", "PathGiveUp", {260, -140}, ButtonStyle::Quiet).add_listener([&ww] { ww.exitselect(); });
    // The choice view is left active and this one hidden, so the section starts out on the choice.
    selected.set_active(false);
    ww.selected = &selected;
}

// The hub's path box opens the section; it is shown on path banners only.
void make_path_box_a_door(SceneContext& ctx, WeaponWay& ww) {
    // The hub and its box must exist by now; neither pointer is checked.
    SceneObject* box = ctx.hub->weapway;
    Button& door = box->add_component<Button>();
    // Factors above 1 brighten the box under the pointer, red the most, which makes the light
    // warm.
    door.highlighted_tint = {1.25f, 1.2f, 1.1f, 1};
    door.add_listener([&ww] { ww.opensection(); });
}
}  // namespace

// Both slots of `weap` must be filled before this runs. The listeners look the toggles up through
// the section each time they fire, so they hold no toggle of their own.
void wire_candidate_toggles(WeaponWay& ww) {
    for (int i = 0; i < 2; ++i)
        ww.weap[size_t(i)]->add_listener([&ww, i](bool on) {
            Toggle& self = *ww.weap[size_t(i)];
            Toggle& other = *ww.weap[size_t(1 - i)];
            if (on) {
                // Switching the other off runs its listener too, which finds this toggle on and
                // does nothing. The pair is therefore settled before selectt runs.
                other.set_is_on(false);
                ww.selectt(i);
            } else if (!other.is_on()) {
                // A click on the lit toggle ends here. With 0 on and 1 off, clicking 0 reports
                // off, 1 is off as well, and 0 is put back. The false keeps the listener from
                // running again, so the candidate is not selected twice.
                self.set_is_on(true, false);
            }
        });
}

// The hub, the drops, the wishes and the sounds must already be in the context, because they are
// read once here and a later change to the context does not reach the section.
void build_weapon_path_screen(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& root = f.full_screen(&ctx.hub->object(), "weaponwayselect");
    // Order 22 lies above the wish screens' skip button at 14 and below the frame-time display at
    // 50.
    root.add_component<Canvas>(22);
    root.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.78f});  // dims the hub and takes its clicks
    WeaponWay& ww = root.add_component<WeaponWay>();
    ctx.path = &ww;
    ww.dl = ctx.drops;
    ww.mau = ctx.hub;
    ww.wishscript = ctx.wishes;
    ww.am = ctx.sounds;
    ww.NSS = ctx.hub->NewSaveManager;
    ww.weaponwayselect = &root;

    f.panel(root, "Panel", {0, 0}, kPanel, 40);
    // Made after the panel and before the views, so that it is drawn between them.
    SceneObject& backgrounds = f.object(&root, "backgrounds", {0, 0}, kPanel);
    // Behind the target: its glow, a gold-edged card and its five stars.
    SceneObject& chosen = f.object(&backgrounds, "Chosen", {-260, 0}, {0, 0});
    f.image(chosen, "Glow", f.art().glow(512, {255, 190, 90, 130}), {0, 0}, {760, 760});
    f.image(chosen, "Card", f.art().panel(int(kTargetCard.x), int(kTargetCard.y), 30, palette::quiet_top, palette::panel_bottom,
                                          {255, 214, 120, 255}), {0, 0}, kTargetCard);
    f.image(chosen, "Stars", f.art().star_row(5, 34, kGold32), {0, -kTargetCard.y / 2 - 100}, {230, 46});
    // Hidden like the target view it belongs to; the two have to be switched together.
    chosen.set_active(false);
    ww.backgrounds = &backgrounds;

    for (float x : {-210.f, 210.f}) f.image(root, x < 0 ? "StarLeft" : "StarRight", f.art().icon(Icon::Star, 44, kGold32), {x, 400}, {44, 44});
    ctx.localized_label(root, "Title", "PathTitle", 46, {0, 400}, {360, 60}, palette::gold);
    Text& explain = ctx.localized_label(root, "Explain", "PathExplain", 24, {0, 322}, {1240, 72}, kSoft);
    explain.block.set_wrap(true);

    build_choice_view(ctx, root, ww);
    build_target_view(ctx, root, ww);
    // Needs the toggles that build_choice_view has just stored.
    wire_candidate_toggles(ww);

    Button& close = f.button(root, "Close", "", {kPanel.x / 2 - 56, kPanel.y / 2 - 56}, {76, 76}, ButtonStyle::Quiet);
    f.image(close.object(), "Icon", f.art().icon(Icon::Close, 36, {240, 236, 250, 255}), {0, 0}, {36, 36});
    close.add_listener([&ww] { ww.closesection(); });

    // Only the section is hidden. Its door sits on the hub's own box, outside this root, and so
    // stays clickable.
    root.set_active(false);
    make_path_box_a_door(ctx, ww);
}

}  // namespace gw
