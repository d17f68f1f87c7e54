// The wish flow from the wish button to the last card: the opening clip by
// the best rarity, the cards with their effect clips, sounds, art and
// names, the tap guard, the skip button in both of its states, the keys,
// and the card animations' handlers.
#include "wishing_fixture.hpp"

#include "i18n/localized_text.hpp"
#include "links/custom_banner_link.hpp"
#include "platform/animation.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas.hpp"
#include "platform/image.hpp"
#include "platform/pointer_click_handler.hpp"
#include "platform/shadow.hpp"
#include "platform/video_player.hpp"
#include "wishing/skipvideo.hpp"

namespace gw::test {
namespace {

// Starts every test with 20 event wishes and the scene already begun, so a wish button leads
// straight into the flow and not to the purchase offer. That covers a ten-wish plus a few single
// ones; a test that needs more sets the count itself.
class WishFlow : public WishingTest {
protected:
    void SetUp() override {
        (*bb->molwish)[0] = 20;
        begin();
    }
    // Returns the bare pointer because the tests compare which clip object is playing, not its
    // contents.
    const VideoClip* effect_clip() { return card_root().child(0).get_component<VideoPlayer>()->clip.get(); }
    std::string card_sound() {
        const auto& clip = w->globalobj->get_component<AudioSource>()->clip;
        return clip ? clip->name : "";
    }
    // Being back on the hub takes three things together: the hub's UI is visible, the flow no
    // longer reports that it is presenting, and the card object is hidden.
    bool on_hub() { return hub->UI->active_self() && !w->presenting() && !w->globalobj->active_self(); }
    static SceneObject& hidden_child(SceneObject& parent, const std::string& name) {
        SceneObject& o = parent.add_child(name);
        o.set_active(false);
        return o;
    }
};

// opening and effect are indexes into the fixture's openings and effects. The number of draws also
// decides which wish button the test presses.
struct Opening {
    const char* name;
    std::vector<std::vector<int>> draws;
    size_t opening, effect;
    const char* first_sound;
};

class OpeningChoice : public WishFlow, public testing::WithParamInterface<Opening> {};

TEST_P(OpeningChoice, ClipEffectAndSoundFollowTheRarity) {
    const Opening& c = GetParam();
    script(c.draws);
    hub->SelectTypeOfBanner(0);
    c.draws.size() == 1 ? hub->onewishbutton() : hub->tenwishbutton();
    // All draws are used up as soon as the button is pressed, before any clip has played, so the
    // clip can be chosen from the complete result.
    EXPECT_EQ(ts.random.remaining(), 0u);
    EXPECT_EQ(w->vp->clip, openings[c.opening]);
    EXPECT_FALSE(w->globalobj->active_self());
    // Goes just past the end of the opening clip, which is when the first card replaces it.
    seconds(kOpening + 0.05);
    EXPECT_FALSE(w->open1->active_self());
    EXPECT_TRUE(w->globalobj->active_self());
    EXPECT_TRUE(w->background->active_self());
    EXPECT_EQ(effect_clip(), effects[c.effect].get());
    EXPECT_EQ(card_sound(), c.first_sound);
}

// The draws given, then three-stars, then the last draw if any.
std::vector<std::vector<int>> ten(std::vector<std::vector<int>> first, int threes, std::vector<int> last = {}) {
    // Cycles through the three-star entries 0, 1 and 2, so neighbouring cards differ.
    for (int i = 0; i < threes; ++i) first.push_back(draw::three(i % 3));
    if (!last.empty()) first.push_back(last);
    return first;
}

// Opening clip and first card are chosen separately. With the five-star drawn last, the clip is
// number 0 for a ten-wish that holds a five-star, yet the first card still gets the four-star
// effect and sound. Single wishes use clips 2, 3 and 4 by rarity, and a ten-wish without a
// five-star uses clip 1.
INSTANTIATE_TEST_SUITE_P(
    WishFlow, OpeningChoice,
    testing::Values(Opening{"single five-star", {draw::five(0)}, 2, 0, "first_five"},
                    Opening{"single four-star", {draw::four(1)}, 3, 1, "first_four"},
                    Opening{"single three-star", {draw::three(2)}, 4, 2, "first_three"},
                    Opening{"ten, the five-star last", ten({draw::four(0)}, 8, draw::five(0)), 0, 1, "first_four"},
                    Opening{"ten without a five-star", ten({draw::four(0)}, 9), 1, 1, "first_four"}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces,
        // commas and hyphens are replaced. The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The scripted ten-wish starts with a five-star and a four-star, followed by three-stars. Only the
// card at index 0 may use a "first" sound; the effect clip goes by rarity on every card.
TEST_F(WishFlow, FirstCardTakesTheFirstCardSoundsAndTheOthersTheFollowingOnes) {
    script_ten_with_five();
    hub->tenwishbutton();
    seconds(kOpening + 0.05);
    std::vector<std::string> heard{card_sound()};
    std::vector<const VideoClip*> shown{effect_clip()};
    // The first card was recorded before the loop, so nine taps reach the last one and check ends
    // at index 9.
    for (int card = 1; card < 10; ++card) {
        tap_card();
        heard.push_back(card_sound());
        shown.push_back(effect_clip());
    }
    EXPECT_EQ(heard[0], "first_five");
    EXPECT_EQ(heard[1], "next_four");
    for (int card = 2; card < 10; ++card) EXPECT_EQ(heard[size_t(card)], "next_three") << card;
    EXPECT_EQ(shown[0], effects[0].get());
    EXPECT_EQ(shown[1], effects[1].get());
    EXPECT_EQ(shown[9], effects[2].get());
    EXPECT_EQ(w->check, 9);
}

TEST_F(WishFlow, TwoFeaturedFiveStarsShowTheirListEntriesInDrawOrder) {
    // Three draws plus seven three-stars make ten. Entry 1 is drawn before entry 0, so cards shown
    // in list order instead of draw order would fail the art checks.
    script(ten({draw::five(1), draw::four(0), draw::five(0)}, 7));
    hub->tenwishbutton();
    EXPECT_EQ(dl->idfivestar, (std::vector<int32_t>{1, 0}));
    seconds(kOpening + 0.05);
    EXPECT_EQ(card_art(), "five_1_art");
    tap_card();
    EXPECT_EQ(card_art(), "four_0_art");
    tap_card();
    EXPECT_EQ(card_art(), "five_0_art");
}

TEST_F(WishFlow, CardShowsTheItemsArtIconNameAndShadowForWeapons) {
    script({draw::three(1)});
    // Taken before the wish, so the comparison below counts only clears that happen afterwards.
    const int clears = renderer.clears;
    hub->onewishbutton();
    seconds(kOpening + 0.05);
    EXPECT_GT(renderer.clears, clears) << "the effect target is cleared for the card";
    EXPECT_EQ(renderer.last_clear, (Color{0, 0, 0, 0}));
    EXPECT_EQ(card_art(), "three_1_art");
    EXPECT_EQ(card_root().child(3).get_component<Image>()->sprite->name, "Icon_Sword");
    EXPECT_TRUE(card_root().child(2).get_component<Shadow>()->enabled) << "weapons carry the shadow";
    SceneObject& name = card_root().child(4).child(0);
    ASSERT_NE(name.get_component<LocalizedText>(), nullptr);
    EXPECT_EQ(name.get_component<LocalizedText>()->key, "three_1");
    EXPECT_TRUE(card_root().child(0).active_self());
    seconds(kEffect);
    EXPECT_FALSE(card_root().child(0).active_self()) << "the effect hides once it has played";

    tap_card();
    // Closing the card must take away both the name's binding and the tap handler, so neither is
    // left over when the next card is set up.
    EXPECT_EQ(name.get_component<LocalizedText>(), nullptr);
    EXPECT_EQ(w->globalobj->get_component<PointerClickHandler>(), nullptr);
    EXPECT_TRUE(on_hub());
    EXPECT_TRUE(ts.log.contains("maybe clear"));
}

TEST_F(WishFlow, CharacterCardHasNoShadow) {
    script({draw::four(0)});
    hub->onewishbutton();
    seconds(kOpening + 0.05);
    EXPECT_FALSE(card_root().child(2).get_component<Shadow>()->enabled);
}

TEST_F(WishFlow, TapBeforeTheCardsStarsAreInIsIgnored) {
    script_ten_with_five();
    hub->tenwishbutton();
    seconds(kOpening + 0.05);
    // The card has been up for about 0.05 s already, so this stops roughly 0.15 s before it
    // becomes tappable. The 0.25 s added further down lands about 0.1 s after that point.
    seconds(wish::tappable_after - 0.2);
    click(*w->globalobj);
    w->create();  // a handler wired straight to the tap is refused too
    EXPECT_EQ(w->check, 0);
    EXPECT_EQ(card_art(), "five_1_art");
    seconds(0.25);
    click(*w->globalobj);
    EXPECT_EQ(w->check, 1);
    // Clicked at the same moment as the accepted tap: the guard has to start again for each card,
    // or a double click would skip one.
    click(*w->globalobj);
    EXPECT_EQ(w->check, 1) << "the next card is not tappable yet either";
}

// Every card plays the effect clip; a card tapped before the clip ends must
// not leave its end handler behind for the next cards.
TEST_F(WishFlow, CardsTappedBeforeTheirEffectEndsLeaveNoHandlersBehind) {
    (*bb->molwish)[0] = 31;  // three ten-wishes and a one-wish
    // The same player serves every card, so handlers that are not removed would pile up here over
    // the three rounds.
    const VideoPlayer& effect = *card_root().child(0).get_component<VideoPlayer>();
    for (int round = 1; round <= 3; ++round) {
        script_ten_with_five();
        hub->tenwishbutton();
        play_to_end(true);  // each card tapped at 0.5 s, its 1 s effect still playing
        click(fp->finalpanel->child(1));
        ASSERT_TRUE(on_hub());
        // One subscriber is allowed, since the last card may still have its own handler. One left
        // per tapped card would give far more after ten cards.
        EXPECT_LE(effect.loopPointReached.subscriber_count(), 1u) << "after ten-wish " << round;
    }
    // The effect still hides once it has played through.
    script({draw::three(0)});
    hub->onewishbutton();
    seconds(kOpening + 0.05);
    EXPECT_TRUE(card_root().child(0).active_self());
    seconds(kEffect);
    EXPECT_FALSE(card_root().child(0).active_self());
}

TEST_F(WishFlow, SkipButtonAppearsAfterTwoPointFourSeconds) {
    script({draw::five(0)});
    hub->onewishbutton();
    // The two checks stand at 2.35 s and 2.45 s, on either side of the 2.4 s limit.
    seconds(2.35);
    EXPECT_FALSE(w->skip->active_self());
    seconds(0.1);
    EXPECT_TRUE(w->skip->active_self());
    seconds(1);
    EXPECT_FALSE(w->skip->active_self()) << "a single wish's cards have no skip";
}

TEST_F(WishFlow, SkipDuringASingleClipShowsTheCardWhichThenNeedsATap) {
    script({draw::four(1)});
    hub->onewishbutton();
    seconds(2.5);
    click(*w->skip);
    EXPECT_FALSE(w->open1->active_self());
    EXPECT_TRUE(w->globalobj->active_self());
    EXPECT_TRUE(w->background->active_self());
    EXPECT_EQ(card_art(), "four_1_art");
    EXPECT_TRUE(ts.log.contains("maybe clear"));
    // Runs past the moment at which the skipped clip would have ended. An end handler still
    // attached would advance the flow and change check or hide the card.
    seconds(kOpening);
    EXPECT_TRUE(w->globalobj->active_self()) << "the clip's end no longer moves the flow";
    EXPECT_EQ(w->check, 0);
    click(*w->globalobj);
    EXPECT_TRUE(on_hub());
    EXPECT_FALSE(w->background->active_self());
    EXPECT_EQ(drop_entries(), 0u);
}

// Two taps bring up card 2, and the skip comes while that card is still waiting to become
// tappable. The waiting step must be cancelled, otherwise it would put a tap handler on a card
// that is already hidden.
TEST_F(WishFlow, SkipDuringTheCardsOfATenWishJumpsToTheResults) {
    script_ten_with_five();
    hub->tenwishbutton();
    seconds(kOpening + 0.05);
    tap_card();
    tap_card();
    seconds(0.2);  // card 2 not yet tappable
    ASSERT_TRUE(w->skip->active_self());
    click(*w->skip);
    EXPECT_TRUE(fp->finalpanel->active_self());
    EXPECT_FALSE(w->globalobj->active_self());
    EXPECT_FALSE(w->skip->active_self());
    EXPECT_FALSE(w->forskip);
    seconds(1);
    EXPECT_EQ(w->globalobj->get_component<PointerClickHandler>(), nullptr) << "the card's pending arming was dropped";
    click(fp->finalpanel->child(1));
    EXPECT_TRUE(on_hub());
}

TEST_F(WishFlow, SkipDuringATenWishClipGoesStraightToTheResults) {
    script_ten_with_five();
    hub->tenwishbutton();
    seconds(2.5);
    click(*w->skip);
    EXPECT_TRUE(fp->finalpanel->active_self());
    EXPECT_FALSE(w->open1->active_self());
    // Waits beyond the clip's normal end to show that the first card does not appear behind the
    // results.
    seconds(kOpening);
    EXPECT_FALSE(w->globalobj->active_self());
}

TEST_F(WishFlow, KeysAdvanceAndSkipLikeTapsAndTheSkipButton) {
    script({draw::three(0)});
    hub->onewishbutton();
    seconds(kOpening + 0.05);
    press(Key::Space);
    EXPECT_TRUE(w->globalobj->active_self()) << "not tappable yet";
    seconds(wish::tappable_after + 0.05);
    press(Key::Enter);
    EXPECT_TRUE(on_hub());

    script_ten_with_five();
    hub->tenwishbutton();
    // Escape at 1 s comes before the skip button appears and must do nothing; the further 1.5 s
    // reach 2.5 s, past the 2.4 s limit.
    seconds(1);
    press(Key::Escape);
    EXPECT_TRUE(w->open1->active_self()) << "no skip before the button shows";
    seconds(1.5);
    // One press may be used only once. It skips to the results, and closing their panel takes the
    // second press.
    press(Key::Escape);
    EXPECT_TRUE(fp->finalpanel->active_self()) << "the Esc that skipped does not also close the panel";
    press(Key::Escape);
    EXPECT_TRUE(on_hub());
}

// The handlers are called by name, as a clip's events would do, and each row runs a complete
// single wish. The first two rows use the off-target draws, which must still get the animation of
// their rarity.
TEST_F(WishFlow, CardAnimationHandlersActOnTheCardShown) {
    const struct {
        std::vector<int> draw;
        const char* animation;
    } rows[] = {{draw::five_off(1), "5starsanim"}, {draw::four_off(0), "4starsanim"}, {draw::three(2), "3starsanim"}};
    auto* handlers = w->globalobj->get_component<skipvideo>();
    SceneObject& stars = card_root().child(4).child(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.animation);
        script({row.draw});
        hub->onewishbutton();
        seconds(kOpening + 0.05);
        // Switched on by hand so that dropoff has something visible to hide.
        w->globalobj->child(1).set_active(true);
        EXPECT_FALSE(stars.active_self());
        EXPECT_TRUE(handlers->call("stanim"));
        EXPECT_TRUE(stars.active_self());
        EXPECT_EQ(w->globalobj->get_component<Animation>()->current_clip(), row.animation);
        handlers->call("dropoff");
        EXPECT_FALSE(w->globalobj->child(1).active_self());
        handlers->call("dropeef");
        EXPECT_TRUE(w->globalobj->child(2).active_self());
        handlers->call("changelayer");
        EXPECT_EQ(card_root().get_component<Canvas>()->sorting_order, 4);
        // Closing the card has to undo what the handlers changed: the stars are hidden and the
        // sorting order returns from 4 to 5. Each row depends on this, since it expects hidden
        // stars at its start.
        tap_card();
        EXPECT_FALSE(stars.active_self()) << "closing the card hides the stars";
        EXPECT_EQ(card_root().get_component<Canvas>()->sorting_order, 5);
        ASSERT_TRUE(on_hub());
    }
}

// Hands back whatever the test stores in its fields. The pointers are not owned and stay null
// until they are set.
struct FakeCustomBanner : CustomBannerLink {
    SceneObject* wish_controls() const override { return ui; }
    SceneObject* card() const override { return card_object; }
    int32_t card_rarity() const override { return rarity; }
    SceneObject* ui = nullptr;
    SceneObject* card_object = nullptr;
    int32_t rarity = 0;
};

TEST_F(WishFlow, CustomBannerCardHandlersPlayItsRarityAndWaitForItsLink) {
    auto* handlers = w->globalobj->get_component<skipvideo>();
    // The handler's link is still unset at this point. The call must find the handler and return
    // true without touching a card.
    EXPECT_TRUE(handlers->call("ubanim")) << "no custom banner yet: nothing happens";
    EXPECT_TRUE(handlers->call("changelayerus"));

    SceneObject& userdrop = scene.create("userdrop");
    Animation& animation = userdrop.add_component<Animation>();
    for (const char* name : {"5starsanim", "4starsanim", "3starsanim"}) animation.add_clip({name, 1, {}, {}});
    SceneObject& root = userdrop.add_child("root");
    root.add_component<Canvas>(5);
    // Order matters, because parts are found by position. With three parts ahead of it the group
    // is child 3 here, whereas on the wish flow's own card it is child 4; the stars are child 1 of
    // the group in both.
    for (const char* part : {"effect", "picture", "element"}) root.add_child(part);
    SceneObject& group = root.add_child("group");
    group.add_child("name");
    SceneObject& stars = hidden_child(group, "stars");
    FakeCustomBanner banner;
    banner.card_object = &userdrop;
    handlers->ub = &banner;
    // Rarity 0 plays the five-star clip and 1 the four-star clip. 7 checks that a value outside
    // those two ends up at the three-star clip.
    for (const auto& [rarity, clip] : {std::pair{0, "5starsanim"}, {1, "4starsanim"}, {7, "3starsanim"}}) {
        banner.rarity = rarity;
        handlers->call("ubanim");
        EXPECT_EQ(animation.current_clip(), clip) << rarity;
    }
    EXPECT_TRUE(stars.active_self());
    handlers->call("changelayerus");
    EXPECT_EQ(root.get_component<Canvas>()->sorting_order, 4);
}

}  // namespace
}  // namespace gw::test
