// The runner's rules in its real scene: the start (score, speed, first
// barrier, hearts, the character's ten parts), the barrier gaps by speed,
// the pool, the wrap of the hills and the strip onto pictures that meet, the jump and its refusals, held Space, the landing's squash and
// repair, the hits from the last heart to the first, the end paid straight
// into the wallet, the record, and the faults of a jump on the last hit's
// frame, Space held through the end and a quit in the air.
#include <algorithm>

#include "engine/bucks.hpp"
#include "minigame_fixture.hpp"
#include "minigames/bar_obj.hpp"
#include "minigames/moveobj.hpp"
#include "minigames/rigid_body.hpp"
#include "platform/bitmap.hpp"
#include "platform/image.hpp"
#include "platform/scripted_random.hpp"
#include "platform/text.hpp"

namespace gw::test {
namespace {

struct Runner : MinigameScene {
    Runner() {
        food->egame->set_active(false);
        runner->egame->set_active(true);
        frames(1);
    }
    moveobj& player() { return *rn->player; }
    b2Vec2 at() { return player().object().get_component<RigidBody>()->position(); }
    // Until the character stands on the ground and its landing's 75 ms are over.
    void settle() {
        for (int i = 0; i < 120 && std::abs(at().y + 2.95f) > 0.02f; ++i) frames(1);
        seconds(0.1);
    }
    // A barrier put against the character: the run's next hit.
    void hit() {
        SceneObject& b = *rn->barrier[0];
        barObj::set_in_use(b, true);
        b.get_component<RigidBody>()->set_position({-4.8f, -3.11f});
        const int before = player().hpCounter;
        for (int i = 0; i < 6 && rn->player && player().hpCounter == before; ++i) frames(1);
    }
    size_t plays_of(const std::string& clip) const {
        const auto& p = ts.audio.plays();
        return size_t(std::count_if(p.begin(), p.end(), [&](const RecordingAudio::Play& x) { return x.clip == clip; }));
    }
    size_t shown_barriers() const {
        return size_t(std::count_if(rn->barrier.begin(), rn->barrier.end(), [](SceneObject* b) { return b->active_self(); }));
    }
};

TEST(Runner, TheStartScoresAtOnceAndPlacesTheFirstBarrier) {
    Runner g;
    // Before any run: the menu with its record, no character.
    EXPECT_TRUE(g.shown(g.runner->bg));
    EXPECT_EQ(g.runner->record->text(), "Record: 0");
    EXPECT_EQ(g.rn->player, nullptr);
    g.runner->StartGames();
    EXPECT_FALSE(g.shown(g.runner->bg));
    EXPECT_FALSE(g.shown(g.runner->menu));
    EXPECT_TRUE(g.shown(g.runner->gamee[0]) && g.shown(g.runner->gamee[1]));
    EXPECT_EQ(g.rn->score, 1);
    EXPECT_NEAR(g.rn->speed_scale, 0.51f, 1e-5);
    ASSERT_TRUE(g.shown(g.rn->barrier[0]));
    EXPECT_EQ(g.shown_barriers(), 1u);
    const b2Vec2 b = g.rn->barrier[0]->get_component<RigidBody>()->position();
    EXPECT_FLOAT_EQ(b.x, 15);
    EXPECT_FLOAT_EQ(b.y, -3.11f);
    ASSERT_NE(g.rn->player, nullptr);
    EXPECT_EQ(g.rn->playerObj->parent(), g.rn->playerParent);
    EXPECT_EQ(g.rn->playerObj->child_count(), moveobj::k_parts);
    EXPECT_EQ(g.player().hpCounter, 3);
    EXPECT_EQ(g.player().AS, g.rn->AS);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g.player()._hp[i].hps, g.rn->hp[i]);
        EXPECT_TRUE(g.player()._hp[i].isActive);
    }
    g.seconds(1);
    EXPECT_EQ(g.rn->score, 3);
    EXPECT_NEAR(g.rn->speed_scale, 0.61f, 0.006f);
    EXPECT_EQ(g.rn->scoreText->text(), "Score: 3 <size=65>(lvl: 0)</size>");
    // The parts' rest, recorded after 50 ms, is where the template has them.
    const SceneObject& templ = *g.rn->playerTemplate;
    for (size_t k = 0; k < moveobj::k_parts; ++k) EXPECT_EQ(g.player().transforms[k], templ.child(k).rect().local_position) << k;
    g.seconds(4.5);
    EXPECT_EQ(g.rn->scoreText->text(), "Score: 12 <size=65>(lvl: 1)</size>");
}

TEST(Runner, BarrierGapsFollowTheSpeed) {
    const struct {
        float speed;
        int r;
        float seconds;
    } cases[] = {{0.5f, 30, 6.f}, {0.5f, 39, 7.8f}, {1.f, 30, 3.f}, {1.99f, 39, 3.9f / 1.99f},
                 {2.01f, 20, 2.f / 2.01f * 3}, {2.01f, 34, 3.4f / 2.01f * 3}, {3.f, 20, 2.f}, {3.f, 34, 3.4f}};
    for (const auto& c : cases) {
        ScriptedRandom random({c.r});
        EXPECT_NEAR(Game_Logic::barrier_wait(c.speed, random), c.seconds, 1e-4) << c.speed << " " << c.r;
    }
    // Draws outside the ranges are refused, so the ranges are these.
    for (const auto& [speed, r] : {std::pair{1.f, 29}, {1.f, 40}, {2.5f, 19}, {2.5f, 35}}) {
        ScriptedRandom random({r});
        EXPECT_ANY_THROW(Game_Logic::barrier_wait(speed, random)) << speed << " " << r;
    }
}

TEST(Runner, ThePoolPlacesNoneWhileAllAreInUseAndTheLeftEdgeTakesThemBack) {
    Runner g;
    g.runner->StartGames();
    // All in use, far to the right: a barrier placed now would start at 15.
    for (size_t i = 0; i < g.rn->barrier.size(); ++i) {
        barObj::set_in_use(*g.rn->barrier[i], true);
        g.rn->barrier[i]->get_component<RigidBody>()->set_position({100 + 10 * float(i), -3.11f});
    }
    g.seconds(8);  // a wait of at most 7.8 s has passed: its placing found none free
    for (SceneObject* b : g.rn->barrier) EXPECT_GT(b->get_component<RigidBody>()->position().x, 15) << b->name();
    // One at the left edge is free again.
    SceneObject& first = *g.rn->barrier[0];
    first.get_component<RigidBody>()->set_position({-10.9f, -3.11f});
    g.frames(4);
    EXPECT_FALSE(g.shown(&first));
    EXPECT_FALSE(first.get_component<RigidBody>()->body().IsEnabled());
    EXPECT_EQ(g.player().hpCounter, 3);
}

TEST(Runner, TheBackgroundAndTheStripWrapOntoPicturesThatMeet) {
    Runner g;
    g.runner->StartGames();
    // The hills a hair from their end jump to the other side and go on.
    SceneObject& hills = *g.rn->mainBG;
    hills.rect().local_position = g.rn->bgTargetPos + Vec3{0.5f, 0, 0};
    g.frames(1);
    EXPECT_EQ(hills.rect().local_position, (Vec3{1920, 0, 0}));
    g.frames(1);
    EXPECT_LT(hills.rect().local_position.x, 1920);
    // The strip starts over at -0.5 units.
    SceneObject& strip = *g.rn->platforms;
    strip.rect().local_position = {-2923.9f, 0, 1};
    g.frames(1);
    EXPECT_EQ(strip.rect().local_position, (Vec3{-50, 0, 1}));
    // What shows at the jump's two ends is the same: the three hill copies
    // are a picture's width apart, and the strip jumps six tiles.
    ASSERT_EQ(hills.child_count(), 3u);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_FLOAT_EQ(hills.child(i).rect().local_position.x - hills.child(i - 1).rect().local_position.x, 1920);
    const float tile = strip.child(1).rect().local_position.x - strip.child(0).rect().local_position.x;
    EXPECT_NEAR(6 * tile, 2924 - 50, 0.01);
    // And each picture's right edge runs on into its left one as smoothly
    // as its columns run on inside it.
    for (SceneObject* o : {&hills.child(0), &strip.child(0)}) {
        const Bitmap& b = *o->get_component<Image>()->sprite->bitmap;
        const auto step = [&b](int x0, int x1) {
            int worst = 0;
            for (int y = 0; y < b.height(); ++y) {
                const Color32 l = b.pixel(x0, y), r = b.pixel(x1, y);
                worst = std::max({worst, std::abs(l.r - r.r), std::abs(l.g - r.g), std::abs(l.b - r.b), std::abs(l.a - r.a)});
            }
            return worst;
        };
        const int w = b.width();
        EXPECT_LE(step(w - 1, 0), std::max(step(w - 2, w - 1), step(0, 1)) + 8) << o->name();
    }
}

TEST(Runner, JumpsFromTheGroundOnlyAndHeldSpaceJumpsEachTimeItMay) {
    Runner g;
    g.runner->StartGames();
    g.settle();
    const float ground = g.at().y;
    g.rn->Jump();
    EXPECT_FALSE(g.player().isGround);
    EXPECT_EQ(g.plays_of("runner_jump"), 1u);
    g.frames(10);
    EXPECT_GT(g.at().y, ground + 1);
    g.rn->Jump();  // in the air: refused
    EXPECT_EQ(g.plays_of("runner_jump"), 1u);
    // Down again: the landing sounds, and for 75 ms no jump is taken.
    for (int i = 0; i < 120 && g.plays_of("runner_land") < 2; ++i) g.frames(1);
    ASSERT_EQ(g.plays_of("runner_land"), 2u);  // the start's drop, this landing
    g.frames(3);
    g.rn->Jump();
    EXPECT_EQ(g.plays_of("runner_jump"), 1u);
    g.frames(3);
    g.rn->Jump();
    EXPECT_EQ(g.plays_of("runner_jump"), 2u);
    g.settle();

    // Held Space: a jump at every chance, about one an airtime apart.
    g.scene.input().queue_key(Key::Space, true);
    g.seconds(4);
    g.scene.input().queue_key(Key::Space, false);
    const size_t held = g.plays_of("runner_jump") - 2;
    EXPECT_GE(held, 4u);
    EXPECT_LE(held, 6u);
    // Every held jump but one still in the air has landed, after the three landings before.
    EXPECT_EQ(g.plays_of("runner_land"), 3 + held - (g.player().isGround ? 0 : 1));
}

TEST(Runner, ALandingSquashesThePartsAndTheyComeBackUnlessAJumpCameFirst) {
    Runner g;
    g.runner->StartGames();
    g.settle();
    g.seconds(1);
    moveobj& p = g.player();
    SceneObject& crown = g.rn->playerObj->child(2);
    const Vec3 rest = p.transforms[2];
    ASSERT_EQ(crown.rect().local_position, rest);
    // A landing, and a jump 0.2 s later: the squash stays for that landing.
    g.rn->Jump();
    for (int i = 0; i < 120 && crown.rect().local_position == rest; ++i) g.frames(1);
    const Vec3 squashed = crown.rect().local_position;
    EXPECT_LT(squashed.y, rest.y);
    g.seconds(0.2);
    g.rn->Jump();
    g.seconds(0.5);
    EXPECT_NE(crown.rect().local_position, rest);
    // The next landing, left alone: 575 ms on, six steps and the end back to rest.
    for (int i = 0; i < 120 && !p.isGround; ++i) g.frames(1);
    EXPECT_EQ(crown.rect().local_position, squashed);  // from the rest, not added to the last squash
    g.seconds(0.5);
    EXPECT_EQ(crown.rect().local_position, squashed);
    g.seconds(0.2);
    EXPECT_EQ(crown.rect().local_position, rest);
}

TEST(Runner, ThreeHitsTakeTheHeartsFromTheLastAndEndTheRunPaidQuietly) {
    Runner g;
    int notified = 0;
    g.ctx.wallet->OnGleamstonesQtyChange.subscribe([&notified](int32_t) { ++notified; });
    const int bodies = g.body_count();
    g.runner->StartGames();
    g.settle();
    g.hit();
    EXPECT_EQ(g.player().hpCounter, 2);
    EXPECT_FALSE(g.player()._hp[2].isActive);
    EXPECT_TRUE(g.player()._hp[1].isActive);
    EXPECT_FALSE(g.shown(g.rn->barrier[0]));
    EXPECT_EQ(g.plays_of("runner_hit"), 1u);
    // The heart sinks to -30 and fades out over 0.3 s, then hides.
    SceneObject& last = *g.rn->hp[2];
    g.seconds(0.15);
    EXPECT_LT(last.rect().local_position.y, 0);
    EXPECT_GT(last.rect().local_position.y, -30);
    EXPECT_LT(last.get_component<Image>()->color().a, 0.8627451f);
    g.seconds(0.2);
    EXPECT_FALSE(g.shown(&last));
    EXPECT_FLOAT_EQ(last.rect().local_position.y, -30);
    EXPECT_FLOAT_EQ(last.get_component<Image>()->color().a, 0);
    g.hit();
    EXPECT_FALSE(g.player()._hp[1].isActive);
    EXPECT_TRUE(g.player()._hp[0].isActive);
    g.seconds(1);
    const size_t writes = g.writes();
    g.hit();
    g.rn->Jump();  // pressed in the frame of the last hit: nothing comes of it
    // Ended in the frame that saw no heart left, as a win.
    EXPECT_FALSE(g.rn->playing());
    EXPECT_EQ(g.rn->player, nullptr);
    EXPECT_TRUE(g.shown(g.runner->youwin));
    EXPECT_TRUE(g.shown(g.runner->menu));
    EXPECT_TRUE(g.shown(g.runner->bg));
    EXPECT_FALSE(g.shown(g.runner->gamee[0]) || g.shown(g.runner->gamee[1]));
    const int32_t p = g.rn->score;
    ASSERT_GT(p, 3);
    EXPECT_EQ(MinigameScene::child_text(g.runner->youwin, 1), "Score: " + std::to_string(p));
    EXPECT_EQ(MinigameScene::child_text(g.runner->youwin, 2),
              std::to_string(p) + " * 75 = " + std::to_string(p * 75));
    // Into the wallet's field, with no change notification.
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000 + p * 75);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(g.store->sv.gleamstones, 8000 + p * 75);
    EXPECT_EQ(g.store->sv.fifgl_totalscore, p);
    EXPECT_EQ(g.store->sv.fifgl_record, p);
    EXPECT_EQ(g.writes(), writes + 1);
    EXPECT_EQ(g.stats.countminigames, 1);
    EXPECT_EQ(g.stats.gleamstonesfromminigames, p * 75);
    EXPECT_EQ(g.missions.minigames_complete, 1);
    EXPECT_EQ(g.runner->record->text(), "Record: " + std::to_string(p));
    g.frames(1);
    EXPECT_EQ(g.body_count(), bodies);

    // The next run, started while the last heart still sinks and fades: all
    // three in place and coloured, and they stay so. A lower score leaves
    // the record.
    g.runner->StartGames();
    g.seconds(0.4);
    for (SceneObject* heart : g.rn->hp) {
        EXPECT_TRUE(g.shown(heart)) << heart->name();
        EXPECT_FLOAT_EQ(heart->rect().local_position.y, 0);
        EXPECT_EQ(heart->get_component<Image>()->color(), to_color(Game_Logic::k_heart));
    }
    g.settle();
    for (int i = 0; i < 3; ++i) g.hit();
    ASSERT_FALSE(g.rn->playing());
    ASSERT_LT(g.rn->score, p);
    EXPECT_EQ(g.rn->record, p);
    EXPECT_EQ(g.store->sv.fifgl_record, p);
    EXPECT_EQ(g.store->sv.fifgl_totalscore, p + g.rn->score);
    EXPECT_EQ(g.runner->record->text(), "Record: " + std::to_string(p));
    EXPECT_FALSE(g.ts.log.contains("has ended already"));
}

TEST(Runner, AQuitInTheAirWithSpaceHeldLeavesNothingAndPaysNothing) {
    Runner g;
    const size_t objects = g.object_count();
    const int bodies = g.body_count();
    g.runner->StartGames();
    g.settle();
    g.scene.input().queue_key(Key::Space, true);
    g.frames(5);
    ASSERT_FALSE(g.player().isGround);
    const size_t writes = g.writes();
    g.runner->closeingame();
    g.frames(1);
    EXPECT_TRUE(g.shown(g.runner->mainm));
    EXPECT_TRUE(g.shown(g.runner->menu));
    EXPECT_FALSE(g.shown(g.runner->youwin));
    EXPECT_EQ(g.object_count(), objects);
    EXPECT_EQ(g.body_count(), bodies);
    EXPECT_EQ(g.scene.scheduler().running_count(g.rn), 0u);
    EXPECT_EQ(g.shown_barriers(), 0u);
    // Space still held: nothing jumps, nothing is paid or written.
    g.seconds(2);
    EXPECT_EQ(g.ctx.wallet->gleamstones, 8000);
    EXPECT_EQ(g.stats.countminigames, 0);
    EXPECT_EQ(g.writes(), writes);
    // And a run started with Space down jumps as soon as it stands.
    g.runner->StartGames();
    g.seconds(0.5);
    EXPECT_GE(g.plays_of("runner_jump"), 2u);
    g.scene.input().queue_key(Key::Space, false);
    g.runner->closeingame();
    EXPECT_FALSE(g.ts.log.contains("has ended already"));
}

}  // namespace
}  // namespace gw::test
