/*
 * Creates the save store's object and wires it in two steps. The first step makes the store with
 * its cipher and its notice and puts it in the context; the second copies the links the other
 * builders have left in the context by then, points the wish flow and the hub back at the store,
 * and builds the notice's dialog on the hub.
 */
#include "scene/save_store_setup.hpp"

#include "i18n/localized_text.hpp"
#include "persistence/aes.hpp"
#include "persistence/new_savescript.hpp"
#include "persistence/save_notice.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "progress/missions_foreverday.hpp"
#include "progress/statistics.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
// Over everything on the hub, the disclaimer included: it is the first
// thing the player should read.
void build_notice_dialog(SceneContext& ctx, SaveNotice& notice) {
    WidgetFactory& f = ctx.widgets;
    // Larger than the disclaimer's panel, which it covers whole.
    SceneObject& panel = f.modal(ctx.hub->object(), "savenotice", 40, {1180, 700});
    // The modal call gives the inner panel; its parent is the whole dialog, so that is what gets
    // hidden and handed to the notice.
    SceneObject& d = *panel.parent();
    Text& title = ctx.localized_label(panel, "Title", "SaveUnreadableTitle", 44, {0, 260}, {1060, 70}, palette::gold);
    Text& body = ctx.localized_label(panel, "Text", "SaveUnreadableFresh", 28, {0, 100}, {1040, 200});
    body.block.set_wrap(true);
    Text& where = f.label(panel, "Where", "", 24, {0, -85}, {1060, 100}, {0.8f, 0.78f, 0.92f, 1});
    where.block.set_rich(false);
    where.block.set_wrap(true);
    Button& ok = ctx.localized_button(panel, "Ok", "SaveUnreadableOk", {0, -255}, {300, 80}, ButtonStyle::Gold);
    ok.add_listener([&notice] { notice.close(); });
    d.set_active(false);
    notice.dialog = &d;
    // The title and the message are handed over as their language components, so a new key can be
    // set and the text still follows the language. The place is a plain text.
    notice.title = title.object().get_component<LocalizedText>();
    notice.message = body.object().get_component<LocalizedText>();
    notice.where = &where;
}
}  // namespace

void build_save_store(SceneContext& ctx) {
    SceneObject& o = ctx.scene.create("SaveStore");
    // The file service is dereferenced here, so the scene must have it before the store is made.
    ctx.store = &o.add_component<new_savescript>(*ctx.scene.services().files);
    ctx.store->aesEncrypt = &o.add_component<AES>(build_save_key(), build_save_iv());
    ctx.store->notice = &o.add_component<SaveNotice>();
}

void link_save_store(SceneContext& ctx) {
    new_savescript& store = *ctx.store;
    // These are plain copies of the context's pointers: one that is set only after this call would
    // stay null in the store.
    store.bucks = ctx.wallet;
    store.wish = ctx.wishes;
    store.dl = ctx.drops;
    store.mau = ctx.hub;
    store.collects = ctx.collection;
    store.stat = ctx.stats;
    store.MFD = ctx.missions;
    store.limits = RecordLimits::from_content(ctx.content);
    ctx.wishes->NSS = &store;
    ctx.hub->NewSaveManager = &store;
    build_notice_dialog(ctx, *store.notice);
}

}  // namespace gw
