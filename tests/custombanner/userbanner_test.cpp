// The user banner's own rules on a small scene: the fitted picture size,
// the price labels' colours, the unlock and the wish against the balance,
// and a picker's answers (cancel, a picture that does not load, one that
// does) against the banner's content.
#include <gtest/gtest.h>

#include "custombanner/userbanner.hpp"
#include "engine/bucks.hpp"
#include "platform/audio_source.hpp"
#include "platform/image_picker.hpp"
#include "platform/scene.hpp"
#include "platform/sound_clip.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "ui/audio_manager.hpp"
#include "ui/kinetra.hpp"
#include "wishing/menuandui.hpp"

namespace gw::test {
namespace {

// A picture wider in shape than the area fills its width, any other fills its height. The
// 1920x1080 area has a ratio of 1.78: 4000x3000 (1.33) takes the height 1080 and a width of 1440,
// while 3000x1000 (3.0) takes the width 1920 and a height of 640. A zero on any side gives 0x0
// instead of a division by zero.
TEST(CalcFittedSize, FillsTheWidthOnlyForPicturesWiderThanTheArea) {
    const struct {
        int w, h;
        Vec2 area, fitted;
    } cases[] = {{4000, 3000, {1920, 1080}, {1440, 1080}}, {3000, 1000, {1920, 1080}, {1920, 640}},
                 {1000, 2000, {1920, 1080}, {540, 1080}},  {1920, 1080, {1920, 1080}, {1920, 1080}},
                 {0, 100, {1920, 1080}, {0, 0}},           {100, 0, {1920, 1080}, {0, 0}},
                 {100, 100, {0, 1080}, {0, 0}},            {500, 500, {1920, 1080}, {1080, 1080}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 got = userbanner::CalcFittedSize(c.w, c.h, c.area);
        EXPECT_NEAR(got.x, c.fitted.x, 1e-3);
        EXPECT_NEAR(got.y, c.fitted.y, 1e-3);
    }
}

// Answers picks and loads as the test says.
class FakePicker : public ImagePicker {
public:
    // The callback runs before this returns, so a pick is complete, load included, by the time
    // selectimage() comes back to the test.
    void PickImage(Picked callback, const std::string&, const std::string& mime) override {
        asked_mime = mime;
        callback(answer);
    }
    void PickProgressFile(Picked callback, bool) override { callback(std::nullopt); }
    // Hands over the same picture whatever the path; a null one plays the part of a file that
    // cannot be decoded.
    void LoadImageAtPath(const std::string& path, int max_size, bool, bool, bool, Loaded loaded) override {
        loads.push_back(path);
        asked_max = max_size;
        loaded(picture);
    }
    std::optional<std::string> answer;
    SpritePtr picture;
    std::vector<std::string> loads;
    std::string asked_mime;
    int asked_max = 0;
};

// Wires the banner, hub, wallet and sound by hand, with only the children the tests touch. Price
// labels are found as child 0 of their button, and the editor and lock as children 0 and 1 of
// polzgo, so the order in which children are added counts.
class UserBanner : public testing::Test {
protected:
    UserBanner() {
        Services s = ts.services();
        // The picker is swapped in before the scene is made from these services.
        s.pictures = &picker;
        scene = std::make_unique<Scene>(s);
        scene->create("tweens").add_component<Kinetra>();
        SceneObject& sound = scene->create("sound");
        sound.add_component<AudioSource>();
        am = &sound.add_component<audioManager>();
        // Each clip's name carries its index, so the name of the last one played tells which entry
        // of the sound list was asked for.
        for (int i = 0; i < 12; ++i) {
            auto c = std::make_shared<SoundClip>();
            c->name = "ui" + std::to_string(i);
            c->samples.assign(441, 0);
            am->sounds.push_back(c);
        }
        bb = &scene->create("wallet").add_component<bucks>();
        SceneObject& hub_object = scene->create("hub");
        hub = &hub_object.add_component<menuandui>();
        hub->am = am;
        hub->buygleamstones = &hub_object.add_child("buygleamstones");
        hub->buygleamstones->set_active(false);
        SceneObject& polzgo = hub_object.add_child("polzgo");
        // The state before the unlock: editor hidden, lock showing.
        polzgo.add_child("editor").set_active(false);
        polzgo.add_child("locked");
        hub->polzgo = &polzgo;
        SceneObject& o = scene->create("userbanner");
        ub = &o.add_component<userbanner>();
        ub->mau = hub;
        ub->bb = bb;
        ub->am = am;
        ub->buttonwish = &o.add_child("buttonwish");
        ub->buttonwish->add_child("price").add_component<Text>("3200");
        ub->buybanner = &o.add_child("buybanner");
        ub->buybanner->add_child("price").add_component<Text>("32000");
        for (int i = 0; i < 3; ++i) ub->elements.push_back(make_sprite("element" + std::to_string(i), std::make_shared<Bitmap>(2, 2)));
        // Starts last, when the references and the element icons are in place, since the banner
        // takes its first icon from that list.
        scene->start();
    }
    Color price_colour(SceneObject* button) const { return button->child(0).get_component<Text>()->color(); }
    // Gives an empty name when nothing has played yet, because back() needs at least one entry.
    std::string last_sound() const { return ts.audio.plays().empty() ? "" : ts.audio.plays().back().clip; }

    TestServices ts;
    FakePicker picker;
    std::unique_ptr<Scene> scene;
    audioManager* am = nullptr;
    bucks* bb = nullptr;
    menuandui* hub = nullptr;
    userbanner* ub = nullptr;
};

TEST_F(UserBanner, StartsOnTheFirstElementIcon) { EXPECT_EQ(ub->up.elemrnt, ub->elements[0]); }

// Each price is tested one below and exactly at its value, since a balance equal to the price is
// enough: 3200 turns the wish label brown and 32000 the unlock label.
TEST_F(UserBanner, PriceLabelsTurnRedBelowTheirPrices) {
    const Color red{1, 0, 0, 1}, brown{179 / 255.f, 160 / 255.f, 142 / 255.f, 1};
    const struct {
        int32_t balance;
        Color wish, unlock;
    } cases[] = {{3199, red, red}, {3200, brown, red}, {31999, brown, red}, {32000, brown, brown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        bb->gleamstones = c.balance;
        // The colours are refreshed in on_gui(), so it is called by hand after each change of
        // balance.
        ub->on_gui();
        EXPECT_EQ(price_colour(ub->buttonwish), c.wish);
        EXPECT_EQ(price_colour(ub->buybanner), c.unlock);
    }
}

// One gleamstone short, the unlock takes nothing and opens the purchase dialog; with the exact
// price it empties the wallet and swaps the lock for the editor.
TEST_F(UserBanner, TheUnlockCosts32000AndShowsTheEditor) {
    bb->gleamstones = 31999;
    ub->buyban();
    EXPECT_EQ(bb->gleamstones, 31999);
    EXPECT_TRUE(hub->buygleamstones->active_self());
    EXPECT_EQ(last_sound(), "ui2");
    EXPECT_FALSE(hub->usersbannerunlock);
    // The dialog is put away again so that the check after the successful unlock shows that it was
    // not reopened.
    hub->buygleamstones->set_active(false);
    bb->gleamstones = 32000;
    ub->buyban();
    EXPECT_EQ(bb->gleamstones, 0);
    EXPECT_TRUE(hub->usersbannerunlock);
    EXPECT_TRUE(hub->polzgo->child(0).active_self());
    EXPECT_FALSE(hub->polzgo->child(1).active_self());
    EXPECT_FALSE(hub->buygleamstones->active_self());
    EXPECT_EQ(last_sound(), "ui1");
}

// One below the price of 3200. The refusal has a sound of its own, ui6, where a refused unlock
// plays ui2.
TEST_F(UserBanner, AWishWithTooFewGleamstonesOpensThePurchaseDialogAndTakesNothing) {
    bb->gleamstones = 3199;
    ub->openbutton();
    EXPECT_EQ(bb->gleamstones, 3199);
    EXPECT_TRUE(hub->buygleamstones->active_self());
    EXPECT_EQ(last_sound(), "ui6");
}

// Four picks in a row on one banner: the picture and its fitted size may change only in the first,
// the one pick that ends in a loaded picture.
TEST_F(UserBanner, APickKeepsThePictureUnlessANewOneLoads) {
    const SpritePtr first = make_sprite("first", std::make_shared<Bitmap>(400, 300));
    picker.answer = "first.png";
    picker.picture = first;
    ub->selectimage();
    EXPECT_EQ(picker.asked_mime, "image/*");
    EXPECT_EQ(picker.asked_max, 1920);
    EXPECT_EQ(ub->up.usimage, first);
    // 400x300 is a 4:3 picture, so in the 1920x1080 area it takes the full height and 1080 * 4 / 3
    // = 1440 of the width.
    EXPECT_NEAR(ub->up.imagePrefSize.x, 1440, 1e-3);
    EXPECT_TRUE(ts.log.contains("Image path: first.png"));

    picker.answer = std::nullopt;  // cancelled: no load, nothing changes
    ub->selectimage();
    // Still the one load from the first pick: a cancelled pick must not reach the loader.
    EXPECT_EQ(picker.loads.size(), 1u);
    EXPECT_EQ(ub->up.usimage, first);

    picker.answer = "broken.png";
    picker.picture = nullptr;
    ub->selectimage();
    EXPECT_TRUE(ts.log.contains("Image path: broken.png"));
    EXPECT_TRUE(ts.log.contains("Couldn't load texture from broken.png"));
    // The old picture and its size stay together; replacing either one alone would stretch the
    // card.
    EXPECT_EQ(ub->up.usimage, first);
    EXPECT_NEAR(ub->up.imagePrefSize.y, 1080, 1e-3);

    // Control characters and broken UTF-8 in a path never reach the log raw.
    picker.answer = std::string("a\nb\xff.png");
    // The picture is still null, so both the path line and the failure line are written for this
    // path.
    ub->selectimage();
    // The byte 0xff never occurs in valid UTF-8, and a raw newline would let a file name start a
    // log line of its own.
    for (const std::string& line : ts.log.lines()) EXPECT_EQ(line.find_first_of("\n\xff"), std::string::npos) << line;
}

TEST_F(UserBanner, ElementAndRarityFollowTheirButtons) {
    ub->setelement(2);
    EXPECT_EQ(ub->up.elemrnt, ub->elements[2]);
    EXPECT_EQ(last_sound(), "ui8");
    // Only indices 0 to 2 have an icon here, so 9 must be ignored rather than read past the end of
    // the list.
    ub->setelement(9);  // no such icon: the choice stays
    EXPECT_EQ(ub->up.elemrnt, ub->elements[2]);
    ub->setrarity(1);
    EXPECT_EQ(ub->up.rare, 1);
    // The card's rarity comes from the stored choice, so the button's effect shows in both places.
    EXPECT_EQ(ub->card_rarity(), 1);
}

}  // namespace
}  // namespace gw::test
