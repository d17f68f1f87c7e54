#include "scene/history_screen.hpp"

#include "collection/story_controller.hpp"
#include "i18n/localized_text.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
// The ledger is pale so that the rarity colours of names and pity numbers
// read clearly; the ink of everything else is a dark slate.
constexpr Color kInk{0.27f, 0.24f, 0.35f, 1};
constexpr Color kHeaderInk{0.95f, 0.9f, 0.8f, 1};
constexpr Color32 kPaperTop = palette::paper_top, kPaperBottom = palette::paper_bottom;
constexpr Color32 kBandTop{72, 56, 122, 255}, kBandBottom{52, 40, 94, 255};
constexpr Vec2 kTable{1640, 740};
constexpr float kTableY = 30;
constexpr float kRowWidth = 1560, kRowHeight = 92, kFirstRowY = 210, kRowPitch = 100;

// The five columns: header key, centre x, width, alignment and text size.
struct Column {
    const char* header;
    float x, width;
    TextAnchor anchor;
    int size;
};
constexpr Column kColumns[] = {
    {"HistoryType", -640, 240, TextAnchor::MiddleCenter, 28},
    {"HistoryName", -220, 560, TextAnchor::MiddleLeft, 32},
    {"HistoryWishNo", 190, 200, TextAnchor::MiddleCenter, 30},
    {"HistoryPity", 385, 170, TextAnchor::MiddleCenter, 32},
    {"HistoryTime", 625, 290, TextAnchor::MiddleCenter, 26},
};

// The ledger's paper in three bands cut from one panel picture: the caps
// with the rounded corners are blended, the body between them is made
// fully opaque, so the renderer copies most of the paper instead of
// blending a million pixels every frame.
void build_paper(WidgetFactory& w, SceneObject& table) {
    constexpr int kRadius = 30, kCap = 32;
    const int width = int(kTable.x), height = int(kTable.y);
    auto band = [&](const char* name, int from, int to, bool opaque) {
        w.image(table, name,
                w.art().panel_band(width, height, kRadius, kPaperTop, kPaperBottom, {255, 240, 200, 160}, from, to, opaque),
                {0, kTable.y / 2 - float(from + to) / 2}, {kTable.x, float(to - from)});
    };
    band("PaperTop", 0, kCap, false);
    band("PaperBody", kCap, height - kCap, true);
    band("PaperBottom", height - kCap, height, false);
}

void build_header(SceneContext& ctx, SceneObject& table) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& band = w.image(table, "Header",
                                w.art().panel(int(kRowWidth + 20), 76, 18, kBandTop, kBandBottom, {255, 230, 180, 90}),
                                {0, kTable.y / 2 - 62}, {kRowWidth + 20, 76});
    for (const Column& c : kColumns) {
        Text& t = ctx.localized_label(band, c.header, c.header, 24, {c.x, 0}, {c.width, 60}, kHeaderInk, c.anchor);
        t.block.set_bold(true);
        t.block.set_wrap(false);
    }
    std::vector<std::string> headers;
    for (const Column& c : kColumns) headers.push_back(c.header);
    ctx.same_text_size(band, headers);
}

// A row: children 0 to 3 as the history fills them, then the time. The
// stripe behind every other row helps the eye along a line.
SceneObject& build_row(SceneContext& ctx, SceneObject& table, int i) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& row = w.object(&table, "Row" + std::to_string(i), {0, kFirstRowY - kRowPitch * float(i)},
                                {kRowWidth, kRowHeight});
    if (i % 2) row.add_component<Image>(nullptr, Color{0.35f, 0.28f, 0.5f, 0.07f}).raycast_target = false;
    for (size_t k = 0; k < std::size(kColumns); ++k) {
        const Column& c = kColumns[k];
        Text& t = w.label(row, c.header, "", c.size, {c.x, 0}, {c.width, kRowHeight - 8}, kInk, c.anchor);
        t.block.set_rich(false);  // names and numbers are shown as they are
        t.block.set_wrap(false);
        if (k < 2) t.object().add_component<LocalizedText>();  // type and name follow the language
        if (k == 1 || k == 3) t.block.set_bold(true);
    }
    // A hair line under the row.
    w.image(row, "Rule", nullptr, {0, -kRowPitch / 2}, {kRowWidth, 2}).get_component<Image>()->set_color({0.27f, 0.24f, 0.35f, 0.12f});
    row.set_active(false);  // the history shows the rows it fills
    return row;
}

void build_pager(SceneContext& ctx, SceneObject& screen, StoryController& story) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& pager = w.object(&screen, "Pager", {0, -448}, {700, 90});
    Button& newer = w.button(pager, "Newer", "", {-230, 0}, {150, 76}, ButtonStyle::Quiet);
    w.image(newer.object(), "Arrow", w.art().icon(Icon::ArrowLeft, 44, {255, 230, 180, 255}), {0, 0}, {44, 44});
    newer.add_listener([&story] { story.Switch(false); });
    Button& older = w.button(pager, "Older", "", {230, 0}, {150, 76}, ButtonStyle::Quiet);
    w.image(older.object(), "Arrow", w.art().icon(Icon::ArrowRight, 44, {255, 230, 180, 255}), {0, 0}, {44, 44});
    older.add_listener([&story] { story.Switch(true); });
    // "12 / 40": the page number right-aligned against the total's slash.
    SceneObject& plate = w.panel(pager, "Plate", {0, 0}, {270, 76}, 38);
    Text& page = w.label(plate, "currentPageText", "1", 36, {-58, 0}, {110, 70}, palette::gold, TextAnchor::MiddleRight);
    page.block.set_bold(true);
    Text& total = w.label(plate, "totalPagesText", "/ 0", 36, {60, 0}, {110, 70}, palette::text_light, TextAnchor::MiddleLeft);
    for (Text* t : {&page, &total}) {
        t->block.set_rich(false);
        t->block.set_wrap(false);
    }
    story.currentPageText = &page;
    story.totalPagesText = &total;
    story.pageControls = &pager;
    story.pageButtons = {&newer, &older};
}
}  // namespace

void build_history_screen(SceneContext& ctx) {
    WidgetFactory& w = ctx.widgets;
    menuandui& hub = *ctx.hub;
    // The history lives on an object that is always shown, so that it is
    // there from the scene's start and records the first draw; its screen
    // is the child the hub shows and hides.
    SceneObject& host = w.full_screen(nullptr, "history");
    StoryController& story = host.add_component<StoryController>();
    hub.story = &story;
    ctx.wishes->story = &story;

    SceneObject& screen = w.full_screen(&host, "Screen");
    screen.add_component<Canvas>(10);
    hub.storyparent = &screen;
    story.screen = &screen;

    Text& title = ctx.localized_label(screen, "Title", "HistoryTitle", 48, {0, 462}, {560, 80}, palette::gold);
    title.block.set_bold(true);
    const std::string first_title = ctx.content.banners.empty() ? "HistoryTitle" : ctx.content.banners.front().title;
    Text& banner = ctx.localized_label(screen, "Banner", first_title, 30, {-560, 462}, {520, 64}, palette::text_light,
                                       TextAnchor::MiddleLeft);
    story.bannerTitle = banner.object().get_component<LocalizedText>();
    for (const ContentBanner& b : ctx.content.banners) {
        if (size_t(b.index) >= story.bannerTitleKeys.size()) story.bannerTitleKeys.resize(size_t(b.index) + 1);
        story.bannerTitleKeys[size_t(b.index)] = b.title;
    }
    Button& close = w.button(screen, "Close", "", {800, 462}, {240, 72}, ButtonStyle::Quiet);
    ctx.localized_caption(close, "DialogClose", 28);
    close.add_listener([&hub] { hub.openstory(); });

    SceneObject& table = w.object(&screen, "Table", {0, kTableY}, kTable);
    build_paper(w, table);
    build_header(ctx, table);
    for (int i = 0; i < 6; ++i) story.storyCells[size_t(i)] = &build_row(ctx, table, i);
    for (const Column& c : kColumns) {  // a column keeps one size down its rows
        std::vector<std::string> cells;
        for (int i = 0; i < 6; ++i) cells.push_back("Row" + std::to_string(i) + "/" + c.header);
        ctx.same_text_size(table, cells);
    }
    Text& empty = ctx.localized_label(table, "Empty", "HistoryEmpty", 34, {0, -20}, {1200, 200}, kInk);
    empty.block.set_wrap(true);
    story.emptyNote = &empty.object();

    build_pager(ctx, screen, story);
    screen.set_active(false);
}

}  // namespace gw
