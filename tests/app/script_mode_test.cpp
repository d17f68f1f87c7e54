// Runs the game binary in script mode, as a reviewer would, and checks
// its exit codes and what it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string output;
};

class ScriptModeTest : public ::testing::Test {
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
    // Runs the binary headless on the demo screen (whose widgets hold still
    // while the game grows) in `dir` with private config and data folders.
    Outcome run(const fs::path& script, const std::string& env = "") {
        const std::string cmd = "cd '" + dir.string() + "' && " + env + " XDG_CONFIG_HOME='" + (dir / "config").string() +
                                "' XDG_DATA_HOME='" + (dir / "data").string() + "' XDG_PICTURES_DIR='" + (dir / "pictures").string() +
                                "' '" GLEAMWISH_BINARY
                                "' --headless --demo --script '" + script.string() + "' 2>&1";
        Outcome r{0, ""};
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        const int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    fs::path dir;
};

TEST_F(ScriptModeTest, DemoScriptRunsAndWritesItsFiles) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/demo.gwscript");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* png : {"demo_screen.png", "demo_dialog.png"}) {
        std::ifstream f(dir / png, std::ios::binary);
        ASSERT_TRUE(f) << png;
        char sig[8] = {};
        f.read(sig, 8);
        EXPECT_EQ(std::string(sig + 1, 3), "PNG") << png;
    }
    const auto tree = nlohmann::json::parse(std::ifstream(dir / "demo_tree.json"));
    bool dialog_hidden = false;
    for (const auto& root : tree["objects"])
        if (root["name"] == "demo")
            for (const auto& c : root["children"])
                if (c["name"] == "Dialog") dialog_hidden = !c["active"].get<bool>();
    EXPECT_TRUE(dialog_hidden) << "Esc should have closed the dialog";
}

TEST_F(ScriptModeTest, FailedExpectationNamesTheLineAndExitsWithOne) {
    const Outcome r = run(write_script("wait 0.1\nexpect-text demo/Title Nothing like it\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Gleamwish"), std::string::npos) << r.output;
}

TEST_F(ScriptModeTest, ExpectLogSeesTheGamesLogLines) {
    const Outcome ok = run(write_script("key F12\nexpect-log Done\n"));
    EXPECT_EQ(ok.code, 0) << ok.output;
    const Outcome missing = run(write_script("expect-log a line nobody writes\n"));
    EXPECT_EQ(missing.code, 1);
}

TEST_F(ScriptModeTest, BadLinesAreRefusedBeforeTheRunWithExitCodeTwo) {
    struct Case {
        const char* script;
        const char* reason;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "line 2"},
        {"key NoSuchKey\n", "unknown key"},
        {"wait soon\n", "wait needs seconds"},
        {"frames 2.5\n", "whole number"},
        {"click\n", "needs a path"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(write_script(c.script));
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << c.script << " -> " << r.output;
    }
}

TEST_F(ScriptModeTest, ClickOnAMissingObjectFails) {
    const Outcome r = run(write_script("click demo/NoSuchThing\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("no object at demo/NoSuchThing"), std::string::npos) << r.output;
}

TEST_F(ScriptModeTest, RefusedContentStopsTheGameBeforeAnyScreen) {
    const fs::path broken = dir / "content";
    fs::create_directories(broken / "Languages");
    fs::copy_file(GLEAMWISH_SOURCE_DIR "/content/banners.json", broken / "banners.json");
    std::ofstream(broken / "catalogue.json") << "{\"items\": [";
    struct Case {
        fs::path content;
        const char* says;
    };
    const Case cases[] = {{broken, "catalogue.json"}, {dir / "nowhere", "content folder was not found"}};
    for (const Case& c : cases) {
        const Outcome r = run(write_script("screenshot never.png\n"), "GLEAMWISH_CONTENT='" + c.content.string() + "'");
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(dir / "never.png"));
    }
}

}  // namespace
