#include "scene/minigames_setup.hpp"

#include "ads/ads_manager.hpp"
#include "minigames/first_game.hpp"
#include "minigames/first_game_logic.hpp"
#include "minigames/fog_logic.hpp"
#include "minigames/fog_menu.hpp"
#include "minigames/minigames_section.hpp"
#include "minigames/tg_logic.hpp"
#include "minigames/tg_menu.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/image.hpp"
#include "scene/card_memory_screen.hpp"
#include "scene/food_catcher_screen.hpp"
#include "scene/guess_game_screen.hpp"
#include "scene/scene_context.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

void build_minigames(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    menuandui& hub = *ctx.hub;
    // The main screen a minigame takes the place of.
    ctx.wishes->scr = &hub.object();
    FirstGame& food = build_food_catcher_screen(ctx);
    TG_Menu& cards = build_card_memory_screen(ctx);
    FoG_Menu& guess = build_guess_game_screen(ctx);
    if (ctx.store) {
        ctx.store->FGL = food.FGL;
        ctx.store->TGL = cards.TGL;
        ctx.store->FoGL = guess.FoGL;
    }
    if (ctx.ads) {
        ctx.ads->FGL = food.FGL;
        ctx.ads->TGL = cards.TGL;
        ctx.ads->FoGL = guess.FoGL;
    }

    SceneObject& section = f.object(hub.menu, "Minigames", {0, 0}, {0, 0});
    section.rect().stretch();
    section.add_component<Image>(f.art().panel(700, 1080, 0, {40, 34, 76, 255}, {22, 19, 44, 255}));
    MinigamesSection& launchers = section.add_component<MinigamesSection>();
    launchers.section = &section;
    launchers.wishscript = ctx.wishes;
    launchers.am = ctx.sounds;
    ctx.localized_label(section, "Title", "MenuMinigames", 48, {0, 450}, {600, 70}, palette::gold);
    const struct {
        const char* name;
        const char* key;
        MinigameMenu* game;
    } games[] = {{"FoodCatcher", "FcTitle", &food}, {"CardMemory", "CmTitle", &cards},
                 {"GuessGame", "GgTitle", &guess}, {"Runner", "RnTitle", nullptr}};
    for (int i = 0; i < 4; ++i) {
        const float y = 300.f - 130.f * float(i);
        Button& b = ctx.localized_button(section, games[i].name, games[i].key, {0, y}, {560, 100},
                                         games[i].game ? ButtonStyle::Gold : ButtonStyle::Quiet);
        if (MinigameMenu* game = games[i].game) {
            b.add_listener([&launchers, game] { launchers.open(*game); });
        } else {
            WidgetFactory::not_yet(b);
            ctx.localized_label(section, std::string(games[i].name) + "Soon", "MgSoon", 24, {200, y - 38}, {260, 30},
                                {0.8f, 0.78f, 0.92f, 1});
        }
    }
    Button& back = ctx.localized_button(section, "Back", "MgExit", {0, -440}, {300, 76}, ButtonStyle::Quiet);
    back.add_listener([&section] { section.set_active(false); });
    section.set_active(false);

    hub.sett = &launchers;
    hub.ForMG = {&section, ctx.minigames_door ? &ctx.minigames_door->object() : nullptr};
    if (ctx.minigames_door) ctx.minigames_door->add_listener([&launchers, &section] { launchers.settingsel(&section); });
    if (ctx.earn_door) ctx.earn_door->add_listener([&hub] { hub.FastOpenMG(); });
}

}  // namespace gw
