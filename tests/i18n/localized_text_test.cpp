// The localised label: when it subscribes and refreshes (a label first
// shown mid-frame at once), what it shows for a missing key or before any
// language has loaded, and that a
// destroyed label is no longer told about loads.
#include <gtest/gtest.h>

#include <string>

#include "localisation_test.hpp"

namespace gw {
namespace {

TEST_F(LocalisationTest, ShownLabelTakesItsTextAtStartAndSubscribes) {
    auto& manager = add_manager();
    auto& label = add_label("wish", "wishbutton", "scene text");
    start_scene();

    EXPECT_EQ(shown(label), "Make a wish");
    EXPECT_EQ(label.localizationManager, &manager);
    EXPECT_EQ(label.text, label.object().get_component<Text>());
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 1u);
}

TEST_F(LocalisationTest, LabelWithAMissingKeyKeepsItsTextAndTheKeyIsLogged) {
    auto& manager = add_manager();
    auto& label = add_label("title", "Ashwing", "Scene caption");
    start_scene();
    EXPECT_EQ(shown(label), "Scene caption");
    EXPECT_TRUE(test.log.contains("Localized text with key \"Ashwing\" not found"));

    manager.LoadLocalizedText("ru_RU");
    EXPECT_EQ(shown(label), "Scene caption");
}

TEST_F(LocalisationTest, NeverShownLabelIsNotSubscribedUntilFirstShown) {
    auto& manager = add_manager();
    SceneObject& panel = hidden_panel();
    auto& label = add_label("history", "history", "scene text", &panel);
    start_scene();
    manager.LoadLocalizedText("ru_RU");
    scene().frame(1.0 / 60);
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 0u);
    EXPECT_EQ(shown(label), "scene text");

    panel.set_active(true);
    scene().frame(1.0 / 60);
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 1u);
    EXPECT_EQ(shown(label), "История");
}

// Shown by a step in the middle of a frame, a label starts only on the
// next one; it must not be drawn once with the key it was built with.
TEST_F(LocalisationTest, LabelShownInTheMiddleOfAFrameShowsItsTextAtOnce) {
    auto& manager = add_manager();
    SceneObject& panel = hidden_panel();
    auto& label = add_label("history", "", "", &panel);
    label.Key("history");  // built before any language, as the screens are
    EXPECT_EQ(shown(label), "history");
    start_scene();

    panel.set_active(true);
    EXPECT_EQ(shown(label), "History") << "before its start";
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 0u);
    scene().frame(1.0 / 60);
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 1u);
    manager.LoadLocalizedText("ru_RU");
    panel.set_active(false);
    panel.set_active(true);
    EXPECT_EQ(shown(label), "История");
}

TEST_F(LocalisationTest, KeySetOnALabelAddedInPlayShowsAtOnce) {
    auto& manager = add_manager();
    start_scene();
    auto& label = add_label("card", "", "");

    label.Key("Lumenfox");

    EXPECT_EQ(label.Key(), "Lumenfox");
    EXPECT_EQ(shown(label), "Lumenfox");
    label.Key("history");
    EXPECT_EQ(shown(label), "History") << "before the label's own start";
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 0u);
    scene().frame(1.0 / 60);
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 1u);
}

TEST_F(LocalisationTest, KeySetBeforeTheSceneStartsShowsTheKeyThenTheText) {
    add_manager();
    auto& label = add_label("wish", "", "");
    label.Key("wishbutton");
    EXPECT_EQ(shown(label), "wishbutton");
    start_scene();
    EXPECT_EQ(shown(label), "Make a wish");
}

TEST_F(LocalisationTest, DestroyedLabelIsUnsubscribed) {
    auto& manager = add_manager();
    auto& kept = add_label("kept", "history", "");
    auto& card = add_label("card", "wishbutton", "");
    start_scene();
    ASSERT_EQ(manager.OnLanguageChanged.subscriber_count(), 2u);

    card.object().destroy();
    manager.LoadLocalizedText("ru_RU");  // queued for removal: not refreshed any more
    EXPECT_EQ(shown(card), "Make a wish");
    scene().frame(1.0 / 60);
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 1u);

    manager.LoadLocalizedText("en_US");
    EXPECT_EQ(shown(kept), "History");
}

TEST_F(LocalisationTest, LabelWithoutAManagerShowsItsKey) {
    auto& label = add_label("lonely", "wishbutton", "scene text");
    start_scene();
    EXPECT_EQ(label.localizationManager, nullptr);
    EXPECT_EQ(shown(label), "wishbutton");
}

TEST_F(LocalisationTest, LabelWithoutATextIsLoggedNotFatal) {
    add_manager();
    auto& label = scene().create("bare").add_component<LocalizedText>();
    label.key = "history";
    start_scene();
    EXPECT_TRUE(test.log.contains("LocalizedText on \"bare\" has no text label"));
}

}  // namespace
}  // namespace gw
