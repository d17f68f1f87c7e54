#include "scene/hub_screen.hpp"

#include <cmath>

#include "i18n/localization_manager.hpp"
#include "i18n/localized_text.hpp"
#include "platform/animation.hpp"
#include "platform/camera.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/rect_mask.hpp"
#include "platform/scroll_view.hpp"
#include "scene/scene_context.hpp"
#include "ui/play_on_show.hpp"
#include "wishing/bannersprite.hpp"
#include "wishing/featured_choice.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
Color32 darkest(const Bitmap& b) {
    Color32 out{255, 255, 255, 255};
    for (int y = 0; y < b.height(); y += 4)
        for (int x = 0; x < b.width(); x += 4) {
            const Color32 c = b.pixel(x, y);
            if (c.r + c.g + c.b < out.r + out.g + out.b) out = {c.r, c.g, c.b, 255};
        }
    return out;
}

constexpr Color32 kWishIconColour{255, 214, 120, 255};
constexpr Color kBrown{179 / 255.f, 160 / 255.f, 142 / 255.f, 1};
constexpr float kInfoLine = 30;  // the line height of 26-pixel text
// The UID line before a player sets one.
constexpr const char* kSceneUid = "UID: 800000001";

// The drifting lights behind the hub: a few glows that breathe and wander.
void build_bganim(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& bganim = w.full_screen(&hub, "bganim");
    struct Light {
        Vec2 at;
        float size;
        Color32 colour;
    };
    const Light lights[] = {{{-620, 260}, 700, {150, 110, 255, 70}}, {{640, -280}, 800, {90, 170, 255, 60}},
                            {{120, 380}, 520, {255, 200, 120, 45}}, {{-300, -420}, 600, {210, 120, 230, 50}}};
    for (int i = 0; i < 4; ++i)
        w.image(bganim, "Light" + std::to_string(i), w.art().glow(256, lights[i].colour), lights[i].at,
                {lights[i].size, lights[i].size});
    Animation& anim = bganim.add_component<Animation>();
    AnimationClip drift;
    drift.name = "drift";
    drift.length = 24.f;
    // The lights move a fraction of a pixel a frame: stepped 30 times a
    // second they look the same, and the frames between the steps show
    // what the screen already shows, which costs nothing to draw.
    drift.pose = [lights](SceneObject& o, float t) {
                            const float stepped = std::floor(t * 30.f) / 30.f;
                            for (size_t i = 0; i < o.child_count() && i < 4; ++i) {
                                const float phase = stepped / 24.f * 6.2831853f + float(i) * 1.7f;
                                o.child(i).rect().local_position = {lights[i].at.x + 60 * std::sin(phase),
                                                                    lights[i].at.y + 40 * std::cos(phase * 0.5f), 0};
                                const float breathe = 0.92f + 0.08f * std::sin(phase * 2);
                                o.child(i).rect().local_scale = {breathe, breathe, 1};
                            }
                        };
    drift.loop = true;
    anim.add_clip(std::move(drift));
    bganim.add_component<PlayOnShow>("drift");
    m.bganim = &bganim;
}

// One banner button of the list: its sprites, and the three calls in the
// order the hub expects them.
void build_banner_button(SceneContext& ctx, SceneObject& list, menuandui& m, const ContentBanner& banner, int row,
                         SceneObject* double_choice) {
    WidgetFactory& w = ctx.widgets;
    const BannerPictures& pictures = ctx.assets.pictures.pictures(ctx.banner_recipe(banner));
    SceneObject& b = w.object(&list, "Banner" + std::to_string(banner.index), {0, -56.f - 110.f * float(row)},
                              {float(BannerArt::kButtonWidth), 100});
    b.rect().anchor_min = b.rect().anchor_max = {0.5f, 1};
    if (!banner.tag.empty()) b.set_tag(banner.tag);  // read by the side menu's filters
    // The list starts as its filters do, with the future banners hidden;
    // the side menu stacks the rest.
    if (banner.tag == banner_tag_future) b.set_active(false);
    b.add_component<Image>(pictures.off);
    auto& sprites = b.add_component<bannersprite>();
    sprites.on = pictures.on;
    sprites.off = pictures.off;
    sprites.banners = {pictures.banners[0], pictures.banners[1]};
    // A shade at the foot of the picture keeps the title readable on any art,
    // the upper line of a title in two lines too.
    w.image(b, "Shade", w.art().panel(int(BannerArt::kButtonWidth), 46, 14, {10, 8, 24, 120}, {10, 8, 24, 215}, {0, 0, 0, 0}),
            {0, -27}, {float(BannerArt::kButtonWidth), 46});
    ctx.localized_label(b, "Title", banner.title, 18, {0, -28}, {WidgetFactory::caption_box(b.rect().size).x, 40},
                        palette::text_light);
    Button& button = b.add_component<Button>();
    const int index = banner.index, kind = banner.kind;
    const bool is_double =
        std::find(ctx.content.doubleBanners.begin(), ctx.content.doubleBanners.end(), index) != ctx.content.doubleBanners.end();
    // What choosing the banner sets after its index, highlight and picture.
    // The featured-character choice belongs to double banners only.
    auto choose_kind = [&m, kind, double_choice, is_double, index] {
        m.SelectTypeOfBanner(kind);
        double_choice->set_active(is_double);
        if (m.featuredChoice) m.featuredChoice->show(size_t(index));
    };
    button.add_listener([&m, &b, index, choose_kind] {
        m.SelectBanner(index);
        m.SelectSpritesForBanner(&b);
        choose_kind();
    });
    // The banner the game opens on, the first in the list, is drawn as
    // selected from the start and chosen in full when the hub starts.
    if (row == 0) {
        m.prevbanner = &b;
        b.get_component<Image>()->sprite = pictures.on;
        m.select_starting_banner = [&m, index, choose_kind] {
            m.SelectBanner(index);
            choose_kind();
        };
    }
}

// The four pity lines: captions on the left, the hub's `info` numbers on the right.
void build_info(SceneContext& ctx, SceneObject& ui, menuandui& m) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& panel = w.panel(ui, "InfoPanel", {-205, -410}, {610, 210}, 24);
    const char* captions[] = {"HubWishesMade", "HubFiveStarPity", "HubFourStarPity", "HubGuarantee"};
    for (int i = 0; i < 4; ++i)
        // One caption a line of the `info` text beside them.
        ctx.localized_label(panel, std::string("Caption") + char('0' + i), captions[i], 26,
                            {-95, kInfoLine * (1.5f - float(i))}, {380, kInfoLine}, {0.82f, 0.8f, 0.95f, 1},
                            TextAnchor::MiddleLeft);
    Text& info = w.label(panel, "info", "", 26, {205, 0}, {160, 176}, palette::gold, TextAnchor::MiddleRight);
    info.block.set_rich(false);
    m.info = &info;
}

void build_wallet(SceneContext& ctx, SceneObject& ui, menuandui& m) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& gleam = w.panel(ui, "gleam", {520, 488}, {250, 64}, 32);
    w.image(gleam, "Icon", w.art().icon(Icon::Gem, 48, {120, 190, 255, 255}), {-90, 0}, {48, 48});
    w.label(gleam, "Balance", "0", 30, {20, 0}, {160, 56}, palette::text_light, TextAnchor::MiddleRight);
    m.gleam = &gleam;
    SceneObject& mol = w.panel(ui, "mol", {770, 488}, {210, 64}, 32);
    w.image(mol, "Icon", m.molitvi[0], {-70, 0}, {48, 48});
    w.label(mol, "Count", "0", 30, {20, 0}, {120, 56}, palette::text_light, TextAnchor::MiddleRight);
    m.mol = &mol;
    Button& plus = w.button(ui, "BuyWishes", "+", {905, 488}, {64, 64}, ButtonStyle::Gold);
    plus.add_listener([&m] { m.tobuywush(0); });
}

SceneObject& build_wish_button(SceneContext& ctx, SceneObject& ui, menuandui& m, int which) {
    WidgetFactory& w = ctx.widgets;
    const bool ten = which == 1;
    Button& b = w.button(ui, ten ? "TenWish" : "OneWish", "", {ten ? 630.f : 290.f, -410}, {320, 120},
                         ten ? ButtonStyle::Gold : ButtonStyle::Quiet);
    SceneObject& o = b.object();
    ctx.localized_label(o, "Caption", ten ? "HubWishTen" : "HubWishOne", 32, {0, 22}, {300, 44},
                        ten ? palette::text_dark : palette::text_light);
    w.image(o, "Icon", m.molitvi[0], {-34, -26}, {40, 40});
    Text& price = w.label(o, "Price", ten ? "× 10" : "× 1", 30, {52, -26}, {110, 40}, kBrown, TextAnchor::MiddleLeft);
    price.block.set_rich(false);
    b.add_listener([&m, ten] { ten ? m.tenwishbutton() : m.onewishbutton(); });
    return o;
}

// The path box of weapon banners with a path: child 0 the points, child 1
// the note shown while no weapon is chosen (the hub addresses both by
// place), then the caption and the marks. It opens the weapon path section.
void build_path_box(SceneContext& ctx, SceneObject& ui, menuandui& m) {
    WidgetFactory& w = ctx.widgets;
    const Color soft{0.85f, 0.82f, 0.95f, 1};
    SceneObject& box = w.panel(ui, "weapway", {460, -258}, {660, 70}, 24);
    Text& points = w.label(box, "Points", "", 30, {105, 0}, {290, 56}, palette::text_light, TextAnchor::MiddleLeft);
    points.block.set_rich(true);
    SceneObject& none = w.object(&box, "NoTarget", {105, 0}, {290, 60});
    ctx.localized_label(none, "Note", "HubPathNone", 22, {0, 0}, {290, 56}, soft, TextAnchor::MiddleLeft);
    w.image(box, "Star", w.art().icon(Icon::Star, 40, {255, 179, 71, 255}), {-295, 0}, {40, 40});
    // Clear of the note beside it, however far the text scale grows both.
    ctx.localized_label(box, "Caption", "PathTitle", 24, {-160, 0}, {210, 56}, palette::gold, TextAnchor::MiddleLeft);
    w.image(box, "Open", w.art().icon(Icon::ArrowRight, 32, {240, 236, 250, 255}), {296, 0}, {32, 32});
    SceneObject& target = w.image(box, "Target", nullptr, {232, 0}, {58, 58});
    target.set_active(false);
    box.set_active(false);
    m.weapway = &box;
    m.pathTarget = target.get_component<Image>();
}

// The two featured characters of a double banner, each a button with its
// portrait and name; FeaturedChoice lights and ticks the chosen one.
SceneObject& build_double_choice(SceneContext& ctx, SceneObject& ui, menuandui& m) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& choice = w.object(&ui, "DoubleChoice", {130, -255}, {1200, 70});
    ctx.localized_label(choice, "Caption", "HubChooseFeatured", 26, {-400, 0}, {380, 60}, palette::text_light,
                        TextAnchor::MiddleRight);
    FeaturedChoice& featured = choice.add_component<FeaturedChoice>();
    constexpr Vec2 kChoice{290, 72};
    featured.lit = w.art().panel(int(kChoice.x), int(kChoice.y), int(kChoice.y / 2), palette::button_top,
                                 palette::button_bottom, {255, 244, 214, 200});
    featured.quiet = w.art().panel(int(kChoice.x), int(kChoice.y), int(kChoice.y / 2), palette::quiet_top,
                                   palette::quiet_bottom, {255, 255, 255, 70});
    featured.name_lit = palette::text_dark;
    for (int i = 0; i < 2; ++i) {
        Button& b = w.button(choice, "Choice" + std::to_string(i), "", {float(-15 + 310 * i), 0}, kChoice, ButtonStyle::Quiet);
        SceneObject& portrait = w.image(b.object(), "Portrait", nullptr, {-kChoice.x / 2 + 38, 0}, {60, 60});
        Text& name = ctx.localized_label(b.object(), "Name", "", 26, {16, 0}, {170, 56});
        SceneObject& mark = w.image(b.object(), "Mark", w.art().icon(Icon::Check, 30, {90, 60, 20, 255}), {kChoice.x / 2 - 30, 0},
                                    {30, 30});
        mark.set_active(false);
        featured.entries[size_t(i)] = {&b.object(), &portrait, &name.object(), &mark};
        b.add_listener([&m, i] { m.ToCharPath(i); });
    }
    m.featuredChoice = &featured;
    choice.set_active(false);
    return choice;
}

// The buttons to the other screens; the screens built later make their
// doors live, and the own-banner door is visibly not yet live.
void build_navigation(SceneContext& ctx, SceneObject& ui, menuandui& m) {
    WidgetFactory& w = ctx.widgets;
    Button& menu = w.button(ui, "MenuButton", "≡", {-890, 488}, {80, 64}, ButtonStyle::Quiet);
    menu.add_listener([&m] { m.openandclosemenu(m.menu); });
    const char* doors[] = {"HubHistory", "HubCollection", "HubStatistics", "HubMissions"};
    for (int i = 0; i < 4; ++i) {
        Button& b = w.button(ui, doors[i], "", {-420.f + 190.f * float(i), 488}, {176, 60}, ButtonStyle::Quiet);
        ctx.localized_caption(b, doors[i], 24);
        if (std::string_view(doors[i]) == "HubHistory")
            b.add_listener([&m] { m.openstory(); });
        else if (std::string_view(doors[i]) == "HubCollection")
            ctx.collection_door = &b;
        else if (std::string_view(doors[i]) == "HubStatistics")
            ctx.statistics_door = &b;
        else
            ctx.missions_door = &b;
    }
    Button& own = w.button(ui, "HubOwnBanner", "", {-780, -478}, {238, 60}, ButtonStyle::Quiet);
    ctx.localized_caption(own, "HubOwnBanner", 22);
    own.add_listener([&m] { m.selectusers(); });
}
}  // namespace

void build_hub_screen(SceneContext& ctx) {
    WidgetFactory& w = ctx.widgets;
    SceneObject& hub = w.full_screen(nullptr, "hub");
    hub.add_component<Canvas>(0);
    menuandui& m = hub.add_component<menuandui>();
    ctx.hub = &m;
    m.bb = ctx.wallet;
    m.dl = ctx.drops;
    m.ps = ctx.rates;
    m.am = ctx.sounds;
    m.doubleBanners = ctx.content.doubleBanners;
    m.molitvi = {w.art().icon(Icon::Star, 64, kWishIconColour), w.art().icon(Icon::Star, 64, {150, 200, 255, 255})};
    ctx.language->mau = &m;

    SceneObject& backdrop = w.full_screen(&hub, "Backdrop");
    const SpritePtr sky = w.art().backdrop(1920, 1080);
    backdrop.add_component<Image>(sky).raycast_target = false;
    // The window's letterbox bars continue the sky in its darkest colour.
    if (SceneObject* camera = ctx.scene.find("Main Camera"); camera && sky && sky->bitmap)
        if (Camera* c = camera->get_component<Camera>()) c->bars = to_color(darkest(*sky->bitmap));
    build_bganim(ctx, hub, m);

    SceneObject& ui = w.full_screen(&hub, "UI");
    ui.add_component<CanvasGroup>();  // the side menu fades it
    m.UI = &ui;
    w.label(ui, "Logo", "<color=#FFD27A><b>Gleamwish</b></color>", 40, {-680, 488}, {300, 64});

    // The banner list on the left, a scrolling viewport.
    SceneObject& viewport = w.object(&ui, "viewportbanners", {-780, 10}, {238, 849});
    viewport.rect().pivot = {0.5f, 1};
    viewport.rect().local_position = {-780, 434.5f, 0};
    viewport.add_component<Image>(nullptr, Color{0, 0, 0, 0.001f});
    viewport.add_component<RectMask>();
    ScrollView& scroll = viewport.add_component<ScrollView>();
    SceneObject& list = viewport.add_child("List");
    list.rect().anchor_min = {0, 1};
    list.rect().anchor_max = {1, 1};
    list.rect().pivot = {0.5f, 1};
    list.rect().size = {0, 110.f * float(ctx.content.banners.size()) + 10};
    scroll.content = &list;
    m.viewportbanners = &viewport;

    // The selected banner's large picture.
    SceneObject& bannerr = w.object(&ui, "bannerr", {130, 120}, {float(BannerArt::kWidth), float(BannerArt::kHeight)});
    bannerr.add_component<Image>().raycast_target = false;
    m.bannerr = &bannerr;

    SceneObject& double_choice = build_double_choice(ctx, ui, m);
    for (size_t i = 0; i < ctx.content.banners.size(); ++i)
        build_banner_button(ctx, list, m, ctx.content.banners[i], int(i), &double_choice);

    build_info(ctx, ui, m);
    build_wallet(ctx, ui, m);
    m.wishbut = {&build_wish_button(ctx, ui, m, 0), &build_wish_button(ctx, ui, m, 1)};
    build_path_box(ctx, ui, m);
    build_navigation(ctx, ui, m);
    // Rows that keep one text size between them.
    std::vector<std::string> titles;
    for (const ContentBanner& banner : ctx.content.banners) titles.push_back("Banner" + std::to_string(banner.index) + "/Title");
    ctx.same_text_size(list, titles);
    ctx.same_text_size(ui, {"HubHistory", "HubCollection", "HubStatistics", "HubMissions"});
    ctx.same_text_size(*ui.find("InfoPanel"), {"Caption0", "Caption1", "Caption2", "Caption3", "info"});
    ctx.same_text_size(*m.wishbut[0], {"Caption", "Price"});
    ctx.same_text_size(*m.wishbut[1], {"Caption", "Price"});
    ctx.same_text_size(*m.weapway, {"Caption", "NoTarget/Note"});

    // Shown from a wish's start to its end, over the wish screens.
    SceneObject& mark = w.object(&hub, "Watermark", {0, 0}, {600, 40});
    mark.rect().anchor_min = mark.rect().anchor_max = mark.rect().pivot = {1, 0};
    mark.rect().local_position = {-24, 30, 0};  // clear of the frame-time readout under it
    mark.add_component<Canvas>(40);
    Text& watermark = mark.add_component<Text>("", 22);
    mark.add_component<LocalizedText>().Key("Watermark");
    watermark.set_color({1, 1, 1, 0.45f});
    watermark.block.set_alignment(TextAnchor::LowerRight);
    mark.set_active(false);
    m.watermark = &watermark;

    // The player's UID, faint in the bottom-left corner like a watermark,
    // always on the hub and under every screen that covers it; the
    // settings set it and the save keeps its text.
    SceneObject& uid_line = w.object(&hub, "uid", {0, 0}, {700, 30});
    uid_line.rect().anchor_min = uid_line.rect().anchor_max = uid_line.rect().pivot = {0, 0};
    uid_line.rect().local_position = {24, 4, 0};
    uid_line.add_component<Canvas>(1);
    Text& uid = uid_line.add_component<Text>(std::string(kSceneUid), 20);
    uid.set_color({1, 1, 1, 0.5f});
    uid.block.set_rich(false);  // a UID is shown as typed, tags and all
    uid.block.set_wrap(false);
    uid.block.set_alignment(TextAnchor::LowerLeft);
    m.uid = &uid;
}

}  // namespace gw
