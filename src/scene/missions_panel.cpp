/*
 * Builds the daily missions panel and connects it to the missions_foreverday component on its
 * root. The component receives the shared game objects from the context and the labels and reward
 * objects it updates. The panel is then published in two places: ctx.missions, from which later
 * builders such as build_minigames take it, and the hub's MFD. Opening and closing go through one
 * method, openandclose, with 0 from the door and 1 from the close button and Esc.
 */
#include "scene/missions_panel.hpp"

#include "ads/ads_manager.hpp"
#include "i18n/localized_text.hpp"
#include "platform/button.hpp"
#include "platform/canvas.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "progress/missions_foreverday.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
constexpr Color kSoft{0.82f, 0.8f, 0.95f, 1};
// Distance between the centres of two target rows. The rows are 78 high, so 14 is left between
// them: their centres are at 190, 98, 6 and -86.
constexpr float kTargetPitch = 92;

// One target: its caption on the left, its progress on the right.
Text& build_target(SceneContext& ctx, SceneObject& window, const char* key, int row, const std::string& progress) {
    WidgetFactory& w = ctx.widgets;
    // The row number becomes a single character, so names stay right for rows 0 to 9.
    SceneObject& o = w.panel(window, std::string("Target") + char('0' + row), {0, 190 - kTargetPitch * float(row)}, {760, 78}, 20);
    w.image(o, "Star", w.art().icon(Icon::Star, 36, {255, 206, 96, 255}), {-340, 0}, {36, 36});
    ctx.localized_label(o, "Caption", key, 28, {-60, 0}, {500, 60}, palette::text_light, TextAnchor::MiddleLeft);
    Text& done = w.label(o, "Progress", progress, 28, {270, 0}, {200, 60}, palette::gold, TextAnchor::MiddleRight);
    // The label is returned so that the caller can keep it and change its text; the caption needs
    // no such link because its text is fixed by its key.
    done.block.set_rich(false);
    return done;
}
}  // namespace

// The hub must exist already, since it is given the panel at the end. The other context pointers
// are passed on as they are at this moment, so whatever is set in the context later does not reach
// the panel.
void build_missions_panel(SceneContext& ctx) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& root = w.full_screen(nullptr, "missions");
    root.add_component<Canvas>(9);
    missions_foreverday& m = root.add_component<missions_foreverday>();
    SceneObject& backdrop = w.full_screen(&root, "Backdrop");
    // Starts fully transparent. Its alpha also tells the Esc handler below whether the panel is
    // in, so the two have to be changed together.
    backdrop.add_component<Image>(nullptr, Color{0, 0, 0, 0});
    SceneObject& window = w.panel(root, "Window", {0, 0}, {860, 760}, 32);
    m.MissionsMainObject = &root;
    m.Collection = ctx.collection;
    m.DL = ctx.drops;
    m.bb = ctx.wallet;
    m.NSS = ctx.store;
    m.am = ctx.sounds;
    m.stat = ctx.stats;
    m.ads = ctx.ads;
    // Set during the build so that the minigames, built afterwards, can count towards the
    // missions.
    ctx.missions = &m;

    ctx.localized_label(window, "Title", "MissionsTitle", 42, {0, 315}, {780, 64}, palette::gold);
    const char* targets[] = {"MissionPulls", "MissionFiveStar", "MissionMinigames"};
    for (int i = 0; i < 3; ++i) {
        m.ProgressComplete[size_t(i)] = &build_target(ctx, window, targets[i], i, "");
        // Its count, or the completed text in the player's language.
        m.ProgressComplete[size_t(i)]->object().add_component<LocalizedText>();
    }
    // The fourth step, done by coming: its label never changes.
    Text& visit = build_target(ctx, window, "MissionVisit", 3, "");
    visit.object().add_component<LocalizedText>().Key("MissionVisitDone");

    ctx.localized_label(window, "StepsCaption", "MissionSteps", 28, {-120, -200}, {400, 50}, kSoft, TextAnchor::MiddleRight);
    m.current_complete = &w.label(window, "current_complete", "", 40, {195, -200}, {200, 56}, palette::gold,
                                  TextAnchor::MiddleLeft);
    // The two reward notes lie on the same spot and take turns. The one for a reward still to be
    // taken is the one showing at the start.
    SceneObject& not_taken = w.object(&window, "RewNotTaken", {-170, -290}, {420, 60});
    ctx.localized_label(not_taken, "Text", "MissionReward", 26, {0, 0}, {420, 60}, palette::text_light);
    SceneObject& taken = w.object(&window, "RewAlreadyTaken", {-170, -290}, {420, 60});
    ctx.localized_label(taken, "Text", "MissionRewardTaken", 26, {0, 0}, {420, 60}, kSoft).block.set_wrap(true);
    taken.set_active(false);
    m.RewNotTaken = &not_taken;
    m.RewAlreadyTaken = &taken;
    Button& take = ctx.localized_button(window, "TakeRew", "MissionTake", {220, -290}, {320, 76}, ButtonStyle::Gold);
    take.add_listener([&m] { m.TakeRew(); });
    m.takeRewButton = &take.object();
    // Made without a text of its own; the localized caption is added on the next line at a smaller
    // size that suits the 56 high button.
    Button& close = w.button(window, "Close", "", {330, 315}, {150, 56}, ButtonStyle::Quiet);
    ctx.localized_caption(close, "DialogClose", 24);
    close.add_listener([&m] { m.openandclose(1); });
    root.set_active(false);
    // Esc closes a panel that is in; a second press while it slides out does nothing.
    ClosesOnEscape::attach(&root, [&m, &backdrop] {
        const Image* dim = backdrop.get_component<Image>();
        // The panel counts as in once the dim has an alpha of 100/255, about 0.392. The small
        // tolerance keeps rounding from missing that value. At half the dim, about 0.196, the
        // handler returns false and does not call openandclose again.
        if (!dim || dim->color().a < 100 / 255.f - 1e-3f) return false;
        m.openandclose(1);
        return true;
    });

    ctx.hub->MFD = &m;
    // The door is optional. Without it the panel is still built and linked to the hub.
    if (ctx.missions_door) ctx.missions_door->add_listener([&m] { m.openandclose(0); });
}

}  // namespace gw
