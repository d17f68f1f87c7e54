// Each game started and left 200 times, from every state a player can
// leave it in: nothing outlives a game, neither scene objects, nor bodies,
// nor routines or delayed calls.
#include "minigame_fixture.hpp"
#include "minigames/bar_obj.hpp"
#include "minigames/moveobj.hpp"
#include "minigames/rigid_body.hpp"
#include "platform/animator.hpp"

namespace gw::test {
namespace {

TEST(StartAndQuit, TwoHundredGamesOfEachLeaveNothingBehind) {
    MinigameScene g;
    g.cards->egame->set_active(true);
    g.guess->egame->set_active(true);
    g.runner->egame->set_active(true);
    g.frames(1);
    const size_t objects = g.object_count();
    const int bodies = g.body_count();
    const size_t routines = g.scene.scheduler().running_count();
    for (int i = 0; i < 200; ++i) {
        g.food->StartGames();
        g.frames(1 + i % 3);
        switch (i % 3) {
            case 0:  // playing
                g.food->closeingame();
                break;
            case 1:  // a bomb, then the loss panel closed
                g.fc->StopGame(1);
                g.food->close(g.food->youlose);
                break;
            default:  // the clock's end, and the win panel's play again quit at once
                g.fc->StopGame(0);
                g.food->StartGames();
                g.food->closeingame();
        }
        g.cards->StartGames();
        g.frames(1 + i % 3);
        if (i % 2) {  // while two cards are compared
            g.tg->isClick(g.tg->cards[0]);
            g.tg->isClick(g.tg->cards[1]);
            g.frames(2);
        }
        g.cards->closeingame();
        g.guess->StartGames();
        g.frames(1 + i % 3);
        if (i % 3 == 1) {  // during the reveal
            g.fog->SelectButt(g.fog->currentID);
            g.frames(3);
        } else if (i % 3 == 2) {  // a wrong pick's win, then play again
            g.fog->SelectButt((g.fog->currentID + 1) % 4);
            g.seconds(1);
            g.guess->StartGames();
        }
        g.guess->closeingame();
        g.runner->StartGames();
        g.frames(1 + i % 3);
        switch (i % 4) {
            case 0:  // running
                g.runner->closeingame();
                break;
            case 1:  // in the air, Space held through the quit
                g.scene.input().queue_key(Key::Space, true);
                g.frames(20);
                g.runner->closeingame();
                g.frames(1);
                g.scene.input().queue_key(Key::Space, false);
                break;
            case 2:  // three hits, a jump pressed on the last one's frame, then the win panel's play again quit
                for (int hit = 0; hit < 3 && g.rn->player; ++hit) {
                    SceneObject& b = *g.rn->barrier[0];
                    barObj::set_in_use(b, true);
                    b.get_component<RigidBody>()->set_position({-4.8f, -3.11f});
                    for (int f = 0; f < 6 && g.rn->player && g.rn->player->hpCounter == 3 - hit; ++f) g.frames(1);
                }
                g.rn->Jump();
                g.seconds(0.4);  // the last heart's fade
                g.runner->StartGames();
                g.runner->closeingame();
                break;
            default:  // on the ground after the first drop, landing's repair pending
                g.seconds(0.3);
                g.runner->closeingame();
        }
        g.frames(1);
        ASSERT_EQ(g.object_count(), objects) << i;
        ASSERT_EQ(g.body_count(), bodies) << i;
        ASSERT_EQ(g.scene.scheduler().running_count(), routines) << i;
    }
    g.seconds(1);
    EXPECT_EQ(g.scene.scheduler().running_count(), routines);
    EXPECT_FALSE(g.tg->is_invoking("CheckCompare"));
    EXPECT_FALSE(g.fog->animator->GetBool("Ready"));
    EXPECT_EQ(g.rn->player, nullptr);
    EXPECT_GT(g.rn->record, 0);  // the runs ended by three hits were won
    EXPECT_FALSE(g.ts.log.contains("has ended already"));
}

}  // namespace
}  // namespace gw::test
