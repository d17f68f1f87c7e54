/*
 * Wires four minigame screens, the save store, the wallet and the ad manager into one scene, then
 * lets tests step it and read it back. The constructor builds the shared objects first, then the
 * screens, then the links between them, and starts the scene only when those links are set. It
 * leaves the food catcher active and the other three screens off, so a test of another game
 * switches its screen on.
 */
#include "minigame_fixture.hpp"

#include "engine/bucks.hpp"
#include "platform/audio_source.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"
#include "scene/card_memory_screen.hpp"
#include "scene/food_catcher_screen.hpp"
#include "scene/guess_game_screen.hpp"
#include "scene/runner_screen.hpp"
#include "ui/kinetra.hpp"
#include "catalogue/object_sprites.hpp"
#include "scene/save_store_setup.hpp"
#include "ui/audio_manager.hpp"

namespace gw::test {

namespace {
Services services_of(TestServices& ts, SeededRandom& seeded, bool scripted) {
    Services s = ts.services();
    // With scripted set, the generator that came with ts stays in place, so draws come from what
    // the test pushed.
    if (!scripted) s.random = &seeded;
    return s;
}
}  // namespace

// Members initialise in declaration order, so ts and seeded must stay declared above scene, whose
// services come from both.
MinigameScene::MinigameScene(uint64_t seed, bool scripted) : seeded(seed), scene(services_of(ts, seeded, scripted)) {
    build_save_store(ctx);
    store = ctx.store;
    SceneObject& systems = scene.create("Systems");
    systems.add_component<AudioSource>();
    ctx.sounds = &systems.add_component<audioManager>();
    assets.finish_clips_and_sounds();
    ctx.sounds->sounds = assets.interface_sounds;
    systems.add_component<Kinetra>();
    ctx.wallet = &systems.add_component<bucks>();
    // Payout tests count from this balance: a 30-point win at 75 each leaves 8000 + 2250.
    ctx.wallet->gleamstones = 8000;
    store->bucks = ctx.wallet;
    ctx.ads = manager = &scene.create("Ads").add_component<AdsManager>();
    manager->NSS = store;
    food = &build_food_catcher_screen(ctx);
    cards = &build_card_memory_screen(ctx);
    guess = &build_guess_game_screen(ctx);
    // The runner shares the food catcher's physics world, so that screen must be built first, and
    // body_count() covers both games.
    runner = &build_runner_screen(ctx, *food->FGL->physics);
    fc = food->FGL;
    rn = runner->TGL;
    tg = cards->TGL;
    fog = guess->FoGL;
    for (int i = 0; i < 6; ++i) {
        SceneObject& item = scene.create("Item" + std::to_string(i));
        item.add_component<ObjectSprites>().charact = make_sprite("Item" + std::to_string(i), std::make_shared<Bitmap>(4, 4));
        fog->tObj.push_back(&item);
    }
    store->FoGL = fog;
    physics = fc->physics;
    store->FGL = fc;
    store->TGL = tg;
    store->FifthGameL = rn;
    store->MFD = &missions;
    store->stat = &stats;
    manager->FGL = fc;
    manager->TGL = tg;
    manager->FiGL = rn;
    // Nine pictures and one to spare, named for the tests to read.
    tg->allsprites.clear();
    for (int i = 0; i < 10; ++i) tg->allsprites.push_back(make_sprite("pic" + std::to_string(i), std::make_shared<Bitmap>(4, 4)));
    for (MinigameLogic* logic : {static_cast<MinigameLogic*>(fc), static_cast<MinigameLogic*>(tg), static_cast<MinigameLogic*>(fog),
                                 static_cast<MinigameLogic*>(rn)}) {
        logic->MFD = &missions;
        logic->stat = &stats;
        logic->ads = &adverts;
    }
    scene.start();
    food->egame->set_active(true);
    cards->egame->set_active(false);
    guess->egame->set_active(false);
    runner->egame->set_active(false);
    frames(1);
}

MinigameScene::~MinigameScene() = default;

void MinigameScene::frames(int n) {
    for (int i = 0; i < n; ++i) {
        scene.frame(1.0 / 60.0);
        scene.layout();
    }
}

size_t MinigameScene::object_count() const {
    size_t n = 0;
    scene.for_each_object([&n](SceneObject&) { ++n; });
    return n;
}

size_t MinigameScene::writes() const {
    size_t n = 0;
    // Matches the whole log line, so rewording that message would leave the count at zero. Tests
    // compare counts taken before and after a step.
    for (const auto& line : ts.log.lines()) n += line == "The game has been saved";
    return n;
}

std::string MinigameScene::child_text(const SceneObject* panel, size_t i) {
    // Distinct markers let a failed comparison tell a null panel or missing child from a child
    // without a Text.
    if (!panel || i >= panel->child_count()) return "<none>";
    const Text* t = panel->child(i).get_component<Text>();
    return t ? t->text() : "<no label>";
}

}  // namespace gw::test
