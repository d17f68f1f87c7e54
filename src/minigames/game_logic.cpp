/*
 * Runs one round of the runner from start to finish. `StartG` builds the character, resets the
 * hearts and starts three routines that send barriers, count points and raise `speed_scale`.
 * `update` turns that speed into movement each frame and calls `StopGame` once the character's
 * `hpCounter` is used up. The base class then calls back into `stop_own_parts`, `points` and,
 * after a win, `update_record`, so the score has to outlive the clean-up. `gameStart` is the flag
 * they share: the routines end when it is false.
 */
#include "minigames/game_logic.hpp"

#include <algorithm>
#include <cmath>

#include "minigames/bar_obj.hpp"
#include "minigames/game_menu.hpp"
#include "minigames/moveobj.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/rigid_body.hpp"
#include "minigames/runner_template.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
// Outcomes are looked up by the code given to `StopGame`: 0, sent by `update`, is a win, and 1,
// the menu's quit code, is a quit. `writes` goes by outcome instead (win, loss, quit), so of the
// three only a win asks for the file to be written.
MinigameLogic::Rules runner_rules() {
    using O = MinigameLogic::Outcome;
    using S = new_savescript;
    return {.game = "Runner",
            .outcomes = {O::Win, O::Quit},
            .win_saves = {&S::SaveFifGLRecord, &S::SaveFifGL, &S::SaveStatistics, &S::SaveCountGames, &S::SaveBucks},
            .writes = {true, false, false},
            .reward_save = &S::SaveFifGLRew,
            .credits_quietly = true};
}

// Straight toward `to` by at most `most`, landing on it when nearer.
Vec3 move_towards(Vec3 from, Vec3 to, float most) {
    const Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // With a step of zero or more the first test already covers a zero length; the second keeps a
    // negative step from dividing by zero.
    if (length <= most || length == 0) return to;
    return from + d * (most / length);
}

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

const b2Vec2 k_start{-4.8f, -2.7f};
const b2Vec2 k_barrier_start{15, -3.11f};
const b2Vec2 k_barrier_end{-20, -3.11f};
const b2Vec2 k_strip_restart{-0.5f, 0};
}  // namespace

Game_Logic::Game_Logic() : MinigameLogic(runner_rules()) {}

MinigameMenu* Game_Logic::shell_menu() const { return FoGM; }

// `begin_game` has to run in each start, or `StopGame` would take the end for a second one and pay
// nothing. If the template, parent, physics or ground is missing, no character is made and the run
// goes on without one, so lost hearts cannot end it.
void Game_Logic::StartG() {
    begin_game();
    score = 0;
    speed_scale = 0.5f;
    const RunnerTemplate* t = playerTemplate ? playerTemplate->get_component<RunnerTemplate>() : nullptr;
    if (t && playerParent && physics && ground) {
        playerObj = &t->copy(*playerParent, *physics, *ground, k_start);
        player = playerObj->get_component<moveobj>();
        player->AS = AS;
    }
    for (size_t i = 0; i < hp.size(); ++i) {
        // The old icon may be destroyed here, so the pointer is replaced before the character gets
        // its copy on the lines below.
        if (hp[i]) hp[i] = &restored(*hp[i]);
        SceneObject* heart = hp[i];
        if (player) player->_hp[i] = {heart, true};
        if (!heart) continue;
        heart->set_active(true);
        heart->rect().local_position = {heart->rect().local_position.x, 0, 0};
        if (Image* icon = heart->get_component<Image>()) icon->set_color(to_color(k_heart));
    }
    if (player) player->hpCounter = 3;
    // Set before the routines start: each does its first step, tests this flag and would end there
    // if it were still false.
    gameStart = true;
    start_routine(ActivateObj());
    start_routine(ScoreCounter());
    start_routine(SpeedCounter());
}

void Game_Logic::Jump() {
    if (player) player->jump();
}

// Sends the first hidden barrier of the pool, then waits for a gap that shortens or widens with
// the speed. When all are in use this turn sends none and the wait starts again. The body is moved
// before the barrier is put in use, so it does not appear where it was last taken off.
Routine Game_Logic::ActivateObj() {
    for (;;) {
        const auto free = std::find_if(barrier.begin(), barrier.end(), [](SceneObject* b) { return b && !b->active_self(); });
        if (free != barrier.end()) {
            if (RigidBody* body = (*free)->get_component<RigidBody>()) body->set_position(k_barrier_start);
            barObj::set_in_use(**free, true);
        }
        if (!gameStart) co_return;
        co_await wait_seconds(barrier_wait(speed_scale, *services().random));
    }
}

SceneObject& Game_Logic::restored(SceneObject& heart) {
    Image* icon = heart.get_component<Image>();
    // Untouched means shown, at height 0 and in the exact start colour; a hit changes the height
    // and the alpha, so a heart caught midway fails too.
    if (heart.active_self() && heart.rect().local_position.y == 0 && icon && icon->color() == to_color(k_heart)) return heart;
    // A heart the last run took may still be sinking and fading, for a
    // run started within 0.3 s of the end: those steps go with the old icon.
    SceneObject& made = scene().create(heart.name(), heart.parent());
    // The new icon takes the old one's place among its siblings, which keeps the order of the
    // hearts. `StartG` sets its height and colour afterwards.
    made.set_sibling_index(heart.sibling_index());
    made.rect().size = heart.rect().size;
    made.rect().local_position = heart.rect().local_position;
    if (icon) made.add_component<Image>(icon->sprite).preserve_aspect = icon->preserve_aspect;
    heart.destroy();
    return made;
}

// The draw is in tenths of a second, divided by the speed, which must not be 0. A draw of 30 gives
// 6 s at speed 0.5 and 1.5 s at speed 2; just above 2 a draw of 20 gives nearly 3 s, and at speed
// 4 it gives 1.5 s.
float Game_Logic::barrier_wait(float speed_scale, Random& random) {
    // Past twice the starting speed the gaps widen again, then shrink.
    if (speed_scale > 2) return float(random.Range(20, 35)) / 10.f / speed_scale * 3;
    return float(random.Range(30, 40)) / 10.f / speed_scale;
}

// The point comes before the wait, so the score is 1 at the start and about 3 after one second.
Routine Game_Logic::ScoreCounter() {
    for (;;) {
        ++score;
        if (!gameStart) co_return;
        co_await wait_seconds(0.5);
    }
}

// Adds about 0.1 a second with no upper limit: from 0.5 the speed passes 1 after some 5 s and 2
// after some 15 s, where `barrier_wait` changes its formula.
Routine Game_Logic::SpeedCounter() {
    for (;;) {
        speed_scale += 0.01f;
        if (!gameStart) co_return;
        co_await wait_seconds(0.1);
    }
}

void Game_Logic::update() {
    const float dt = scene().time().delta_time;
    // In world units, and shared by the strip and the barriers so that they keep together: at
    // speed 0.5 a frame of 0.02 s gives 8 * 0.5 * 0.02 = 0.08.
    const float strip_step = platforms_speed * speed_scale * dt;
    if (mainBG) {
        Vec3& at = mainBG->rect().local_position;
        at = move_towards(at, bgTargetPos, bg_speed * speed_scale * dt);
        // Its three copies of one picture make the jump unseen.
        if (distance(at, bgTargetPos) < 0.001f) at = at * -1.f;
    }
    if (platforms) {
        Vec3& at = platforms->rect().local_position;
        // The strip's position is in canvas pixels but its target and step are in world units, so
        // target, step and tolerance are all converted.
        const Vec3 target = PhysicsWorld::to_canvas({pltTargetPos.x, pltTargetPos.y}, pltTargetPos.z);
        at = move_towards(at, target, strip_step * PhysicsWorld::k_pixels_per_unit);
        if (distance(at, target) < 0.001f * PhysicsWorld::k_pixels_per_unit) at = PhysicsWorld::to_canvas(k_strip_restart, 1);
    }
    // The barriers travel with the strip. Their bodies move in the next
    // step, at the speed that takes them as far as this frame allows.
    for (SceneObject* b : barrier) {
        RigidBody* body = b && b->active_self() ? b->get_component<RigidBody>() : nullptr;
        // A frame without elapsed time would divide by zero below; the body keeps the velocity it
        // had.
        if (!body || dt <= 0) continue;
        const b2Vec2 p = body->position();
        const Vec3 next = move_towards({p.x, p.y, 0}, {k_barrier_end.x, k_barrier_end.y, 0}, strip_step);
        // A step of 0.08 in 0.02 s gives -4 units a second. Near the end point `move_towards`
        // shortens the step, so the barrier slows to a stop there instead of passing it.
        body->set_velocity({(next.x - p.x) / dt, (next.y - p.y) / dt});
    }
    // At most one hit a barrier, yet two in one step must end the run too.
    if (player && player->hpCounter <= 0 && gameStart) {
        gameStart = false;
        // `stop_own_parts` clears `player` during this call, so nothing after it may use the
        // character.
        StopGame(0);
    }
}

void Game_Logic::on_gui() {
    if (scoreText)
        scoreText->set_text("Score: " + std::to_string(score) + " <size=65>(lvl: " +
                            std::to_string(int(std::floor(speed_scale))) + ")</size>");
}

// Called by `StopGame` before it reads the points, so `score` must stay as it is. The base hides
// only its own single play area, hence the loop over both objects here. Clearing the pointers lets
// `update` and `Jump` pass over the missing character until the next start.
void Game_Logic::stop_own_parts() {
    gameStart = false;
    stop_all_routines();
    if (FoGM) {
        for (SceneObject* o : FoGM->gamee) MinigameMenu::show(o, false);
        MinigameMenu::show(FoGM->bg, true);
    }
    if (playerObj) playerObj->destroy();
    playerObj = nullptr;
    player = nullptr;
    // The next run starts with an empty track.
    for (SceneObject* b : barrier)
        if (b) barObj::set_in_use(*b, false);
}

void Game_Logic::update_record() {
    record = std::max(record, score);
    // `StopGame` showed the menu panel before the win was counted, so the label is written again
    // with the new record.
    if (FoGM) FoGM->shown();
}

}  // namespace gw
