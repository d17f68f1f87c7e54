/*
 * Builds the frame that a minigame's screen shares with the others: a backdrop, a main menu and
 * the panels opened from it, with their buttons wired to the game's MinigameMenu.
 * build_minigame_shell comes first and stores the screen and panels in the menu. place_play_area
 * then hangs the game's own play object under that screen, so it relies on the link the shell has
 * stored. build_play_hud adds the score, clock and quit button to a play object and hands back the
 * two labels that change during play. The listeners hold references to the menu, which therefore
 * has to live as long as the buttons.
 */
#include "scene/minigame_shell_screen.hpp"

#include "ads/ads_manager.hpp"
#include "minigames/minigame_logic.hpp"
#include "minigames/menu_shown.hpp"
#include "minigames/minigame_menu.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

namespace {
constexpr Vec2 k_panel{1000, 640};

// Makes a hidden panel at the screen's centre with its title already in place. The title is child
// 0, so whatever the caller adds first becomes child 1; the numbered children of the multiplier
// and win panels rest on this.
SceneObject& info_panel(SceneContext& ctx, SceneObject& parent, const std::string& name, const std::string& title_key) {
    SceneObject& p = ctx.widgets.panel(parent, name, {0, 0}, k_panel, 36);
    ctx.localized_label(p, "Title", title_key, 48, {0, 240}, {900, 80}, palette::gold);
    p.set_active(false);
    return p;
}

// An empty line for a figure that is set later. Rich text is off, so the text put in it is shown
// as it stands and not read as markup.
Text& value_label(SceneContext& ctx, SceneObject& parent, const std::string& name, Vec2 at, int size) {
    Text& t = ctx.widgets.label(parent, name, "", size, at, {900, 70}, palette::text_light);
    t.block.set_rich(false);
    return t;
}
}  // namespace

// Panels are made before the listeners that open or close them, since those listeners keep
// pointers to the panels. The spec is only read during the call: what a listener needs from it
// later has to be copied, as the reward is.
void build_minigame_shell(SceneContext& ctx, const MinigameShellSpec& shell, MinigameMenu& m, MinigameLogic& logic) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& screen = f.full_screen(nullptr, shell.name);
    screen.add_component<Canvas>(15);
    screen.add_component<Image>(shell.backdrop);
    m.egame = &screen;
    // The main screen is copied here, at build time. It has to be set on the wish object before
    // the shell is built; a later change there does not reach this menu.
    m.scr = ctx.wishes ? ctx.wishes->scr : nullptr;
    m.wishscript = ctx.wishes;
    m.bb = ctx.wallet;
    m.am = ctx.sounds;

    SceneObject& menu = f.full_screen(&screen, "menu");
    menu.add_component<MenuShown>(m);
    m.menu = &menu;
    SceneObject& mainm = f.panel(menu, "mainm", {0, 0}, {760, 700}, 40);
    m.mainm = &mainm;
    ctx.localized_label(mainm, "Title", shell.title_key, 60, {0, 262}, {700, 90}, palette::gold);
    const struct {
        const char* name;
        const char* key;
        ButtonStyle style;
    } buttons[] = {{"Start", "MgStart", ButtonStyle::Gold},
                   {"About", "MgAbout", ButtonStyle::Quiet},
                   {"Mult", "MgMult", ButtonStyle::Quiet},
                   {"Exit", "MgExit", ButtonStyle::Quiet}};
    // Kept until the end, because the About and Mult buttons open panels that do not exist yet at
    // this point.
    Button* made[4];
    // The buttons stand 120 apart from 110 downwards: 110, -10, -130 and -250. At 96 high that
    // leaves 24 between neighbours, and the last one ends at -298, inside the 700 high panel whose
    // lower edge is at -350.
    for (int i = 0; i < 4; ++i)
        made[i] = &ctx.localized_button(mainm, buttons[i].name, buttons[i].key, {0, 110.f - 120.f * float(i)}, {520, 96},
                                        buttons[i].style);

    // One key serves both texts: the rules use about_key itself and the title uses the same key
    // with "Title" added, so both entries have to exist in the translations.
    SceneObject& about = info_panel(ctx, menu, "About", shell.about_key + "Title");
    Text& rules = ctx.localized_label(about, "Text", shell.about_key, 30, {0, 20}, {880, 340});
    rules.block.set_wrap(true);

    // Children 1 and 2 are the two numbers the menu fills in.
    SceneObject& mult = info_panel(ctx, menu, "MultPanel", "MgMult");
    // These two go in straight after the title, ahead of the captions. A label added before them
    // would shift their places and the menu would write into the wrong child.
    value_label(ctx, mult, "Mult", {180, 110}, 64).set_color(palette::gold);
    value_label(ctx, mult, "Total", {180, 10}, 48);
    ctx.localized_label(mult, "MultCaption", "MgMultCaption", 34, {-220, 110}, {440, 70});
    ctx.localized_label(mult, "TotalCaption", "MgTotalCaption", 34, {-220, 10}, {440, 70});
    Text& how = ctx.localized_label(mult, "Text", "MgMultText", 26, {0, -110}, {880, 110});
    how.block.set_wrap(true);

    // Children 1 and 2: the score line and the formula line.
    SceneObject& win = info_panel(ctx, menu, "youwin", "MgWin");
    value_label(ctx, win, "Score", {0, 130}, 44);
    value_label(ctx, win, "Formula", {0, 50}, 52).set_color(palette::gold);
    m.youwin = &win;
    Button& ad = ctx.localized_button(win, "AdButton", "MgAdBonus", {0, -70}, {560, 90}, ButtonStyle::Quiet);
    logic.AdButton = &ad.object();
    // The reward is copied into the listener because the spec may be gone by the time of a click.
    // With no ads manager the button gets no listener, though it is still built and handed to the
    // logic.
    if (AdsManager* ads = ctx.ads) ad.add_listener([ads, reward = shell.reward] { ads->ShowRewarded(reward); });
    logic.ads = ctx.ads;
    Button& again = ctx.localized_button(win, "Again", "MgAgain", {-200, -210}, {340, 90}, ButtonStyle::Gold);
    Button& close_win = ctx.localized_button(win, "Close", "MgClose", {200, -210}, {340, 90}, ButtonStyle::Quiet);

    // Pairs of a close button and the panel it closes, and the list of buttons that start a round.
    // Both grow with the loss panel when there is one, so the wiring below needs no special case
    // for it.
    std::vector<std::pair<Button*, SceneObject*>> closes{{&close_win, &win}};
    std::vector<Button*> starts{made[0], &again};
    // A game that cannot be lost gets no loss panel, and the menu's youlose link is not touched
    // here.
    if (shell.can_lose) {
        SceneObject& lose = info_panel(ctx, menu, "youlose", "MgLose");
        // Midway between the title and the buttons.
        Text& why = ctx.localized_label(lose, "Text", "MgLoseText", 30, {0, 20}, {860, 200});
        why.block.set_wrap(true);
        m.youlose = &lose;
        Button& retry = ctx.localized_button(lose, "Again", "MgAgain", {-200, -210}, {340, 90}, ButtonStyle::Gold);
        Button& close_lose = ctx.localized_button(lose, "Close", "MgClose", {200, -210}, {340, 90}, ButtonStyle::Quiet);
        closes.push_back({&close_lose, &lose});
        starts.push_back(&retry);
    }
    Button& close_about = ctx.localized_button(about, "Close", "MgClose", {0, -240}, {340, 90}, ButtonStyle::Quiet);
    Button& close_mult = ctx.localized_button(mult, "Close", "MgClose", {0, -240}, {340, 90}, ButtonStyle::Quiet);
    closes.push_back({&close_about, &about});
    closes.push_back({&close_mult, &mult});

    // Start and the Again buttons share one call, so a replay goes through the same path as a
    // first round.
    for (Button* b : starts) b->add_listener([&m] { m.StartGames(); });
    made[1]->add_listener([&m, &about] { m.openabout(&about); });
    made[2]->add_listener([&m, &mult] { m.openmult(&mult); });
    made[3]->add_listener([&m] { m.ExitFromGame(); });
    // The panel pointer is copied into each listener under its own name; a reference into the
    // vector would dangle once this function returns.
    for (auto [button, panel] : closes) button->add_listener([&m, panel = panel] { m.close(panel); });
    screen.set_active(false);
}

// Needs menu.egame, so it runs after build_minigame_shell. Sibling index 0 moves the play object
// ahead of the menu object, which is what keeps it behind the panels.
void place_play_area(SceneContext& ctx, MinigameMenu& menu, MinigameLogic& logic, SceneObject& play) {
    play.set_parent(menu.egame);
    play.set_sibling_index(0);
    menu.gamee = &play;
    logic.NSS = ctx.store;
}

// The bar spans -550 to 550: the score fills -500 to 0, the icon sits around 170 and the clock
// takes 210 to 370. The quit button starts at 680, beyond the bar, so it hangs on the play area
// itself. The returned pointers refer to labels that belong to the scene.
PlayHud build_play_hud(SceneContext& ctx, SceneObject& play, MinigameMenu& menu, const std::string& clock_start) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& hud = f.panel(play, "Hud", {0, 470}, {1100, 100}, 30);
    Text& score = f.label(hud, "Score", "Score: 0", 44, {-250, 0}, {500, 80}, palette::gold);
    score.block.set_rich(false);
    f.image(hud, "Clock", f.art().icon(Icon::Star, 56, {255, 220, 140, 255}), {170, 0}, {56, 56});
    Text& timer = f.label(hud, "Timer", clock_start, 48, {290, 0}, {160, 80}, palette::text_light);
    timer.block.set_rich(false);
    Button& quit = ctx.localized_button(play, "Quit", "MgQuit", {800, 470}, {240, 80}, ButtonStyle::Quiet);
    quit.add_listener([&menu] { menu.closeingame(); });
    return {&score, &timer};
}

}  // namespace gw
