// The side menu's behaviour on a small scene: the five-star switch and the
// rate tables, the banner filters over tagged buttons, the section and tab
// switches, the UID entry, the gifts and the outside pages.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/bucks.hpp"
#include "engine/pullsrates.hpp"
#include "links/minigame_menu_link.hpp"
#include "platform/audio_source.hpp"
#include "platform/canvas_group.hpp"
#include "platform/input_field.hpp"
#include "platform/scene.hpp"
#include "platform/shadow.hpp"
#include "platform/slider.hpp"
#include "platform/sound_clip.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "platform/text_block.hpp"
#include "platform/toggle.hpp"
#include "settings/settingss.hpp"
#include "settings/player_settings.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw::test {
namespace {

// Stands in for a browser that cannot be reached: it keeps each address it was asked for and
// reports failure, so a test can see both what was tried and what happens after a refusal.
class FailingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        tried.push_back(url);
        return false;
    }
    std::vector<std::string> tried;
};

// Each test gets a new scene holding a wallet, rate tables, the hub and the panel, joined by plain
// pointers. The tests set a control's value or a field, call the panel's handler themselves, and
// then read the result from the wallet, the hub or the recording services.
class SettingsPanel : public testing::Test {
protected:
    SettingsPanel() {
        scene.create("tweens").add_component<Kinetra>();
        SceneObject& sound_host = scene.create("sound");
        sound_host.add_component<AudioSource>();
        am = &sound_host.add_component<audioManager>();
        // Each clip's name carries its own index, so the name in the play record tells which entry
        // of the sound list the panel asked for: "ui8" is sounds[8].
        for (int i = 0; i < 12; ++i) {
            auto c = std::make_shared<SoundClip>();
            c->name = "ui" + std::to_string(i);
            c->samples.assign(441, 0);
            am->sounds.push_back(c);
        }
        bb = &scene.create("wallet").add_component<bucks>();
        ps = &scene.create("rates").add_component<pullsrates>();
        SceneObject& hub_object = scene.create("hub");
        hub = &hub_object.add_component<menuandui>();
        hub->am = am;
        hub->uid = &hub_object.add_child("uid").add_component<Text>("UID: 1");

        SceneObject& menu = scene.create("menu");
        st = &menu.add_component<Settingss>();
        st->bb = bb;
        st->mau = hub;
        st->ps = ps;
        st->am = am;
        auto toggle = [&menu](const std::string& name) -> Toggle& { return menu.add_child(name).add_component<Toggle>(); };
        st->all5s = &toggle("all5s");
        st->isAllActual = &toggle("isAllActual");
        st->FutureBanners = &toggle("FutureBanners");
        st->inf = &menu.add_child("inf").add_component<InputField>();
        st->effectsVolume = &menu.add_child("effectsVolume").add_component<Slider>();
        st->musicVolume = &menu.add_child("musicVolume").add_component<Slider>();
        st->musicLabel = &menu.add_child("musicPercent").add_component<Text>();
        st->mute = &toggle("mute");
        // The marks run parallel to Settingss::k_text_scales: mark 0 belongs to 100 % and mark 2
        // to 150 %.
        for (size_t i = 0; i < 3; ++i) st->textScaleMarks[i] = &menu.add_child("Mark" + std::to_string(i));
        // A section needs a CanvasGroup because its alpha is faded. A tab's caption must stay its
        // first child, since the tests look for the Shadow on child(0).
        for (const char* name : {"A", "B"}) {
            SceneObject& s = menu.add_child(std::string("Section") + name);
            s.add_component<CanvasGroup>();
            SceneObject& t = menu.add_child(std::string("Tab") + name);
            t.add_child("Caption").add_component<Shadow>().enabled = false;
        }
        // The panel's record of the open section has to match the scene from the outset: A is open
        // and B is inactive.
        st->nowinsettings = menu.find("SectionA");
        menu.find("SectionB")->set_active(false);
        st->groupVK = &menu.add_child("groupVK");
        // Starts hidden, so that finding it active later proves the panel itself switched it on at
        // start.
        st->groupVK->set_active(false);
        st->PM_ = &menu.add_child("PM_");
        st->BannersSel = &scene.create("list");
        // The order matters: position i here is digit i in the strings that shown_banners()
        // returns.
        const char* tags[] = {"actual_now", "Untagged", "future_banner", "actual_now", "Untagged"};
        for (int i = 0; i < 5; ++i) st->BannersSel->add_child("Banner" + std::to_string(i)).set_tag(tags[i]);
        st->pages.set_address(OutsidePages::StorePage, "https://store.example.com/apps/gleamwish");
        st->pages.set_address(OutsidePages::MakerGroup, "https://community.example.org/gleamwish");
        // Must come last. The panel is first shown during the start and then already reads the
        // hub's language and the gift objects wired above.
        scene.start();
    }

    // Advances the scene by sixtieths of a second, so 12 frames make 0.2 s of game time.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(1.0 / 60);
    }
    // Gives one digit per button in child order, 1 for active, taken from the button's own flag
    // and not from its parents' state.
    std::string shown_banners() const {
        std::string out;
        for (size_t i = 0; i < st->BannersSel->child_count(); ++i) out += st->BannersSel->child(i).active_self() ? "1" : "0";
        return out;
    }
    // The text scale is the whole game's: the next test starts at 100 %.
    ~SettingsPanel() override { TextBlock::set_text_scale(1); }
    size_t plays() const { return ts.audio.plays().size(); }
    std::string last_sound() const { return ts.audio.plays().empty() ? "" : ts.audio.plays().back().clip; }

    // Declared before the scene, which is built from these services. Members are destroyed in
    // reverse order, so the services also outlive the scene.
    TestServices ts;
    Scene scene{ts.services()};
    // These point at components that the scene owns. They are filled in the constructor's body and
    // are valid as long as the scene is.
    audioManager* am = nullptr;
    bucks* bb = nullptr;
    pullsrates* ps = nullptr;
    menuandui* hub = nullptr;
    Settingss* st = nullptr;
};

TEST_F(SettingsPanel, FiveStarSwitchMakesEveryRollFiveStarAndRefillsTheTablesOfTheKindInUse) {
    const struct {
        // Kinds 0 to 3 have tables of their own; 7 stands for a kind without any, for which
        // switching off must leave the rates as they are.
        int kind;
        bool refilled;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        pullsrates fresh;
        // Kind 7 borrows table 0 only to have something to load; its case never compares against
        // it.
        load_tables_for_kind(fresh, c.kind == 7 ? 0 : c.kind);
        hub->typeban = c.kind;
        st->all5s->set_is_on(true, false);
        st->allfivestar();
        // Turning the switch on writes 100 to every rate whatever the kind, and this holds for
        // kind 7 too.
        for (float rate : ps->droprates) ASSERT_EQ(rate, 100);
        // A four-star table left from another kind shows the refill took the kind's.
        ps->dropratesfourstar.fill(-1);
        st->all5s->set_is_on(false, false);
        st->allfivestar();
        if (c.refilled) {
            EXPECT_EQ(ps->droprates, fresh.droprates);
            EXPECT_EQ(ps->dropratesfourstar, fresh.dropratesfourstar);
        } else {
            // With no table to refill from, both traces survive: the 100 from switching on and the
            // -1 marker put in by hand.
            EXPECT_EQ(ps->droprates[0], 100) << "another kind changes nothing";
            EXPECT_EQ(ps->dropratesfourstar[0], -1);
        }
    }
}

// Buttons: 0 and 3 current, 1 and 4 past, 2 future.
TEST_F(SettingsPanel, BannerFiltersHideAndShowTheTaggedButtons) {
    // "Only current" wins over "future". With both off, just button 2 is hidden (11011); with
    // future on, nothing is (11111); with only current on, buttons 0 and 3 remain (10010) whether
    // future is on or off.
    const struct {
        bool actual, future;
        const char* shown;
    } cases[] = {{false, false, "11011"}, {false, true, "11111"}, {true, false, "10010"}, {true, true, "10010"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.actual) + std::to_string(c.future));
        // Shows every button again, so that what one case hid cannot pass for the work of the
        // next.
        for (size_t i = 0; i < 5; ++i) st->BannersSel->child(i).set_active(true);
        st->set_filters(c.actual, c.future);
        st->OnlyActualBanners();
        st->OnFutureBanners();
        EXPECT_EQ(shown_banners(), c.shown);
        EXPECT_EQ(st->all_actual(), c.actual);
        EXPECT_EQ(st->future_banners(), c.future);
    }
    // Only current on: a current banner that was hidden stays hidden, and
    // turning the future ones on shows nothing.
    for (size_t i = 0; i < 5; ++i) st->BannersSel->child(i).set_active(i != 0);
    // The last case left both filters on, so they are put back to off before the sequence below
    // turns them on one at a time.
    st->isAllActual->set_is_on(false, false);
    st->FutureBanners->set_is_on(false, false);
    st->isAllActual->set_is_on(true, false);
    st->OnlyActualBanners();
    // Button 0 is current but was hidden beforehand, and the filter only hides here. That leaves
    // button 3 as the single one shown.
    EXPECT_EQ(shown_banners(), "00010");
    st->FutureBanners->set_is_on(true, false);
    st->OnFutureBanners();
    EXPECT_EQ(shown_banners(), "00010");
}

TEST_F(SettingsPanel, SectionsSlideAndFadeAndTheSameOneDoesNothing) {
    SceneObject* a = st->nowinsettings;
    SceneObject* b = scene.find("menu/SectionB");
    st->settingsel(a);
    // Counts from the start of the scene, so it also shows that starting the panel plays nothing.
    EXPECT_EQ(plays(), 0u);
    st->settingsel(b);
    EXPECT_EQ(last_sound(), "ui8");
    EXPECT_EQ(st->nowinsettings, b);
    EXPECT_TRUE(b->active_self());
    // B is active at once, while A is checked only after these 0.2 s, by which time the slide and
    // the fade have to be finished.
    step(12);
    EXPECT_FALSE(a->active_self());
    EXPECT_NEAR(b->canvas_group()->alpha, 1, 1e-4);
    EXPECT_NEAR(b->rect().local_position.x, 0, 1e-3);

    SceneObject* ta = scene.find("menu/TabA");
    SceneObject* tb = scene.find("menu/TabB");
    st->setingsbut(ta);
    EXPECT_TRUE(ta->child(0).get_component<Shadow>()->enabled);
    st->setingsbut(tb);
    EXPECT_FALSE(ta->child(0).get_component<Shadow>()->enabled);
    EXPECT_TRUE(tb->child(0).get_component<Shadow>()->enabled);
    // Choosing the open tab again must leave its shadow on. Switching the new tab on first and the
    // previous one off afterwards would darken it, as both are the same object here.
    st->setingsbut(tb);
    EXPECT_TRUE(tb->child(0).get_component<Shadow>()->enabled);
}

// The cases sit on the edges of the price: 31999 is one short and buys nothing, 32000 is just
// enough and leaves 0, and 40000 leaves 8000. An empty entry costs nothing even when the balance
// would do. Markup in the entry reaches the label unchanged.
TEST_F(SettingsPanel, UidCostsExactly32000AndShowsAsTyped) {
    const struct {
        int32_t balance;
        std::string typed;
        std::string label;
        int32_t left;
    } cases[] = {{31999, "700", "UID: 1", 31999},
                 {32000, "", "UID: 1", 32000},
                 {32000, "700", "UID: 700", 0},
                 {40000, "<b>9</b>", "UID: <b>9</b>", 8000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The label keeps the UID of an earlier purchase, so each case puts it back; otherwise a
        // refused case could not be told from an accepted one.
        hub->uid->set_text("UID: 1");
        bb->gleamstones = c.balance;
        st->inf->set_text(c.typed);
        st->setuid();
        // The sound and the emptied field are the same for a purchase and for a refusal; only the
        // label and the balance tell them apart.
        EXPECT_EQ(last_sound(), "ui9");
        EXPECT_EQ(st->inf->text(), "");
        EXPECT_EQ(hub->uid->text(), c.label);
        EXPECT_EQ(bb->gleamstones, c.left);
    }
}

TEST_F(SettingsPanel, FreeGleamstonesGoStraightIntoTheWalletWithoutANotification) {
    int notified = 0;
    bb->OnGleamstonesQtyChange.subscribe([&notified](int32_t) { ++notified; });
    bb->gleamstones = 100;
    st->pluswis();
    EXPECT_EQ(bb->gleamstones, 5100);
    // The amount is written to the balance without raising the change event, so whatever listens
    // to that event does not hear of this gift.
    EXPECT_EQ(notified, 0);
    // The gift is 5000, and only 10 fit below the top. A plain addition would overflow the signed
    // 32-bit balance, so the sum has to be capped.
    bb->gleamstones = std::numeric_limits<int32_t>::max() - 10;
    st->pluswis();
    EXPECT_EQ(bb->gleamstones, std::numeric_limits<int32_t>::max()) << "stops at the top";
}

TEST_F(SettingsPanel, AGiftIsPaidOnceEvenWhenItsPageCannotBeOpened) {
    // Declared before the scene that uses it through a pointer, so it is still there when that
    // scene is destroyed.
    FailingUrlOpener failing;
    Services services = ts.services();
    // Only the opener is replaced. The log and the preferences are still those of the fixture,
    // which is why the checks below read them from ts.
    services.urls = &failing;
    Scene other{services};
    // The panel's own scene opens through the recording opener; this one
    // shows a failing browser costs nothing but a log line.
    SceneObject& menu = other.create("menu");
    Settingss& gifts = menu.add_component<Settingss>();
    bucks& wallet = other.create("wallet").add_component<bucks>();
    gifts.bb = &wallet;
    gifts.PM_ = &menu.add_child("PM_");
    gifts.pages.set_address(OutsidePages::StorePage, "https://store.example.com/apps/gleamwish");
    other.start();
    gifts.PM();
    // The wallet was never given a balance, so the whole 10000 comes from the gift, although the
    // opener reported failure.
    EXPECT_EQ(wallet.gleamstones, 10000);
    EXPECT_EQ(failing.tried, std::vector<std::string>{"https://store.example.com/apps/gleamwish"});
    EXPECT_TRUE(ts.log.contains("Could not open https://store.example.com/apps/gleamwish in the browser"));
    EXPECT_FALSE(gifts.PM_->active_self());
    // This key is what keeps the gift from being offered again: on_enable() hides PM_ once it is
    // set.
    EXPECT_TRUE(ts.prefs.HasKey("PM"));
}

TEST_F(SettingsPanel, TheGroupGiftIsOfferedInRussianUntilTaken) {
    // Shown when the panel first showed, in the starting language 0; in
    // English this panel never shows it.
    EXPECT_TRUE(st->groupVK->active_self());
    // Hidden by hand, so that the next on_enable() would have to switch it on for the check to
    // fail.
    st->groupVK->set_active(false);
    hub->languagenow = 1;
    st->on_enable();
    EXPECT_FALSE(st->groupVK->active_self()) << "never in English";
    hub->languagenow = 0;
    st->on_enable();
    EXPECT_TRUE(st->groupVK->active_self());
    bb->gleamstones = 5;
    st->SubVK();
    // The gift is added to what is there: 5 + 10000.
    EXPECT_EQ(bb->gleamstones, 10005);
    EXPECT_FALSE(st->groupVK->active_self());
    EXPECT_EQ(ts.urls.opened.back(), "https://community.example.org/gleamwish");
    st->on_enable();
    EXPECT_FALSE(st->groupVK->active_self()) << "gone for good";
    // The two gifts are remembered separately, so taking the group's leaves the other on offer
    // until its own key is set.
    EXPECT_TRUE(st->PM_->active_self());
    ts.prefs.SetInt("PM", 1);
    st->on_enable();
    EXPECT_FALSE(st->PM_->active_self());
}

TEST_F(SettingsPanel, TheEffectsVolumeAndTheMuteReachTheSoundDeviceAndThePreferences) {
    EXPECT_EQ(ts.audio.volume(SoundGroup::Effects), 1) << "a first start plays at full volume";
    st->effectsVolume->set_value(0.4f);
    st->seteffectsvolume();
    EXPECT_NEAR(ts.audio.volume(SoundGroup::Effects), 0.4f, 1e-4);
    // Stored as a whole percentage: 0.4 on the slider becomes 40.
    EXPECT_EQ(ts.prefs.GetInt("EffectsVolume"), 40);
    st->mute->set_is_on(true, false);
    st->setmute();
    EXPECT_EQ(ts.audio.volume(SoundGroup::Effects), 0);
    EXPECT_EQ(ts.prefs.GetInt("Muted"), 1);
    // The next start takes both from the preferences.
    st->effectsVolume->set_value(1, false);
    // Both controls are moved away from the stored values, so that the checks after loading can
    // only pass if loading writes them back.
    st->mute->set_is_on(false, false);
    st->load_player_settings();
    EXPECT_NEAR(st->effectsVolume->value(), 0.4f, 1e-4);
    EXPECT_TRUE(st->mute->is_on());
    // The mute overrides the volume at the device but does not replace it: the slider is back at
    // 0.4 while the device stays at 0, and unmuting below brings 0.4 back.
    EXPECT_EQ(ts.audio.volume(SoundGroup::Effects), 0);
    st->mute->set_is_on(false, false);
    st->setmute();
    EXPECT_NEAR(ts.audio.volume(SoundGroup::Effects), 0.4f, 1e-4);
    st->settingsel(scene.find("menu/SectionB"));
    EXPECT_NEAR(ts.audio.plays().back().volume, 0.4f, 1e-4) << "a sound is heard at the player's volume";
}

TEST_F(SettingsPanel, TheMusicHasItsOwnVolumeAndTheMuteSilencesBoth) {
    st->load_player_settings();  // as at start-up
    EXPECT_NEAR(ts.audio.volume(SoundGroup::Music), 0.6f, 1e-4) << "a first start plays the music under the effects";
    EXPECT_EQ(st->musicLabel->text(), "60 %");
    // One source in each group, as a group's volume shows only in what its sources let through. A
    // source created without a group belongs to the effects.
    const int music = ts.audio.create_source(SoundGroup::Music), effect = ts.audio.create_source();
    st->musicVolume->set_value(0.25f);
    st->setmusicvolume();
    EXPECT_EQ(ts.prefs.GetInt("MusicVolume"), 25);
    EXPECT_EQ(st->musicLabel->text(), "25 %");
    EXPECT_NEAR(ts.audio.heard(music, 1), 0.25f, 1e-4);
    EXPECT_NEAR(ts.audio.heard(effect, 1), 1, 1e-4) << "the effects keep theirs";
    st->mute->set_is_on(true, false);
    st->setmute();
    EXPECT_EQ(ts.audio.heard(music, 1), 0);
    EXPECT_EQ(ts.audio.heard(effect, 1), 0);
    st->musicVolume->set_value(0.6f, false);
    // Loaded while still muted, so the slider has to come from the stored 25 and not from what the
    // device is playing.
    st->load_player_settings();
    EXPECT_NEAR(st->musicVolume->value(), 0.25f, 1e-4) << "the next start takes it from the preferences";
    st->mute->set_is_on(false, false);
    st->setmute();
    // What is heard is the source's own volume times its group's: 0.5 x 0.25 = 0.125.
    EXPECT_NEAR(ts.audio.heard(music, 0.5f), 0.125f, 1e-4);
}

// The text scale: set by its buttons and remembered; a stored value that
// is none of the three sizes is logged and shows the text at 100 %.
TEST_F(SettingsPanel, TheTextScaleIsOneOfThreeSizesAndRemembered) {
    st->load_player_settings();  // as at start-up
    EXPECT_EQ(TextBlock::text_scale(), 1) << "a first start shows the text at its own size";
    EXPECT_TRUE(st->textScaleMarks[0]->active_self());
    // Belongs to no scene, so a change in its size can only come from the scale that all text
    // blocks share.
    TextBlock label;
    label.set_font_size(30);
    const uint32_t before = label.revision();
    st->settextscale(150);
    EXPECT_EQ(ts.prefs.GetInt("TextScale"), 150);
    // The set size stays 30 and only the shown one is scaled: 30 x 1.5 = 45.
    EXPECT_EQ(label.shown_font_size(), 45);
    EXPECT_NE(label.revision(), before) << "every label is drawn again at the new size";
    EXPECT_FALSE(st->textScaleMarks[0]->active_self());
    EXPECT_TRUE(st->textScaleMarks[2]->active_self());
    EXPECT_EQ(last_sound(), "ui8");
    // A refused size leaves the preference as it was, so the 150 from the call before is still
    // stored.
    st->settextscale(130);
    EXPECT_EQ(ts.prefs.GetInt("TextScale"), 150) << "not a size of the choice";
    const struct {
        int stored;
        float scale;
        bool logged;
    } cases[] = {{125, 1.25f, false}, {150, 1.5f, false}, {100, 1, false}, {130, 1, true}, {-5, 1, true}, {400, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ts.prefs.SetInt("TextScale", c.stored);
        // Emptied for each case, because a valid value must log nothing and an earlier case's line
        // would spoil that check.
        ts.log.clear();
        st->load_player_settings();
        EXPECT_EQ(TextBlock::text_scale(), c.scale);
        EXPECT_EQ(ts.log.contains("\"TextScale\" is " + std::to_string(c.stored)), c.logged);
        // Exactly one mark may be lit, the one for the scale in force. For 1.25 that is the mark
        // of 125; a stored 400 falls back to scale 1 and lights the mark of 100.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(st->textScaleMarks[i]->active_self(), Settingss::k_text_scales[i] == int(std::lround(c.scale * 100)));
    }
}

// The least a door needs: a link that hands out a screen, with no game behind it.
struct FakeMinigame : MinigameMenuLink {
    SceneObject* egame() const override { return screen; }
    SceneObject* screen = nullptr;
};

TEST_F(SettingsPanel, AMinigameDoorOpensItsScreenOnceTheGameIsIn) {
    SceneObject& wish_host = scene.create("wish");
    wish& w = wish_host.add_component<wish>();
    w.scr = &wish_host.add_child("scr");
    w.bgeff = &wish_host.add_child("bgeff");
    st->wsh = &w;
    // TG has not been set yet, so the door has to log a line and leave the wish screen alone.
    st->LoadThirdGame();
    EXPECT_TRUE(ts.log.contains("That minigame is not in the game yet"));
    EXPECT_TRUE(w.scr->active_self()) << "a door without its game opens nothing";
    FakeMinigame memory;
    memory.screen = &scene.create("egame");
    memory.screen->set_active(false);
    st->TG = &memory;
    st->LoadThirdGame();
    EXPECT_TRUE(memory.screen->active_self());
    // Opening the minigame also puts away the wish screen and its background effect, which would
    // otherwise stay active together with it.
    EXPECT_FALSE(w.scr->active_self());
    EXPECT_FALSE(w.bgeff->active_self());
    EXPECT_EQ(last_sound(), "ui3");
}

// Built without the fixture, because here the preferences must be filled before the scene exists
// and the panel must be inactive when it starts.
TEST(SoundSettingsAtStart, TheSavedVolumeAndMuteHoldBeforeThePanelIsFirstShown) {
    TestServices ts;
    ts.prefs.SetInt("EffectsVolume", 30);
    ts.prefs.SetInt("Muted", 1);
    Scene scene{ts.services()};
    SceneObject& menu = scene.create("menu");
    Settingss& st = menu.add_component<Settingss>();
    st.effectsVolume = &menu.add_child("effectsVolume").add_component<Slider>();
    st.mute = &menu.add_child("mute").add_component<Toggle>();
    menu.set_active(false);  // as the side menu is at start-up
    // Sits on an active object of its own and reaches the panel by pointer, so the settings are
    // applied at the start even though the panel is hidden.
    scene.create("PlayerSettings").add_component<PlayerSettings>().panel = &st;
    scene.start();
    // The mute beats the saved 30 %, which is still kept on the slider as 0.3.
    EXPECT_EQ(ts.audio.volume(SoundGroup::Effects), 0);
    EXPECT_TRUE(st.mute->is_on());
    EXPECT_NEAR(st.effectsVolume->value(), 0.3f, 1e-4);
}

// A refused entry leaves its page with an empty address and a log line naming the key. Refused are
// other schemes, an address with a space, one with nothing after the scheme, and a value that is
// not text. A file that is not a JSON object yields no address at all.
TEST(OutsidePagesFile, OnlyWebAddressesAreKept) {
    TestServices ts;
    const std::filesystem::path file = ts.temp_dir / "links.json";
    const struct {
        const char* content;
        const char* store;  // the store page's address as kept
        const char* log;    // a line the load must write, or ""
    } cases[] = {
        {R"j({"fan_database":"https://a.example.org","fan_wiki":"https://b.example.org","maker_group":"https://c.example.org",
            "store_page":"https://d.example.org/x","artist_page":"http://e.example.org"})j",
         "https://d.example.org/x", ""},
        {R"j({"store_page":"javascript:alert(1)"})j", "", "\"store_page\" is not an http or https address"},
        {R"j({"store_page":"file:///etc/passwd"})j", "", "\"store_page\" is not an http or https address"},
        {R"j({"store_page":"https://d.example.org/a b"})j", "", "\"store_page\" is not an http or https address"},
        {R"j({"store_page":"https://"})j", "", "\"store_page\" is not an http or https address"},
        {R"j({"store_page":7})j", "", "\"store_page\" is missing or not a text"},
        {R"j(["https://d.example.org"])j", "", "is not a JSON object"},
        {"{broken", "", "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before load() reads it. Opening it also discards the previous case's content.
        std::ofstream(file) << c.content;
        RecordingLog log;
        const OutsidePages pages = OutsidePages::load(file, log);
        EXPECT_EQ(pages.address(OutsidePages::StorePage), c.store);
        if (*c.log) {
            EXPECT_TRUE(log.contains(c.log));
        }
    }
    RecordingLog log;
    // A missing file still gives a usable object, one whose pages have no address.
    const OutsidePages none = OutsidePages::load(ts.temp_dir / "absent.json", log);
    EXPECT_TRUE(log.contains("cannot be read"));
    RecordingUrlOpener urls;
    none.open(OutsidePages::FanWiki, urls, log);
    // A page without an address must not reach the opener at all; the log line is the only effect.
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_TRUE(log.contains("\"fan_wiki\" has no address to open"));
}

TEST(OutsidePagesFile, TheShippedAddressesAreOnTheReservedExampleDomains) {
    RecordingLog log;
    const OutsidePages pages = OutsidePages::load(GLEAMWISH_SOURCE_DIR "/content/links.json", log);
    // An empty log shows that no entry was missing or refused, so the loop below looks at
    // addresses that were really kept.
    EXPECT_TRUE(log.lines().empty());
    // Relies on the pages being numbered from 0 without gaps and on PageCount coming after them.
    for (int p = 0; p < OutsidePages::PageCount; ++p) {
        const std::string& a = pages.address(OutsidePages::Page(p));
        // The dot before the domain and the slash after it are part of the match, so a longer host
        // name that merely contains the domain's name does not pass.
        EXPECT_TRUE(a.find(".example.org/") != std::string::npos || a.find(".example.com/") != std::string::npos) << a;
    }
}

}  // namespace
}  // namespace gw::test
