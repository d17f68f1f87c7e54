// The minigames' frames without raster, in the whole game on the headless
// back end, each game opened through the side menu as a player opens it
// (the wish screen behind it hidden). The food catcher: one frame of a running game (its physics
// step with five falling bodies and the cook, its routines, on-screen
// texts, layout and the draw list) against a bare loop over the same
// Box2D world stepped alone and the same draw list filled bare; "ratio" is
// ours over bare, at most 1.5, and "ours_ms" must stay under 0.5 ms. The
// card memory: one frame with 18 cards while covers turn, against filling
// its draw list bare; "ours_ms" under 0.3 ms. The runner: one frame of a
// run with every barrier of the pool in use (its physics step with the
// character's body, the ground, the left edge and the barriers, the
// character's ten parts, the scrolling, routines, texts, layout and the draw
// list) against the same bodies in a bare Box2D world stepped alone and the
// same draw list filled bare; "ratio" at most 1.5, "ours_ms" under 0.5 ms.
// "menu_ms" is a frame of the same screen with no game running: the part
// of a frame that is the rest of the scene's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "headless_game.hpp"
#include "minigames/card_set.hpp"
#include "minigames/first_game.hpp"
#include "minigames/first_game_logic.hpp"
#include "minigames/bar_obj.hpp"
#include "minigames/game_logic.hpp"
#include "minigames/game_menu.hpp"
#include "minigames/moveobj.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/player_control.hpp"
#include "minigames/rigid_body.hpp"
#include "minigames/tg_logic.hpp"
#include "minigames/tg_menu.hpp"
#include "platform/draw_list.hpp"
#include "platform/image.hpp"
#include "settings/settingss.hpp"
#include "wishing/menuandui.hpp"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

struct Game : HeadlessGame {
    Game() : HeadlessGame("minigame_bench") {
        run(3.5, false);
        menuandui::instance->closedisc();
        run(0.5, false);
    }
    // Opened through the side menu's door, as a player opens it: the wish
    // screen behind it is hidden.
    template <class Menu>
    Menu& open(const char* systems, void (Settingss::*door)()) {
        Settingss* settings = nullptr;
        scene->for_each_object([&](SceneObject& o) {
            if (!settings) settings = o.get_component<Settingss>();
        });
        if (!settings) fail("no side menu to open the game from");
        (settings->*door)();
        return *scene->find(systems)->get_component<Menu>();
    }
    double frame_ms(DrawList& list) {
        const auto t0 = Clock::now();
        scene->frame(step);
        scene->layout();
        scene->build_draw_list(list, 1920, 1080);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    // The same frame with no game running (the menu shown): what the rest
    // of the scene costs a frame.
    double idle_ms(DrawList& list) {
        double ms = 0;
        for (int i = 0; i < 2000; ++i) ms += frame_ms(list);
        return ms / 2000;
    }
};

// The food catcher's world made bare: the same five round bodies with
// their spin and speed, the cook's box and sensor, the two walls.
struct BareWorld {
    explicit BareWorld(FirstGameLogic& logic) {
        for (SceneObject* o : logic.fod) {
            const b2Body& from = o->get_component<RigidBody>()->body();
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = from.GetPosition();
            def.linearVelocity = from.GetLinearVelocity();
            def.angularVelocity = from.GetAngularVelocity();
            def.gravityScale = from.GetGravityScale();
            b2Body* b = world.CreateBody(&def);
            b2CircleShape round;
            round.m_radius = 0.5f;
            b->CreateFixture(&round, 3.4f);
            falling.push_back(b);
        }
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.position = {8.4f, -4.3f};
        b2Body* cook = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.6f, 0.9f);
        cook->CreateFixture(&box, 1);
        b2FixtureDef sensor;
        sensor.shape = &box;
        sensor.isSensor = true;
        cook->CreateFixture(&sensor);
        for (float x : {-9.4f, 9.4f}) {
            b2BodyDef wall;
            wall.position = {x, 0};
            b2PolygonShape side;
            side.SetAsBox(0.2f, 20);
            world.CreateBody(&wall)->CreateFixture(&side, 0);
        }
    }
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> falling;
};

// Both sides' totals over the iterations, as the counters.
void report(benchmark::State& state, double ours, double bare_ms, const DrawList& ours_list) {
    const double n = double(state.iterations());
    state.counters["ratio"] = ours / bare_ms;
    state.counters["ours_ms"] = ours / n;
    state.counters["bare_ms"] = bare_ms / n;
    state.counters["draw_items"] = double(ours_list.items.size());
}

void BM_food_catcher_frame(benchmark::State& state) {
    Game game;
    FirstGame& menu = game.open<FirstGame>("FoodCatcherSystems", &Settingss::LoadFirstGame);
    FirstGameLogic& logic = *menu.FGL;
    player_control& cook = *game.scene->find("foodcatcher/FoodCatcherPlay/Cook")->get_component<player_control>();
    DrawList ours_list, bare_list;
    const auto start = [&] {
        menu.StartGames();
        cook.run(1);  // at the wall the game runs its whole minute
        for (int i = 0; i < 120; ++i) game.frame_ms(ours_list);
    };
    start();
    BareWorld bare(logic);
    const std::vector<DrawItem> items = ours_list.items;
    double ours = 0, bare_ms = 0;
    for (auto _ : state) {
        if (!logic.playing()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        ours += game.frame_ms(ours_list);
        const auto t0 = Clock::now();
        bare.world.Step(PhysicsWorld::k_step, 8, 3);
        bare_list.items.assign(items.begin(), items.end());
        for (size_t i = 0; i < bare.falling.size() && i < bare_list.items.size(); ++i) {
            const b2Vec2 p = bare.falling[i]->GetPosition();
            bare_list.items[i].centre = {960 + p.x * 100, 540 - p.y * 100};
            bare_list.items[i].angle = bare.falling[i]->GetAngle();
        }
        benchmark::DoNotOptimize(bare_list.items.data());
        bare_ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    report(state, ours, bare_ms, ours_list);
    menu.closeingame();
    state.counters["menu_ms"] = game.idle_ms(ours_list);
}

void BM_card_memory_frame_during_a_flip(benchmark::State& state) {
    Game game;
    TG_Menu& menu = game.open<TG_Menu>("CardMemorySystems", &Settingss::LoadThirdGame);
    TG_Logic& logic = *menu.TGL;
    menu.StartGames();
    DrawList ours_list, bare_list;
    game.frame_ms(ours_list);
    // Two cards of different pairs: both open, wait, and close again.
    size_t a = 0, b = 1;
    while (logic.cards[b]->get_component<card_set>()->card_id == logic.cards[a]->get_component<card_set>()->card_id) ++b;
    const auto turning = [&] { return game.scene->scheduler().running_count(&logic) > 1; };
    double ours = 0, bare_ms = 0;
    const std::vector<DrawItem> items = ours_list.items;
    for (auto _ : state) {
        state.PauseTiming();
        while (!turning()) {
            if (!logic.isSecond && !logic.StopPanel->active_self()) {
                logic.isClick(logic.cards[a]);
                logic.isClick(logic.cards[b]);
            } else {
                game.frame_ms(ours_list);
            }
        }
        state.ResumeTiming();
        ours += game.frame_ms(ours_list);
        const auto t0 = Clock::now();
        bare_list.items.assign(items.begin(), items.end());
        for (size_t i = 0; i < bare_list.items.size(); ++i) bare_list.items[i].fill = float(i % 19) / 18;
        benchmark::DoNotOptimize(bare_list.items.data());
        bare_ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    report(state, ours, bare_ms, ours_list);
}

// The runner's world made bare: the character's box sliding on its rail,
// the ground, the left edge's sensor and the barriers at their speeds.
struct BareRunnerWorld {
    explicit BareRunnerWorld(Game_Logic& logic) {
        const auto copy = [this](const b2Body& from) {
            b2BodyDef def;
            def.type = from.GetType();
            def.position = from.GetPosition();
            def.linearVelocity = from.GetLinearVelocity();
            def.gravityScale = from.GetGravityScale();
            def.fixedRotation = true;
            b2Body* b = world.CreateBody(&def);
            for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fixture;
                fixture.shape = f->GetShape();
                fixture.density = f->GetDensity();
                fixture.isSensor = f->IsSensor();
                b->CreateFixture(&fixture);
            }
            return b;
        };
        b2Body* ground = copy(*logic.ground);
        character = copy(logic.playerObj->get_component<RigidBody>()->body());
        b2PrismaticJointDef slide;
        slide.Initialize(ground, character, character->GetPosition(), {0, 1});
        slide.collideConnected = true;
        world.CreateJoint(&slide);
        copy(logic.scene().find("runner/RunnerPlay/Track/LeftEdge")->get_component<RigidBody>()->body());
        for (SceneObject* b : logic.barrier) barriers.push_back(copy(b->get_component<RigidBody>()->body()));
    }
    b2World world{b2Vec2(0, -9.81f)};
    b2Body* character = nullptr;
    std::vector<b2Body*> barriers;
};

void BM_runner_frame(benchmark::State& state) {
    Game game;
    Game_Menu& menu = game.open<Game_Menu>("RunnerSystems", &Settingss::LoadFifthGame);
    Game_Logic& logic = *menu.TGL;
    DrawList ours_list, bare_list;
    // Every barrier of the pool on the track: one taken by a hit or by the
    // left edge comes back at the right, between the timed frames.
    const auto fill_pool = [&] {
        for (size_t i = 0; i < logic.barrier.size(); ++i) {
            SceneObject& b = *logic.barrier[i];
            if (b.active_self()) continue;
            b.get_component<RigidBody>()->set_position({6.f + 6.f * float(i), -3.11f});
            barObj::set_in_use(b, true);
        }
    };
    menu.StartGames();
    logic.player->hpCounter = 1 << 30;  // the run goes on through the hits
    for (int i = 0; i < 120; ++i) {
        fill_pool();
        game.frame_ms(ours_list);
    }
    BareRunnerWorld bare(logic);
    const std::vector<DrawItem> items = ours_list.items;
    double ours = 0, bare_ms = 0;
    for (auto _ : state) {
        fill_pool();
        ours += game.frame_ms(ours_list);
        for (size_t i = 0; i < bare.barriers.size(); ++i)
            if (bare.barriers[i]->GetPosition().x < -11) bare.barriers[i]->SetTransform({6.f + 6.f * float(i), -3.11f}, 0);
        const auto t0 = Clock::now();
        bare.world.Step(PhysicsWorld::k_step, 8, 3);
        bare_list.items.assign(items.begin(), items.end());
        // The moving items: the barriers, the character's parts, the strip.
        for (size_t i = 0; i < bare.barriers.size() && i < bare_list.items.size(); ++i) {
            const b2Vec2 p = bare.barriers[i]->GetPosition();
            bare_list.items[i].centre = {960 + p.x * 100, 540 - p.y * 100};
        }
        const b2Vec2 c = bare.character->GetPosition();
        for (size_t i = bare.barriers.size(); i < bare.barriers.size() + moveobj::k_parts && i < bare_list.items.size(); ++i)
            bare_list.items[i].centre = {960 + c.x * 100, 540 - c.y * 100};
        benchmark::DoNotOptimize(bare_list.items.data());
        bare_ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    report(state, ours, bare_ms, ours_list);
    state.counters["barriers_in_use"] = double(std::count_if(logic.barrier.begin(), logic.barrier.end(),
                                                             [](SceneObject* b) { return b->active_self(); }));
    menu.closeingame();
}

BENCHMARK(BM_food_catcher_frame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_card_memory_frame_during_a_flip)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_runner_frame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
