/*
 * Builds the start-up notice as a modal under the hub and gives the hub its root, its countdown
 * label and its close button, whose press calls back into the hub.
 */
#include "scene/hub_overlays.hpp"

#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
void build_disclaimer(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& panel = f.modal(hub, "disclaimer", 30, {1100, 620});
    // The hub is given the panel's parent, so switching that off takes the whole dialog with it.
    SceneObject& d = *panel.parent();
    f.image(panel, "Star", f.art().icon(Icon::Star, 80, {255, 206, 96, 255}), {0, 220}, {80, 80});
    ctx.localized_label(panel, "Title", "DisclaimerTitle", 44, {0, 140}, {1000, 70}, palette::gold);
    Text& body = ctx.localized_label(panel, "Text", "DisclaimerText", 28, {0, -10}, {980, 220});
    body.block.set_wrap(true);
    Text& time = f.label(panel, "disctime", "4", 40, {0, -210}, {200, 70}, palette::gold);
    time.block.set_rich(false);
    Button& close = f.button(panel, "closediscl", "", {0, -210}, {300, 80});
    ctx.localized_caption(close, "DisclaimerOk", 30, palette::text_dark);
    close.add_listener([&m] { m.closedisc(); });
    // The button sits exactly where the countdown number is, so it starts hidden.
    close.object().set_active(false);
    m.disclaimer = &d;
    m.disctime = &time;
    m.closediscl = &close.object();
}

}  // namespace

void build_hub_overlays(SceneContext& ctx) {
    // The hub pointer is used unchecked: the hub screen must be built first.
    SceneObject& hub = ctx.hub->object();
    build_disclaimer(ctx, hub, *ctx.hub);
}

}  // namespace gw
