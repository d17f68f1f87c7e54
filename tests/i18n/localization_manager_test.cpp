// The localisation manager: the start-up choice of language, what the hub
// is handed, loads and reloads, and the failures that must leave the game
// as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localisation_test.hpp"
#include "platform/memory_preferences.hpp"

namespace gw {
namespace {

// Stands in for the hub and writes down what the manager tells it, in order, so a test can compare
// the whole sequence at once.
class RecordingHub : public LanguageHub {
public:
    void set_language_number(int number) override { calls.push_back("number " + std::to_string(number)); }
    void run_scene_start() override {
        calls.push_back("scene start");
        // Taken at the moment of the call, because by the end of the scene start the flag has
        // changed.
        ready_at_scene_start = LocalizationManager::isReady;
    }
    std::vector<std::string> calls;
    // Starts as true, so a test that expects false also fails when the scene start was never run.
    bool ready_at_scene_start = true;
};

// Counts writes of "Language", which a reload must repeat even unchanged.
class CountingPreferences : public MemoryPreferences {
public:
    void SetString(const std::string& key, const std::string& value) override {
        // Counts the call before passing it on. The base class still stores the value, so reads
        // behave as usual.
        if (key == "Language") ++language_writes;
        MemoryPreferences::SetString(key, value);
    }
    int language_writes = 0;
};

// One system language and what a start without stored preferences must make of it.
struct FirstStart {
    const char* system;
    const char* language;
    int number;
    const char* history;  // the loaded table's text for "history"
};

class FirstStartLanguage : public LocalisationTest, public ::testing::WithParamInterface<FirstStart> {};

TEST_P(FirstStartLanguage, FollowsTheSystemLanguageAndTellsTheHub) {
    // Must be set before the scene starts, since the choice is made during the start.
    test.language = FixedLanguage(GetParam().system);
    RecordingHub hub;
    auto& manager = add_manager(&hub);
    scene().start();

    EXPECT_EQ(test.prefs.GetString("Language"), GetParam().language);
    // The fallback of -1 is no language number, so a key that was never written cannot pass for 0.
    EXPECT_EQ(test.prefs.GetInt("LanguageNum", -1), GetParam().number);
    EXPECT_EQ(manager.CurrentLanguage(), GetParam().language);
    EXPECT_EQ(LocalizationManager::instance, &manager);
    EXPECT_TRUE(LocalizationManager::IsReady());
    // Guards the dereference in the next check, as a missing key gives a null pointer.
    ASSERT_NE(manager.GetLocalizedValue("history"), nullptr);
    EXPECT_EQ(*manager.GetLocalizedValue("history"), GetParam().history);
    // The number has to reach the hub before its scene start runs, and each call is made once.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"number " + std::to_string(GetParam().number), "scene start"}));
    EXPECT_FALSE(hub.ready_at_scene_start) << "the hub runs before the language loads";
}

// Ukrainian, Russian and Belarusian systems get ru_RU with number 0, and the others here get en_US
// with number 1. The bare "uk" shows that a region is not required.
INSTANTIATE_TEST_SUITE_P(Systems, FirstStartLanguage,
                         ::testing::Values(FirstStart{"uk_UA", "ru_RU", 0, "История"},
                                           FirstStart{"ru_RU", "ru_RU", 0, "История"},
                                           FirstStart{"be_BY", "ru_RU", 0, "История"},
                                           FirstStart{"uk", "ru_RU", 0, "История"},
                                           FirstStart{"de_DE", "en_US", 1, "History"},
                                           FirstStart{"en_GB", "en_US", 1, "History"},
                                           FirstStart{"", "en_US", 1, "History"}));

// System and stored language disagree on purpose: following the system would give ru_RU and number
// 0.
TEST_F(LocalisationTest, StoredLanguageIsKeptWhateverTheSystemSays) {
    test.language = FixedLanguage("ru_RU");
    test.prefs.SetString("Language", "en_US");
    test.prefs.SetInt("LanguageNum", 1);
    RecordingHub hub;
    auto& manager = add_manager(&hub);
    scene().start();

    EXPECT_EQ(test.prefs.GetString("Language"), "en_US");
    EXPECT_EQ(manager.CurrentLanguage(), "en_US");
    EXPECT_EQ(*manager.GetLocalizedValue("history"), "History");
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"number 1", "scene start"}));
}

// The hub shows the banner art of the number it is handed; a stored
// number that is not the language's would show one language's art with
// the other's texts, or none.
struct StoredNumber {
    const char* name;
    const char* language;
    nlohmann::json number;  // null: not stored
    int handed;
    bool corrected;
    friend void PrintTo(const StoredNumber& c, std::ostream* os) { *os << c.name; }
};

// Each case stores a language with a number that fits it, contradicts it or is absent, then looks
// at what the hub gets and what remains stored.
class StoredLanguageNumber : public LocalisationTest, public ::testing::WithParamInterface<StoredNumber> {};

TEST_P(StoredLanguageNumber, TheHubGetsTheNumberOfTheLanguage) {
    const StoredNumber& c = GetParam();
    test.prefs.SetString("Language", c.language);
    // The JSON type decides how the number is stored: an integer as an int, a string as text, and
    // null not at all.
    if (c.number.is_number_integer()) test.prefs.SetInt("LanguageNum", c.number.get<int>());
    if (c.number.is_string()) test.prefs.SetString("LanguageNum", c.number.get<std::string>());
    RecordingHub hub;
    add_manager(&hub);
    scene().start();

    EXPECT_EQ(hub.calls, (std::vector<std::string>{"number " + std::to_string(c.handed), "scene start"}));
    // A wrong number is repaired in the preferences too, with one log line. For ru_RU stored with
    // 1, the hub gets 0, LanguageNum becomes 0 and the line names both the language and the new
    // number.
    if (c.corrected) {
        EXPECT_EQ(test.prefs.GetInt("LanguageNum", -1), c.handed);
        ASSERT_EQ(test.log.lines().size(), 1u);
        EXPECT_TRUE(test.log.contains("does not match the language \"" + std::string(c.language) + "\"; it is set to " +
                                      std::to_string(c.handed)));
    } else {
        // Without a correction the preferences stay as they were: a matching number is still
        // there, and an absent one is derived for the hub but not written.
        EXPECT_EQ(test.prefs.HasKey("LanguageNum"), !c.number.is_null());
        EXPECT_TRUE(test.log.lines().empty());
    }
}

// The text "1" counts as wrong even though the number for en_US is 1, because it was not stored as
// an integer.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StoredLanguageNumber,
    ::testing::Values(StoredNumber{"out_of_range", "en_US", 7, 1, true}, StoredNumber{"negative", "ru_RU", -1, 0, true},
                      StoredNumber{"russian_number_english_texts", "en_US", 0, 1, true},
                      StoredNumber{"english_number_russian_texts", "ru_RU", 1, 0, true},
                      StoredNumber{"a_string", "en_US", "1", 1, true}, StoredNumber{"matching", "ru_RU", 0, 0, false},
                      StoredNumber{"absent", "en_US", nullptr, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without a hub, which the manager must cope with, and with a language already stored, so the
// first-start rule does not apply.
TEST_F(LocalisationTest, LaterStartsNeverWriteTheLanguageNumber) {
    test.prefs.SetString("Language", "ru_RU");
    add_manager();
    scene().start();
    EXPECT_FALSE(test.prefs.HasKey("LanguageNum"));
}

TEST_F(LocalisationTest, ReloadingTheCurrentLanguageRewritesRebuildsAndNotifies) {
    CountingPreferences prefs;
    // The swap has to come before add_manager: the scene is built from the services on first use,
    // and that call is the first use.
    services.prefs = &prefs;
    auto& manager = add_manager();
    auto& label = add_label("wish", "wishbutton", "");
    start_scene();
    int sent = 0;
    manager.OnLanguageChanged.subscribe([&] { ++sent; });
    // The start may already have written the language, so only the difference is checked.
    const int writes = prefs.language_writes;
    // An extra entry and an altered label are planted here. A reload that merged into the old
    // table would keep the first, and one that skipped the current language would keep both.
    manager.localizedText["stale"] = "left over";
    label.object().get_component<Text>()->set_text("scribbled");

    manager.LoadLocalizedText(manager.CurrentLanguage());

    EXPECT_EQ(prefs.language_writes, writes + 1);
    EXPECT_EQ(manager.localizedText.count("stale"), 0u);
    // The three entries are those of the language file, with nothing carried over.
    EXPECT_EQ(manager.localizedText.size(), 3u);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(shown(label), "Make a wish");
}

// Both labels exist before the switch and are not touched by the test afterwards, so their new
// texts can come only from the manager's notification.
TEST_F(LocalisationTest, SwitchingLanguageRefreshesLabelsButNotTheNumber) {
    test.prefs.SetString("Language", "en_US");
    test.prefs.SetInt("LanguageNum", 1);
    auto& manager = add_manager();
    auto& wish = add_label("wish", "wishbutton", "");
    auto& name = add_label("name", "Lumenfox", "");
    start_scene();
    // Makes sure the label really showed English first; otherwise the check after the switch would
    // prove less.
    ASSERT_EQ(shown(wish), "Make a wish");

    manager.LoadLocalizedText("ru_RU");

    EXPECT_EQ(shown(wish), "Загадать желание");
    EXPECT_EQ(shown(name), "Люменлис");
    EXPECT_EQ(manager.CurrentLanguage(), "ru_RU");
    EXPECT_EQ(test.prefs.GetString("Language"), "ru_RU");
    EXPECT_EQ(test.prefs.GetInt("LanguageNum"), 1) << "the number follows only the hub's selectlanguage";
}

// Changing the list of subscribers from inside a callback must neither upset the running
// notification nor let the removed one run later in the same round.
TEST_F(LocalisationTest, SubscribersRunInOrderAndAnUnsubscribedOneIsSkipped) {
    auto& manager = add_manager();
    scene().start();
    std::vector<int> ran;
    // Captured by reference, because the first callback needs an id that exists only after the
    // third subscription.
    int third = 0;
    manager.OnLanguageChanged.subscribe([&] {
        ran.push_back(1);
        manager.OnLanguageChanged.unsubscribe(third);
    });
    manager.OnLanguageChanged.subscribe([&] { ran.push_back(2); });
    third = manager.OnLanguageChanged.subscribe([&] { ran.push_back(3); });

    manager.LoadLocalizedText("en_US");

    // The third was still subscribed when the round began, yet it must not run.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.OnLanguageChanged.subscriber_count(), 2u);
}

// Assigning the language and loading it are separate steps. After the assignment the preference
// names ru_RU while the table still holds the English texts, and subscribers hear nothing.
TEST_F(LocalisationTest, SettingCurrentLanguageStoresItWithoutLoading) {
    auto& manager = add_manager();
    scene().start();
    int sent = 0;
    manager.OnLanguageChanged.subscribe([&] { ++sent; });

    manager.CurrentLanguage("ru_RU");

    EXPECT_EQ(manager.CurrentLanguage(), "ru_RU");
    EXPECT_EQ(test.prefs.GetString("Language"), "ru_RU");
    EXPECT_EQ(*manager.GetLocalizedValue("history"), "History");
    EXPECT_EQ(sent, 0);
}

TEST_F(LocalisationTest, MissingKeyGivesNoTextAndNamesTheKey) {
    auto& manager = add_manager();
    scene().start();
    // Drops whatever the start logged, so the list can be compared exactly.
    test.log.clear();
    EXPECT_EQ(manager.GetLocalizedValue("Ashwing"), nullptr);
    EXPECT_EQ(test.log.lines(), std::vector<std::string>{"Localized text with key \"Ashwing\" not found"});
}

// A repeated key is reported but does not fail the load: the first text wins, the other entries
// are read and the language becomes current.
TEST_F(LocalisationTest, RepeatedKeyKeepsTheFirstTextAndTheLoadCompletes) {
    auto& manager = add_manager();
    auto& label = add_label("wish", "wishbutton", "");
    start_scene();
    test.log.clear();

    manager.LoadLocalizedText("dupes");

    const auto lines = test.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("dupes.json\""), std::string::npos) << lines[0];
    // The line names the file and the key, which is what a translator needs to find the repeat.
    EXPECT_NE(lines[0].find("\"wishbutton\""), std::string::npos) << lines[0];
    EXPECT_EQ(shown(label), "First wish");
    EXPECT_EQ(*manager.GetLocalizedValue("history"), "Log");
    EXPECT_EQ(manager.CurrentLanguage(), "dupes");
}

// Three entries are reported and one is kept. Because the file as a whole is valid, the language
// still changes, unlike in the failures below.
TEST_F(LocalisationTest, WrongTypesSkipOnlyTheirEntries) {
    auto& manager = add_manager();
    start_scene();
    test.log.clear();

    manager.LoadLocalizedText("types");

    const auto lines = test.log.lines();
    EXPECT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_NE(line.find("types.json\""), std::string::npos) << line;
    ASSERT_EQ(manager.localizedText.size(), 1u);
    EXPECT_EQ(manager.localizedText.at("history"), "Past wishes");
    EXPECT_EQ(manager.CurrentLanguage(), "types");
}

// A language that cannot be loaded. The name doubles as the text that must appear in the log line,
// next to the reason.
struct BadLanguage {
    const char* name;
    const char* logged;
};

class LanguageFailure : public LocalisationTest, public ::testing::WithParamInterface<BadLanguage> {};

// Loading must be all or nothing: the old table, preference, ready flag and labels may be replaced
// only once the new file has been read successfully.
TEST_P(LanguageFailure, LeavesTheLoadedLanguageAsItWas) {
    auto& manager = add_manager();
    auto& label = add_label("wish", "wishbutton", "");
    start_scene();
    int sent = 0;
    manager.OnLanguageChanged.subscribe([&] { ++sent; });
    // A copy, not a reference, so that a table changed in place would show in the comparison.
    const auto table = manager.localizedText;
    test.log.clear();

    manager.LoadLocalizedText(GetParam().name);

    const auto lines = test.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().name), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
    EXPECT_EQ(manager.localizedText, table);
    EXPECT_EQ(manager.CurrentLanguage(), "en_US");
    EXPECT_EQ(test.prefs.GetString("Language"), "en_US");
    EXPECT_TRUE(LocalizationManager::IsReady());
    // Subscribers must not hear of a switch that did not happen.
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(shown(label), "Make a wish");
}

// A stored language the game cannot load would show every label as its
// key at every start: it counts as none, and the first-start rule picks.
TEST_P(LanguageFailure, AStoredOneCountsAsNoneAndTheFirstStartRulePicks) {
    // Chosen so that the first-start rule gives ru_RU; with an English system, a plain fallback to
    // en_US would look the same.
    test.language = FixedLanguage("uk_UA");
    test.prefs.SetString("Language", GetParam().name);
    // This number belongs to English and has to become 0 together with the language. The single
    // log line expected below covers both changes.
    test.prefs.SetInt("LanguageNum", 1);
    RecordingHub hub;
    auto& manager = add_manager(&hub);
    auto& label = add_label("wish", "wishbutton", "");
    start_scene();

    const auto lines = test.log.lines();
    ASSERT_EQ(lines.size(), 1u) << "one line, none per label";
    EXPECT_NE(lines[0].find("The stored language \"" + std::string(GetParam().name) + "\" cannot be loaded"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
    EXPECT_EQ(test.prefs.GetString("Language"), "ru_RU");
    EXPECT_EQ(test.prefs.GetInt("LanguageNum", -1), 0);
    EXPECT_EQ(manager.CurrentLanguage(), "ru_RU");
    // The hub is told the number of the language that was picked, not the stored one.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"number 0", "scene start"}));
    EXPECT_TRUE(LocalizationManager::IsReady());
    EXPECT_EQ(shown(label), "Загадать желание");
}

// These cases feed both tests above. The last two never get as far as file contents: a name must
// be a plain file name, so a path is refused even where it would lead to a real language.
INSTANTIATE_TEST_SUITE_P(Files, LanguageFailure,
                         ::testing::Values(BadLanguage{"de_DE", "could not be read"},
                                           BadLanguage{"broken", "is not valid JSON"},
                                           BadLanguage{"empty", "is empty"},
                                           BadLanguage{"noitems", "has no \"items\" array"},
                                           BadLanguage{"../Languages/en_US", "is not a plain file name"},
                                           BadLanguage{"", "is not a plain file name"}),
                         [](const auto& info) {
                             // Keeps only letters and digits, so "de_DE" becomes "deDE".
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             // GoogleTest does not accept an empty test name, hence the
                             // substitute.
                             return name.empty() ? std::string("blank") : name;
                         });

}  // namespace
}  // namespace gw
