#include "scene/hub_overlays.hpp"

#include "i18n/localization_manager.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

namespace {
void build_disclaimer(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& d = f.full_screen(&hub, "disclaimer");
    d.add_component<Canvas>(30);
    d.add_component<CanvasGroup>();
    d.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.82f});
    SceneObject& panel = f.panel(d, "Panel", {0, 0}, {1100, 620}, 36);
    f.image(panel, "Star", f.art().icon(Icon::Star, 80, {255, 206, 96, 255}), {0, 220}, {80, 80});
    ctx.localized_label(panel, "Title", "DisclaimerTitle", 44, {0, 140}, {1000, 70}, palette::gold);
    Text& body = ctx.localized_label(panel, "Text", "DisclaimerText", 28, {0, -10}, {980, 220});
    body.block.set_wrap(true);
    Text& time = f.label(panel, "disctime", "4", 40, {0, -210}, {200, 70}, palette::gold);
    time.block.set_rich(false);
    Button& close = f.button(panel, "closediscl", "", {0, -210}, {300, 80});
    ctx.localized_label(close.object(), "Caption", "DisclaimerOk", 30, {0, 0}, {280, 70}, palette::text_dark);
    close.add_listener([&m] { m.closedisc(); });
    close.object().set_active(false);
    m.disclaimer = &d;
    m.disctime = &time;
    m.closediscl = &close.object();
}

void build_side_menu(SceneContext& ctx, SceneObject& hub, menuandui& m) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& menu = f.object(&hub, "menu", {0, 0}, {700, 0});
    menu.rect().anchor_min = {0, 0};
    menu.rect().anchor_max = {0, 1};
    menu.rect().pivot = {0, 0.5f};
    menu.add_component<Canvas>(20);
    menu.add_component<CanvasGroup>();
    menu.add_component<Image>(f.art().panel(700, 1080, 0, {36, 30, 66, 250}, {20, 17, 40, 250}));
    ctx.localized_label(menu, "Title", "MenuTitle", 48, {0, 450}, {600, 70}, palette::gold);
    ctx.localized_label(menu, "LanguageCaption", "MenuLanguage", 30, {0, 340}, {600, 50}, {0.85f, 0.83f, 0.95f, 1});
    const struct {
        const char* name;
        const char* caption;
        const char* code;
        int number;
        float x;
    } languages[] = {{"Russian", "Русский", "ru_RU", 0, -150}, {"English", "English", "en_US", 1, 150}};
    for (const auto& l : languages) {
        Button& b = f.button(menu, l.name, l.caption, {l.x, 260}, {270, 76}, ButtonStyle::Quiet);
        // The context is gone once the scene is built: keep the manager itself.
        LocalizationManager* language = ctx.language;
        b.add_listener([language, &m, code = std::string(l.code), number = l.number] {
            language->LoadLocalizedText(code);
            m.selectlanguage(number);
        });
    }
    // Settings and links come later: shown, not yet live. The minigames
    // make their door live.
    const char* later[] = {"MenuUid", "MenuAllFive", "MenuMinigames", "MenuLinks", "MenuDeleteSaves"};
    for (int i = 0; i < 5; ++i) {
        Button& b = f.button(menu, later[i], "", {0, 120.f - 100.f * float(i)}, {560, 76}, ButtonStyle::Quiet);
        ctx.localized_label(b.object(), "Caption", later[i], 28, {0, 0}, {520, 66});
        if (std::string(later[i]) == "MenuMinigames") ctx.minigames_door = &b;
        else WidgetFactory::not_yet(b);
    }
    Button& close = f.button(menu, "Close", "", {0, -440}, {300, 76});
    ctx.localized_label(close.object(), "Caption", "DialogClose", 30, {0, 0}, {280, 66}, palette::text_dark);
    close.add_listener([&m] { m.openandclosemenu(m.menu); });
    menu.set_active(false);
    m.menu = &menu;
    m.ForMG = {nullptr, nullptr};

    SceneObject& protect = f.full_screen(&hub, "protect");
    protect.add_component<Canvas>(35);
    protect.add_component<Image>(nullptr, Color{0, 0, 0, 0.001f});  // catches clicks, shows nothing
    protect.set_active(false);
    m.protect = &protect;
}
}  // namespace

void build_hub_overlays(SceneContext& ctx) {
    SceneObject& hub = ctx.hub->object();
    build_side_menu(ctx, hub, *ctx.hub);
    build_disclaimer(ctx, hub, *ctx.hub);
}

}  // namespace gw
