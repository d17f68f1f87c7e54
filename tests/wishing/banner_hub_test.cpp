// The banner hub: start-up order and delayed calls, the disclaimer
// countdown, pity, guarantee and path texts by banner kind, banner and
// language choice, and the doors to screens that may not exist yet.
#include "wishing_fixture.hpp"

#include "i18n/localization_manager.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"

namespace gw::test {
namespace {

class BannerHub : public WishingTest {
protected:
    // Reads through the sprite without a check, so the hub's banner image must have a sprite
    // whenever a test calls this.
    std::string picture() { return hub->bannerr->get_component<Image>()->sprite->name; }
};

TEST_F(BannerHub, StartUpRunsTheSceneStartTwiceThenTheTimedStart) {
    // The localisation manager stores the language number and runs the
    // hub's scene-start step before the hub's own run.
    scene.create("i18n").add_component<LocalizationManager>().mau = hub;
    // The expectations below show this locale stored as language number 0, which goes with the
    // "ru" picture.
    ts.language = FixedLanguage{"uk_UA"};
    hub->doubleBanners = {7, 9, 5000};
    // Kind 1 makes the two texts below differ: the first pity text uses the character form, and
    // the refresh at about 1 s uses the weapon form.
    hub->typeban = 1;  // the scene's kind until a banner is chosen
    // Set to a value other than the default, so that the reset to 0 during the timed start can be
    // seen.
    dl->weaponway[kBanner] = 1;
    dl->countpulls[kBanner] = 12;
    bb->gleamstones = 640;
    scene.start();
    EXPECT_EQ(ts.prefs.GetInt("LanguageNum", -1), 0);
    EXPECT_EQ(hub->languagenow, 0);
    EXPECT_EQ(picture(), "banner_a_ru");
    EXPECT_FALSE(scene.time().vsync);
    EXPECT_EQ(scene.time().target_frame_rate, 60);

    step();  // the first frame: start shows the disclaimer and the first pity text
    EXPECT_TRUE(hub->disclaimer->active_self());
    EXPECT_EQ(hub->info->text(), "12\n90\n10\n50/50") << "the character form, whatever the kind";
    EXPECT_EQ(text_of(hub->gleam->child(1)), "?");

    // One frame has run already, so these eight make nine, and 9/60 is 0.15 s. The waits below add
    // up the same way: 15, 21, 33 and 63 frames. Each check sits between two delayed calls, which
    // leaves room for a frame of rounding.
    step(8);  // 0.15 s
    EXPECT_FALSE(dl->selectway[7]);
    step(6);  // 0.25 s
    EXPECT_TRUE(dl->selectway[7]);
    EXPECT_TRUE(dl->selectway[9]);
    // The path choice is cleared by the same time as the double banners are marked, and before the
    // day check has run.
    EXPECT_EQ(dl->weaponway[kBanner], 0);
    EXPECT_EQ(missions.day_checks, 0);
    step(6);  // 0.35 s
    EXPECT_EQ(missions.day_checks, 2) << "each scene-start run asks for the day check";

    step(12);  // 0.55 s
    EXPECT_EQ(text_of(hub->gleam->child(1)), "640") << "the wallet is drawn at about 0.5 s";
    EXPECT_EQ(hub->info->text(), "12\n90\n10\n50/50");
    step(30);  // 1.05 s
    // The same numbers in the weapon form: 80 to the five-star instead of 90, 9 to the four-star
    // instead of 10, and 75/25 for the guarantee.
    EXPECT_EQ(hub->info->text(), "12\n80\n9\n75/25") << "EditUI at about 1 s";
}

// The label starts at 4 and loses one a second. With the second spent in begin() it reads 2 at the
// start, 1 a second later, and at 3 s it gives way to the close button.
TEST_F(BannerHub, DisclaimerCountsDownAndThenOffersItsCloseButton) {
    begin();  // 1 s in: the label has shown 3 and 2
    EXPECT_EQ(hub->disctime->text(), "2");
    // Esc has to be ignored here, or the player could skip the countdown by keyboard.
    press(Key::Escape);
    EXPECT_TRUE(hub->disclaimer->active_self()) << "Esc waits for the close button";
    seconds(1);
    EXPECT_EQ(hub->disctime->text(), "1");
    EXPECT_FALSE(hub->closediscl->active_self());
    seconds(1);
    EXPECT_FALSE(hub->disctime->object().active_self());
    EXPECT_TRUE(hub->closediscl->active_self());
    EXPECT_EQ(hub->tsec, 0);
    hub->closedisc();
    EXPECT_EQ(last_sound(), "ui1");
    // The disclaimer fades out before it is switched off, so the check has to wait for the fade to
    // finish.
    seconds(0.2);
    EXPECT_FALSE(hub->disclaimer->active_self());
}

TEST_F(BannerHub, DisclaimerWithoutACountdownKeepsItsSceneState) {
    // Must be set before begin(), since the countdown is started from the hub's start.
    hub->tsec = 0;
    begin();
    seconds(5);
    EXPECT_TRUE(hub->disclaimer->active_self());
    // The 4 is the label's text from the scene. With no countdown nothing rewrites it, hides it or
    // brings up the close button, even after 5 s.
    EXPECT_EQ(hub->disctime->text(), "4");
    EXPECT_TRUE(hub->disctime->object().active_self());
    EXPECT_FALSE(hub->closediscl->active_self());
}

// One row of the pity table: the banner's counters before the redraw and the text they must give.
// five and four are the counts already run up toward each pity, not what is left, and lost_last is
// the flag that turns the guarantee into 100%.
struct Pity {
    const char* name;
    int kind;
    int32_t pulls, five, four;
    bool lost_last;
    const char* text;
};

class PityText : public BannerHub, public testing::WithParamInterface<Pity> {};

TEST_P(PityText, ShowsWishesMadeWhatIsLeftToEachPityAndTheGuarantee) {
    const Pity& c = GetParam();
    begin();
    // The counters go in before SelectTypeOfBanner, because that call builds the text from them;
    // changed afterwards, they would not show until the next redraw.
    dl->countpulls[kBanner] = c.pulls;
    dl->fivestargrnt[kBanner] = c.five;
    dl->fourstargrnt[kBanner] = c.four;
    dl->fivestarff[kBanner] = c.lost_last;
    hub->SelectTypeOfBanner(c.kind);
    EXPECT_EQ(hub->info->text(), c.text);
}

// The text lines are pulls, wishes left to a five-star, wishes left to a four-star, and the
// guarantee. Kinds 0 and 2 count down from 90 and 10, kinds 1 and 3 from 80 and 9. So the
// character row gives 90 - 80 = 10 and 10 - 3 = 7, and the path row gives 80 - 76 = 4 and 9 - 8 =
// 1. Kind 2 shows a dash whether or not the last five-star was lost.
INSTANTIATE_TEST_SUITE_P(
    BannerHub, PityText,
    testing::Values(Pity{"character", 0, 200, 80, 3, false, "200\n10\n7\n50/50"},
                    Pity{"character_after_a_lost_five_star", 0, 201, 0, 4, true, "201\n90\n6\n100%"},
                    Pity{"weapon", 1, 5, 10, 2, false, "5\n70\n7\n75/25"},
                    Pity{"standard", 2, 7, 0, 0, false, "7\n90\n10\n-"},
                    Pity{"standard_ignores_the_guarantee", 2, 7, 0, 0, true, "7\n90\n10\n-"},
                    Pity{"weapon_path", 3, 1, 76, 8, true, "1\n4\n1\n100%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerHub, GuaranteeTextKeepsItsLastValueOnAnUnknownKind) {
    begin();
    hub->SelectTypeOfBanner(1);
    EXPECT_EQ(hub->fivgrnt, "75/25");
    const std::string before = hub->info->text();
    // No branch matches kind 9, so the guarantee and the text stay as the weapon kind left them,
    // while typeban still takes the new number.
    hub->SelectTypeOfBanner(9);
    EXPECT_EQ(hub->fivgrnt, "75/25");
    EXPECT_EQ(hub->info->text(), before);
    EXPECT_EQ(hub->typeban, 9);
}

TEST_F(BannerHub, PathBoxShowsPointsOnceATargetIsChosen) {
    begin();
    // One point of the two needed, which the box shows as a coloured 1 before "/2".
    dl->toway[kBanner] = 1;
    dl->selectway[kBanner] = true;
    hub->SelectTypeOfBanner(3);
    EXPECT_TRUE(hub->weapway->active_self());
    // The banner list gives up 113.3 of its height, 849 down to 735.7, to make room for the path
    // box, and gets it back when another kind is chosen.
    EXPECT_EQ(hub->viewportbanners->rect().size, (Vec2{238, 735.7f}));
    EXPECT_EQ(text_of(hub->weapway->child(0)), "<color=#F38F00>1</color>/2");
    EXPECT_FALSE(hub->weapway->child(1).active_self());

    dl->selectway[kBanner] = false;
    // Clearing the flag alone redraws nothing; EditUI reads it again, empties the points text and
    // shows child 1, which stands there while no target is chosen.
    hub->EditUI();
    EXPECT_EQ(text_of(hub->weapway->child(0)), "");
    EXPECT_TRUE(hub->weapway->child(1).active_self());

    hub->SelectTypeOfBanner(0);
    EXPECT_FALSE(hub->weapway->active_self());
    EXPECT_EQ(hub->viewportbanners->rect().size, (Vec2{238, 849}));
}

TEST_F(BannerHub, ChoosingABannerSwitchesTheHighlightAndThePicture) {
    begin();
    // Choosing a banner takes two calls: this one sets the number the wish will use, and
    // SelectSpritesForBanner moves the highlight and changes the picture.
    hub->SelectBanner(2);
    EXPECT_EQ(w->idbanner, 2);
    hub->SelectSpritesForBanner(other_banner_button);
    EXPECT_EQ(last_sound(), "ui5");
    EXPECT_EQ(banner_button->get_component<Image>()->sprite->name, "banner_a_off");
    EXPECT_EQ(other_banner_button->get_component<Image>()->sprite->name, "banner_b_on");
    EXPECT_EQ(picture(), "banner_b_ru");
    // The hub remembers the lit button, so that the next choice knows which one to switch off.
    EXPECT_EQ(hub->prevbanner, other_banner_button);

    // An emptied sprite serves as a marker: if choosing the lit button again redrew the highlight,
    // a picture would be put back here.
    banner_button->get_component<Image>()->sprite = nullptr;
    hub->SelectSpritesForBanner(other_banner_button);
    EXPECT_EQ(sounds().back(), "ui5");
    EXPECT_EQ(banner_button->get_component<Image>()->sprite, nullptr) << "the same button changes nothing";
}

TEST_F(BannerHub, LanguageChoiceChangesThePictureAtOnceAndIsRemembered) {
    begin();
    hub->selectlanguage(1);
    EXPECT_EQ(picture(), "banner_a_en");
    EXPECT_EQ(ts.prefs.GetInt("LanguageNum", -1), 1);
    EXPECT_EQ(hub->languagenow, 1);
    EXPECT_EQ(last_sound(), "ui4");
}

TEST_F(BannerHub, StoredLanguageNumberPicksThePictureAndABadOneKeepsIt) {
    // Stored before begin(), so the number is read during start-up and not set through
    // selectlanguage.
    ts.prefs.SetInt("LanguageNum", 1);
    begin();
    EXPECT_EQ(picture(), "banner_a_en");
    ts.prefs.SetInt("LanguageNum", 7);  // edited by hand
    // Reads the stored number again. 7 has no picture, so the English one stays and the log names
    // the number.
    hub->run_scene_start();
    EXPECT_EQ(picture(), "banner_a_en");
    EXPECT_TRUE(ts.log.contains("no banner picture for language number 7"));
}

TEST_F(BannerHub, SideMenuOpensAndClosesBehindTheShield) {
    begin();
    SceneObject* menu = hub->menu;
    hub->openandclosemenu(menu);
    EXPECT_TRUE(menu->active_self());
    // The shield is up while the menu fades in, so that clicks cannot reach what lies beneath in
    // mid-change.
    EXPECT_TRUE(hub->protect->active_self());
    EXPECT_TRUE(w->bgeff->active_self());
    EXPECT_EQ(last_sound(), "ui3");
    // Nine frames are the 0.15 s of the fade. Opening hides UI only at the end of it, whereas
    // closing below shows UI at once and hides the menu at the end.
    step(9);
    EXPECT_FALSE(hub->UI->active_self());
    EXPECT_FALSE(hub->protect->active_self());
    EXPECT_TRUE(hub->menuisopen);

    hub->openandclosemenu(menu);
    EXPECT_TRUE(hub->UI->active_self());
    EXPECT_TRUE(hub->protect->active_self());
    EXPECT_FALSE(w->bgeff->active_self());
    EXPECT_EQ(last_sound(), "ui7");
    step(9);
    EXPECT_FALSE(menu->active_self());
    EXPECT_FALSE(hub->protect->active_self()) << "hidden after 0.15 s";
    EXPECT_TRUE(hub->UI->active_self());
    // The alpha has to come all the way back to 1, or the hub would stay partly transparent after
    // its first fade.
    EXPECT_NEAR(hub->UI->canvas_group()->alpha, 1, 1e-4);
    EXPECT_FALSE(hub->menuisopen);
}

TEST_F(BannerHub, ScreensOfLaterPiecesOpenAndCloseWithoutTheirLinks) {
    begin();
    SceneObject& collection = scene.create("collection");
    // openandcloseinvent toggles by the object's present state, so the screen must start hidden
    // for the first call to open it.
    collection.set_active(false);
    hub->openandcloseinvent(&collection);
    EXPECT_TRUE(collection.active_self());
    EXPECT_FALSE(hub->UI->active_self());
    EXPECT_EQ(last_sound(), "ui4");
    hub->openandcloseinvent(&collection);
    EXPECT_FALSE(collection.active_self());
    EXPECT_TRUE(hub->UI->active_self());

    hub->openstory();
    EXPECT_TRUE(hub->storyparent->active_self());
    // The same call opens and closes; on the way out it must also leave menuisopen false.
    hub->openstory();
    EXPECT_FALSE(hub->storyparent->active_self());
    EXPECT_FALSE(hub->menuisopen);

    hub->stat(0);
    EXPECT_TRUE(hub->stata->active_self());
    // 0 opens the statistics screen and 1 closes it; 2 acts inside it and must leave it open.
    hub->stat(2);
    EXPECT_TRUE(hub->stata->active_self());
    hub->stat(1);
    EXPECT_FALSE(hub->stata->active_self());

    hub->buygleamstones->set_active(true);
    // A shortcut from the gleamstone dialog to the menu. It closes the dialog and sets menuisopen
    // as the normal way in does, so that the menu can be closed again later.
    hub->FastOpenMG();
    EXPECT_TRUE(hub->menu->active_self());
    EXPECT_FALSE(hub->UI->active_self());
    EXPECT_FALSE(hub->buygleamstones->active_self());
    EXPECT_TRUE(hub->menuisopen);

    hub->selectusers();
    EXPECT_TRUE(hub->polzgo->active_self());
    EXPECT_TRUE(hub->polzgo->child(1).active_self()) << "locked";
    EXPECT_FALSE(hub->polzgo->child(0).active_self());
    // Choosing a banner kind also puts away the box that selectusers opened.
    hub->SelectTypeOfBanner(0);
    EXPECT_FALSE(hub->polzgo->active_self());
}

TEST_F(BannerHub, ChosenCharacterIsTheBannersPath) {
    begin();
    hub->ToCharPath(1);
    // The character choice goes into the same weaponway slot that a weapon path uses, indexed by
    // banner.
    EXPECT_EQ(dl->weaponway[kBanner], 1);
}

TEST_F(BannerHub, ChangeColorTurnsAndGrowsItsImageOverFiveSeconds) {
    begin();
    Image& image = scene.create("test").add_component<Image>();
    hub->test = &image;
    hub->ChangeColor();
    // 300 frames at 60 a second are the full five seconds, so the size and the angle are checked
    // at their final values.
    step(300);
    EXPECT_NEAR(image.object().rect().size.x, 150, 1e-3);
    EXPECT_NEAR(image.object().rect().size.y, 150, 1e-3);
    EXPECT_NEAR(image.object().rect().local_rotation.to_euler().z, 90, 1e-3);
}

}  // namespace
}  // namespace gw::test
