/*
 * Builds the four minigame screens and ties them to the rest of the game. Each game's logic gets
 * the missions and statistics objects, and the save store and the ads manager get a pointer to
 * each logic when they exist. It runs late in the scene's build: the hub, the wish object and the
 * not-enough-Gleamstones dialog must already be there, and the missions panel too if the games are
 * to reach it.
 */
#include "scene/minigames_setup.hpp"

#include "ads/ads_manager.hpp"
#include "minigames/first_game.hpp"
#include "minigames/first_game_logic.hpp"
#include "minigames/fog_logic.hpp"
#include "minigames/fog_menu.hpp"
#include "minigames/game_logic.hpp"
#include "minigames/game_menu.hpp"
#include "minigames/tg_logic.hpp"
#include "minigames/tg_menu.hpp"
#include "persistence/new_savescript.hpp"
#include "progress/missions_foreverday.hpp"
#include "progress/statistics.hpp"
#include "scene/card_memory_screen.hpp"
#include "scene/food_catcher_screen.hpp"
#include "scene/guess_game_screen.hpp"
#include "scene/purchase_dialogs.hpp"
#include "scene/runner_screen.hpp"
#include "scene/scene_context.hpp"
#include "scene/side_menu_screen.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {

// The hub object goes into wishes->scr before any screen is built, because the shared shell copies
// that pointer into each menu as it builds it.
void build_minigames(SceneContext& ctx) {
    menuandui& hub = *ctx.hub;
    // The main screen a minigame takes the place of.
    ctx.wishes->scr = &hub.object();
    FirstGame& food = build_food_catcher_screen(ctx);
    TG_Menu& cards = build_card_memory_screen(ctx);
    FoG_Menu& guess = build_guess_game_screen(ctx);
    // The runner takes the physics held by the food catcher's logic, so the food catcher has to be
    // built before it.
    Game_Menu& runner = build_runner_screen(ctx, *food.FGL->physics);
    // The menus are held by reference to their common base, so the loop can treat the games alike
    // and still change them through the const table.
    const struct {
        MinigameMenu& menu;
        MinigameDoor door;
    } games[] = {{food, MinigameDoor::FoodCatcher}, {cards, MinigameDoor::CardMemory}, {guess, MinigameDoor::GuessGame},
                 {runner, MinigameDoor::Runner}};
    for (const auto& g : games) {
        MinigameLogic& logic = *g.menu.logic();
        logic.MFD = ctx.missions;
        logic.stat = ctx.stats;
        // The doors need the settings object; without it the games are built but no door is opened
        // for them here.
        if (ctx.settings) open_minigame_door(ctx, g.door, g.menu.door);
    }
    // The store and the ads manager keep a separate, typed field for each game, which is why these
    // are set one by one and not in the loop above.
    if (ctx.store) {
        ctx.store->FGL = food.FGL;
        ctx.store->TGL = cards.TGL;
        ctx.store->FoGL = guess.FoGL;
        ctx.store->FifthGameL = runner.TGL;
    }
    if (ctx.ads) {
        ctx.ads->FGL = food.FGL;
        ctx.ads->TGL = cards.TGL;
        ctx.ads->FoGL = guess.FoGL;
        ctx.ads->FiGL = runner.TGL;
    }
    // Adds a button to the not-enough-Gleamstones dialog that leads to the minigames. The call
    // reaches into that dialog, so the purchase dialogs must have been built.
    add_gleamstone_way(ctx, "Earn", "NoGleamEarn").add_listener([&hub] { hub.FastOpenMG(); });
}

}  // namespace gw
