// Every label of every screen, laid out as the game draws it, in both
// languages: the script visits each screen and dialog and writes the
// layout of every shown label there (its box and the lines its text gets).
// A text must stay inside its box whole, never break inside a word unless
// a hyphen marks the break, never leave a one- or two-letter word hanging
// at a line's end, and never shrink below what a 1280x720 window still
// shows readably, and no label shows a key of the language file in place
// of its text. In the wallet's dialogs, the wish screen, the
// collection, the history and the weapon path's box and section no two
// labels' boxes overlap (a button's caption stands for its button), and
// a button's caption keeps clear of the button's round ends.
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "binary_test.hpp"
#include "platform/text_block.hpp"
#include "scene/widget_factory.hpp"

namespace gw::test {
namespace {

// The files the script's layout commands write, in order.
std::vector<std::string> layout_files(const fs::path& script) {
    std::ifstream in(script);
    std::vector<std::string> files;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("layout ")) files.push_back(line.substr(7));
    return files;
}

// A letter of one or two bytes' code point (Latin or Cyrillic), not a digit or sign.
bool all_letters(std::string_view word) {
    for (const char c : word)
        if (static_cast<unsigned char>(c) < 0x80 && !std::isalpha(static_cast<unsigned char>(c))) return false;
    return !word.empty();
}
size_t code_points(std::string_view s) {
    size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// What is wrong with one label's layout at one scale, empty when nothing
// is. The lines are matched against the text: each break must fall on a
// space or a line break of the text, or end in a hyphen the text does not
// have there. The size drawn must stay readable: the floor at the canvas's
// scale is as many window pixels at 1280x720 as 16 are at 1920x1080, so
// a label may not be drawn below it at either.
std::vector<std::string> faults(const std::string& text, const nlohmann::json& box, const nlohmann::json& laid) {
    std::vector<std::string> out;
    const float box_w = box[0], box_h = box[1];
    const float width = laid.value("width", 0.f), height = laid.value("height", 0.f);
    if (width > box_w + 1) out.push_back("is " + std::to_string(width) + " px wide");
    if (height > box_h + 1) out.push_back("is " + std::to_string(height) + " px tall");
    if (!laid.value("complete", false)) out.push_back("is cut");
    if (laid.value("font_size", 0) < TextBlock::kReadableFloor)
        out.push_back("is drawn at " + std::to_string(laid.value("font_size", 0)) + " px");
    const auto& lines = laid["lines"];
    size_t pos = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = lines[i];
        const bool hyphenated = line.ends_with("-") && text.compare(pos, line.size() - 1, line, 0, line.size() - 1) == 0 &&
                                text.compare(pos, line.size(), line) != 0;
        if (hyphenated) {
            pos += line.size() - 1;
            continue;
        }
        if (text.compare(pos, line.size(), line) != 0) {
            out.push_back("line " + std::to_string(i) + " \"" + line + "\" is not the text's");
            break;
        }
        pos += line.size();
        if (i + 1 == lines.size()) break;
        if (pos < text.size() && text[pos] != ' ' && text[pos] != '\n')
            out.push_back("breaks inside a word after \"" + line + "\"");
        const size_t last_space = line.rfind(' ');
        const std::string last_word = last_space == std::string::npos ? line : line.substr(last_space + 1);
        if (last_space != std::string::npos && code_points(last_word) <= 2 && all_letters(last_word))
            out.push_back("leaves \"" + last_word + "\" hanging");
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return out;
}

// Whether two labels' boxes (centre and size, in canvas pixels) share
// more than an edge.
bool overlap(const nlohmann::json& a, const nlohmann::json& b) {
    const float dx = std::abs(a["centre"][0].get<float>() - b["centre"][0].get<float>());
    const float dy = std::abs(a["centre"][1].get<float>() - b["centre"][1].get<float>());
    return dx * 2 < a["box"][0].get<float>() + b["box"][0].get<float>() - 1 &&
           dy * 2 < a["box"][1].get<float>() + b["box"][1].get<float>() - 1;
}

// A screen or dialog whose shown labels' boxes must stay apart. A scrolled
// list inside it is checked among itself but not against the frame
// around it: its view cuts the list at its edge, which a label's box does
// not show.
struct ApartScreen {
    std::string screen;
    std::string scrolled;  // the scrolled list's content inside it, or empty
};
const std::vector<ApartScreen> kApartScreens = {{"hub/buywishes/", ""},
                                                 {"hub/tobuywishes/", ""},
                                                 {"hub/buygleamstones/", ""},
                                                 {"wish/", ""},
                                                 {"collection/", "collection/invent/"},
                                                 {"history/", ""},
                                                 {"hub/UI/weapway/", ""},
                                                 {"hub/weaponwayselect/", ""}};

// The pairs of shown labels whose boxes overlap, in each of the screens.
void expect_labels_apart(const std::string& file, const nlohmann::json& labels,
                         const std::vector<ApartScreen>& screens = kApartScreens) {
    for (const ApartScreen& screen : screens) {
        std::vector<const nlohmann::json*> in;
        for (const auto& label : labels)
            if (label["path"].get<std::string>().starts_with(screen.screen)) in.push_back(&label);
        const auto scrolled = [&screen](const nlohmann::json* label) {
            return !screen.scrolled.empty() && (*label)["path"].get<std::string>().starts_with(screen.scrolled);
        };
        for (size_t i = 0; i < in.size(); ++i)
            for (size_t j = i + 1; j < in.size(); ++j)
                if (scrolled(in[i]) == scrolled(in[j])) {
                    EXPECT_FALSE(overlap(*in[i], *in[j])) << file << ": " << (*in[i])["path"].get<std::string>() << " and "
                                                          << (*in[j])["path"].get<std::string>() << " overlap";
                }
    }
}

// The texts of a language file by key, for the keys whose text is not
// the key itself (an item named as its key in English is no fault).
std::map<std::string, std::string> keys_with_texts(const std::string& language) {
    std::map<std::string, std::string> out;
    const nlohmann::json file = read_dump(fs::path(GLEAMWISH_SOURCE_DIR "/content/Languages") / (language + ".json"));
    for (const auto& item : file.at("items"))
        if (item.at("key") != item.at("value")) out[item.at("key")] = item.at("value");
    return out;
}

// Every label of one layout file fits its box at both scales and shows
// its text, not its key (`keys` as keys_with_texts gives them).
size_t expect_labels_fit(const std::string& file, const nlohmann::json& dump,
                         const std::map<std::string, std::string>& keys) {
    for (const auto& label : dump["labels"]) {
        EXPECT_FALSE(keys.count(label["text"].get<std::string>()))
            << file << ": " << label["path"].get<std::string>() << " shows the key " << label["text"];
        EXPECT_EQ(label["layouts"].size(), 2u) << "the canvas's scale and a 1280x720 window's";
        for (const auto& laid : label["layouts"])
            for (const std::string& fault : faults(label["text"], label["box"], laid))
                ADD_FAILURE() << file << ": " << label["path"].get<std::string>() << " (box " << label["box"].dump()
                              << ", scale " << laid["scale"].get<float>() << ", \"" << label["text"].get<std::string>()
                              << "\") " << fault;
    }
    return dump["labels"].size();
}

// Every button's caption keeps its text clear of the button's ends, at
// the canvas's scale (the window's only scales the picture).
void expect_captions_inset(const std::string& file, const nlohmann::json& dump) {
    for (const auto& label : dump["labels"]) {
        if (!label.contains("button")) continue;
        const nlohmann::json& button = label["button"];
        const float width = label["layouts"][0]["width"], box = label["box"][0], centre = label["centre"][0];
        const std::string aligned = button["aligned"];
        const float left = aligned == "left" ? centre - box / 2 : aligned == "right" ? centre + box / 2 - width : centre - width / 2;
        const float inset = WidgetFactory::caption_inset(button["box"][1]);
        const float button_left = button["centre"][0].get<float>() - button["box"][0].get<float>() / 2;
        const float button_right = button["centre"][0].get<float>() + button["box"][0].get<float>() / 2;
        const std::string what = file + ": " + label["path"].get<std::string>() + " \"" + label["text"].get<std::string>() + "\"";
        EXPECT_GE(left - button_left, inset - 0.5f) << what << " near the left";
        EXPECT_GE(button_right - (left + width), inset - 0.5f) << what << " near the right";
    }
}

// How many labels of one panel a layout file holds.
size_t labels_under(const nlohmann::json& dump, const std::string& panel) {
    size_t n = 0;
    for (const auto& label : dump["labels"]) n += label["path"].get<std::string>().starts_with(panel + "/");
    return n;
}

using TextLayoutTest = BinaryTest;

TEST_F(TextLayoutTest, EveryLabelOfEveryScreenFitsItsBoxInBothLanguages) {
    struct Run {
        const char* script;
        const char* env;
        bool broken_save;  // so that the notice it brings is laid out too
        size_t min_files, min_labels;
        int text_scale = 100;  // the player's text size, in per cent, from the preferences
    };
    // The second script's rewarded video needs ads that stay on screen.
    const Run runs[] = {{"every_screen.gwscript", "", true, 20, 500},
                        {"every_screen_more.gwscript", "GLEAMWISH_ADS=normal ", false, 15, 200},
                        {"every_screen.gwscript", "", true, 20, 500, 150},
                        {"every_screen_more.gwscript", "GLEAMWISH_ADS=normal ", false, 15, 200, 150}};
    for (const Run& each : runs) {
        SCOPED_TRACE(std::string(each.script) + " at " + std::to_string(each.text_scale) + " %");
        const fs::path script = fs::path(GLEAMWISH_SOURCE_DIR "/tests/scripts") / each.script;
        const std::vector<std::string> files = layout_files(script);
        ASSERT_GE(files.size(), each.min_files);
        for (const std::string lang : {"en_US", "ru_RU"}) {
            SCOPED_TRACE(lang);
            const std::map<std::string, std::string> keys = keys_with_texts(lang);
            fresh_player();
            if (each.text_scale != 100) {
                fs::create_directories(dir / "config" / "gleamwish");
                std::ofstream(dir / "config" / "gleamwish" / "prefs.json") << nlohmann::json{{"TextScale", each.text_scale}};
            }
            if (each.broken_save) {
                fs::create_directories(dir / "data" / "gleamwish");
                std::ofstream(dir / "data" / "gleamwish" / "saves.morrowkin") << "{\"data\":[1,2,3]}";
            }
            const Outcome r =
                run(localised_script(script, lang, dir), std::string(each.env) + "LANG=" + lang + ".UTF-8", "--seed 17");
            ASSERT_EQ(r.code, 0) << r.output;
            size_t labels = 0, grown = 0;  // grown: drawn above their own size
            for (const std::string& file : files) {
                const nlohmann::json dump = read_dump(dir / file);
                ASSERT_FALSE(dump["labels"].empty()) << file;
                labels += expect_labels_fit(file, dump, keys);
                for (const auto& label : dump["labels"])
                    grown += label["layouts"][0]["font_size"].get<int>() > label["font_size"].get<int>();
                expect_labels_apart(file, dump["labels"]);
                expect_captions_inset(file, dump);
                fs::remove(dir / file);
            }
            EXPECT_GT(labels, each.min_labels);
            if (each.text_scale == 100)
                EXPECT_EQ(grown, 0u);
            else
                EXPECT_GT(grown, labels / 3) << "the larger text shows where there is room";
        }
    }
}

// The win panels of the food catcher and the card memory, which only a
// played game reaches: the cards are turned pair by pair from a dump of
// the deal, in a second run of the same seed.
TEST_F(TextLayoutTest, TheMinigamesWinPanelsFitInBothLanguages) {
    const fs::path base = GLEAMWISH_SOURCE_DIR "/tests/scripts/minigame_ends.gwscript";
    std::ifstream in(base);
    const std::string opening(std::istreambuf_iterator<char>(in), {});
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        const std::map<std::string, std::string> keys = keys_with_texts(lang);
        const std::string env = "LANG=" + lang + ".UTF-8";
        fresh_player();
        const Outcome first = run(localised_script(base, lang, dir), env, "--seed 17");
        ASSERT_EQ(first.code, 0) << first.output;
        std::string script = opening;
        for (const auto& [face, cards] : cards_by_face(read_dump(dir / "deal.json"))) {
            ASSERT_EQ(cards.size(), 2u) << face;
            script += "click " + card_path(cards[0]) + "\nwait 0.1\nclick " + card_path(cards[1]) + "\nwait 0.6\n";
        }
        script += "wait 0.3\nlayout cm_win.json\n";
        fresh_player();
        const Outcome played = run(write_script(script), env, "--seed 17");
        ASSERT_EQ(played.code, 0) << played.output;
        for (const auto& [file, panel] : {std::pair{"fc_win.json", "foodcatcher/menu/youwin"},
                                          std::pair{"cm_win.json", "cardmemory/menu/youwin"}}) {
            const nlohmann::json dump = read_dump(dir / file);
            // The title, the score and formula lines and the three buttons' captions.
            EXPECT_EQ(labels_under(dump, panel), 6u) << file;
            expect_labels_fit(file, dump, keys);
            expect_labels_apart(file, dump["labels"], {{std::string(panel) + "/", ""}});
        }
    }
}

TEST(TextLayoutFaults, FindOverlappingBoxes) {
    const auto label = [](float x, float y, float w, float h) { return nlohmann::json{{"centre", {x, y}}, {"box", {w, h}}}; };
    EXPECT_TRUE(overlap(label(100, 100, 200, 60), label(250, 120, 200, 60)));
    EXPECT_TRUE(overlap(label(100, 100, 200, 60), label(100, 100, 20, 10)));  // one inside the other
    EXPECT_FALSE(overlap(label(100, 100, 200, 60), label(300, 100, 200, 60)));  // side by side, touching
    EXPECT_FALSE(overlap(label(100, 100, 200, 60), label(100, 170, 200, 60)));
}

// The checks themselves, on layouts made up for them: each fault is found,
// and a good layout passes.
TEST(TextLayoutFaults, FindWhatLeavesTheBoxOrBreaksAWord) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        float width;
        const char* fault;  // null: none
        bool complete = true;
        int size = 24;
    };
    const Case cases[] = {
        {"Wish ten times", {"Wish ten", "times"}, 150, nullptr},
        {"Звездопад", {"Звездо-", "пад"}, 150, nullptr},
        {"a\nb", {"a", "b"}, 20, nullptr},
        {"Wish ten times", {"Wish ten times"}, 230, "wide"},
        {"Wish ten times", {"Wish", "ten", "times"}, 150, "tall"},
        {"Wish ten times", {"Wish ten"}, 150, "cut", false},
        {"Wish", {"Wish"}, 50, "drawn at", true, 12},
        {"блуждающего", {"блуждающе", "го"}, 150, "inside a word"},
        {"Идите в лес", {"Идите в", "лес"}, 150, "hanging"},
        {"Wish", {"Wash"}, 50, "not the text's"},
    };
    for (const Case& c : cases) {
        const nlohmann::json laid = {{"lines", c.lines},          {"width", c.width},
                                     {"height", 28 * int(c.lines.size())}, {"font_size", c.size},
                                     {"complete", c.complete}};
        const std::vector<std::string> found = faults(c.text, {200, 60}, laid);
        std::ostringstream all;
        for (const auto& f : found) all << f << "; ";
        if (!c.fault)
            EXPECT_TRUE(found.empty()) << c.text << ": " << all.str();
        else
            EXPECT_NE(all.str().find(c.fault), std::string::npos) << c.text << ": " << all.str();
    }
}

}  // namespace
}  // namespace gw::test
