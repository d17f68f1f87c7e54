#include "scene/results_panel.hpp"

#include "collection/finalpanelscript.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "platform/rect_mask.hpp"
#include "platform/shadow.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr Vec2 kCell{160, 540};

void build_cell(SceneContext& ctx, SceneObject& cells, int i) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& cell = f.object(&cells, std::to_string(i), {-810.f + 180.f * float(i), 10}, kCell);
    SceneObject& card = f.object(&cell, "Card", {0, 0}, kCell);
    card.add_component<Image>().raycast_target = false;
    card.add_component<RectMask>();
    card.add_component<Shadow>(Color{0, 0, 0, 0.5f}, Vec2{0, -8});
    SceneObject& art = f.object(&card, "Art", {0, 0}, {0, 0});
    art.rect().stretch();
    art.add_component<Image>().raycast_target = false;
    SceneObject& stars = f.object(&card, "Stars", {0, 40}, {150, 30});
    stars.rect().anchor_min = stars.rect().anchor_max = {0.5f, 0};
    stars.add_component<Image>().raycast_target = false;
    SceneObject& icon = f.object(&card, "Icon", {0, -46}, {64, 64});
    icon.rect().anchor_min = icon.rect().anchor_max = {0.5f, 1};
    icon.add_component<Image>().raycast_target = false;
}
}  // namespace

void build_results_panel(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& wish_root = ctx.wishes->object();
    auto& panel_script = wish_root.add_component<finalpanelscript>();
    ctx.results = &panel_script;
    ctx.wishes->FPScript = &panel_script;

    SceneObject& panel = f.full_screen(&wish_root, "finalpanel");
    panel.add_component<Canvas>(12);
    SceneObject& cells = f.object(&panel, "Cells", {0, 0}, {1920, 600});
    for (int i = 0; i < 10; ++i) build_cell(ctx, cells, i);
    ctx.localized_label(panel, "Title", "ResultsTitle", 44, {0, 440}, {1200, 70}, palette::gold);
    Button& close = f.button(panel, "Close", "", {0, -420}, {440, 84});
    ctx.localized_label(close.object(), "Caption", "ResultsClose", 32, {0, 0}, {420, 70}, palette::text_dark);
    close.add_listener([&panel_script] { panel_script.closefinalpanel(); });
    panel.set_active(false);
    // The backdrop behind the cells is the wish screen's own.
    panel.set_sibling_index(wish_root.child_count() - 2);  // under the skip button

    panel_script.finalpanel = &panel;
    panel_script.dl = ctx.drops;
    panel_script.mau = ctx.hub;
    panel_script.wishscript = ctx.wishes;
    UiArt& art = ctx.assets.art;
    panel_script.starsforfp = {art.star_row(5, 30, {255, 206, 96, 255}), art.star_row(4, 30, {200, 150, 255, 255}),
                               art.star_row(3, 30, {140, 190, 255, 255})};
    for (int i = 0; i < 12; ++i) panel_script.elementvar2[size_t(i)] = ctx.assets.cards.element_variant(i);
    panel_script.fpbgdrop = {art.panel(int(kCell.x), int(kCell.y), 18, {140, 100, 40, 255}, {226, 170, 80, 255}, {255, 230, 170, 200}),
                             art.panel(int(kCell.x), int(kCell.y), 18, {58, 44, 104, 255}, {110, 80, 170, 255}, {210, 190, 255, 160})};
}

}  // namespace gw
