// Files from outside that the game never writes that way: a language file
// with an endless title, leftovers of saves the game was killed in, and
// preferences edited by hand. Each start goes on, draws, and says so once.
#include <stb_image.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <set>

#include "binary_test.hpp"
#include "platform/atomic_file.hpp"

namespace gw::test {
namespace {

using BadInputTest = BinaryTest;

// Distinct colours in a PNG: a blank or failed frame has one or two.
size_t colours_in(const fs::path& png) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(png.string().c_str(), &w, &h, &channels, 4);
    if (!data) return 0;
    std::set<uint32_t> seen;
    const auto* pixels = reinterpret_cast<const uint32_t*>(data);
    for (size_t i = 0; i < size_t(w) * size_t(h); i += 7) seen.insert(pixels[i]);
    stbi_image_free(data);
    return seen.size();
}

// A copy of the shipped content whose first banner's title, in both
// languages, is `title`.
fs::path content_with_title(const fs::path& dir, const std::string& title) {
    const fs::path content = dir / "content";
    fs::copy(GLEAMWISH_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    const std::string key = nlohmann::json::parse(std::ifstream(content / "banners.json"))["banners"][0]["title"];
    for (const char* lang : {"en_US", "ru_RU"}) {
        const fs::path file = content / "Languages" / (std::string(lang) + ".json");
        nlohmann::json texts = nlohmann::json::parse(std::ifstream(file));
        for (auto& item : texts["items"])
            if (item["key"] == key) item["value"] = title;
        std::ofstream(file) << texts.dump();
    }
    return content;
}

TEST_F(BadInputTest, AnEndlessBannerTitleIsCutAndTheGameStarts) {
    const std::string title(200000, 'W');
    const fs::path content = content_with_title(dir, title);
    const fs::path script = write_script(
        "wait 3.5\nclick hub/disclaimer/Panel/closediscl\nclick hub/UI/viewportbanners/List/Banner0\nwait 0.5\n"
        "screenshot hub.png\ndump hub.json\nquit\n");
    const Outcome r = run(script, "LANG=en_US.UTF-8 GLEAMWISH_CONTENT='" + content.string() + "'", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output.substr(0, 2000);
    EXPECT_GT(colours_in(dir / "hub.png"), 100u);
    const nlohmann::json dump = read_dump(dir / "hub.json");
    const nlohmann::json* label = object_at(dump, "hub/UI/viewportbanners/List/Banner0/Title");
    ASSERT_TRUE(label);
    const std::string shown = label->value("text", "");
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), title.size());
    EXPECT_TRUE(title.starts_with(shown));
}

// The game was killed while saving, again and again: the temporary files
// of those writes go at the next start, with one line for each file they
// were meant to become; the save, its backup and other files stay.
TEST_F(BadInputTest, TemporaryFilesOfKilledSavesGoAtTheNextStart) {
    const fs::path saves = dir / "data" / "gleamwish", config = dir / "config" / "gleamwish";
    std::ofstream(dir / "first.json") << R"({"gleamstones": 4321})";
    std::ofstream(dir / "second.json") << R"({"gleamstones": 1234})";
    ASSERT_EQ(command("save encode first.json").code, 0);
    ASSERT_EQ(command("save encode second.json").code, 0);
    const auto planted_save = read_whole_file(saves / "saves.morrowkin");
    ASSERT_TRUE(planted_save);

    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    const std::string pid = std::to_string(ended);
    const fs::path leftovers[] = {saves / ("saves.morrowkin.tmp" + pid), saves / ("saves.morrowkin.bak.tmp" + pid),
                                  saves / "saves.morrowkin.tmp99999999", config / ("prefs.json.tmp" + pid)};
    const fs::path others[] = {saves / ("notes.tmp" + pid), saves / "saves.morrowkin.tmpnotes"};
    fs::create_directories(config);
    for (const fs::path& p : leftovers) std::ofstream(p) << "half a save";
    for (const fs::path& p : others) std::ofstream(p) << "not ours";

    const Outcome r = run(write_script("wait 0.5\nexpect-log \"Removed the unfinished writes left beside\"\n"
                                       "quit\n"),
                          "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const fs::path& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : others) EXPECT_EQ(read_whole_file(p), "not ours") << p;
    // The save at quit keeps the planted save as its backup, and holds its record.
    EXPECT_EQ(read_whole_file(saves / "saves.morrowkin.bak"), planted_save);
    const Outcome decoded = command("save decode");
    ASSERT_EQ(decoded.code, 0) << decoded.output;
    EXPECT_EQ(nlohmann::json::parse(decoded.output)["gleamstones"], 1234);
    const std::string told = "Removed the unfinished writes";
    size_t lines = 0;
    for (size_t at = r.output.find(told); at != std::string::npos; at = r.output.find(told, at + 1)) ++lines;
    EXPECT_EQ(lines, 3u) << "one line for each of the save, its backup and the preferences\n" << r.output;
}

// Preferences edited by hand: the labels and the banner art are those of
// one language, the log says what was set right, and the file agrees.
struct StoredLanguage {
    const char* name;
    const char* prefs;
    const char* system;
    const char* history;  // the hub's History caption
    const char* logged;
    const char* language;  // stored after the run, with its number
    int number;
    friend void PrintTo(const StoredLanguage& c, std::ostream* os) { *os << c.name; }
};

class StoredLanguageTest : public BinaryTest, public ::testing::WithParamInterface<StoredLanguage> {};

TEST_P(StoredLanguageTest, LabelsAndArtAreOfOneLanguage) {
    const StoredLanguage& c = GetParam();
    const fs::path prefs = dir / "config" / "gleamwish" / "prefs.json";
    fs::create_directories(prefs.parent_path());
    std::ofstream(prefs) << c.prefs;
    const fs::path script = write_script(std::string("wait 0.5\nexpect-text hub/UI/HubHistory/Caption \"") + c.history +
                                         "\"\nexpect-log \"" + c.logged + "\"\ndump hub.json\nquit\n");
    const Outcome r = run(script, std::string("LANG=") + c.system, "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json dump = read_dump(dir / "hub.json");
    const nlohmann::json* banner = object_at(dump, "hub/UI/bannerr");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->value("sprite", "").ends_with("_" + std::to_string(c.number))) << banner->dump();
    const nlohmann::json stored = nlohmann::json::parse(std::ifstream(prefs));
    EXPECT_EQ(stored["Language"], c.language);
    EXPECT_EQ(stored["LanguageNum"], c.number);
}

INSTANTIATE_TEST_SUITE_P(
    HandEdits, StoredLanguageTest,
    ::testing::Values(
        StoredLanguage{"no_such_language", R"({"Language": "xx_XX", "LanguageNum": 1})", "ru_RU.UTF-8", "История",
                       "The stored language \\\"xx_XX\\\" cannot be loaded", "ru_RU", 0},
        StoredLanguage{"number_out_of_range", R"({"Language": "en_US", "LanguageNum": 7})", "ru_RU.UTF-8", "History",
                       "does not match the language \\\"en_US\\\"", "en_US", 1},
        StoredLanguage{"number_of_the_other_language", R"({"Language": "ru_RU", "LanguageNum": 1})", "en_US.UTF-8",
                       "История", "does not match the language \\\"ru_RU\\\"", "ru_RU", 0},
        StoredLanguage{"values_of_the_wrong_type", R"({"Language": 5, "LanguageNum": "0"})", "en_US.UTF-8", "History",
                       "Preference \\\"Language\\\"", "en_US", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test
