/*
 * Builds three hidden dialogs under the hub: one for missing wishes, one for buying wishes in bulk
 * and one for too few Gleamstones. Buttons do no work of their own; they call byuwis or tobuywush
 * on the hub with a number that tells which button it was. The hub keeps a pointer to each dialog.
 * Other builders may then call add_gleamstone_way to put one more button in the last dialog, which
 * works only after build_purchase_dialogs has run.
 */
#include "scene/purchase_dialogs.hpp"

#include <algorithm>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
// The not-enough-Gleamstones dialog's one gold button; its other ways are quiet.
constexpr const char* k_no_gleam_dismiss = "Close";

// A dialog's root: the full-screen dim that also catches every click
// under the dialog.
SceneObject& dialog_root(SceneContext& ctx, SceneObject& parent, const std::string& name, int order) {
    // Starts hidden, with its own canvas order. The three dialogs use 25, 26 and 27, the last for
    // the not-enough-Gleamstones dialog, which can be called for from the others.
    SceneObject& d = ctx.widgets.full_screen(&parent, name);
    d.add_component<Canvas>(order);
    d.add_component<CanvasGroup>();
    d.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.7f});
    d.set_active(false);
    return d;
}

Button& dialog_button(SceneContext& ctx, SceneObject& parent, const std::string& name, const std::string& key, Vec2 at,
                      ButtonStyle style) {
    return ctx.localized_button(parent, name, key, at, {300, 80}, style);
}

// The text and buttons sit in a Body object beside the panel, not inside it; both are 900 by 520
// and centred, so positions in the body match the panel's.
void build_missing_wishes(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& d = dialog_root(ctx, hub, "buywishes", 25);
    f.panel(d, "Panel", {0, 0}, {900, 520}, 36);
    SceneObject& body = f.object(&d, "Body", {0, 0}, {900, 520});
    Text& price = f.label(body, "Price", "160", 48, {150, 20}, {220, 70}, palette::gold, TextAnchor::MiddleLeft);
    price.block.set_rich(false);
    f.image(body, "Gem", f.art().icon(Icon::Gem, 64, {120, 190, 255, 255}), {-20, 20}, {64, 64});
    ctx.localized_label(body, "Title", "BuyWishesTitle", 44, {0, 180}, {820, 70}, palette::gold);
    ctx.localized_label(body, "Text", "BuyWishesText", 28, {0, 100}, {800, 80});
    ctx.localized_label(body, "Each", "BuyWishesEach", 24, {0, -50}, {800, 40}, {0.8f, 0.78f, 0.92f, 1});
    // byuwis takes 0 for cancel and 1 for buy; the not-enough-Gleamstones dialog uses 2 for its
    // close button.
    dialog_button(ctx, body, "Cancel", "DialogCancel", {-170, -170}, ButtonStyle::Quiet).add_listener([&m] { m.byuwis(0); });
    dialog_button(ctx, body, "Buy", "DialogBuy", {170, -170}, ButtonStyle::Gold).add_listener([&m] { m.byuwis(1); });
    m.buywishes = &d;
}

void build_not_enough(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& d = dialog_root(ctx, hub, "buygleamstones", 27);
    // Has to stay the dialog's first child, because add_gleamstone_way finds the panel as child 0.
    SceneObject& panel = f.panel(d, "Panel", {0, 0}, {860, 460}, 36);
    f.image(panel, "Gem", f.art().icon(Icon::Gem, 96, {120, 190, 255, 255}), {0, 130}, {96, 96});
    ctx.localized_label(panel, "Title", "NoGleamTitle", 40, {0, 40}, {780, 60}, palette::gold);
    ctx.localized_label(panel, "Text", "NoGleamText", 26, {0, -40}, {780, 90});
    // Only ways that work today: the close, and whatever add_gleamstone_way
    // adds beside it.
    dialog_button(ctx, panel, k_no_gleam_dismiss, "DialogClose", {0, -160}, ButtonStyle::Gold).add_listener([&m] { m.byuwis(2); });
    m.buygleamstones = &d;
}

// The order in which children are created matters here. Panel, Count, Max, CountSmall, Icon and
// Price have to be made first and in this order, since the hub finds them by index; anything new
// belongs after Price. The hub's molitvi pictures must be loaded before, as the first one is used
// for the icon.
void build_bulk_purchase(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& d = dialog_root(ctx, hub, "tobuywishes", 26);
    // The children the hub addresses by place: 1 and 3 the count labels,
    // 2 the maximum, 4 the icon holder, 5 the price holder.
    f.panel(d, "Panel", {0, 0}, {1000, 800}, 36);  // room over the name for the top row, and under the buttons
    // The label is added to the dialog itself, so each call takes the next child index. A call
    // moved up or down would change which label the hub fills.
    auto count_label = [&](const std::string& name, Vec2 at, int size) {
        Text& t = f.label(d, name, "0", size, at, {200, 70}, palette::gold);
        t.block.set_rich(false);
        return &t;
    };
    count_label("Count", {0, 70}, 56);
    Text* most = count_label("Max", {200, -70}, 26);
    most->block.set_alignment(TextAnchor::MiddleLeft);
    // The wishes and their price, each figure just right of its icon.
    count_label("CountSmall", {-60, -190}, 30)->block.set_alignment(TextAnchor::MiddleLeft);
    SceneObject& icon = f.object(&d, "Icon", {-200, -190}, {56, 56});
    f.image(icon, "Image", m.molitvi[0], {0, 0}, {56, 56});
    // The holder's own children are the gem first and the figure second.
    SceneObject& price = f.object(&d, "Price", {140, -190}, {260, 60});
    f.image(price, "Gem", f.art().icon(Icon::Gem, 48, {120, 190, 255, 255}), {-80, 0}, {48, 48});
    Text& p = f.label(price, "Label", "0", 32, {56, 0}, {200, 56}, palette::text_light, TextAnchor::MiddleLeft);
    p.block.set_rich(false);
    // The maximum's number, said in words beside it.
    ctx.localized_label(d, "MaxCaption", "BulkMost", 26, {-110, -70}, {400, 50}, {0.8f, 0.78f, 0.92f, 1}, TextAnchor::MiddleRight);

    Slider& slider = f.slider(d, "Slider", {0, -10}, 520);
    slider.whole_numbers = true;
    // The starting value is set before the listener is added, so this step cannot run
    // tobuywishslider on a dialog that is only half built.
    slider.set_value(0, false);
    slider.add_listener([&m](float) { m.tobuywishslider(); });
    m.sl = &slider;
    Button& minus = f.button(d, "Minus", "−", {-330, -10}, {70, 70}, ButtonStyle::Quiet);
    // The numbers for tobuywush are 1 to buy, 2 to cancel, 3 for the need-more button, 4 for minus
    // and 5 for plus. They have to match the cases in the hub.
    minus.add_listener([&m] { m.tobuywush(4); });
    Button& plus = f.button(d, "Plus", "+", {330, -10}, {70, 70}, ButtonStyle::Quiet);
    plus.add_listener([&m] { m.tobuywush(5); });
    dialog_button(ctx, d, "Cancel", "DialogCancel", {-170, -290}, ButtonStyle::Quiet).add_listener([&m] { m.tobuywush(2); });
    dialog_button(ctx, d, "Buy", "DialogBuy", {170, -290}, ButtonStyle::Gold).add_listener([&m] { m.tobuywush(1); });
    // The top row, clear of the kind's name under it (the free-Gleamstones button joins it).
    Button& short_of = f.button(d, "NotEnough", "", {380, bulk_dialog_top_row}, {200, 50}, ButtonStyle::Quiet);
    ctx.localized_caption(short_of, "BulkNeedMore", 20);
    short_of.add_listener([&m] { m.tobuywush(3); });
    // Names and descriptions for the two kinds, 0 for the event and 1 for the standard one. Both
    // pairs share the same place and start hidden, so just one pair should be shown at a time.
    for (int k = 0; k < 2; ++k) {
        m.neme[size_t(k)] = &ctx.localized_label(d, "Name" + std::to_string(k), k ? "WishKindStandard" : "WishKindEvent", 42,
                                                  {0, 240}, {760, 60}, palette::gold)
                                 .object();
        m.aboutneme[size_t(k)] = &ctx.localized_label(d, "About" + std::to_string(k),
                                                       k ? "WishKindStandardAbout" : "WishKindEventAbout", 24, {0, 170},
                                                       {820, 70}, palette::text_soft)
                                      .object();
        m.neme[size_t(k)]->set_active(false);
        m.aboutneme[size_t(k)]->set_active(false);
    }
    m.tobuywishes = &d;
}
}  // namespace

// Adds a button and lays out the whole row again, so it can be called several times. Two buttons
// would get 378 each but are held to 300, with centres at -162 and 162. Three get (780 - 48) / 3 =
// 244 each, with centres at -268, 0 and 268, and fill the 780 exactly.
Button& add_gleamstone_way(SceneContext& ctx, const std::string& name, const std::string& key) {
    SceneObject& panel = ctx.hub->buygleamstones->child(0);
    Button& way = ctx.localized_button(panel, name, key, {0, -160}, {300, 80}, ButtonStyle::Quiet);
    // Buttons are picked out by their component, which passes over the gem and the texts. The new
    // one is already among them, so the row is not empty and the division below has a divisor of
    // at least 1. They keep their order of creation, so the newest stands at the right.
    std::vector<SceneObject*> row;
    for (size_t i = 0; i < panel.child_count(); ++i)
        if (panel.child(i).get_component<Button>()) row.push_back(&panel.child(i));
    // The panel's width, less its margins, shared out with a gap between.
    constexpr float width = 780, gap = 24;
    const float each = std::min(300.f, (width - gap * float(row.size() - 1)) / float(row.size()));
    for (size_t i = 0; i < row.size(); ++i) {
        SceneObject& b = *row[i];
        b.rect().size.x = each;
        // Relies on the caption being the button's first child and carrying a Text. Its box is
        // narrowed with the button, or the words would run past the edges.
        SceneObject& caption = b.child(0);
        caption.rect().size.x = WidgetFactory::caption_box(b.rect().size).x;
        // Narrower buttons, smaller captions, alike along the row.
        if (each < 300) caption.get_component<Text>()->set_font_size(24);
        b.rect().local_position.x = (float(i) - float(row.size() - 1) / 2) * (each + gap);
        const ButtonStyle style = b.name() == k_no_gleam_dismiss ? ButtonStyle::Gold : ButtonStyle::Quiet;
        // The art is made for a given size, so a resized button needs a new picture. The style has
        // to be chosen again with it, which is why the name is checked.
        b.get_component<Image>()->sprite = ctx.widgets.button_art(b.rect().size, style);
    }
    return way;
}

// Needs ctx.hub, which becomes the parent of the dialogs and receives the pointers to them. It has
// to run before anything adds a way to get Gleamstones, as build_minigames does.
void build_purchase_dialogs(SceneContext& ctx) {
    SceneObject& hub = ctx.hub->object();
    build_missing_wishes(ctx, hub, *ctx.hub);
    build_bulk_purchase(ctx, hub, *ctx.hub);
    build_not_enough(ctx, hub, *ctx.hub);
}

}  // namespace gw
