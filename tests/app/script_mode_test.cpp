// Script mode itself, on the demo screen whose widgets hold still while
// the game grows: exit codes, messages and what a script writes.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using ScriptModeTest = BinaryTest;

TEST_F(ScriptModeTest, DemoScriptRunsAndWritesItsFiles) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/demo.gwscript");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* png : {"demo_screen.png", "demo_dialog.png"}) EXPECT_TRUE(is_png(dir / png)) << png;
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
        {"hover\n", "hover needs a path"},
        {"press\n", "press needs a path"},
        {"release now\n", "release takes no argument"},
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
}  // namespace gw::test
