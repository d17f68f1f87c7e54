/*
 * Builds the advertisement screens and wires them to the overlay, the ads manager and the hub.
 * build_ads_manager has to run first, because build_ad_screens takes the manager from the context;
 * the results screen, the hub and its bulk purchase dialog must exist by then too. One dimmed root
 * holds the house break and the rewarded video and starts hidden. The builders fill the overlay's
 * pointers to the parts it drives, and button presses come back as calls on the overlay or the
 * manager.
 */
#include "scene/ads_screen.hpp"

#include "ads/ad_overlay.hpp"
#include "ads/ads_manager.hpp"
#include "art/ad_art.hpp"
#include "collection/finalpanelscript.hpp"
#include "i18n/localized_text.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/local_ad_service.hpp"
#include "platform/video_player.hpp"
#include "scene/purchase_dialogs.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
// The first text of the video countdown is a separate literal, "15", so a new length needs both
// changed.
constexpr double k_video_seconds = 15;

SceneObject& dim(SceneContext& ctx, SceneObject* parent, const std::string& name, float alpha) {
    SceneObject& o = ctx.widgets.full_screen(parent, name);
    o.add_component<Image>(nullptr, Color{0.01f, 0.01f, 0.04f, alpha});  // also catches every click under it
    return o;
}

// The listeners keep a reference to the overlay, so it must live as long as these buttons; it is a
// component of the root they hang under.
void build_house_break(SceneContext& ctx, SceneObject& root, AdOverlay& overlay) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& panel = f.panel(root, "housebreak", {0, 0}, {1300, 780}, 40);
    ctx.localized_label(panel, "Title", "AdBreakTitle", 54, {0, 320}, {1200, 80}, palette::gold);
    ctx.localized_label(panel, "Subtitle", "AdBreakSubtitle", 26, {0, 262}, {1200, 44}, palette::text_soft);
    // At the panel's middle height: the overlay bobs it about y = 0.
    SceneObject& holder = f.object(&panel, "Picture", {-300, 0}, {600, 420});
    // 20 larger than the picture each way, which leaves a border of 10 on every side.
    f.image(holder, "Frame", f.art().panel(620, 440, 24, {255, 226, 160, 255}, {196, 150, 84, 255}), {0, 0}, {620, 440});
    SceneObject& picture = f.image(holder, "Image", make_house_break_picture(600, 420), {0, 0}, {600, 420});
    // Only the picture takes the click, not the frame or the rest of the panel.
    picture.add_component<Button>().add_listener([&overlay] { overlay.ad_clicked(); });
    ctx.localized_label(panel, "TipTitle", "AdBreakTipTitle", 34, {330, 150}, {540, 56}, palette::gold);
    Text& tip = ctx.localized_label(panel, "Tip", "AdTip1", 30, {330, -10}, {540, 270}, palette::text_light);
    tip.block.set_wrap(true);
    // The wait line and the close button below share the place at y = -310 and would overlap if
    // shown together; the overlay gets a pointer to each so that it can switch them.
    SceneObject& wait = f.object(&panel, "Wait", {0, -310}, {700, 70});
    ctx.localized_label(wait, "Caption", "AdBreakWait", 30, {-40, 0}, {560, 60}, palette::text_soft, TextAnchor::MiddleRight);
    Text& seconds = f.label(wait, "Seconds", "4", 40, {310, 0}, {120, 64}, palette::gold, TextAnchor::MiddleLeft);
    seconds.block.set_rich(false);
    Button& close = ctx.localized_button(panel, "Close", "AdBreakClose", {0, -310}, {460, 84}, ButtonStyle::Gold);
    close.add_listener([&overlay] { overlay.close_break(); });
    overlay.house_break = &panel;
    overlay.picture = &holder;  // the frame bobs with the picture
    // The overlay gets the localised label rather than the plain text, so a tip is chosen by key
    // from tip_keys. The first key is the one the label was built with.
    overlay.tip = tip.object().get_component<LocalizedText>();
    overlay.tip_keys = {"AdTip1", "AdTip2", "AdTip3", "AdTip4"};
    overlay.break_wait = &wait;
    overlay.break_countdown = &seconds;
    overlay.break_close = &close.object();
}

// A child of the video screen, so it is hidden along with it. Its full-screen dim keeps clicks
// from the video and the close button while the question is open.
void build_confirm(SceneContext& ctx, SceneObject& parent, AdOverlay& overlay) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& confirm = dim(ctx, &parent, "confirm", 0.6f);
    SceneObject& panel = f.panel(confirm, "Panel", {0, 0}, {920, 440}, 36);
    ctx.localized_label(panel, "Title", "AdVideoConfirmTitle", 42, {0, 130}, {840, 64}, palette::gold);
    Text& text = ctx.localized_label(panel, "Text", "AdVideoConfirmText", 28, {0, 20}, {820, 120});
    text.block.set_wrap(true);
    // Centres at -215 and 215 with widths of 400 leave a gap of 30 between the two buttons.
    ctx.localized_button(panel, "Stop", "AdVideoStop", {-215, -135}, {400, 84}, ButtonStyle::Quiet)
        .add_listener([&overlay] { overlay.close_video_early(); });
    ctx.localized_button(panel, "Keep", "AdVideoKeep", {215, -135}, {400, 84}, ButtonStyle::Gold)
        .add_listener([&overlay] { overlay.keep_watching(); });
    // Built hidden; it is handed to the overlay, which also receives the answers from both
    // buttons.
    confirm.set_active(false);
    overlay.confirm = &confirm;
}

void build_rewarded_video(SceneContext& ctx, SceneObject& root, AdOverlay& overlay) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& screen = f.full_screen(&root, "rewarded");
    ctx.localized_label(screen, "Caption", "AdVideoCaption", 36, {0, 430}, {1400, 60}, palette::gold);
    f.panel(screen, "Frame", {0, 20}, {1312, 752}, 20);
    SceneObject& video = f.video_surface(screen, "Video", ctx.assets.ad_video_target, {0, 20});
    // The surface must accept pointer hits for the button added next to receive clicks.
    video.get_component<Image>()->raycast_target = true;
    video.add_component<Button>().add_listener([&overlay] { overlay.ad_clicked(); });
    // Dereferenced without a check, as is the image above: video_surface has to supply both
    // components.
    VideoPlayer& player = *video.get_component<VideoPlayer>();
    player.clip = make_rewarded_clip(k_video_seconds);
    SceneObject& bar = f.object(&screen, "Bar", {0, -390}, {1280, 18});
    bar.add_component<Image>(nullptr, Color{1, 1, 1, 0.18f}).raycast_target = false;
    // Built at the bar's full size; its image is what the overlay receives as the progress to
    // drive.
    SceneObject& fill = f.object(&bar, "Fill", {0, 0}, {1280, 18});
    Image& progress = fill.add_component<Image>(nullptr, palette::gold);
    progress.raycast_target = false;
    SceneObject& left = f.object(&screen, "Left", {0, -446}, {800, 60});
    ctx.localized_label(left, "Caption", "AdVideoLeft", 30, {-30, 0}, {600, 56}, palette::text_soft, TextAnchor::MiddleRight);
    Text& seconds = f.label(left, "Seconds", "15", 40, {350, 0}, {140, 60}, palette::gold, TextAnchor::MiddleLeft);
    seconds.block.set_rich(false);
    Button& close = f.button(screen, "Close", "", {700, 430}, {76, 76}, ButtonStyle::Quiet);
    f.image(close.object(), "Icon", f.art().icon(Icon::Close, 36, {240, 236, 250, 255}), {0, 0}, {36, 36});
    // The corner button only asks. Stopping early is bound to the Stop button of the confirmation.
    close.add_listener([&overlay] { overlay.ask_to_close_video(); });
    // Added after the other parts of the screen, so that the question lies over them.
    build_confirm(ctx, screen, overlay);
    overlay.rewarded = &screen;
    overlay.video = &player;
    overlay.progress = &progress;
    overlay.video_countdown = &seconds;
    overlay.video_close = &close.object();
}

void build_overlay(SceneContext& ctx) {
    SceneObject& root = dim(ctx, nullptr, "ads", 0.94f);
    root.add_component<Canvas>(60);  // over every screen and dialog
    root.add_component<CanvasGroup>();
    // Created before the two builders run, since both store pointers in it and bind their buttons
    // to it.
    AdOverlay& overlay = root.add_component<AdOverlay>();
    build_house_break(ctx, root, overlay);
    build_rewarded_video(ctx, root, overlay);
    // Hidden only after everything under it is built and connected.
    root.set_active(false);
    // The overlay and the service are linked both ways, but only when the service is the local
    // one. With another service, or none, the cast gives null and the overlay stays hidden and
    // unlinked here.
    if (auto* local = dynamic_cast<LocalAdService*>(ctx.scene.services().ads)) {
        local->set_screen(&overlay);
        overlay.service = local;
    }
}

// Beside the bulk purchase dialog's need-more button, opposite it: the
// button and the bonus the next video adds.
void build_free_gleamstones(SceneContext& ctx, AdsManager& ads) {
    WidgetFactory& f = ctx.widgets;
    // Dereferenced without a check, so the hub and its bulk purchase dialog must be built before
    // this runs.
    SceneObject& dialog = *ctx.hub->tobuywishes;
    // At x = -330 and 300 wide the button ends at -180. The caption then spans -165 to -15 and the
    // bonus -10 to 90, so the three share the row without touching.
    Button& free = f.button(dialog, "FreeGleam", "", {-330, bulk_dialog_top_row}, {300, 56}, ButtonStyle::Gold);
    f.image(free.object(), "Gem", f.art().icon(Icon::Gem, 36, {60, 120, 220, 255}), {-118, 0}, {36, 36});
    ctx.localized_label(free.object(), "Caption", "FreeGleamButton", 22, {20, 0}, {230, 48}, palette::text_dark);
    free.add_listener([&ads] { ads.ShowRewarded(StarveilReward::FreeGleamstones); });
    // Right of the button, on its row: the caption, then the bonus.
    ctx.localized_label(dialog, "BonusCaption", "FreeGleamBonus", 20, {-90, bulk_dialog_top_row}, {150, 36}, palette::text_soft,
                        TextAnchor::MiddleRight);
    Text& bonus = f.label(dialog, "BonusText", "0%", 24, {40, bulk_dialog_top_row}, {100, 36}, palette::gold, TextAnchor::MiddleLeft);
    bonus.block.set_rich(false);
    // The manager keeps a pointer to this label, which reads "0%" until its text is changed.
    ads.BonusText = &bonus;
    // A second way to the same video: both buttons ask for the same reward, so the manager handles
    // them alike.
    add_gleamstone_way(ctx, "FreeGleam", "NoGleamFree").add_listener([&ads] {
        ads.ShowRewarded(StarveilReward::FreeGleamstones);
    });
}
}  // namespace

void build_ads_manager(SceneContext& ctx) {
    SceneObject& o = ctx.scene.create("Ads");
    AdsManager& ads = o.add_component<AdsManager>();
    ads.appKey = "gleamwish-local";
    ads.NSS = ctx.store;
    // The store and the manager point at each other, so neither may be used through these links
    // after the other is gone.
    ctx.store->AdsManager = &ads;
    ctx.ads = &ads;
}

void build_ad_screens(SceneContext& ctx) {
    // The results screen gets the same manager that the purchase dialog's button uses.
    ctx.results->ads = ctx.ads;
    build_overlay(ctx);
    build_free_gleamstones(ctx, *ctx.ads);
}

}  // namespace gw
