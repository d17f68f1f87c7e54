/*
 * Builds the statistics screen and hands its widgets to the two components that fill them. The
 * root of a covering screen gets a LuckView and a statistics component, and the helpers then lay
 * out the two panels and store pointers to labels, bars and notes in those components. No figures
 * are worked out here: the value labels start empty and the luck rows start hidden. The hub's door
 * calls hub.stat(0), while Escape and the screen's own callback call hub.stat(1).
 */
#include "scene/statistics_screen.hpp"

#include "collection/collection.hpp"
#include "i18n/localized_text.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/button.hpp"
#include "platform/canvas.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/image.hpp"
#include "platform/text_rasterizer.hpp"
#include "progress/luck_view.hpp"
#include "progress/statistics.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr int kTextSize = 26;
constexpr Color kSoft{0.82f, 0.8f, 0.95f, 1};
constexpr Color kBarBack{1, 1, 1, 0.12f};

// The thirteen captions, in the order of the lines of OutTotal; the
// indented ones break down the line above them.
struct Caption {
    const char* key;
    bool part;
};
constexpr Caption kCaptions[] = {
    {"StatTotalPulls", false}, {"StatSpendOnPulls", false}, {"StatCountMinigames", false},
    {"StatGleamFromMinigames", false}, {"StatOtherGleam", false}, {"StatTotalGet", false},
    {"StatAllFive", false}, {"StatFiveChar", true}, {"StatFiveWeapon", true},
    {"StatAllFour", false}, {"StatFourChar", true}, {"StatFourWeapon", true},
    {"StatThreeWeapon", false},
};

// The step from one line of OutTotal to the next, as the text is drawn, so
// that each caption sits beside its line.
float line_pitch(SceneContext& ctx) {
    // Gives 0 when there is no rasterizer or the drawing fails. Both measurements are then 0, and
    // the pitch falls back to 30.
    auto height = [&ctx](const char* text) {
        TextBlock block;
        block.set_font_size(kTextSize);
        block.set_text(text);
        Bitmap out;
        return ctx.text && ctx.text->rasterize(block, 400, 4000, out) ? out.height() : 0;
    };
    // Eleven lines hold ten steps more than one line, so the difference cancels any height that is
    // added once per text. Heights of 34 and 344, for example, give 310 / 10 = 31 per line.
    const int one = height("0"), eleven = height("0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0");
    return eleven > one ? float(eleven - one) / 10.f : 30.f;
}

void build_totals(SceneContext& ctx, SceneObject& root, statistics& s) {
    WidgetFactory& w = ctx.widgets;
    const float kLine = line_pitch(ctx);
    SceneObject& panel = w.panel(root, "Totals", {-470, -20}, {820, 820}, 28);
    constexpr int lines = int(std::size(kCaptions));
    for (int i = 0; i < lines; ++i) {
        // The captions are centred on the panel's middle, as OutTotal is: of the thirteen, the
        // first lies at 6 * kLine, the seventh at 0 and the last at -6 * kLine. Both must keep the
        // same centre, or captions and numbers drift apart.
        const float y = kLine * (float(lines - 1) / 2 - float(i));
        const Caption& c = kCaptions[i];
        // A part is 60 narrower and its middle lies 30 further right, so its left edge moves in
        // from -370 to -310 while the right edge stays at 190.
        ctx.localized_label(panel, std::string("Caption") + std::to_string(i), c.key, kTextSize, {c.part ? -60.f : -90.f, y},
                            {c.part ? 500.f : 560.f, kLine}, c.part ? kSoft : palette::text_light, TextAnchor::MiddleLeft);
    }
    // One text block holds all the totals, so whatever writes it must give one line per caption,
    // in caption order; an extra or missing line would shift the numbers below it.
    Text& out = w.label(panel, "OutTotal", "", kTextSize, {270, 0}, {220, kLine * lines + 8}, palette::gold, TextAnchor::MiddleRight);
    out.block.set_rich(false);
    s.OutTotal = &out;
}

// Builds one luck row and returns the pointers LuckView needs to fill it. Rows are 120 high and
// 130 apart: row 0 is centred at 215, row 1 at 85, row 2 at -45.
LuckView::Row build_row(SceneContext& ctx, SceneObject& panel, int i) {
    WidgetFactory& w = ctx.widgets;
    LuckView::Row row;
    SceneObject& o = w.object(&panel, "Row" + std::to_string(i), {0, 215.f - 130.f * float(i)}, {760, 120});
    row.root = &o;
    SceneObject& kinds = w.object(&o, "Kinds", {-285, 40}, {0, 0});
    // The four kind captions share one spot, so the row is readable only while a single one of
    // them is active.
    for (int k = 0; k < 4; ++k)
        row.kinds[size_t(k)] = &ctx.localized_label(kinds, "Kind" + std::to_string(k), "LuckKind" + std::to_string(k), 20,
                                                    {0, 0}, {190, 30}, kSoft, TextAnchor::MiddleLeft)
                                    .object();
    row.obtained = &w.label(o, "Obtained", "", 52, {-300, -12}, {150, 64}, palette::gold, TextAnchor::MiddleRight);
    row.obtained_caption = ctx.localized_label(o, "ObtainedCaption", "LuckObtained", 22, {-100, 0}, {230, 30},
                                               palette::text_light, TextAnchor::MiddleLeft)
                               .object()
                               .get_component<LocalizedText>();
    row.obtained_caption->Count(0);  // a form from the start: the key alone has no text
    SceneObject& expected = w.object(&o, "ExpectedLine", {-100, -28}, {230, 30});
    ctx.localized_label(expected, "Caption", "LuckExpected", 20, {-55, 0}, {120, 30}, kSoft, TextAnchor::MiddleLeft);
    row.expected = &w.label(expected, "Value", "", 20, {65, 0}, {100, 30}, kSoft, TextAnchor::MiddleLeft);
    SceneObject& share = w.object(&o, "Share", {200, 0}, {360, 60});
    ctx.localized_label(share, "ShareOfPlayers", "LuckShareOfPlayers", 20, {-70, 12}, {200, 28}, kSoft,
                        TextAnchor::MiddleRight);
    ctx.localized_label(share, "LessLucky", "LuckLessLucky", 20, {-70, -16}, {200, 28}, kSoft, TextAnchor::MiddleRight);
    row.percentile = &w.label(share, "Percentile", "", 44, {105, -2}, {150, 60}, palette::text_light, TextAnchor::MiddleRight);
    SceneObject& back = w.image(o, "BarBack", nullptr, {0, -56}, {LuckView::bar_width, 10});
    back.get_component<Image>()->set_color(kBarBack);
    SceneObject& bar = w.image(back, "Bar", nullptr, {0, 0}, {0, 10});
    // Anchored and pivoted at the left middle of its track, so a new width extends the bar to the
    // right only. It starts at width 0, and LuckView::bar_width fills the track.
    bar.rect().anchor_min = bar.rect().anchor_max = bar.rect().pivot = {0, 0.5f};
    bar.rect().local_position = {0, 0, 0};
    bar.get_component<Image>()->set_color(palette::gold);
    row.bar = &bar;
    // Share and the TooMany note below cover the same 360 by 60 area around x 200, so this group
    // and not_worked_out are alternatives: showing both would print one over the other.
    row.worked_out = {&expected, &share, &back};
    Text& too_many = ctx.localized_label(o, "TooMany", "LuckTooMany", 20, {200, -2}, {360, 60}, kSoft);
    too_many.block.set_wrap(true);
    row.not_worked_out = &too_many.object();
    o.set_active(false);
    return row;
}

void build_luck(SceneContext& ctx, SceneObject& root, LuckView& luck) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& panel = w.panel(root, "Luck", {470, -20}, {820, 820}, 28);
    ctx.localized_label(panel, "Title", "LuckTitle", 34, {0, 360}, {760, 50}, palette::gold);
    // The panel has height for four rows: row 3 is centred at -175 and ends at -235, just above
    // the Next panel, whose top is at -240. A fifth would land at -305, on that panel.
    for (size_t i = 0; i < LuckView::max_rows; ++i) luck.rows[i] = build_row(ctx, panel, int(i));
    // Lies across the area of the first two rows, so it suits only the case where no row is shown.
    Text& none = ctx.localized_label(panel, "None", "LuckNone", 26, {0, 150}, {700, 80}, kSoft);
    none.block.set_wrap(true);
    luck.none = &none.object();

    SceneObject& next = w.panel(panel, "Next", {0, -315}, {760, 150}, 22);
    ctx.localized_label(next, "Caption", "LuckNextTitle", 24, {-120, 48}, {480, 36}, palette::text_light,
                        TextAnchor::MiddleLeft);
    luck.banner_title = ctx.localized_label(next, "Banner", "", 22, {230, 48}, {260, 36}, palette::gold,
                                            TextAnchor::MiddleRight)
                            .object()
                            .get_component<LocalizedText>();
    const char* keys[] = {"LuckNextTen", "LuckNextNinety"};
    for (int i = 0; i < 2; ++i) {
        // Two columns: i = 0 puts the ten at -190, i = 1 puts the ninety at 190.
        const float x = -190.f + 380.f * float(i);
        Text& value = w.label(next, std::string(i ? "Ninety" : "Ten"), "", 44, {x, -2}, {300, 56}, palette::text_light);
        ctx.localized_label(next, std::string(i ? "NinetyCaption" : "TenCaption"), keys[i], 20, {x, -46}, {300, 30}, kSoft);
        (i ? luck.next_ninety : luck.next_ten) = &value;
    }
}
}  // namespace

// Needs ctx.hub to be set, and that object must outlive the screen, because the callbacks keep a
// reference to it.
void build_statistics_screen(SceneContext& ctx) {
    menuandui& hub = *ctx.hub;
    SceneObject& root = ctx.covering_screen("statistics", "StatisticsTitle", [&hub](SceneObject&) { hub.stat(1); });
    // The report first: the totals' showing asks it to fill itself.
    LuckView& luck = root.add_component<LuckView>();
    luck.report = LuckReport::from_content(ctx.content);
    luck.store = ctx.store;
    luck.wish = ctx.wishes;
    statistics& s = root.add_component<statistics>();
    s.Collect = ctx.collection;
    s.dl = ctx.drops;
    s.luck = &luck;
    ctx.stats = &s;

    build_totals(ctx, root, s);
    build_luck(ctx, root, luck);
    ClosesOnEscape::attach(&root, [&hub] {
        hub.stat(1);
        return true;
    });

    hub.stata = &root;
    // The door is optional: without one the screen is still built and stored in hub.stata. It is
    // connected last, when the widget pointers are in place.
    if (ctx.statistics_door) ctx.statistics_door->add_listener([&hub] { hub.stat(0); });
}

}  // namespace gw
