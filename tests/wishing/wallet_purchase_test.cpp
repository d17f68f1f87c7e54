// The hub's purchase dialogs and wallet display: the missing-wishes offer
// and its buy, the refusal when Gleamstones run short, the bulk slider,
// and the colours and counts the display shows for the wish kind in use.
#include "wishing_fixture.hpp"

#include "platform/image.hpp"
#include "platform/video_player.hpp"

namespace gw::test {
namespace {

// The helpers reach labels by child position, so reordering the children of either dialog breaks
// them. The child that holds the price label is the one the tests check for being active,
// separately from the dialog object itself.
class WalletPurchase : public WishingTest {
protected:
    SceneObject& price_label() { return hub->buywishes->child(1).child(0); }
    SceneObject& bulk(size_t i) { return hub->tobuywishes->child(i); }
};

// The first two fields are the event wishes and Gleamstones before the click, the last two the
// price text offered and the balance left after buying.
struct TenWishOffer {
    int32_t held, balance;
    const char* price;
    int32_t balance_after;
};

class TenWishOfferTest : public WalletPurchase, public testing::WithParamInterface<TenWishOffer> {};

// Pressing the ten-wish button while short of wishes must only offer the purchase: nothing is
// drawn until the buy button is clicked. That one click then pays, tops the count up to ten,
// spends the ten and starts the opening clip.
TEST_P(TenWishOfferTest, OffersTheMissingWishesAndBuyingMakesTheWishAtOnce) {
    const TenWishOffer& c = GetParam();
    bb->gleamstones = c.balance;
    (*bb->molwish)[0] = c.held;
    begin();
    script_ten_with_five();

    click(*hub->wishbut[1]);
    EXPECT_TRUE(hub->buywishes->active_self());
    EXPECT_TRUE(hub->buywishes->child(1).active_self());
    EXPECT_EQ(text_of(price_label()), c.price);
    EXPECT_EQ(last_sound(), "ui2");
    EXPECT_EQ(dl->countpulls[kBanner], 0);

    seconds(0.2);
    click(buy_button->object());
    EXPECT_EQ(bb->gleamstones, c.balance_after);
    EXPECT_EQ(wishes(0), 0) << "the ten wishes are spent at once";
    EXPECT_EQ(dl->countpulls[kBanner], 10);
    // Nothing left in the script means that the purchase made the scripted draws itself, without a
    // second press on the wish button.
    EXPECT_EQ(ts.random.remaining(), 0u);
    EXPECT_TRUE(w->open1->active_self());
    EXPECT_EQ(w->vp->clip, openings[0]);
    EXPECT_EQ(last_sound(), "ui1");
    seconds(0.2);
    EXPECT_FALSE(hub->buywishes->active_self()) << "the dialog pops out";
}

// A wish costs 160. Holding 0 leaves 10 to buy for 1600, and a balance of exactly 1600 is enough.
// Holding 3 leaves 7, so the price is 7 * 160 = 1120 and 2000 - 1120 = 880 remain.
INSTANTIATE_TEST_SUITE_P(Wallet, TenWishOfferTest,
                         testing::Values(TenWishOffer{0, 1600, "1600", 0}, TenWishOffer{3, 2000, "1120", 880}));

// 159 is one Gleamstone below the price of a wish. The offer still opens and shows 160; the
// balance is checked only when the buy button is clicked.
TEST_F(WalletPurchase, OneWishWithoutEnoughGleamstonesIsRefusedWithTheGleamstoneDialog) {
    bb->gleamstones = 159;
    begin();
    click(*hub->wishbut[0]);
    EXPECT_EQ(text_of(price_label()), "160");
    seconds(0.2);
    // Cleared here so that the exact list compared below holds just the saves made by the refused
    // purchase.
    saves.calls.clear();

    click(buy_button->object());
    EXPECT_EQ(bb->gleamstones, 159);
    EXPECT_EQ(wishes(0), 0);
    EXPECT_EQ(last_sound(), "ui2");
    EXPECT_EQ(saves.calls, (std::vector<std::string>{"SaveBucks", "SaveInFile"}));
    EXPECT_TRUE(hub->buygleamstones->active_self());
    EXPECT_FALSE(hub->buywishes->child(1).active_self());
    EXPECT_FALSE(w->open1->active_self());
    EXPECT_EQ(dl->countpulls[kBanner], 0);
    // The inner panel is already hidden right after the click, while the dialog object around it
    // is checked only after its pop-out time.
    seconds(0.2);
    EXPECT_FALSE(hub->buywishes->active_self());

    hub->byuwis(2);
    EXPECT_EQ(last_sound(), "ui1");
    seconds(0.2);
    EXPECT_FALSE(hub->buygleamstones->active_self());
}

// 479 pays for two wishes (320) and is one Gleamstone short of three (480), so the slider's
// maximum has to round down to 2.
TEST_F(WalletPurchase, BulkSliderStopsAtWhatTheBalancePaysFor) {
    bb->gleamstones = 479;
    begin();
    hub->tobuywush(0);
    EXPECT_EQ(last_sound(), "ui2");
    EXPECT_FLOAT_EQ(hub->sl->max_value, 2);
    EXPECT_EQ(text_of(bulk(2)), "2");
    EXPECT_TRUE(hub->neme[0]->active_self());
    EXPECT_TRUE(hub->aboutneme[0]->active_self());
    EXPECT_FALSE(hub->neme[1]->active_self());
    EXPECT_EQ(bulk(4).child(0).get_component<Image>()->sprite->name, "event_wish");

    // Three steps up against a maximum of 2: the value must stay at 2, and the labels and the
    // total of 2 * 160 = 320 must follow the clamped value.
    for (int i = 0; i < 3; ++i) hub->tobuywush(5);
    EXPECT_FLOAT_EQ(hub->sl->value(), 2);
    EXPECT_EQ(text_of(bulk(1)), "2");
    EXPECT_EQ(text_of(bulk(3)), "2");
    EXPECT_EQ(text_of(bulk(5).child(1)), "320");
    hub->tobuywush(4);
    EXPECT_EQ(text_of(bulk(5).child(1)), "160");
    // Steps back up to 2 after the step down, so the purchase below costs 320 and leaves 479 - 320
    // = 159.
    hub->tobuywush(5);

    seconds(0.2);
    click(bulk_buy_button->object());
    EXPECT_EQ(bb->gleamstones, 159);
    EXPECT_EQ(wishes(0), 2);
    EXPECT_EQ(last_sound(), "ui1");
    EXPECT_FALSE(hub->neme[0]->active_self());
    seconds(0.2);
    EXPECT_FALSE(hub->tobuywishes->active_self());

    // Opening the dialog again must work the limit out from the new balance and not keep the
    // earlier maximum or value.
    hub->tobuywush(0);
    EXPECT_FLOAT_EQ(hub->sl->max_value, 0) << "159 pays for no wish";
    EXPECT_FLOAT_EQ(hub->sl->value(), 0);
    EXPECT_EQ(text_of(bulk(1)), "0");
}

// The two flags say which price is expected in red. Each is used directly as the second index into
// price_colours, so false picks entry 0 and true entry 1.
struct Display {
    const char* name;
    int kind;
    int32_t event, standard;
    bool one_red, ten_red;
    const char* count;
    const char* icon;
};

TEST_F(WalletPurchase, DisplayShowsTheKindInUseAndColoursThePricesByWhatItHolds) {
    // One wish in use is enough for the first price and ten for the second: 9 standard wishes
    // redden only the ten-wish price. The other kind's count is filled in most rows to show that
    // it has no influence, such as 40 standard wishes beside an event count of 0.
    const Display rows[] = {
        {"standard banner, 9 standard wishes", 2, 30, 9, false, true, "9", "standard_wish"},
        {"event banner, no wishes", 0, 0, 40, true, true, "0", "event_wish"},
        {"event banner, one wish", 1, 1, 40, false, true, "1", "event_wish"},
        {"path banner, ten wishes", 3, 10, 0, false, false, "10", "event_wish"},
    };
    begin();
    for (const Display& row : rows) {
        SCOPED_TRACE(row.name);
        (*bb->molwish)[0] = row.event;
        (*bb->molwish)[1] = row.standard;
        hub->SelectTypeOfBanner(row.kind);
        EXPECT_EQ(colour_of(hub->wishbut[0]->child(2)), to_color(menuandui::price_colours[0][row.one_red]));
        EXPECT_EQ(colour_of(hub->wishbut[1]->child(2)), to_color(menuandui::price_colours[1][row.ten_red]));
        EXPECT_EQ(text_of(hub->mol->child(1)), row.count);
        EXPECT_EQ(hub->mol->child(0).get_component<Image>()->sprite->name, row.icon);
        for (SceneObject* b : hub->wishbut) EXPECT_EQ(b->child(1).get_component<Image>()->sprite->name, row.icon);
    }
}

// The new wishes go to kind 1 while the banner in use shows kind 0, so the label must keep 4
// although the wallet changed.
TEST_F(WalletPurchase, StandardWishesAddedOnAnEventBannerLeaveTheEventCountShown) {
    (*bb->molwish)[0] = 4;
    begin();
    hub->SelectTypeOfBanner(0);
    bb->AddWishes(5, 1);
    EXPECT_EQ(text_of(hub->mol->child(1)), "4");
    EXPECT_EQ(wishes(1), 5);
}

TEST_F(WalletPurchase, GleamstoneLabelTakesTheNewBalanceAndEndsWithItsRichFlagTurned) {
    begin();
    Text* balance = hub->gleam->child(1).get_component<Text>();
    // Remembered before the change because the test expects the flag to end up opposite to its
    // starting value, whichever that was.
    const bool rich = balance->block.rich();
    bb->AddGleamstones(40);
    EXPECT_EQ(balance->text(), "40");
    step(4);
    EXPECT_EQ(balance->block.rich(), !rich);
    // Both changes land before any frame runs: 40 + 2 - 12 = 30, and the intermediate 42 must not
    // come back over it.
    bb->AddGleamstones(2);
    bb->DecGleamstones(12);
    step(4);
    EXPECT_EQ(balance->text(), "30") << "two quick changes: the later value stays";
}

}  // namespace
}  // namespace gw::test
