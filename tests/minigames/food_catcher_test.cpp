// The food catcher's rules in its real scene: the kinds drawn, what a
// catch is worth, the mascot's face, the clock, the recycling, the mirror,
// keys held and repeatable physics.
#include "minigame_fixture.hpp"
#include "minigames/player_control.hpp"
#include "minigames/rigid_body.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

namespace gw::test {
namespace {

std::string face(const MinigameScene& g) {
    const Image* i = g.fc->Nibbet ? g.fc->Nibbet->get_component<Image>() : nullptr;
    return i && i->sprite ? i->sprite->name : "<none>";
}

// The scene must hold this path with a player_control on it, as neither lookup is checked for
// null.
player_control& cook(MinigameScene& g) {
    return *g.scene.find("foodcatcher/FoodCatcherPlay/Cook")->get_component<player_control>();
}

TEST(FoodCatcher, TheDrawPicksTheKindAndAPictureOfIt) {
    const struct {
        // The number drawn for the kind. The cases stand on both ends of each band: 0 to 14 is
        // food5, 15 to 39 food4, 40 to 64 bomb and 65 to 99 food.
        int r;
        const char* tag;
        const char* picture;
    } cases[] = {{0, "food5", "food_cake"},  {14, "food5", "food_cake"}, {15, "food4", "food_cheese"},
                 {39, "food4", "food_cheese"}, {40, "bomb", "bomb_black"}, {64, "bomb", "bomb_black"},
                 {65, "food", "food_apple"}, {99, "food", "food_apple"}};
    MinigameScene g(1, true);
    SceneObject& o = g.scene.create("probe");
    for (const auto& c : cases) {
        // The number under test comes first, followed by a fixed 0, so only the first draw differs
        // between the two ends of a band.
        g.ts.random.push({c.r, 0});
        const SpritePtr s = g.fc->RandomToFood(o);
        EXPECT_EQ(o.tag(), c.tag) << c.r;
        ASSERT_TRUE(s);
        EXPECT_EQ(s->name, c.picture) << c.r;
    }
    const auto& calls = g.ts.random.calls();
    ASSERT_GE(calls.size(), 2u);
    // The first recorded draw must ask for the range 0 to 100, which the bands above divide;
    // another range would change the odds of each kind.
    EXPECT_EQ(calls[0].min, 0);
    EXPECT_EQ(calls[0].max, 100);
}

TEST(FoodCatcher, StartsFiveFallingBodiesAndTheClockShows59) {
    MinigameScene g;
    // Taken before the start because the scene may have bodies of its own; the five new ones are
    // counted against it, and the end of the game must return to it.
    const int bodies = g.body_count();
    g.food->StartGames();
    g.frames(1);
    EXPECT_EQ(g.body_count(), bodies + 5);
    EXPECT_EQ(g.fc->ObjParent->child_count(), 5u);
    EXPECT_EQ(g.fc->timer->text(), "59");
    EXPECT_EQ(g.fc->myscore->text(), "Score: 0");
    EXPECT_EQ(face(g), "nibbet_normal");
    for (SceneObject* o : g.fc->fod) {
        ASSERT_NE(o, nullptr);
        const b2Vec2 p = o->get_component<RigidBody>()->position();
        EXPECT_GE(p.x, -8.5f);
        EXPECT_LE(p.x, 7.5f);
        EXPECT_GT(p.y, 5.f);
        // Only one frame has passed, so this much downward speed comes from the launch and not
        // from gravity building up.
        EXPECT_LT(o->get_component<RigidBody>()->velocity().y, -2.5f);
        EXPECT_NE(o->get_component<RigidBody>()->body().GetAngularVelocity(), 0.f);
    }
    // The win comes 59 seconds after the start: the cook waits at the wall,
    // where nothing can fall into the basket.
    cook(g).run(1);
    // Brackets the end of the clock: one frame and 58.9 s is still short of 59, and the next 0.15
    // s carries the game past it.
    g.seconds(58.9);
    EXPECT_TRUE(g.fc->playing());
    g.seconds(0.15);
    EXPECT_FALSE(g.fc->playing());
    EXPECT_TRUE(g.shown(g.food->youwin));
    EXPECT_EQ(g.fc->times, 0);
    g.frames(1);
    EXPECT_EQ(g.body_count(), bodies);
}

TEST(FoodCatcher, ACatchIsWorthItsKindAndDelightsTheMascot) {
    MinigameScene g;
    g.food->StartGames();
    g.frames(1);
    player_control& c = cook(g);
    // A catch relaunches the same object instead of replacing it, so this reference stays good for
    // the whole test. The tag is set before each catch, and the trigger is called directly rather
    // than waiting for a fall.
    SceneObject& o = *g.fc->fod[0];
    const struct {
        const char* tag;
        int32_t points;
    } kinds[] = {{"food", 3}, {"food4", 4}, {"food5", 5}};
    // Runs through 3, 7 and 12 as the three kinds are caught.
    int32_t expected = 0;
    for (const auto& k : kinds) {
        o.set_tag(k.tag);
        c.on_trigger_enter(o);
        expected += k.points;
        EXPECT_EQ(g.fc->score, expected) << k.tag;
        // Back at the top, at y 9, relaunched.
        EXPECT_FLOAT_EQ(o.get_component<RigidBody>()->position().y, 9.f);
        EXPECT_LT(o.get_component<RigidBody>()->velocity().y, -2.5f);
    }
    EXPECT_EQ(face(g), "nibbet_delighted");
    g.seconds(0.2);
    o.set_tag("food");
    c.on_trigger_enter(o);  // a second catch 0.2 s after the first
    // Now 0.42 s after the first catches but only 0.22 s after the last one. The normal face shows
    // that a later catch does not prolong the delight.
    g.seconds(0.22);
    EXPECT_EQ(face(g), "nibbet_normal");  // 0.4 s after the first
    // A bomb ends the game as a loss and stops the clock.
    o.set_tag("bomb");
    c.on_trigger_enter(o);
    EXPECT_FALSE(g.fc->playing());
    EXPECT_TRUE(g.shown(g.food->youlose));
    // The 12 points of the loop and 3 for the extra food make 15; the bomb adds nothing.
    EXPECT_EQ(g.fc->totalscore, expected + 3);
    const int32_t times = g.fc->times;
    g.seconds(2);
    EXPECT_EQ(g.fc->times, times);
}

TEST(FoodCatcher, AFallenObjectWaitsForTheNextCheck) {
    MinigameScene g;
    g.food->StartGames();
    g.seconds(0.5);
    // Put below the screen with no speed and no gravity, the body stays there until the recycling
    // check moves it. At 1.8 s it is still down; by 2.1 s it is back above 5.
    RigidBody& body = *g.fc->fod[2]->get_component<RigidBody>();
    body.set_position({3, -7});
    body.set_velocity({0, 0});
    body.body().SetGravityScale(0);
    g.seconds(1.3);  // the check at 2 s has not come
    EXPECT_LT(body.position().y, -5.6f);
    g.seconds(0.3);
    EXPECT_GT(body.position().y, 5.f);
}

TEST(FoodCatcher, TurnsOnlyWhenTheDirectionChanges) {
    MinigameScene g;
    g.food->StartGames();
    player_control& c = cook(g);
    // The mirror is the sign of the x scale, compared with the starting value so that the cook's
    // size does not matter.
    const float x = c.object().transform().local_scale.x;
    c.run(1);
    EXPECT_EQ(c.object().transform().local_scale.x, x);
    EXPECT_TRUE(c.fr);
    c.run(-1);
    EXPECT_EQ(c.object().transform().local_scale.x, -x);
    c.run(-1);
    EXPECT_EQ(c.object().transform().local_scale.x, -x);
    EXPECT_FALSE(c.fr);
    g.frames(10);
    EXPECT_LT(c.rigi->velocity().x, 0);
    // The speed is read with no frame in between, so a run of 0 has to stop the cook at once.
    c.run(0);
    EXPECT_EQ(c.rigi->velocity().x, 0);
}

TEST(FoodCatcher, KeysHeldSteerAndTheWallsHoldTheCook) {
    MinigameScene g;
    g.food->StartGames();
    player_control& c = cook(g);
    const float start = c.rigi->position().x;
    g.scene.input().queue_key(Key::A, true);
    g.seconds(0.3);
    EXPECT_LT(c.rigi->position().x, start - 1);
    g.scene.input().queue_key(Key::A, false);
    g.scene.input().queue_key(Key::Right, true);
    g.seconds(4);
    EXPECT_GT(c.rigi->position().x, 8.f);
    EXPECT_LT(c.rigi->position().x, 9.f);  // stopped by the wall
    g.scene.input().queue_key(Key::Right, false);
    // Key events are queued, so the release takes effect only when frames run.
    g.frames(2);
    EXPECT_EQ(c.rigi->velocity().x, 0);
}

TEST(FoodCatcher, ASeededGameRepeatsFrameByFrame) {
    MinigameScene a(5), b(5);
    // Both games share a seed and hold the same key, so the moving cooks and their catches are
    // compared too.
    for (MinigameScene* g : {&a, &b}) {
        g->food->StartGames();
        g->scene.input().queue_key(Key::Left, true);
    }
    for (int frame = 0; frame < 600; ++frame) {
        a.frames(1);
        b.frames(1);
        // 600 frames end well before the 59 s clock, but a bomb may finish the game sooner. Both
        // must then finish on the same frame, and the comparison stops there.
        if (!a.fc->playing() || !b.fc->playing()) {
            EXPECT_EQ(a.fc->playing(), b.fc->playing()) << frame;
            break;
        }
        for (size_t i = 0; i < 5; ++i) {
            const b2Vec2 pa = a.fc->fod[i]->get_component<RigidBody>()->position();
            const b2Vec2 pb = b.fc->fod[i]->get_component<RigidBody>()->position();
            // Exact equality on purpose: a tolerance would hide a small drift between the two
            // runs.
            ASSERT_EQ(pa.x, pb.x) << frame;
            ASSERT_EQ(pa.y, pb.y) << frame;
            ASSERT_EQ(a.fc->fod[i]->tag(), b.fc->fod[i]->tag()) << frame;
        }
        ASSERT_EQ(a.fc->score, b.fc->score) << frame;
    }
}

TEST(FoodCatcher, WorldUnitsMapToTheCanvas) {
    // One world unit is 100 canvas units, so -8 becomes -800, and the second argument passes
    // through as z. The way back divides by 100 and drops z.
    const Vec3 p = PhysicsWorld::to_canvas({-8, 5.4f}, 1);
    EXPECT_FLOAT_EQ(p.x, -800);
    EXPECT_FLOAT_EQ(p.y, 540);
    EXPECT_FLOAT_EQ(p.z, 1);
    const b2Vec2 back = PhysicsWorld::to_world({960, -540, 0});
    EXPECT_FLOAT_EQ(back.x, 9.6f);
    EXPECT_FLOAT_EQ(back.y, -5.4f);
}

}  // namespace
}  // namespace gw::test
