// The side menu's settings, links and delete confirmation, played through
// script mode in both languages: what a first start shows, the UID bought
// and kept across a restart, the one-time gifts, and deleting all progress.
#include <nlohmann/json.hpp>

#include <set>
#include <vector>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using SettingsTest = BinaryTest;

// The music as a dump tells it: its piece, whether it plays, and the volume it is heard at.
struct Music {
    std::string clip;
    bool playing = false;
    double volume = 0;
    bool operator==(const Music&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Music& m) {
    return out << m.clip << (m.playing ? " playing at " : " stopped at ") << m.volume;
}
Music music(const nlohmann::json& dump) {
    const nlohmann::json sound = at(dump, "Music").value("sound", nlohmann::json::object());
    return {sound.value("clip", ""), sound.value("playing", false), sound.value("volume", -1.0)};
}

fs::path with_lines(const fs::path& script, const std::string& lines) {
    std::ofstream(script, std::ios::app) << lines;
    return script;
}

TEST_F(SettingsTest, UidAndGiftsOnceAndAfterARestart) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const std::string env = "LANG=" + lang + ".UTF-8";
        const bool russian = lang == "ru_RU";
        // The group gift is offered on a Russian game only.
        const std::string group = russian ? "click hub/menu/Sections/Links/groupVK\nwait 0.3\n"
                                            "expect-log \"Browser: https://community.example.org/gleamwish\"\n"
                                            "expect-text hub/UI/gleam/Balance 21000\ndump group.json\n"
                                          : "";
        const Outcome r = run(with_lines(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/settings_uid_gift.gwscript", lang, dir),
                                         group + "quit\n"),
                              env, "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;

        // Before any click: the settings section and its tab, nothing ticked.
        const nlohmann::json start = read_dump(dir / "start.json");
        EXPECT_TRUE(shown(start, "hub/menu/Sections/Settings"));
        for (const char* other : {"Minigames", "Links", "Testers"})
            EXPECT_FALSE(shown(start, std::string("hub/menu/Sections/") + other)) << other;
        EXPECT_FALSE(shown(start, "hub/menu/ConfirmDeleteBanner"));
        for (const char* toggle : {"all5s", "isAllActual", "FutureBanners"})
            EXPECT_FALSE(shown(start, std::string("hub/menu/Sections/Settings/") + toggle + "/Box/Checkmark")) << toggle;
        EXPECT_TRUE(shown(start, russian ? "hub/menu/Russian/Current" : "hub/menu/English/Current"));
        EXPECT_FALSE(shown(start, russian ? "hub/menu/English/Current" : "hub/menu/Russian/Current"));
        EXPECT_EQ(shown(start, "hub/menu/Sections/Links/groupVK"), russian);
        EXPECT_TRUE(shown(start, "hub/menu/Sections/Links/PM_"));
        EXPECT_FALSE(shown(read_dump(dir / "gift.json"), "hub/menu/Sections/Links/PM_"));
        if (russian) {
            EXPECT_FALSE(shown(read_dump(dir / "group.json"), "hub/menu/Sections/Links/groupVK"));
        }
        for (const char* png : {"settings.png", "links.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;

        const nlohmann::json saved = nlohmann::json::parse(command("save decode").output, nullptr, false);
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["uid"], "UID: 700");
        EXPECT_EQ(saved["gleamstones"], russian ? 21000 : 11000);
        EXPECT_EQ(saved["othergleamsource"], russian ? 20000 : 10000) << "the gifts count among the other sources";
        const nlohmann::json prefs = read_dump(dir / "config" / "gleamwish" / "prefs.json");
        EXPECT_EQ(prefs.value("PM", 0), 1);
        EXPECT_EQ(prefs.contains("VKSubbed"), russian);
        EXPECT_LT(prefs.value("EffectsVolume", 100), 100);
        EXPECT_LT(prefs.value("MusicVolume", 60), 60);
        EXPECT_EQ(prefs.value("Muted", 0), 1);
        EXPECT_EQ(prefs.value("TextScale", 100), 150);
        // The music plays from the start, under the effects, and the mute silences it too.
        EXPECT_EQ(music(start), (Music{"music_calm_loop", true, 0.6}));
        EXPECT_EQ(text_at(read_dump(dir / "display.json"), "hub/menu/Sections/Display/musicPercent"), "60 %");
        const nlohmann::json sound = read_dump(dir / "sound.json");
        EXPECT_TRUE(shown(sound, "hub/menu/Sections/Display/mute/Box/Checkmark"));
        EXPECT_EQ(music(sound), (Music{"music_calm_loop", true, 0}));
        for (const int percent : {100, 125, 150}) {
            const std::string mark = "hub/menu/Sections/Display/TextScale" + std::to_string(percent) + "/Current";
            EXPECT_EQ(shown(read_dump(dir / "display.json"), mark), percent == 100) << mark;
            EXPECT_EQ(shown(sound, mark), percent == 150) << mark;
        }
        for (const char* png : {"display.png", "display150.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;

        const Outcome again = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/settings_restart.gwscript", lang, dir), env,
                                  "--seed 17");
        ASSERT_EQ(again.code, 0) << again.output;
        const nlohmann::json links = read_dump(dir / "links.json");
        EXPECT_EQ(text_at(links, "hub/UI/gleam/Balance"), russian ? "21000" : "11000");
        EXPECT_FALSE(shown(links, "hub/menu/Sections/Links/PM_"));
        EXPECT_FALSE(shown(links, "hub/menu/Sections/Links/groupVK"));
        EXPECT_TRUE(shown(links, "hub/menu/Sections/Links/FanWiki"));
        EXPECT_TRUE(shown(links, "hub/menu/Sections/Display/mute/Box/Checkmark")) << "the mute is remembered";
        EXPECT_EQ(text_at(links, "hub/menu/Sections/Display/effectsPercent"),
                  std::to_string(prefs.value("EffectsVolume", 100)) + " %");
        EXPECT_EQ(text_at(links, "hub/menu/Sections/Display/musicPercent"), std::to_string(prefs.value("MusicVolume", 60)) + " %");
        EXPECT_EQ(music(links), (Music{"music_calm_loop", true, 0}));
        EXPECT_TRUE(shown(links, "hub/menu/Sections/Display/TextScale150/Current")) << "the text scale is remembered";
        EXPECT_FALSE(shown(links, "hub/menu/Sections/Display/TextScale100/Current"));
        // Laid out at 150 %: labels with room grow (the layout test checks
        // that every label still fits its box at this scale).
        for (const char* file : {"hub150.json", "display150.json"}) {
            const nlohmann::json laid_out = read_dump(dir / file);
            int grown = 0;
            for (const auto& label : laid_out["labels"])
                grown += label["layouts"][0]["font_size"].get<int>() > label["font_size"].get<int>();
            EXPECT_GE(grown, 5) << file;
        }
        EXPECT_TRUE(drawn_picture(dir / "hub150.png"));
    }
}

// The banner buttons a dump shows, by banner index. Where the dump has
// their places (the hub's screen was up), they stand one under the other
// from the top of the list, with no gap.
std::set<int> shown_banners(const nlohmann::json& dump, const std::vector<int>& indices) {
    std::set<int> out;
    std::vector<double> ys;
    for (const int i : indices) {
        const std::string path = "hub/UI/viewportbanners/List/Banner" + std::to_string(i);
        if (!shown(dump, path)) continue;
        out.insert(i);
        if (at(dump, path).contains("position")) ys.push_back(at(dump, path).at("position")[1].get<double>());
    }
    for (size_t k = 1; k < ys.size(); ++k) EXPECT_NEAR(ys[k] - ys[k - 1], 110, 0.5) << "row " << k;
    return out;
}

TEST_F(SettingsTest, EveryCombinationOfTheBannerFiltersAndTheirReturnAtTheNextStart) {
    const nlohmann::json content = read_dump(GLEAMWISH_SOURCE_DIR "/content/banners.json");
    std::vector<int> indices;
    std::set<int> actual, future, past;
    for (const auto& b : content.at("banners")) {
        const int i = b.at("index");
        indices.push_back(i);
        const std::string tag = b.value("tag", "");
        (tag == "actual_now" ? actual : tag == "future_banner" ? future : past).insert(i);
    }
    ASSERT_GE(indices.size(), 14u);
    std::set<int> every(indices.begin(), indices.end()), no_future = actual;
    no_future.insert(past.begin(), past.end());
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const std::string env = "LANG=" + lang + ".UTF-8";
        const Outcome r = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/banner_filters.gwscript", lang, dir), env,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(shown_banners(read_dump(dir / "none.json"), indices), no_future) << "a first start hides the future ones";
        EXPECT_EQ(shown_banners(read_dump(dir / "future.json"), indices), every);
        EXPECT_EQ(shown_banners(read_dump(dir / "actual_future.json"), indices), actual);
        EXPECT_EQ(shown_banners(read_dump(dir / "actual.json"), indices), actual);
        EXPECT_EQ(shown_banners(read_dump(dir / "past.json"), indices), no_future);
        EXPECT_TRUE(drawn_picture(dir / "actual.png"));
        const nlohmann::json closed = read_dump(dir / "closed.json");
        EXPECT_EQ(shown_banners(closed, indices), actual);
        EXPECT_TRUE(at(closed, "hub/UI/viewportbanners/List/Banner0").contains("position"));
        const nlohmann::json saved = nlohmann::json::parse(command("save decode").output, nullptr, false);
        EXPECT_EQ(saved["isAllActual"], true);
        EXPECT_EQ(saved["FutureBanners"], false);

        const Outcome again = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/banner_filters_restart.gwscript", env, "--seed 17");
        ASSERT_EQ(again.code, 0) << again.output;
        const nlohmann::json restart = read_dump(dir / "restart.json");
        EXPECT_EQ(shown_banners(restart, indices), actual);
        EXPECT_TRUE(shown(restart, "hub/menu/Sections/Settings/isAllActual/Box/Checkmark"));
        EXPECT_FALSE(shown(restart, "hub/menu/Sections/Settings/FutureBanners/Box/Checkmark"));
    }
}

// The every-wish-five-star switch on a weapon banner: on, a ten-wish
// draws ten five-stars (the pity counter never moves off 0); switched on
// and off again, the weapon tables are back and the same seed's ten-wish
// moves the counter as it does without the switch.
TEST_F(SettingsTest, TheFiveStarSwitchOnThenOffOnAWeaponBanner) {
    auto ten_wish = [this](const std::string& lang, const std::string& switching) {
        fresh_player();
        const fs::path script = write_script(
            "wait 4\nkey Escape\nwait 0.5\nclick hub/UI/viewportbanners/List/Banner5\nwait 0.3\n"
            "click hub/UI/MenuButton\nwait 0.6\n" + switching + "dump switch.json\nclick hub/menu/Close\nwait 0.6\n"
            "click hub/UI/TenWish\nwait 0.3\nclick hub/buywishes/Body/Buy\nwait 0.5\nexpect-log The game has been saved\nquit\n");
        const Outcome r = run(script, "LANG=" + lang + ".UTF-8", "--seed 17");
        EXPECT_EQ(r.code, 0) << r.output;
        const nlohmann::json saved = nlohmann::json::parse(command("save decode").output, nullptr, false);
        EXPECT_EQ(saved["countpulls"][5], 10);
        return saved["fivestargrnt"][5].get<int>();
    };
    const std::string on = "click hub/menu/Sections/Settings/all5s\n";
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        const int plain = ten_wish(lang, "");
        EXPECT_GT(plain, 0) << "this seed's ten-wish ends without a five-star";
        EXPECT_EQ(ten_wish(lang, on), 0);
        EXPECT_TRUE(shown(read_dump(dir / "switch.json"), "hub/menu/Sections/Settings/all5s/Box/Checkmark"));
        EXPECT_EQ(ten_wish(lang, on + "wait 0.2\n" + on), plain);
        EXPECT_FALSE(shown(read_dump(dir / "switch.json"), "hub/menu/Sections/Settings/all5s/Box/Checkmark"));
    }
}

// Progress out to a readable file and back: the export is what the save
// tool decodes; a file the tool's check refuses changes nothing; the edited
// file's changes are shown, refused once and then taken, and the save it
// replaced is the backup.
TEST_F(SettingsTest, ProgressExportedAndImportedBackAfterALook) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const std::string env = "LANG=" + lang + ".UTF-8";
        const Outcome out = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/settings_export.gwscript", lang, dir),
                                env, "--seed 17");
        ASSERT_EQ(out.code, 0) << out.output;
        const nlohmann::json exported = read_dump(dir / "exported.json");
        const nlohmann::json decoded = nlohmann::json::parse(command("save decode").output, nullptr, false);
        EXPECT_EQ(exported, decoded);
        EXPECT_EQ(exported["gleamstones"], 13000);

        nlohmann::json edited = exported;
        edited["gleamstones"] = 12345;
        edited["molwish"] = nlohmann::json::array({0, 7});  // standard wishes: the first banner's
        std::ofstream(dir / "edited.json") << edited.dump(2);
        nlohmann::json wrong = exported;
        wrong["fivestargrnt"][1] = 95;  // beyond the pity the rules allow
        std::ofstream(dir / "wrong.json") << wrong.dump(2);
        const Outcome in = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/settings_import.gwscript", lang, dir),
                               env, "--seed 17");
        ASSERT_EQ(in.code, 0) << in.output;
        EXPECT_NE(in.output.find("fivestargrnt"), std::string::npos) << "the refusal names the field";
        const nlohmann::json after = nlohmann::json::parse(command("save decode").output, nullptr, false);
        EXPECT_EQ(after["gleamstones"], 12345);
        EXPECT_EQ(after["molwish"], nlohmann::json::array({0, 7}));
        const nlohmann::json kept = nlohmann::json::parse(
            command("save decode data/gleamwish/saves.morrowkin.before-import.bak").output, nullptr, false);
        EXPECT_EQ(kept["gleamstones"], 13000) << "the replaced save is kept";
        for (const char* png : {"export.png", "import.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

// Deleting everything: a save with a backup, and an unreadable file kept
// aside earlier. The confirmation's cancel and Esc keep it all; its confirm
// removes the save and the backup, clears the preferences and quits, and
// the next start is a first start. The file kept aside stays.
TEST_F(SettingsTest, DeletingProgressLeavesNoSaveAndTheNextStartIsAFirstStart) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const fs::path saves = dir / "data" / "gleamwish";
        fs::create_directories(saves);
        const fs::path kept = saves / "saves.morrowkin.unreadable-20260101-120000";
        std::ofstream(kept) << "{\"data\":[1,2,3]}";
        const std::string env = "LANG=" + lang + ".UTF-8";
        // Two saves: the second keeps the first as the backup.
        const Outcome first = run(write_script("wait 4\nkey Escape\nwait 0.5\nclick hub/UI/MenuButton\nwait 0.6\n"
                                               "click hub/menu/Sections/Settings/pluswis\nbackground\nforeground\nquit\n"),
                                  env, "--seed 17");
        ASSERT_EQ(first.code, 0) << first.output;
        ASSERT_TRUE(fs::exists(saves / "saves.morrowkin"));
        ASSERT_TRUE(fs::exists(saves / "saves.morrowkin.bak"));

        const Outcome r = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/settings_delete.gwscript", lang, dir), env,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(shown(read_dump(dir / "cancelled.json"), "hub/menu"));
        EXPECT_FALSE(shown(read_dump(dir / "cancelled.json"), "hub/menu/ConfirmDeleteBanner"));
        EXPECT_TRUE(drawn_picture(dir / "confirm.png"));
        EXPECT_NE(r.output.find("The saved progress has been deleted"), std::string::npos) << r.output;
        // The script's last line never ran: the game quit at the confirm.
        EXPECT_FALSE(fs::exists(dir / "after.json"));
        EXPECT_FALSE(fs::exists(saves / "saves.morrowkin"));
        EXPECT_FALSE(fs::exists(saves / "saves.morrowkin.bak"));
        EXPECT_TRUE(fs::exists(kept));
        const fs::path prefs = dir / "config" / "gleamwish" / "prefs.json";
        if (fs::exists(prefs)) {
            EXPECT_FALSE(read_dump(prefs).contains("Language"));
            EXPECT_FALSE(read_dump(prefs).contains("LanguageNum"));
        }

        // A first start: the starting balance, the scene's UID line, and
        // the empty save file a first start makes.
        const Outcome next = run(write_script("wait 4\nkey Escape\nwait 0.5\nexpect-text hub/UI/gleam/Balance 8000\n"
                                              "expect-text hub/uid \"UID: 800000001\"\nquit\n"),
                                 env, "--seed 17");
        ASSERT_EQ(next.code, 0) << next.output;
        EXPECT_EQ(next.output.find("could not be read"), std::string::npos) << next.output;
    }
}

}  // namespace
}  // namespace gw::test
