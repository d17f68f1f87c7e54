/*
 * Builds the runner minigame's objects and ties its menu, its logic and the shared physics world
 * together. The track hands the logic its scenery, ground body, barriers, character template and
 * sound sources; the bar hands it the score text and the hearts, and sends presses of the jump
 * button back to it. Positions of bodies are given in world units and converted to canvas units,
 * while pictures are laid out in canvas units directly. The track and the bar are then given to
 * the menu as the two objects of a run.
 */
#include "scene/runner_screen.hpp"

#include "art/minigame_art.hpp"
#include "art/minigame_sounds.hpp"
#include "minigames/bar_obj.hpp"
#include "minigames/game_logic.hpp"
#include "minigames/game_menu.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/rigid_body.hpp"
#include "minigames/runner_template.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas_group.hpp"
#include "platform/hold_button.hpp"
#include "platform/image.hpp"
#include "scene/minigame_shell_screen.hpp"
#include "scene/scene_context.hpp"

namespace gw {

namespace {
constexpr int k_barriers = 4;
// The strip's tiles: six make the distance it scrolls before it starts
// over, so the restart is not seen.
constexpr float k_strip_tile = 479;
// Eleven tiles cover 5269 units from -1000. Moved left by six tiles, 2874 units, the strip still
// reaches to 1395 in its own units, beyond the right edge of a 1920 wide canvas at 960.
constexpr int k_strip_tiles = 11;
constexpr float k_ground_top = -3.56f;  // world units

// Adds a body with one box to the object. The box is given by its half extents, so {15, 0.5} is 30
// wide and 1 high, and rotation is fixed so that a contact cannot tip it over.
RigidBody& runner_body(PhysicsWorld& physics, SceneObject& o, b2BodyType type, b2Vec2 half, bool sensor) {
    RigidBody& body = o.add_component<RigidBody>(physics, o, type, 0.f);
    body.body().SetFixedRotation(true);
    PhysicsWorld::add_box(body.body(), half, PhysicsWorld::k_runner, PhysicsWorld::k_runner, 1, sensor);
    return body;
}

// Makes an object of zero size at a point in world units. A caller that wants to show a picture on
// it has to set the size itself.
SceneObject& placed(SceneContext& ctx, SceneObject& parent, const char* name, b2Vec2 at) {
    SceneObject& o = ctx.widgets.object(&parent, name, {0, 0}, {0, 0});
    o.transform().local_position = PhysicsWorld::to_canvas(at);
    return o;
}

void build_track(SceneContext& ctx, const RunnerArt& art, Game_Logic& logic, SceneObject& play, PhysicsWorld& physics) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& hills = f.object(&play, "Hills", {0, 0}, {1920, 1080});
    // Three copies side by side, centred at -1920, 0 and 1920, so the hills still fill the view
    // when their parent is moved by up to one screen width.
    for (int i = -1; i <= 1; ++i) f.image(hills, "Hills" + std::to_string(i + 1), art.hills, {1920.f * float(i), -20}, {1920, 720});
    logic.mainBG = &hills;

    SceneObject& strip = f.object(&play, "Platforms", {0, 0}, {0, 0});
    strip.transform().local_position = PhysicsWorld::to_canvas({-0.5f, 0}, 1);
    // A tile is 200 high, so its centre lies 100 under the ground's top and the drawn surface
    // meets the body's surface.
    const float tile_y = k_ground_top * PhysicsWorld::k_pixels_per_unit - 100;
    // Each tile is one unit wider than its step, so neighbours overlap slightly and no seam shows
    // between them.
    for (int i = 0; i < k_strip_tiles; ++i)
        f.image(strip, "Tile" + std::to_string(i), art.ground, {-1000 + k_strip_tile * (float(i) + 0.5f), tile_y}, {k_strip_tile + 1, 200});
    logic.platforms = &strip;

    SceneObject& track = f.full_screen(&play, "Track");
    // The centre lies at -4.06 and the box is half a unit high each way, which puts its upper face
    // at -3.56, the ground's top.
    SceneObject& ground = placed(ctx, track, "Ground", {0, k_ground_top - 0.5f});
    ground.set_tag("mg5_ground");
    logic.ground = &runner_body(physics, ground, b2_staticBody, {15, 0.5f}, false).body();
    // Past the left edge, where a barrier is already out of sight. A body
    // that moves, so that the barriers' moving bodies meet it, but nothing
    // pulls or pushes it.
    SceneObject& edge = placed(ctx, track, "LeftEdge", {-11, -3});
    edge.set_tag("mg5_lT");
    // A sensor reports the overlap without pushing the barrier away.
    runner_body(physics, edge, b2_dynamicBody, {0.2f, 3}, true);

    for (int i = 0; i < k_barriers; ++i) {
        // With a half height of 0.45 the barrier's foot comes to -3.56, exactly on the ground. A
        // change of the box or of the ground's top needs this height changed too.
        SceneObject& b = placed(ctx, track, ("Barrier" + std::to_string(i)).c_str(), {15, -3.11f});
        b.rect().size = {84, 100};
        b.add_component<Image>(art.barrier);
        b.set_tag("bomb");
        runner_body(physics, b, b2_kinematicBody, {0.35f, 0.45f}, false);
        b.add_component<barObj>();
        // The barriers are all made here and start out of use; the logic gets them as a list to
        // draw from.
        barObj::set_in_use(b, false);
        logic.barrier.push_back(&b);
    }

    SceneObject& runner = f.full_screen(&track, "Runner");
    logic.playerParent = &runner;
    SceneObject& character = f.object(&track, "PlayerTemplate", {0, 0}, {120, 120});
    RunnerTemplate& t = character.add_component<RunnerTemplate>();
    t.AC = make_runner_sounds();
    // The parts become children of the template in the order of the list, so a later part is drawn
    // over an earlier one.
    for (const RunnerArt::Part& part : art.parts) f.image(character, part.name, part.sprite, part.at, part.size);
    character.set_active(false);
    logic.playerTemplate = &character;
    // One source is made for each slot of the logic's array, so the loop follows the array's size.
    for (size_t i = 0; i < logic.AS.size(); ++i)
        logic.AS[i] = &f.object(&track, "Sound" + std::to_string(i), {0, 0}, {0, 0}).add_component<AudioSource>();
}

SceneObject& build_bar(SceneContext& ctx, const RunnerArt& art, Game_Menu& menu, Game_Logic& logic) {
    WidgetFactory& f = ctx.widgets;
    SceneObject& bar = f.full_screen(menu.egame, "RunnerHud");
    bar.set_sibling_index(2);  // over the track, under the menu
    SceneObject& score = f.panel(bar, "Hud", {0, 470}, {760, 110}, 30);
    Text& text = f.label(score, "Score", "Score: 0", 72, {0, 0}, {720, 100}, palette::gold);
    logic.scoreText = &text;
    // On a pale plate, where their deep red reads.
    SceneObject& hearts = f.image(bar, "Hearts", f.art().panel(260, 110, 30, {255, 246, 238, 235}, {236, 222, 214, 235}),
                                  {-780, 470}, {260, 110});
    // Steps of 72 starting at -72: three hearts stand at -72, 0 and 72, centred on the plate.
    // Another number of hearts needs another start.
    for (size_t i = 0; i < logic.hp.size(); ++i) {
        SceneObject& heart = f.image(hearts, "Heart" + std::to_string(i), art.heart, {-72.f + 72.f * float(i), 0}, {64, 64});
        heart.get_component<Image>()->set_color(to_color(Game_Logic::k_heart));
        logic.hp[i] = &heart;
    }
    Button& quit = ctx.localized_button(bar, "Quit", "MgQuit", {800, 470}, {240, 80}, ButtonStyle::Quiet);
    quit.add_listener([&menu] { menu.closeingame(); });
    // Pressed, not clicked: the jump comes as the finger goes down.
    SceneObject& jump = f.object(&bar, "Jump", {760, -330}, {220, 220});
    // A corner radius of 110 on a panel 220 wide and high makes it a circle.
    jump.add_component<Image>(f.art().panel(220, 220, 110, palette::quiet_top, palette::quiet_bottom));
    jump.add_component<CanvasGroup>(0.85f);
    jump.add_component<HoldButton>().on_press = [&logic] { logic.Jump(); };
    f.image(jump, "Arrow", art.jump, {0, 10}, {110, 110});
    // Low in the round button, where it is narrower.
    ctx.localized_label(jump, "Caption", "RnJump", 30, {0, -72}, {146, 44});
    bar.set_active(false);
    return bar;
}
}  // namespace

Game_Menu& build_runner_screen(SceneContext& ctx, PhysicsWorld& physics) {
    WidgetFactory& f = ctx.widgets;
    const RunnerArt art = MinigameArt::runner();
    auto [menu, logic, play] = build_game_parts<Game_Menu, Game_Logic>(
        ctx, "RunnerSystems", "RunnerPlay", {"runner", "MinigameRunner", "RnAbout", art.sky, false, 5});
    // The menu and the logic point at each other, and the logic needs the same world the track's
    // bodies are made in.
    menu.TGL = &logic;
    logic.FoGM = &menu;
    logic.physics = &physics;

    // Under everything, shown whenever no run is on.
    SceneObject& bg = f.image(*menu.egame, "bg", art.backdrop, {0, 0}, {1920, 1080});
    bg.set_sibling_index(0);
    menu.bg = &bg;

    build_track(ctx, art, logic, play, physics);
    // The bar takes sibling index 2, which counts the backdrop put at index 0 above, so the
    // backdrop has to be in place before the bar is built.
    menu.gamee = {&play, &build_bar(ctx, art, menu, logic)};

    Text& record = f.label(*menu.mainm, "Record", "", 32, {0, 196}, {600, 46}, palette::text_light);
    // With rich text off, the record line shows its characters as they are and reads no markup in
    // them.
    record.block.set_rich(false);
    menu.record = &record;
    return menu;
}

}  // namespace gw
