// The item detail view's scene: its widgets, the six markers and the
// variant table it picks marker icons from, all handed to Item_Detail.
#include "scene/detail_view.hpp"

#include "collection/item_detail.hpp"
#include "platform/canvas.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/shadow.hpp"
#include "scene/scene_context.hpp"

namespace gw {

namespace {
constexpr Vec2 kPanel{1500, 880};
constexpr Vec2 kMainArt{450, 720};  // the card art's own proportions
constexpr float kMarker = 92, kMarkerGap = 112;
constexpr Color kCaption{0.82f, 0.8f, 0.95f, 1};

Image& image_of(SceneObject& o) { return *o.get_component<Image>(); }

// A marker: a ringed plate, its first child the icon variant.
SceneObject& build_marker(SceneContext& ctx, SceneObject& row, int i) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& m = f.image(row, "Const" + std::to_string(i),
                             f.art().panel(int(kMarker), int(kMarker), int(kMarker / 2), {70, 56, 120, 255}, {36, 28, 70, 255},
                                           {255, 214, 120, 200}),
                             {kMarkerGap * (float(i) - 2.5f), 0}, {kMarker, kMarker});
    f.image(m, "Icon", nullptr, {0, 0}, {64, 64});
    m.rect().local_scale = {0, 0, 0};
    return m;
}
}  // namespace

void build_detail_view(SceneContext& ctx, std::function<bool()> close) {
    WidgetFactory& f = ctx.widgets;
    // The behaviour's object stays shown so that the view has its instance
    // from the scene's start; the view itself is its hidden child.
    SceneObject& root = f.full_screen(nullptr, "detail");
    root.add_component<Canvas>(13);  // over the results panel, which opens it too
    Item_Detail& d = root.add_component<Item_Detail>();
    ctx.detail = &d;

    SceneObject& view = f.full_screen(&root, "View");
    view.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.86f});  // takes the clicks meant for the tiles
    SceneObject& panel = f.panel(view, "Panel", {0, 0}, kPanel, 36);

    SceneObject& main_art = f.image(panel, "mainSplash", nullptr, {-480, 0}, kMainArt);
    main_art.add_component<Shadow>(Color{0, 0, 0, 0.5f}, Vec2{0, -10});
    SceneObject& icon = f.image(main_art, "element", nullptr, {-kMainArt.x / 2 + 50, kMainArt.y / 2 - 50}, {76, 76});

    // The right column: the second art beside the name, the description
    // under them, the markers at the foot.
    SceneObject& sub_art = f.image(panel, "subSplash", nullptr, {-90, 250}, {220, 220});
    sub_art.add_component<Shadow>(Color{0, 0, 0, 0.45f}, Vec2{0, -8});
    // The second icon, large and faint, behind the description.
    SceneObject& emblem = f.image(panel, "element2", nullptr, {440, -40}, {380, 380});
    image_of(emblem).set_color({1, 1, 1, 0.14f});
    Text& name = ctx.localized_label(panel, "charName", "", 54, {350, 290}, {640, 90}, palette::gold,
                                     TextAnchor::MiddleLeft);
    name.block.set_wrap(true);
    SceneObject& stars = f.image(panel, "Rarity", nullptr, {130, 228}, {200, 40});
    stars.set_active(false);
    Text& info = ctx.localized_label(panel, "charInfo", "", 30, {250, -20}, {860, 300}, palette::text_light,
                                     TextAnchor::UpperLeft);
    info.block.set_wrap(true);

    ctx.localized_label(panel, "CopiesCaption", "DetailCopies", 26, {250, -220}, {860, 40}, kCaption,
                        TextAnchor::MiddleLeft);
    SceneObject& row = f.object(&panel, "Consts", {146, -305}, {kMarkerGap * 6, kMarker});
    for (int i = 0; i < 6; ++i) d._const.push_back(&build_marker(ctx, row, i));
    SceneObject& single = f.object(&panel, "nonConst", {250, -305}, {860, kMarker});
    ctx.localized_label(single, "Note", "DetailNoCopies", 28, {0, 0}, {860, kMarker}, kCaption, TextAnchor::MiddleLeft);
    single.set_active(false);

    Button& close_button = f.button(panel, "Close", "", {590, 385}, {240, 64});
    ctx.localized_caption(close_button, "DialogClose", 28, palette::text_dark);
    close_button.add_listener([close] { close(); });
    // Esc closes it wherever it was opened from (the collection, the results panel).
    ClosesOnEscape::attach(&view, std::move(close));
    view.set_active(false);

    d.mainSplash = &image_of(main_art);
    d.subSplash = &image_of(sub_art);
    d.element = &image_of(icon);
    d.element2 = &image_of(emblem);
    d.charName = &name.object();
    d.charInfo = &info.object();
    d.detailObject = &view;
    for (int i = 0; i < 12; ++i) d.elementvar2[size_t(i)] = ctx.assets.cards.element_variant(i);
    d.nonConst = &single;
    d.lm = ctx.language;
    d.rarity = &image_of(stars);
    UiArt& art = ctx.assets.art;
    d.rarityStars = {art.star_row(5, 40, {255, 206, 96, 255}), art.star_row(4, 40, {200, 150, 255, 255}),
                     art.star_row(3, 40, {140, 190, 255, 255})};
}

}  // namespace gw
