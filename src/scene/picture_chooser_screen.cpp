/*
 * Builds the in-game picture chooser as a modal dialog under the hub and registers it with the
 * pictures service. When the service calls the registered function, the chooser opens on the
 * default pictures folder and takes over the answer callback. Tiles are not built here: the
 * chooser gets a make_tile function and calls it with an index, and each tile places itself in the
 * grid and stretches the scrolled content to fit.
 */
#include "scene/picture_chooser_screen.hpp"

#include "custombanner/picture_chooser.hpp"
#include "platform/button.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/files.hpp"
#include "platform/image.hpp"
#include "platform/scroll_view.hpp"
#include "platform/services.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
constexpr Vec2 k_panel{1500, 940};
constexpr Vec2 k_view{1400, 660};
constexpr float k_view_top = 300;
// Five tiles of 256 with four gaps of 22 take 1368 of the view's 1400 width. A sixth would not
// fit, so the tile, the gap and this number have to be changed together.
constexpr int k_columns = 5;
constexpr Vec2 k_tile{256, 236};
constexpr float k_gap = 22;
constexpr float k_thumbnail = 180;

// Places a tile by its index alone. Index 7 is column 2, row 1: x is 0, the middle column, and y
// is -22 - 118 - 258 = -398, measured from the top of the content.
PictureChooser::Tile make_tile(WidgetFactory& f, SceneObject& content, size_t index) {
    const int column = int(index % k_columns), row = int(index / k_columns);
    const float x = (float(column) - (k_columns - 1) / 2.f) * (k_tile.x + k_gap);
    const float y = -k_gap - k_tile.y / 2 - float(row) * (k_tile.y + k_gap);
    // A rounded card rather than the pill of a button, placed from the list's top.
    SceneObject& card = f.panel(content, "Picture" + std::to_string(index), {x, y}, k_tile, 18);
    // Anchored to the top centre, so a tile keeps its place when the content below grows taller.
    card.rect().anchor_min = card.rect().anchor_max = {0.5f, 1};
    Button& b = card.add_component<Button>();
    SceneObject& thumbnail = f.image(b.object(), "Thumbnail", nullptr, {0, 22}, {k_thumbnail, k_thumbnail});
    thumbnail.get_component<Image>()->preserve_aspect = true;
    Text& name = f.label(b.object(), "Name", "", 20, {0, -94}, {k_tile.x - 16, 34}, palette::text_light);
    name.block.set_rich(false);  // a file name is shown as it is
    name.block.set_wrap(false);
    // The height is set from this tile's row, not from the largest seen, so tiles have to be made
    // in rising order. For index 7 it is 22 + 2 * 258 = 538, which leaves one gap under the second
    // row.
    content.rect().size.y = k_gap + float(row + 1) * (k_tile.y + k_gap);
    return {&b, thumbnail.get_component<Image>(), &name};
}
}  // namespace

// Needs the hub and the pictures service. The panel holds what is seen, while the chooser
// component and the hiding are on its parent, the dialog.
void build_picture_chooser(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    // Over the editor and the hub's dialogs.
    SceneObject& panel = f.modal(ctx.hub->object(), "picturechooser", 28, k_panel);
    // The modal call returns the inner panel; its parent is the object that has to be shown or
    // hidden to take the whole dialog with it.
    SceneObject& dialog = *panel.parent();
    PictureChooser& chooser = dialog.add_component<PictureChooser>();
    ctx.localized_label(panel, "Title", "OwnChooserTitle", 40, {0, 410}, {1300, 60}, palette::gold);
    Text& folder = f.label(panel, "Folder", "", 22, {0, 355}, {1300, 36}, palette::text_soft);
    folder.block.set_rich(false);
    chooser.folder_line = &folder;

    ScrollView& scroll = f.scroll_area(&panel, "List", {0, k_view_top}, k_view);
    SceneObject& view = scroll.object();
    SceneObject& content = f.object(&view, "Content", {0, 0}, {0, 0});
    RectTransform& r = content.rect();
    // The content spans the view's width and hangs from its top edge. With the pivot at the top, a
    // larger height extends it downwards and the first row stays where it is.
    r.anchor_min = {0, 1};
    r.anchor_max = {1, 1};
    r.pivot = {0.5f, 1};
    scroll.content = &content;
    chooser.scroll = &scroll;
    // Tiles are made as a listing needs them, long after the build's factory is gone.
    chooser.make_tile = [&scene = f.scene(), &art = f.art(), &content](size_t index) {
        // A fresh factory for each tile, built from the scene and the art, which are captured by
        // reference and so must outlive the chooser.
        WidgetFactory factory(scene, art);
        return make_tile(factory, content, index);
    };

    Text& empty = ctx.localized_label(panel, "Empty", "OwnChooserEmpty", 30, {0, 0}, {1100, 140}, palette::text_soft);
    empty.block.set_wrap(true);
    chooser.empty_note = &empty.object();

    Button& close = ctx.localized_button(panel, "Cancel", "DialogCancel", {0, -410}, {360, 80}, ButtonStyle::Quiet);
    close.add_listener([&chooser] { chooser.cancel(); });
    // Esc does the same as the Cancel button. While the dialog is hidden the handler returns false
    // and leaves the chooser alone.
    ClosesOnEscape::attach(&dialog, [&dialog, &chooser] {
        if (!dialog.active_self()) return false;
        chooser.cancel();
        return true;
    });
    dialog.set_active(false);
    // The answer is moved on to the chooser, so from here the chooser holds the callback for this
    // request.
    ctx.scene.services().pictures->set_in_game_chooser(
        [&chooser](ImagePicker::Picked answer) { chooser.open(default_pictures_dir(), std::move(answer)); });
}

}  // namespace gw
