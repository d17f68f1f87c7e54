// The weapon path section on the hub fixture's banner, made a weapon banner
// with a path: which view opens, the candidate toggles as a radio pair,
// confirming and giving up a target, the bindings of the name labels, the
// sounds, the saves and the hub's path box; Esc and the close button.
#include <gtest/gtest.h>

#include "i18n/localized_text.hpp"
#include "platform/image.hpp"
#include "platform/toggle.hpp"
#include "scene/weapon_path_screen.hpp"
#include "wishing/weapon_way.hpp"
#include "wishing_fixture.hpp"

namespace gw::test {
namespace {

// Builds the section's object tree by hand in the constructor. WeaponWay gets some parts as
// pointers and the tests reach others by child position, so the order of the add_child calls
// matters: an entry has its image first and its name second, and the chosen view has the target
// first and the points second.
class WeaponPath : public WishingTest {
protected:
    WeaponPath() {
        // The candidates carry their pictures on their own objects.
        for (SceneObject* item : w->AllBanners[kBanner].fivestar)
            item->add_component<Image>(make_sprite(item->name() + "_picture", std::make_shared<Bitmap>(2, 2, Color32{})));

        SceneObject& root = scene.create("path");
        // Starts hidden, so a test that finds the section active knows that opensection showed it.
        root.set_active(false);
        ww = &root.add_component<WeaponWay>();
        ww->weaponwayselect = &root;
        ww->dl = dl;
        ww->mau = hub;
        ww->wishscript = w;
        ww->am = am;
        ww->NSS = &saves;
        SceneObject& backgrounds = root.add_child("backgrounds");
        backgrounds.add_child("chosen").set_active(false);
        ww->backgrounds = &backgrounds;
        SceneObject& select = root.add_child("select");
        SceneObject& entries = select.add_child("entries");
        // One index ties a candidate's toggle, its entry and its large name label together. The
        // large labels start hidden, so the one that is visible later was shown by the section.
        for (int i = 0; i < 2; ++i) {
            SceneObject& e = entries.add_child("entry" + std::to_string(i));
            e.add_child("image").add_component<Image>();
            e.add_child("name").add_component<Text>("scene name");
            ww->weap[size_t(i)] = &e.add_component<Toggle>();
            SceneObject& big = select.add_child("weapname" + std::to_string(i));
            big.set_active(false);
            ww->weapname[size_t(i)] = &big.add_component<Text>("scene name");
        }
        ww->select = &select;
        SceneObject& selected = root.add_child("selected");
        SceneObject& target = selected.add_child("target");
        target.add_component<Image>();
        target.add_child("name").add_component<Text>("scene name");
        selected.add_child("points").add_component<Text>("scene points");
        selected.set_active(false);
        ww->selected = &selected;
        // Comes after both toggles and labels are stored in the component that is passed in. The
        // tests that click a toggle and then read selweap depend on this connection.
        wire_candidate_toggles(*ww);
    }

    // The fixture's banner shown as a weapon banner with a path.
    void begin_on_path_banner() {
        begin();
        hub->SelectTypeOfBanner(3);
    }

    SceneObject& entry(int i) const { return ww->select->child(0).child(size_t(i)); }
    SceneObject& target() const { return ww->selected->child(0); }
    // Gives an empty string both for an object without an Image and for an Image without a sprite,
    // so a blank candidate can be compared like any other.
    std::string picture(SceneObject& o) const {
        const Image* image = o.get_component<Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    // The key a label is bound to, or "" when it is not bound.
    std::string binding(SceneObject& o) const {
        const LocalizedText* bound = o.get_component<LocalizedText>();
        return bound ? bound->Key() : "";
    }
    bool shown(const Text* label) const { return label->object().active_self(); }

    // The selected index, the toggles and the visible large label are three records of one choice
    // and must agree on candidate 0. The pictures and bindings are checked for both candidates,
    // for example five_1_picture and the key five_1 for entry 1.
    void expect_choice_view_on_candidate_zero() const {
        EXPECT_TRUE(ww->select->active_self());
        EXPECT_FALSE(ww->selected->active_self());
        EXPECT_FALSE(ww->backgrounds->child(0).active_self());
        EXPECT_EQ(ww->selweap, 0);
        EXPECT_TRUE(ww->weap[0]->is_on());
        EXPECT_FALSE(ww->weap[1]->is_on());
        EXPECT_TRUE(shown(ww->weapname[0]));
        EXPECT_FALSE(shown(ww->weapname[1]));
        for (int i = 0; i < 2; ++i) {
            const std::string key = "five_" + std::to_string(i);
            EXPECT_EQ(picture(entry(i).child(0)), key + "_picture");
            EXPECT_EQ(binding(entry(i).child(1)), key);
            EXPECT_EQ(binding(ww->weapname[size_t(i)]->object()), key);
        }
    }
    // Covers the small entry names and the large labels alike, four bindings in all, which must be
    // gone whenever the choice view is left.
    void expect_choice_labels_unbound() const {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(binding(entry(i).child(1)), "") << i;
            EXPECT_EQ(binding(ww->weapname[size_t(i)]->object()), "") << i;
        }
    }

    // Set by the constructor to the component created on the root object; the fixture does not
    // delete it.
    WeaponWay* ww = nullptr;
};

// Follows a first visit through both views: opening shows the choice, and confirming stores the
// target, saves once, refreshes the hub's box and switches the section to the chosen view.
TEST_F(WeaponPath, FreshBannerOpensOnCandidateZeroAndConfirmsIt) {
    begin_on_path_banner();
    ww->opensection();
    EXPECT_TRUE(ww->weaponwayselect->active_self());
    expect_choice_view_on_candidate_zero();
    EXPECT_EQ(last_sound(), "ui3");

    // Drops whatever was recorded up to here, so the comparison below proves that confirming saves
    // exactly once.
    saves.calls.clear();
    ww->detectselect();
    EXPECT_EQ(last_sound(), "ui10");
    EXPECT_TRUE(dl->selectway[kBanner]);
    EXPECT_EQ(dl->weaponway[kBanner], 0);
    EXPECT_EQ(dl->toway[kBanner], 0);
    EXPECT_EQ(saves.calls, std::vector<std::string>{"SaveDL 3"});
    EXPECT_EQ(text_of(hub->weapway->child(0)), "<color=#F38F00>0</color>/2");
    // This child of the hub's box is the counterpart of the points text: it is hidden while a
    // target is set and active again once the target is given up.
    EXPECT_FALSE(hub->weapway->child(1).active_self());

    EXPECT_TRUE(ww->selected->active_self());
    EXPECT_FALSE(ww->select->active_self());
    EXPECT_TRUE(ww->backgrounds->child(0).active_self());
    EXPECT_EQ(picture(target()), "five_0_picture");
    EXPECT_EQ(binding(target().child(0)), "five_0");
    EXPECT_EQ(text_of(ww->selected->child(1)), "<color=#F38F00>0</color>/2");
    expect_choice_labels_unbound();
}

TEST_F(WeaponPath, TogglesActAsARadioPairThatKeepsTheHighlightInStep) {
    begin_on_path_banner();
    ww->opensection();

    ww->weap[1]->click();
    EXPECT_EQ(ww->selweap, 1);
    EXPECT_FALSE(ww->weap[0]->is_on());
    EXPECT_TRUE(shown(ww->weapname[1]));
    EXPECT_FALSE(shown(ww->weapname[0]));
    EXPECT_EQ(last_sound(), "ui8");

    // Neither a click on the toggle that is on nor the highlighted index
    // again changes anything or makes a sound.
    const size_t plays = sounds().size();
    // The two calls try different ways in: the click goes through the toggle, which must not
    // switch itself off, and selectt is called directly with the index already highlighted.
    ww->weap[1]->click();
    ww->selectt(1);
    EXPECT_TRUE(ww->weap[1]->is_on());
    EXPECT_FALSE(ww->weap[0]->is_on());
    EXPECT_EQ(ww->selweap, 1);
    EXPECT_TRUE(shown(ww->weapname[1]));
    EXPECT_EQ(sounds().size(), plays);

    // Confirming takes the index the toggles left in selweap, so candidate 1 is stored and shown
    // here, not the default 0.
    ww->detectselect();
    EXPECT_EQ(dl->weaponway[kBanner], 1);
    EXPECT_EQ(picture(target()), "five_1_picture");
    EXPECT_EQ(binding(target().child(0)), "five_1");
}

TEST_F(WeaponPath, GivingUpATargetWithTwoPointsLosesThemAndOffersTheChoiceAgain) {
    begin_on_path_banner();
    ww->opensection();
    ww->weap[1]->click();
    ww->detectselect();
    // The points are written straight into the data, so the hub has to be refreshed by hand before
    // its box can show 2/2.
    dl->toway[kBanner] = 2;  // two off-target five-stars later
    hub->EditUI();
    EXPECT_EQ(text_of(hub->weapway->child(0)), "<color=#F38F00>2</color>/2");
    // The box shows the target it counts toward.
    EXPECT_TRUE(hub->pathTarget->object().active_self());
    EXPECT_EQ(hub->pathTarget->sprite->name, "five_1_icon");

    saves.calls.clear();
    ww->exitselect();
    EXPECT_EQ(last_sound(), "ui6");
    EXPECT_FALSE(dl->selectway[kBanner]);
    EXPECT_EQ(dl->toway[kBanner], 0);
    // The old index stays behind after giving up. selectway alone tells whether a target is set,
    // so weaponway must not be read without it.
    EXPECT_EQ(dl->weaponway[kBanner], 1);
    EXPECT_EQ(saves.calls, std::vector<std::string>{"SaveDL 3"});
    EXPECT_EQ(text_of(hub->weapway->child(0)), "");
    EXPECT_TRUE(hub->weapway->child(1).active_self());
    EXPECT_FALSE(hub->pathTarget->object().active_self());
    // The toggles went back to candidate 0, and the highlight with them.
    expect_choice_view_on_candidate_zero();

    // Confirming again without touching a toggle stores 0 over the leftover 1, which proves that
    // the reset reached selweap and not only the visuals.
    ww->detectselect();
    EXPECT_EQ(dl->weaponway[kBanner], 0);
}

// One saved banner state: whether a target is set, which candidate is stored and how many points
// are held.
struct PathOpening {
    const char* name;
    bool target_chosen;
    int32_t weaponway;
    int32_t toway;
};

class WeaponPathOpening : public WeaponPath, public testing::WithParamInterface<PathOpening> {};

TEST_P(WeaponPathOpening, ShowsTheViewOfTheBannersState) {
    const PathOpening& c = GetParam();
    begin_on_path_banner();
    dl->selectway[kBanner] = c.target_chosen;
    dl->weaponway[kBanner] = c.weaponway;
    dl->toway[kBanner] = c.toway;
    // Plants a stale choice of candidate 1 in both the index and the toggle. Without a target,
    // opensection has to bring both back to candidate 0.
    ww->selweap = 1;  // left over from an earlier visit
    ww->weap[1]->set_is_on(true);
    ww->opensection();
    EXPECT_EQ(last_sound(), "ui3");
    // Without a target only the choice view applies, so the checks of the chosen view below are
    // skipped.
    if (!c.target_chosen) {
        expect_choice_view_on_candidate_zero();
        return;
    }
    EXPECT_TRUE(ww->selected->active_self());
    EXPECT_FALSE(ww->select->active_self());
    EXPECT_TRUE(ww->backgrounds->child(0).active_self());
    const std::string key = "five_" + std::to_string(c.weaponway);
    EXPECT_EQ(picture(target()), key + "_picture");
    EXPECT_EQ(binding(target().child(0)), key);
    EXPECT_EQ(text_of(ww->selected->child(1)), "<color=#F38F00>" + std::to_string(c.toway) + "</color>/2");
}

// The first row keeps a stored index of 1 with no target, and the section must still open on
// candidate 0. The others pair each candidate with a different point count, so a mix-up of the two
// numbers would show. The row names become test names, which is why they use underscores.
INSTANTIATE_TEST_SUITE_P(WeaponPath, WeaponPathOpening,
                         testing::Values(PathOpening{"no_target", false, 1, 0}, PathOpening{"first_candidate", true, 0, 2},
                                         PathOpening{"second_candidate", true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponPath, ClosingHidesTheSectionAndRemovesEveryBinding) {
    begin_on_path_banner();
    // The order matters: the pass without a target must come first, because the second pass
    // confirms one and closing the section does not give it up.
    for (bool with_target : {false, true}) {
        ww->opensection();
        if (with_target) ww->detectselect();
        ww->closesection();
        EXPECT_EQ(last_sound(), "ui0") << with_target;
        EXPECT_FALSE(ww->weaponwayselect->active_self()) << with_target;
        EXPECT_FALSE(shown(ww->weapname[0])) << with_target;
        EXPECT_FALSE(shown(ww->weapname[1])) << with_target;
        // In the first pass the target label was never bound; in the second, confirming bound it
        // and closing has to remove that again.
        EXPECT_EQ(binding(target().child(0)), "") << with_target;
        expect_choice_labels_unbound();
    }
}

TEST_F(WeaponPath, EscapeClosesTheOpenSection) {
    begin_on_path_banner();
    ww->opensection();
    step();
    press(Key::Escape);
    EXPECT_FALSE(ww->weaponwayselect->active_self());
    EXPECT_EQ(last_sound(), "ui0");
}

TEST_F(WeaponPath, ABannerWithOneFeaturedFiveStarLeavesTheMissingCandidateBlank) {
    begin_on_path_banner();
    // Shortened after the banner is selected and before the section opens, so opensection itself
    // meets the missing index 1. It must still fill entry 0, leave entry 1 without a picture and
    // log the gap.
    w->AllBanners[kBanner].fivestar.resize(1);
    ww->opensection();
    EXPECT_EQ(picture(entry(0).child(0)), "five_0_picture");
    EXPECT_EQ(picture(entry(1).child(0)), "");
    EXPECT_TRUE(ts.log.contains("Banner 3 has no featured five-star 1 for the weapon path"));
}

}  // namespace
}  // namespace gw::test
