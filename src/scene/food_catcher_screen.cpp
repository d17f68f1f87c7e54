/*
 * Builds the game on a Box2D world, with positions given in world units and turned into canvas
 * units by to_canvas. Collision categories decide what meets what: the walls stop the cook, while
 * falling things touch only the cook's sensor and pass through its solid box. The logic is given
 * the world, the pictures, the hidden food template and the parent for falling things, and the
 * arrow buttons steer the cook through player_control.
 */
#include "scene/food_catcher_screen.hpp"

#include "art/minigame_art.hpp"
#include "art/minigame_sounds.hpp"
#include "minigames/first_game.hpp"
#include "minigames/first_game_logic.hpp"
#include "minigames/food_template.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/player_control.hpp"
#include "minigames/rigid_body.hpp"
#include "minigames/walk_cycle.hpp"
#include "platform/animator.hpp"
#include "platform/canvas_group.hpp"
#include "platform/hold_button.hpp"
#include "platform/image.hpp"
#include "scene/minigame_shell_screen.hpp"
#include "scene/scene_context.hpp"
#include "ui/audio_manager.hpp"

namespace gw {

namespace {
// The cook's body: a solid box kept between the walls, and a sensor that
// catches what falls into it.
void give_cook_its_body(PhysicsWorld& physics, SceneObject& cook) {
    // The body is dynamic because Box2D does not collide a kinematic body with static ones, so the
    // walls would not hold it.
    RigidBody& body = cook.add_component<RigidBody>(physics, cook, b2_dynamicBody, 0.f);
    // Without this a push against a wall could tip the cook over.
    body.body().SetFixedRotation(true);
    b2PolygonShape box;
    // SetAsBox takes half sizes, so the box is 1.2 wide and 1.8 high.
    box.SetAsBox(0.6f, 0.9f);
    b2FixtureDef solid;
    solid.shape = &box;
    solid.density = 1;
    // Box2D multiplies the two frictions when it mixes them, so a zero here keeps the walls from
    // dragging on the cook.
    solid.friction = 0;
    solid.filter.categoryBits = PhysicsWorld::k_catcher;
    // Box2D lets two fixtures collide only if each one's mask holds the other's category. This
    // pairs with the wall's mask of k_catcher; change both together.
    solid.filter.maskBits = PhysicsWorld::k_wall;
    body.body().CreateFixture(&solid);
    b2PolygonShape basket;
    // Half sizes again, with the centre moved by (0.1, 0.1): the catching area runs from -0.65 to
    // 0.85 across and from -0.7 to 0.9 up, a little wider than the solid box.
    basket.SetAsBox(0.75f, 0.8f, {0.1f, 0.1f}, 0);
    b2FixtureDef sensor;
    sensor.shape = &basket;
    // A sensor reports overlaps but pushes nothing, so a catch does not knock the cook or the food
    // aside.
    sensor.isSensor = true;
    sensor.filter.categoryBits = PhysicsWorld::k_catcher;
    sensor.filter.maskBits = PhysicsWorld::k_falling;
    body.body().CreateFixture(&sensor);
}

void wall(PhysicsWorld& physics, SceneContext& ctx, SceneObject& parent, const char* name, float x) {
    SceneObject& o = ctx.widgets.object(&parent, name, {0, 0}, {0, 0});
    o.transform().local_position = PhysicsWorld::to_canvas({x, 0});
    RigidBody& body = o.add_component<RigidBody>(physics, o, b2_staticBody);
    b2PolygonShape box;
    // 0.4 thick and 40 high, centred on y 0, so it reaches far above and below the cook.
    box.SetAsBox(0.2f, 20);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.filter.categoryBits = PhysicsWorld::k_wall;
    fixture.filter.maskBits = PhysicsWorld::k_catcher;
    body.body().CreateFixture(&fixture);
}
}  // namespace

FirstGame& build_food_catcher_screen(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    const FoodCatcherArt art = MinigameArt::food_catcher();
    ctx.sounds->firstgamesounds = make_food_catcher_sounds();

    auto [menu, logic, play] = build_game_parts<FirstGame, FirstGameLogic>(
        ctx, "FoodCatcherSystems", "FoodCatcherPlay", {"foodcatcher", "MinigameFoodCatcher", "FcAbout", art.backdrop, true, 1});
    PhysicsWorld& physics = menu.object().add_component<PhysicsWorld>();
    menu.FGL = &logic;
    logic.fg = &menu;
    logic.physics = &physics;
    logic.foods3 = art.foods3;
    logic.foods4 = art.foods4;
    logic.foods5 = art.foods5;
    logic.bomb = art.bombs;
    logic.NibbetStat = art.mascot;

    SceneObject& spawn = f.object(&play, "spawnFood", {0, 0}, {0, 0});
    spawn.add_component<FoodTemplate>().size = 75;
    spawn.set_active(false);
    logic.spawnFood = &spawn;

    SceneObject& mascot = f.image(play, "Nibbet", art.mascot[0], {0, -150}, {170, 170});
    mascot.set_tag("nibbet");
    // Created after the mascot and before the cook, so falling things are drawn over the one and
    // under the other.
    SceneObject& falling = f.full_screen(&play, "Falling");
    logic.ObjParent = &falling;
    // The inner faces stand at -9.2 and 9.2. With the cook's half width of 0.6, its centre can go
    // to about 8.6 either way.
    wall(physics, ctx, play, "WallLeft", -9.4f);
    wall(physics, ctx, play, "WallRight", 9.4f);

    SceneObject& cook = f.image(play, "Cook", art.stand, {0, 0}, {160, 200});
    cook.transform().local_position = PhysicsWorld::to_canvas({0, -4.3f});
    cook.add_component<Animator>();
    WalkCycle& walk = cook.add_component<WalkCycle>();
    walk.stand = art.stand;
    walk.walk = art.walk;
    give_cook_its_body(physics, cook);
    player_control& control = cook.add_component<player_control>();
    control.FGL = &logic;
    control.am = ctx.sounds;

    const PlayHud hud = build_play_hud(ctx, play, menu, "60");
    logic.myscore = hud.score;
    logic.timer = hud.timer;

    const struct {
        const char* name;
        Icon icon;
        float x, direction;
    } arrows[] = {{"Left", Icon::ArrowLeft, -820, -1}, {"Right", Icon::ArrowRight, 820, 1}};
    // Above the cook's path, so the cook is never hidden under them.
    for (const auto& a : arrows) {
        SceneObject& o = f.object(&play, a.name, {a.x, -190}, {180, 180});
        o.add_component<Image>(f.art().panel(180, 180, 90, palette::quiet_top, palette::quiet_bottom));
        o.add_component<CanvasGroup>(0.85f);
        HoldButton& b = o.add_component<HoldButton>();
        // The direction is copied into the listener because the arrows array is gone once this
        // function returns; a reference to it would dangle.
        b.on_press = [&control, d = a.direction] { control.run(d); };
        b.on_release = [&control] { control.run(0); };
        f.image(o, "Arrow", f.art().icon(a.icon, 100, {255, 255, 255, 255}), {0, 0}, {100, 100});
    }
    return menu;
}

}  // namespace gw
