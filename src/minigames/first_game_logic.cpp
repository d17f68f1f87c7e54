/*
 * Runs a timed catching round on five pieces that are built once per round and then recycled.
 * StartGame resets score and clock, swaps the menu for the play area, builds the pieces and starts
 * two routines. TimeToEnd works on times and SpawnFoods on fod, so both must be filled first.
 * FoodEdit launches a piece and picks its kind, when built and again when recycled.
 */
#include "minigames/first_game_logic.hpp"

#include "minigames/first_game.hpp"
#include "minigames/food_template.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/rigid_body.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
// The outcomes follow the codes in use: 0 for the clock's win, 2 for the menu's quit. A loss saves
// what a win does except the wallet.
MinigameLogic::Rules food_catcher_rules() {
    using O = MinigameLogic::Outcome;
    using S = new_savescript;
    // Every end writes the file, once, as its very last step.
    return {.game = "Food catcher",
            .outcomes = {O::Win, O::Loss, O::Quit},
            .win_saves = {&S::SaveFGL, &S::SaveCountGames, &S::SaveBucks, &S::SaveStatistics},
            .loss_saves = {&S::SaveFGL, &S::SaveCountGames, &S::SaveStatistics},
            .quit_saves = {&S::SaveStatistics},
            .writes = {true, true, true},
            .reward_save = &S::SaveFGLRew,
            .write_last = true};
}
}  // namespace

FirstGameLogic::FirstGameLogic() : MinigameLogic(food_catcher_rules()) {}

MinigameMenu* FirstGameLogic::shell_menu() const { return fg; }

void FirstGameLogic::StartGame() {
    begin_game();
    score = 0;
    if (fg) {
        MinigameMenu::show(fg->menu, false);
        MinigameMenu::show(fg->gamee, true);
    }
    times = 60;
    Nibbet = scene().find_with_tag("nibbet");
    if (Nibbet) {
        if (Image* face = Nibbet->get_component<Image>()) face->sprite = NibbetStat[0];
        Nibbet->transform().local_position = PhysicsWorld::to_canvas({0, -1.5f}, 1);
    }
    const FoodTemplate* t = spawnFood ? spawnFood->get_component<FoodTemplate>() : nullptr;
    // Without a template, parent or physics world neither routine starts, and the clock stays at
    // 60.
    if (!t || !ObjParent || !physics) return;
    for (size_t i = 0; i < fod.size(); ++i) {
        SceneObject& o = scene().create("Food" + std::to_string(i), ObjParent);
        o.rect().size = {t->size, t->size};
        o.transform().local_scale = {1.5f, 1.5f, 1};
        o.add_component<Image>().preserve_aspect = true;
        const int x = services().random->Range(-8, 8);
        const int y = services().random->Range(6, 9);
        o.transform().local_position = PhysicsWorld::to_canvas({float(x), float(y)}, 1);
        RigidBody& body = o.add_component<RigidBody>(*physics, o, b2_dynamicBody, t->gravity_scale);
        b2CircleShape round;
        round.m_radius = t->radius;
        b2FixtureDef fixture;
        fixture.shape = &round;
        fixture.density = t->density;
        fixture.filter.categoryBits = PhysicsWorld::k_falling;
        fixture.filter.maskBits = PhysicsWorld::k_falling | PhysicsWorld::k_catcher;
        // CreateFixture copies the shape, so the local circle may go out of scope. It also gives
        // the body inertia from the density, so FoodEdit must come later: its angular impulse
        // cannot turn a body without inertia.
        body.body().CreateFixture(&fixture);
        FoodEdit(o);
        fod[i] = &o;
    }
    start_routine(TimeToEnd());
    start_routine(SpawnFoods());
}

void FirstGameLogic::FoodEdit(SceneObject& obj) {
    RigidBody* body = obj.get_component<RigidBody>();
    if (body) {
        // The impulse adds to any spin already there, and true wakes a sleeping body, which would
        // ignore it. The velocity is replaced outright: nothing sideways, falling at 3 or 4.
        body->body().ApplyAngularImpulse(1, true);
        body->set_velocity({0, float(services().random->Range(-4, -2))});
    }
    SpritePtr picture = RandomToFood(obj);
    if (Image* image = obj.get_component<Image>()) image->sprite = std::move(picture);
}

SpritePtr FirstGameLogic::RandomToFood(SceneObject& obj) {
    // 0 to 14 gives food5, 15 to 39 food4, 40 to 64 a bomb, and the other 35 numbers plain food.
    // The tag is set before the pool is checked, so an empty pool still gives a kind, but no
    // picture.
    const int r = services().random->Range(0, 100);
    const std::vector<SpritePtr>* pool = &foods3;
    if (r < 15) {
        obj.set_tag("food5");
        pool = &foods5;
    } else if (r < 40) {
        obj.set_tag("food4");
        pool = &foods4;
    } else if (r < 65) {
        obj.set_tag("bomb");
        pool = &bomb;
    } else {
        obj.set_tag("food");
    }
    if (pool->empty()) return nullptr;
    return (*pool)[size_t(services().random->Range(0, int(pool->size())))];
}

void FirstGameLogic::move_above(SceneObject& obj, int y_min, int y_max) {
    const int x = services().random->Range(-8, 8);
    // A caught piece goes back to one height: no draw for it.
    const int y = y_max - y_min > 1 ? services().random->Range(y_min, y_max) : y_min;
    if (RigidBody* body = obj.get_component<RigidBody>()) body->set_position({float(x), float(y)});
}

// Counts before it waits: 60 becomes 59 on the first pass, so zero comes after 59 one-second
// waits.
Routine FirstGameLogic::TimeToEnd() {
    for (;;) {
        if (times <= 0) co_return;
        --times;
        if (times == 0) {
            StopGame(0);
            co_return;
        }
        co_await wait_seconds(1);
    }
}

Routine FirstGameLogic::SpawnFoods() {
    for (;;) {
        for (SceneObject* o : fod) {
            RigidBody* body = o ? o->get_component<RigidBody>() : nullptr;
            // Only pieces that have dropped below -5.6 are relaunched; the others keep falling
            // until a later pass.
            if (!body || body->position().y >= -5.6f) continue;
            move_above(*o, 6, 10);
            FoodEdit(*o);
        }
        co_await wait_seconds(2);
    }
}

void FirstGameLogic::stop_own_parts() {
    // The routines stop before the pieces go, since SpawnFoods walks fod. Emptied slots let a
    // repeated call pass over them.
    stop_all_routines();
    for (SceneObject*& o : fod) {
        if (o) o->destroy();
        o = nullptr;
    }
}

void FirstGameLogic::on_gui() {
    if (myscore) myscore->set_text_number("Score: ", score);
    if (timer) timer->set_text_number("", times);
}

}  // namespace gw
