// The collection screen's scene. Every tile is the item object itself,
// moved out of the hidden item list onto its page once, here: opening the
// screen or switching pages then only changes labels, tints and which
// page is shown. Pages list five-stars first, then four- and three-stars.
#include "scene/collection_screen.hpp"

#include <algorithm>

#include "art/painter.hpp"
#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "collection/item_detail.hpp"
#include "collection/open_detail.hpp"
#include "i18n/localized_text.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "platform/scroll_view.hpp"
#include "platform/shadow.hpp"
#include "scene/detail_view.hpp"
#include "scene/scene_context.hpp"
#include "ui/scroll_indicator.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
constexpr float kTile = 184, kPitch = 208, kPad = 16, kBand = 58;
constexpr int kColumns = 8;
constexpr Vec2 kView{kPitch * kColumns + 16, 860};
constexpr float kViewTop = 400;

int rarity_of(const SceneObject& item) { return item.tag().empty() ? 3 : item.tag()[0] - '0'; }

// A rarity frame: a bright rounded border with a thin inner line, clear inside.
SpritePtr tile_frame(Color32 colour, const std::string& name) {
    auto b = std::make_shared<Bitmap>(int(kTile), int(kTile));
    Painter p(*b);
    const Rect outer{1, 1, kTile - 2, kTile - 2};
    p.rounded_rect_outline(outer, 16, 6, colour);
    p.rounded_rect_outline({9, 9, kTile - 18, kTile - 18}, 10, 1.5f, {colour.r, colour.g, colour.b, 150});
    return make_sprite(name, b);
}

struct TileLook {
    SpritePtr frame_5, frame_4, frame_3, band;
    const SpritePtr& frame(int rarity) const { return rarity >= 5 ? frame_5 : rarity == 4 ? frame_4 : frame_3; }
};

// The item object becomes its tile: its own image (the art, which the
// screen tints), then the copy label as its first child, the rarity
// frame, the icon and the name band.
void make_tile(SceneContext& ctx, SceneObject& item, SceneObject& page, int slot, const TileLook& look) {
    WidgetFactory& f = ctx.widgets;
    item.set_parent(&page);
    RectTransform& r = item.rect();
    r.anchor_min = r.anchor_max = {0.5f, 1};
    r.size = {kTile, kTile};
    const int col = slot % kColumns, row = slot / kColumns;
    r.local_position = {kPitch * (float(col) - (kColumns - 1) / 2.f), -(kPad + kPitch * float(row) + kTile / 2), 0};
    const ObjectSprites& d = *item.get_component<ObjectSprites>();
    item.add_component<Image>(d.gachaicon);
    item.add_component<OpenDetail>();

    // Clear of the frame's inner line.
    Text& copies = f.label(item, "Copies", "", 30, {22, 58}, {110, 40}, palette::text_light, TextAnchor::MiddleRight);
    copies.block.set_rich(false);
    copies.block.set_bold(true);
    copies.object().add_component<Shadow>(Color{0, 0, 0, 0.9f}, Vec2{2, -2});
    f.image(item, "Frame", look.frame(rarity_of(item)), {0, 0}, {kTile, kTile});
    // The shared icon table is reached through ObjectImg::Instance only once the scene has started.
    f.image(item, "Icon", ctx.content.images->elements[size_t(d._elem)], {-60, 60}, {44, 44});
    SceneObject& band = f.image(item, "Band", look.band, {0, -kTile / 2 + 34}, {kTile - 12, kBand});
    Text& name = ctx.localized_label(band, "Name", item.name(), 18, {0, 0}, {kTile - 20, kBand - 4});
    name.block.set_wrap(true);
}

// One page: its items in rarity order, five-stars first, catalogue order within a rarity.
SceneObject& build_page(SceneContext& ctx, SceneObject& view, const char* name, ObjectSprites::Type kind,
                        const TileLook& look) {
    std::vector<SceneObject*> items;
    for (SceneObject* item : ctx.content.catalogue)
        if (const ObjectSprites* d = item->get_component<ObjectSprites>(); d && d->_type == kind) items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const SceneObject* a, const SceneObject* b) { return rarity_of(*a) > rarity_of(*b); });
    SceneObject& page = view.add_child(name);
    RectTransform& r = page.rect();
    r.anchor_min = {0, 1};
    r.anchor_max = {1, 1};
    r.pivot = {0.5f, 1};
    const int rows = (int(items.size()) + kColumns - 1) / kColumns;
    r.size = {0, kPad * 2 + kPitch * float(rows) - (kPitch - kTile)};
    for (size_t i = 0; i < items.size(); ++i) make_tile(ctx, *items[i], page, int(i), look);
    return page;
}

// A page tab: its caption, and a gold bar under it while its page is shown.
Button& build_tab(SceneContext& ctx, SceneObject& parent, const char* name, const char* key, float x) {
    WidgetFactory& f = ctx.widgets;
    Button& b = f.button(parent, name, "", {x, 470}, {260, 64}, ButtonStyle::Quiet);
    ctx.localized_caption(b, key, 28);
    f.image(b.object(), "Selected", nullptr, {0, -36}, {200, 6}).get_component<Image>()->set_color(palette::gold);
    return b;
}

void build_hint(SceneContext& ctx, SceneObject& root, Collection& c) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& hint = f.panel(root, "aboutOverview", {0, Collection::hint_hidden_y}, {1100, 130}, 28);
    hint.get_component<Image>()->raycast_target = false;  // the tiles under it stay tappable
    f.image(hint, "Star", f.art().icon(Icon::Star, 56, {255, 206, 96, 255}), {-490, 0}, {56, 56});
    Text& text = ctx.localized_label(hint, "Text", "CollectionHint", 28, {40, 0}, {960, 110});
    text.block.set_wrap(true);
    hint.set_active(false);
    c.aboutOverview = &hint;
    // The note over a tile not drawn yet.
    SceneObject& note = f.panel(root, "NotDrawn", {0, 0}, {kTile - 16, 56}, 14);
    note.get_component<Image>()->raycast_target = false;
    ctx.localized_label(note, "Text", "CollectionNotDrawn", 20, {0, 0}, {kTile - 28, 50}, palette::gold);
    note.set_active(false);
    c.notDrawn = &note;
}
}  // namespace

void build_collection_screen(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    menuandui& hub = *ctx.hub;
    SceneObject& root =
        ctx.covering_screen("collection", "CollectionTitle", [&hub](SceneObject& screen) { hub.openandcloseinvent(&screen); });
    Collection& c = root.add_component<Collection>();
    ctx.collection = &c;
    c.collect = ctx.content.catalogue;
    c.am = ctx.sounds;

    // Right of the title's box, so a title the text scale grows never runs into it.
    Text& owned = ctx.widgets.label(root, "Owned", "", 30, {-375, 466}, {180, 60}, palette::text_light, TextAnchor::MiddleLeft);
    owned.block.set_rich(false);
    c.ownedCount = &owned;

    ScrollView& scroll = f.scroll_area(&root, "invent", {0, kViewTop}, kView);
    SceneObject& view = scroll.object();
    c.invent = &view;

    const TileLook look{tile_frame({255, 200, 90, 255}, "TileFrame5"), tile_frame({180, 130, 255, 255}, "TileFrame4"),
                        tile_frame({140, 160, 190, 255}, "TileFrame3"),
                        f.art().panel(int(kTile - 12), int(kBand), 10, {10, 8, 24, 200}, {10, 8, 24, 230}, {0, 0, 0, 0})};
    SceneObject& characters = build_page(ctx, view, "Characters", ObjectSprites::Type::character, look);
    SceneObject& weapons = build_page(ctx, view, "Weapons", ObjectSprites::Type::weapon, look);
    weapons.set_active(false);
    c.contentinvent = &characters;
    scroll.content = &characters;

    Button& tab_characters = build_tab(ctx, root, "TabCharacters", "CollectionCharacters", -150);
    Button& tab_weapons = build_tab(ctx, root, "TabWeapons", "CollectionWeapons", 130);
    SceneObject& bar_characters = tab_characters.object().child(1);
    SceneObject& bar_weapons = tab_weapons.object().child(1);
    bar_weapons.set_active(false);
    auto tab = [&c, &characters, &bar_characters, &bar_weapons](SceneObject& page) {
        return [&c, &page, &characters, &bar_characters, &bar_weapons] {
            c.selectinvent(&page);
            bar_characters.set_active(c.contentinvent == &characters);
            bar_weapons.set_active(c.contentinvent != &characters);
        };
    };
    tab_characters.add_listener(tab(characters));
    tab_weapons.add_listener(tab(weapons));

    // The scroll bar beside the grid: the weapons' last rows are below it.
    SceneObject& bar = f.image(root, "ScrollBar", nullptr, {kView.x / 2 + 14, kViewTop - kView.y / 2}, {8, kView.y});
    bar.get_component<Image>()->set_color({1, 1, 1, 0.12f});
    SceneObject& thumb = f.image(bar, "Thumb", nullptr, {0, 0}, {8, kView.y});
    thumb.rect().anchor_min = thumb.rect().anchor_max = thumb.rect().pivot = {0.5f, 1};
    thumb.get_component<Image>()->set_color(palette::gold);
    ScrollIndicator& indicator = bar.add_component<ScrollIndicator>();
    indicator.view = &scroll;
    indicator.thumb = &thumb;

    build_hint(ctx, root, c);

    build_detail_view(ctx, [&c] { return c.close_detail(); });
    hub.clect = &c.link();
    if (ctx.collection_door) ctx.collection_door->add_listener([&hub, &root] { hub.openandcloseinvent(&root); });
}

}  // namespace gw
