// Runs the game binary in a folder of its own, with private config, data,
// cache and picture folders, as a reviewer would from the command line.
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw::test {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string output;
};

class BinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gleamwish-script-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write_script(const std::string& text) {
        const fs::path p = dir / "test.gwscript";
        std::ofstream(p) << text;
        return p;
    }
    // Runs the binary headless with `args` and the script; `env` goes
    // before the command (e.g. LANG=...).
    Outcome run(const fs::path& script, const std::string& env = "", const std::string& args = "--demo") {
        return command("--headless " + args + " --script '" + script.string() + "'", env);
    }
    // Plays the scenario tests/scripts/NAME.gwscript in the language (its
    // text marks in that language's texts, LANG set to it) with --seed 17;
    // `env` goes before LANG (e.g. GLEAMWISH_ADS=normal).
    Outcome play(const std::string& name, const std::string& language, const std::string& env = "");
    // The save file's record as `save decode` prints it; discarded JSON
    // (not an object) when it cannot be decoded.
    nlohmann::json saved_record() { return nlohmann::json::parse(command("save decode").output, nullptr, false); }
    // Runs the binary with `args` in the same folders (e.g. "save decode");
    // `env` comes after them, so it may name other folders.
    Outcome command(const std::string& args, const std::string& env = "") {
        return shell("XDG_CONFIG_HOME='" + (dir / "config").string() + "' XDG_DATA_HOME='" + (dir / "data").string() +
                     "' XDG_CACHE_HOME='" + (dir / "cache").string() + "' XDG_PICTURES_DIR='" + (dir / "pictures").string() +
                     "' " + env + " '" GLEAMWISH_BINARY "' " + args);
    }
    // Runs a shell command line in the folder, standard error with the output.
    Outcome shell(const std::string& line) {
        const std::string cmd = "cd '" + dir.string() + "' && { " + line + "; } 2>&1";
        Outcome r{0, ""};
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        const int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    // A first start: no preferences (so the language comes from LANG), no
    // save, no screenshots.
    void fresh_player() {
        for (const char* folder : {"config", "data", "pictures"}) fs::remove_all(dir / folder);
    }
    // The pictures the game's screenshot key saved, in its screenshot folder.
    std::vector<fs::path> saved_screenshots() const {
        std::vector<fs::path> shots;
        if (fs::is_directory(dir / "pictures" / "Screenshots"))
            for (const auto& e : fs::directory_iterator(dir / "pictures" / "Screenshots")) shots.push_back(e.path());
        return shots;
    }
    fs::path dir;
};

// Whether the file is a PNG with a picture in it: a blank, single-colour or
// nearly uniform image (a screen that failed to draw) fails with its figures.
::testing::AssertionResult drawn_picture(const fs::path& file);
// The text of a key in a shipped language file; throws when it has none.
std::string language_text(const std::string& language, const std::string& key);
// A script with its {{Key}} and {{language:Key}} marks replaced by the texts
// of that key in the run's language file or the one named, quoted as
// expect-text reads them; written into `folder`. One script then checks
// what a player reads in either language.
fs::path localised_script(const fs::path& script, const std::string& language, const fs::path& folder);
// How many times `what` occurs in `text` (say, a line in a run's output).
size_t occurrences(const std::string& text, const std::string& what);
// A scene dump written by the script's `dump` command.
nlohmann::json read_dump(const fs::path& file);
// The object at a slash path in a dump, or null.
const nlohmann::json* object_at(const nlohmann::json& dump, const std::string& path);
// The object at a slash path in a dump; throws when the dump lacks it.
const nlohmann::json& at(const nlohmann::json& dump, const std::string& path);
// A save field's per-banner array: `value` at `banner`, and 0 (or false,
// for a flag) before it.
nlohmann::json at_banner(int banner, const nlohmann::json& value);
// The text of the label at the path, empty when it has none; throws when
// the dump lacks the object.
std::string text_at(const nlohmann::json& dump, const std::string& path);
// Whether the object at the path is shown; throws when the dump lacks it.
bool shown(const nlohmann::json& dump, const std::string& path);
// The card memory's cards by the face under their covers, from a dump of
// its deal: card numbers by picture name.
std::map<std::string, std::vector<int>> cards_by_face(const nlohmann::json& deal);
// A card's path in a dump.
std::string card_path(int i);
// A screenshot the script saved, as pixels; throws when it cannot be read.
Bitmap read_png(const fs::path& file);
// The mean brightness (red + green + blue, 0 to 3) of a screenshot inside
// the box of the object at the path (the shots have the canvas's 1920x1080
// pixels); throws when the dump lacks the object.
float mean_brightness(const Bitmap& shot, const nlohmann::json& dump, const std::string& path);
// The share of the pixels inside the object's box that differ between two shots.
double share_changed(const Bitmap& a, const Bitmap& b, const nlohmann::json& dump, const std::string& path);

}  // namespace gw::test
