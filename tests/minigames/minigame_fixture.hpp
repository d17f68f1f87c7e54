// The minigames as the game builds them, in a small scene of their own:
// the save store, the wallet, the interface sounds, the advertising
// manager (on the stand-in ad service) for the bonus, the tween runner, the four screens
// (the guess game on six items of its own), and the
// missions', statistics' and interstitial seams as plain test objects. The
// random numbers are seeded unless a test scripts them; frames are 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ads/ads_manager.hpp"
#include "catalogue/content_loader.hpp"
#include "links/interstitial_link.hpp"
#include "links/store_links.hpp"
#include "minigames/first_game.hpp"
#include "minigames/first_game_logic.hpp"
#include "minigames/fog_logic.hpp"
#include "minigames/fog_menu.hpp"
#include "minigames/game_logic.hpp"
#include "minigames/game_menu.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/tg_logic.hpp"
#include "minigames/tg_menu.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/scene.hpp"
#include "platform/seeded_random.hpp"
#include "platform/test_services.hpp"
#include "scene/game_assets.hpp"
#include "scene/scene_context.hpp"

namespace gw::test {

// Counts the interstitials the games ask for.
struct FakeAdverts : InterstitialLink {
    void ShowInterstitial() override { ++interstitials; }
    int interstitials = 0;
};

class MinigameScene {
public:
    // scripted: the random numbers come from ts.random, pushed by the test.
    explicit MinigameScene(uint64_t seed = 17, bool scripted = false);
    ~MinigameScene();

    void frames(int n);
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // Objects in the scene, and bodies in the physics world.
    size_t object_count() const;
    int body_count() const { return physics->body_count(); }
    // Save-file writes so far.
    size_t writes() const;
    bool shown(const SceneObject* o) const { return o && o->active_in_hierarchy(); }
    // The text of child `i` of a panel.
    static std::string child_text(const SceneObject* panel, size_t i);

    TestServices ts;
    SeededRandom seeded;
    Scene scene;
    GameAssets assets{nullptr, {}, nullptr, 0};
    LoadedContent content;
    SceneContext ctx{scene, assets, content};
    FirstGame* food = nullptr;
    FirstGameLogic* fc = nullptr;
    TG_Menu* cards = nullptr;
    TG_Logic* tg = nullptr;
    FoG_Menu* guess = nullptr;
    FoG_Logic* fog = nullptr;
    Game_Menu* runner = nullptr;
    Game_Logic* rn = nullptr;
    PhysicsWorld* physics = nullptr;
    new_savescript* store = nullptr;
    AdsManager* manager = nullptr;
    MissionDay missions;
    StatisticsTotals stats;
    FakeAdverts adverts;
};

}  // namespace gw::test
