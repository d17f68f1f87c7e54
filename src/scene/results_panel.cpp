/*
 * Builds the row of ten result cells as empty frames under the wish flow's object and fills the
 * script component that later puts stars, names, icons and pictures into them. The script gets the
 * star rows, the element variants, the card grounds and a function that paints a cell's picture on
 * demand. The wish object must already exist, and the drop logic and the hub must already be in
 * the context, because their pointers are copied here once. In return the context and the wish
 * flow are given the new script.
 */
#include "scene/results_panel.hpp"

#include <map>

#include "art/cell_art.hpp"
#include "catalogue/object_sprites.hpp"
#include "collection/finalpanelscript.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "platform/shadow.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr Vec2 kCell{160, 540};
constexpr int kCellRadius = 18;
constexpr float kBand = 104;

// A cell: its rarity ground, the picture made for its shape, a dark band
// at the foot that lifts the stars and the name off any picture, and the
// element badge at the top. A tap opens the item's detail view.
void build_cell(SceneContext& ctx, SceneObject& cells, int i, finalpanelscript& panel) {
    WidgetFactory& f = ctx.widgets;
    // The centres run from -810 for cell 0 to 810 for cell 9, so the row is symmetrical, and cells
    // 160 wide at a step of 180 leave gaps of 20.
    SceneObject& cell = f.object(&cells, std::to_string(i), {-810.f + 180.f * float(i), 10}, kCell);
    SceneObject& card = f.object(&cell, "Card", {0, 0}, kCell);
    card.add_component<Image>();
    card.add_component<Shadow>(Color{0, 0, 0, 0.5f}, Vec2{0, -8});
    Button& tap = card.add_component<Button>();
    // The index is captured by value because the loop variable of the caller is gone when the tap
    // comes.
    tap.add_listener([&panel, i] { panel.open_cell(size_t(i)); });
    SceneObject& art = f.object(&card, "Art", {0, 0}, {0, 0});
    art.rect().stretch();
    // The picture lies over the whole card, so it must not take the click that belongs to the
    // card's button.
    art.add_component<Image>().raycast_target = false;
    SceneObject& band = f.image(card, "Band",
                                f.art().panel(int(kCell.x), int(kBand), kCellRadius, {12, 8, 28, 190}, {12, 8, 28, 235}, {0, 0, 0, 0}),
                                {0, kBand / 2}, {kCell.x, kBand});
    // Anchored to the card's bottom edge, the band's centre at half its height (52 of 104) puts
    // its foot exactly on that edge.
    band.rect().anchor_min = band.rect().anchor_max = {0.5f, 0};
    f.image(band, "Stars", nullptr, {0, 30}, {150, 30});
    Text& name = ctx.localized_label(band, "Name", "", 18, {0, -16}, {148, 52}, palette::text_light);
    name.block.set_wrap(true);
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
    for (int i = 0; i < 10; ++i) build_cell(ctx, cells, i, panel_script);
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back(std::to_string(i) + "/Card/Band/Name");
    // The paths are looked up at once and missing ones are skipped without a word, so the cells
    // have to be built before this call.
    ctx.same_text_size(cells, names);  // the row of cards keeps one name size
    ctx.localized_label(panel, "Title", "ResultsTitle", 44, {0, 440}, {900, 70}, palette::gold);  // clear of the featured badge
    Button& close = f.button(panel, "Close", "", {0, -420}, {440, 84});
    ctx.localized_caption(close, "ResultsClose", 32, palette::text_dark);
    close.add_listener([&panel_script] { panel_script.closefinalpanel(); });
    panel.set_active(false);
    // The backdrop behind the cells is the wish screen's own.
    panel.set_sibling_index(wish_root.child_count() - 2);  // under the skip button

    panel_script.finalpanel = &panel;
    panel_script.dl = ctx.drops;
    panel_script.mau = ctx.hub;
    panel_script.wishscript = ctx.wishes;
    UiArt& art = ctx.assets.art;
    // The order matters: index 0 is the row of five stars, 1 of four, 2 of three.
    panel_script.starsforfp = {art.star_row(5, 30, {255, 206, 96, 255}), art.star_row(4, 30, {200, 150, 255, 255}),
                               art.star_row(3, 30, {140, 190, 255, 255})};
    for (int i = 0; i < 12; ++i) panel_script.elementvar2[size_t(i)] = ctx.assets.cards.element_variant(i);
    // Each item's cell picture is made on its first draw and kept.
    panel_script.cell_picture = [pictures = std::map<std::string, SpritePtr>()](const SceneObject& item) mutable {
        // The reference points into the map, so a newly painted picture is stored by assigning to
        // it. An item without a bitmap gives a null picture, and since null counts as not made, it
        // is tried again at the next call.
        SpritePtr& picture = pictures[item.name()];
        const ObjectSprites* d = item.get_component<ObjectSprites>();
        if (!picture && d && d->charact && d->charact->bitmap)
            picture = make_sprite(item.name() + "_cell", CellArt::paint(SceneContext::item_recipe(item), *d->charact->bitmap,
                                                                         int(kCell.x), int(kCell.y), kCellRadius));
        return picture;
    };
    // A gold ground and a violet one, in that order, cut to the cell's size and corner radius so
    // that they fit the card.
    panel_script.fpbgdrop = {art.panel(int(kCell.x), int(kCell.y), kCellRadius, {140, 100, 40, 255}, {226, 170, 80, 255}, {255, 230, 170, 200}),
                             art.panel(int(kCell.x), int(kCell.y), kCellRadius, {58, 44, 104, 255}, {110, 80, 170, 255}, {210, 190, 255, 160})};
}

}  // namespace gw
