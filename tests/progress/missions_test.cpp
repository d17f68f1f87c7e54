// The daily missions' steps on a small scene: progress against the day's
// baselines (49 of 50 is not done, 50 is; wishes on banner slots past the
// first 100 do not count), the reward button with fewer than four steps,
// and the panel's slide and fade, frame by frame.
#include <gtest/gtest.h>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "progress/missions_foreverday.hpp"
#include "ui/kinetra.hpp"

namespace gw {
namespace {

// Builds the missions panel and the objects it reads by hand, then drives it through direct calls.
// Tests set the day's baselines and the current counters, call show() to recompute and redraw, and
// read the texts; the panel test steps frames instead. The panel object is switched off before the
// scene starts, so it begins closed. The backdrop must be added before the window, because the
// panel test finds them as children 0 and 1.
class MissionStepsTest : public testing::Test {
protected:
    MissionStepsTest() {
        scene.create("Systems").add_component<Kinetra>();
        wallet = &scene.create("Wallet").add_component<bucks>();
        drops = &scene.create("Engine").add_component<droplogic>();
        collection = &scene.create("Collection").add_component<Collection>();
        SceneObject& five = scene.create("Five");
        five.set_tag("5star_weapon");
        five_star = &five.add_component<ObjectSprites>();
        collection->collect.push_back(&five);
        SceneObject& root = scene.create("missions");
        root.add_child("Backdrop").add_component<Image>(nullptr, Color{0, 0, 0, 0});
        SceneObject& window = root.add_child("Window");
        m = &root.add_component<missions_foreverday>();
        for (size_t i = 0; i < 3; ++i) m->ProgressComplete[i] = &window.add_child("P" + std::to_string(i)).add_component<Text>("", 20);
        m->current_complete = &window.add_child("Steps").add_component<Text>("", 20);
        m->MissionsMainObject = &root;
        m->Collection = collection;
        m->DL = drops;
        m->bb = wallet;
        root.set_active(false);
        scene.start();
    }
    void show() {
        m->CheckMissions();
        m->UpdateTexts();
        m->TotalComplete();
    }

    TestServices ts;
    Scene scene{ts.services()};
    bucks* wallet = nullptr;
    droplogic* drops = nullptr;
    Collection* collection = nullptr;
    ObjectSprites* five_star = nullptr;
    missions_foreverday* m = nullptr;
};

TEST_F(MissionStepsTest, FortyNineWishesAreNotFiftyAndFarSlotsDoNotCount) {
    // Slot 2 holds 60 wishes and the day began at 11, so 49 count. The 500 in slot 100 are left
    // out, being just past the last counted slot, 99; one wish in slot 99 then makes 50.
    m->pulls_fortoday = 11;
    drops->countpulls[2] = 60;
    drops->countpulls[100] = 500;
    show();
    EXPECT_EQ(m->ProgressComplete[0]->text(), "49/50");
    // One step already counts as done although the wish, five-star and minigame steps are not. It
    // is the fourth one, which has no progress text in this fixture.
    EXPECT_EQ(m->current_complete->text(), "1/4");
    drops->countpulls[99] = 1;
    show();
    EXPECT_EQ(m->ProgressComplete[0]->text(), "Completed");
    EXPECT_EQ(m->current_complete->text(), "2/4");
}

TEST_F(MissionStepsTest, FiveStarAndMinigamesCountFromTheirBaselines) {
    five_star->sum = 3;
    // The five-star step counts copies gained since the baseline: 3 - 3 gives 0/1, and a fourth
    // copy completes it. The minigame count is shown as it stands.
    m->fivestar_fortoday = 3;
    m->minigames_complete = 2;
    show();
    EXPECT_EQ(m->ProgressComplete[1]->text(), "0/1");
    EXPECT_EQ(m->ProgressComplete[2]->text(), "2/3");
    five_star->sum = 4;
    m->minigames_complete = 3;
    show();
    EXPECT_EQ(m->ProgressComplete[1]->text(), "Completed");
    EXPECT_EQ(m->ProgressComplete[2]->text(), "Completed");
    EXPECT_EQ(m->current_complete->text(), "3/4");
}

TEST_F(MissionStepsTest, TheRewardWaitsForAllFourSteps) {
    wallet->gleamstones = 10;
    show();
    // With fewer than four steps done, the call must neither pay nor mark the reward as taken, or
    // the day's reward would be lost.
    m->TakeRew();
    EXPECT_EQ(wallet->gleamstones, 10);
    EXPECT_FALSE(m->isTakenRew);
    // Sets the finished count directly instead of completing each step. The reward then adds 50000
    // to the 10 held, and the repeated call pays nothing because the reward is already marked as
    // taken.
    m->Complete = missions_foreverday::steps;
    m->TakeRew();
    EXPECT_EQ(wallet->gleamstones, 50010);
    EXPECT_TRUE(m->isTakenRew);
    m->TakeRew();
    EXPECT_EQ(wallet->gleamstones, 50010);
}

TEST_F(MissionStepsTest, ThePanelSlidesInAndOutOverItsBackdrop) {
    SceneObject& root = *m->MissionsMainObject;
    // These references stay valid through closing, since the panel is only made inactive and not
    // destroyed.
    const RectTransform& window = root.child(1).rect();
    const Image& backdrop = *root.child(0).get_component<Image>();
    m->openandclose(0);
    EXPECT_TRUE(root.active_self());
    // The window starts 960 to the left and moves 960 / 18, about 53.3, per step, so it is at
    // about -906.7 before any frame has run.
    EXPECT_NEAR(window.local_position.x, -960 + 960 / 18.f, 1e-3);  // the first of 18 steps, in the caller's frame
    for (int i = 0; i < 20; ++i) scene.frame(1.0 / 60);
    EXPECT_NEAR(window.local_position.x, 0, 1e-2);
    EXPECT_NEAR(backdrop.color().a, 100 / 255.f, 1e-4);
    m->openandclose(1);
    // After 18 frames the panel must still be active, and the next frame hides it; changing the
    // length of the slide or the fade moves this boundary.
    for (int i = 0; i < 18; ++i) scene.frame(1.0 / 60);
    EXPECT_TRUE(root.active_self());  // the fade takes one frame more than the slide
    scene.frame(1.0 / 60);
    EXPECT_FALSE(root.active_self());
    EXPECT_NEAR(window.local_position.x, -960, 1e-2);
    m->openandclose(2);  // no such case: nothing happens
    EXPECT_FALSE(root.active_self());
}

}  // namespace
}  // namespace gw
