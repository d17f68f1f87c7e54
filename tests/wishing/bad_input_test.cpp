// A player's bad input: wish buttons pressed during a wish, double clicks
// on buttons and cards, presses during a dialog's pop-in and pop-out, keys
// and clicks in the same frame. Nothing is drawn twice or spent twice; a
// draw too many would also run the random script dry and throw.
#include "wishing_fixture.hpp"

#include "platform/canvas_group.hpp"
#include "platform/pointer_click_handler.hpp"

namespace gw::test {
namespace {

// SetUp calls begin() for each test, so the bodies start with the hub already running and the
// first seconds of the disclaimer countdown behind them.
class BadInput : public WishingTest {
protected:
    void SetUp() override { begin(); }
    // Counts exact name matches over the whole list from sounds(). A clip that an earlier step of
    // the same test played is counted too, so such a test has to compare with a count taken
    // beforehand.
    size_t times_heard(const std::string& clip) {
        const auto all = sounds();
        return size_t(std::count(all.begin(), all.end(), clip));
    }
    // An object without a canvas group counts as fully opaque, so the bounds on alpha below can be
    // checked without a null test.
    float alpha(SceneObject* o) { return o->canvas_group() ? o->canvas_group()->alpha : 1; }
};

TEST_F(BadInput, WishButtonsDuringThePresentationDrawNothing) {
    (*bb->molwish)[0] = 30;
    // The script holds the draws of a single ten-wish. If one of the later presses were accepted,
    // it would ask for numbers that are not there.
    script_ten_with_five();
    hub->tenwishbutton();
    hub->tenwishbutton();
    hub->onewishbutton();
    seconds(kOpening + 0.05);
    hub->onewishbutton();  // during the cards
    // One tap per card carries the presentation to the results panel, which the assertion confirms
    // before the panel is used.
    for (int card = 0; card < 10; ++card) tap_card();
    ASSERT_TRUE(fp->finalpanel->active_self());
    hub->tenwishbutton();  // on the results panel
    // One ten-wish leaves 30 - 10 = 20. The four refused presses must leave no trace in the purse,
    // the pull count or the drop entries.
    EXPECT_EQ(wishes(0), 20);
    EXPECT_EQ(dl->countpulls[kBanner], 10);
    EXPECT_EQ(drop_entries(), 10u);

    // Child 1 of the panel is its close button. The hub accepts a new wish only after this close,
    // so the single wish below takes the purse from 20 to 19.
    click(fp->finalpanel->child(1));
    script({draw::three(0)});
    hub->onewishbutton();
    EXPECT_EQ(wishes(0), 19) << "after the close the next wish goes ahead";
}

TEST_F(BadInput, DoubleClickOnAWishButtonMakesOneWish) {
    (*bb->molwish)[0] = 30;
    script_ten_with_five();
    // Both clicks wait in the queue before the frame runs, so the second arrives with no frame
    // between them. Calling the button method twice would not cover the input path.
    queue_click(*hub->wishbut[1]);
    queue_click(*hub->wishbut[1]);
    step();
    EXPECT_EQ(wishes(0), 20);
    // No numbers left over, together with 20 wishes in the purse, shows that one full ten-wish ran
    // and no more.
    EXPECT_EQ(ts.random.remaining(), 0u);
}

TEST_F(BadInput, SecondPressWhileTheMissingWishesDialogIsOpenOrPoppingInChangesNothing) {
    bb->gleamstones = 5000;
    click(*hub->wishbut[1]);
    click(*hub->wishbut[0]);  // during the pop-in: would offer a different wish
    seconds(0.3);
    hub->tenwishbutton();
    // The opening sound is heard once, so neither the click during the pop-in nor the call after
    // it opened the dialog again.
    EXPECT_EQ(times_heard("ui2"), 1u);
    // Two pop-ins raising the alpha at the same time could carry it past 1; the small margin only
    // absorbs float rounding.
    EXPECT_LE(alpha(hub->buywishes), 1.0001f);
    // The offer must still be the one first asked for: ten wishes at 160 each, hence 1600. Had the
    // one-wish click got through, these would read 1 and 160.
    EXPECT_EQ(hub->tro[1], 10);
    EXPECT_EQ(text_of(hub->buywishes->child(1).child(0)), "1600");
}

TEST_F(BadInput, BuyPressedAgainDuringThePopOutSpendsOnce) {
    bb->gleamstones = 1000;
    script({draw::three(0)});
    hub->onewishbutton();
    seconds(0.2);
    click(buy_button->object());
    // One wish costs 160, so 1000 becomes 840. A second purchase would show as 680.
    EXPECT_EQ(bb->gleamstones, 840);
    click(buy_button->object());  // still on screen, fading out
    // The direct call goes past the button and its click handling, so the refusal has to come from
    // the method itself.
    hub->byuwis(1);
    EXPECT_EQ(bb->gleamstones, 840);
    EXPECT_EQ(dl->countpulls[kBanner], 1);
    // The bought wish is used at once: one pull is counted and none stays in the purse.
    EXPECT_EQ(wishes(0), 0);
}

TEST_F(BadInput, DoubleClickOnBuyInOneFrameSpendsOnce) {
    bb->gleamstones = 1000;
    script({draw::three(0)});
    hub->onewishbutton();
    seconds(0.2);
    // Here the second click is handled before the pop-out has had a single frame, so the refusal
    // cannot depend on the fade having begun on screen.
    queue_click(buy_button->object());
    queue_click(buy_button->object());
    step();
    EXPECT_EQ(bb->gleamstones, 840);
    EXPECT_EQ(dl->countpulls[kBanner], 1);
}

TEST_F(BadInput, BulkDialogTakesOneOpenAndOneBuy) {
    bb->gleamstones = 800;
    hub->tobuywush(0);
    hub->tobuywush(0);
    EXPECT_EQ(times_heard("ui2"), 1u);
    // Nine frames at 60 a second are 0.15 s, the length of the pop-in. Checking the alpha on each
    // of them catches an overshoot that a look at the end would miss.
    for (int i = 0; i < 9; ++i) {
        EXPECT_LE(alpha(hub->tobuywishes), 1.0001f);
        step();
    }
    hub->tobuywush(5);
    hub->tobuywush(5);
    queue_click(bulk_buy_button->object());
    queue_click(bulk_buy_button->object());
    step();
    // A third attempt to buy, made by direct call after the two queued clicks.
    hub->tobuywush(1);
    // The purchase is two wishes for 320, so 800 becomes 480. Had a second one gone through, 160
    // and four wishes would be left.
    EXPECT_EQ(bb->gleamstones, 480);
    EXPECT_EQ(wishes(0), 2);

    hub->tobuywush(0);  // during the pop-out: the dialog would vanish at its end
    seconds(0.3);
    EXPECT_FALSE(hub->tobuywishes->active_self());
    // The refusal must end with the pop-out; once the dialog is hidden, the same call opens it
    // again.
    hub->tobuywush(0);
    EXPECT_TRUE(hub->tobuywishes->active_self());
}

TEST_F(BadInput, CancelPressedTwiceClosesOnce) {
    // With no wishes to spend, the button opens the purchase dialog instead of starting a wish.
    hub->onewishbutton();
    seconds(0.2);
    hub->byuwis(0);
    hub->byuwis(0);
    // The closing sound stands for an accepted close, so the second cancel must stay silent.
    EXPECT_EQ(times_heard("ui1"), 1u);
    seconds(0.2);
    EXPECT_FALSE(hub->buywishes->active_self());
    hub->onewishbutton();
    EXPECT_TRUE(hub->buywishes->active_self()) << "closed dialogs open again";
}

TEST_F(BadInput, TwoTapsOrATapAndAKeyInOneFrameAdvanceOneCard) {
    (*bb->molwish)[0] = 10;
    script_ten_with_five();
    hub->tenwishbutton();
    seconds(kOpening + 0.05);
    // Wait until the card accepts taps. Otherwise both clicks could be refused for being early,
    // and the test would say nothing about two in one frame.
    seconds(wish::tappable_after + 0.05);
    queue_click(*w->globalobj);
    queue_click(*w->globalobj);
    step();
    EXPECT_EQ(w->check, 1);
    seconds(wish::tappable_after + 0.05);
    // The click and the key press reach the same frame by different routes, yet check may rise by
    // one only, from 1 to 2.
    queue_click(*w->globalobj);
    scene.input().queue_key(Key::Space, true);
    step();
    scene.input().queue_key(Key::Space, false);
    EXPECT_EQ(w->check, 2);
    // The card that has just come up carries no click handler yet, which is what keeps a leftover
    // click from skipping it.
    EXPECT_EQ(w->globalobj->get_component<PointerClickHandler>(), nullptr);
}

TEST_F(BadInput, ResultsPanelClosedTwiceCountsOneClose) {
    // With the second that begin() has run, this makes 3 s, the moment the disclaimer offers its
    // close button.
    seconds(2);
    hub->closedisc();  // else the Esc below would close it
    (*bb->molwish)[0] = 10;
    script_ten_with_five();
    hub->tenwishbutton();
    play_to_end(true);
    // Closing the disclaimer has already played ui1, so the test compares with this count and not
    // with a fixed number.
    const size_t closes_heard = times_heard("ui1");
    queue_click(fp->finalpanel->child(1));
    scene.input().queue_key(Key::Escape, true);
    step();
    // The third way to close, after the click and Esc in one frame. The stored close count must be
    // 1 whichever of them came first.
    fp->closefinalpanel();
    EXPECT_EQ(ts.prefs.GetInt("countwishes", -1), 1);
    EXPECT_EQ(times_heard("ui1"), closes_heard + 1);
}

TEST_F(BadInput, EscClosesTheTopmostDialogFirst) {
    bb->gleamstones = 800;
    hub->tobuywush(0);
    seconds(0.2);
    // Opens the gleamstone dialog on top of the bulk dialog, so that two dialogs compete for the
    // next Esc.
    hub->tobuywush(3);
    seconds(0.2);
    press(Key::Escape);
    seconds(0.2);
    EXPECT_FALSE(hub->buygleamstones->active_self());
    EXPECT_TRUE(hub->tobuywishes->active_self());
    press(Key::Escape);
    seconds(0.2);
    EXPECT_FALSE(hub->tobuywishes->active_self());
    // Both closes were cancels, so no gleamstones may have been spent.
    EXPECT_EQ(bb->gleamstones, 800);
}

TEST_F(BadInput, ComponentTakenOffInItsOwnHandlerStopsAtOnce) {
    SceneObject& target = scene.create("target");
    int clicks = 0;
    PointerClickHandler* handler = nullptr;
    // The lambda captures the pointer by reference because handler gets its value only when
    // add_component returns; the lambda first runs later, in step().
    handler = &target.add_component<PointerClickHandler>([&] {
        ++clicks;
        target.destroy_component(*handler);
        target.destroy_component(*handler);  // a second time is harmless
    });
    // Both clicks are queued while the handler still exists. The first removes it, so the second
    // must find nothing to call.
    queue_click(target);
    queue_click(target);
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(target.get_component<PointerClickHandler>(), nullptr);
    EXPECT_EQ(target.pointer_target(), nullptr);
    // Run the frames on which the removed component is freed inside the test, so that a fault in
    // the delayed release shows up here.
    step(2);  // its memory goes on a later frame
}

}  // namespace
}  // namespace gw::test
