// Script mode itself, on the demo screen whose widgets hold still while
// the game grows: exit codes, messages and what a script writes.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"
#include "platform/bitmap.hpp"

namespace gw::test {
namespace {

using ScriptModeTest = BinaryTest;

TEST_F(ScriptModeTest, DemoScriptRunsAndWritesItsFiles) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/demo.gwscript");
    // Stops here on failure, since the dumps read below are written by the script.
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* png : {"demo_screen.png", "demo_dialog.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;
    EXPECT_FALSE(shown(read_dump(dir / "demo_dialog_escaped.json"), "demo/Dialog")) << "Esc should have closed the dialog";
    // Two moments of one run: the controls before the script works them, and the tree after.
    const nlohmann::json before = read_dump(dir / "demo_controls_before.json"), after = read_dump(dir / "demo_tree.json");
    EXPECT_FALSE(shown(before, "demo/Dialog")) << "its close button should have closed the dialog";
    // The toggle starts ticked and ends unticked, which shows that the script's click reached it.
    EXPECT_TRUE(shown(before, "demo/Controls/SoundToggle/Box/Checkmark"));
    EXPECT_FALSE(shown(after, "demo/Controls/SoundToggle/Box/Checkmark"));
    // Two notches down take the volume from 0.8 to 0.7 of the track.
    const auto fill = [](const nlohmann::json& dump) { return at(dump, "demo/Controls/Volume/Track/Fill").at("size")[0].get<double>(); };
    // Comparing the two widths makes the track's own size irrelevant. 0.7 / 0.8 is 0.875; a single
    // notch, to 0.75, would give about 0.94 and fall outside the tolerance.
    EXPECT_NEAR(fill(after) / fill(before), 0.7 / 0.8, 0.01);
}

// The check every scenario's pictures pass: a screen that failed to draw
// (one colour, or a few flat ones) is told from a drawn one.
TEST_F(ScriptModeTest, ABlankPictureFailsThePictureCheck) {
    Bitmap black(320, 180, {0, 0, 0, 255});
    Bitmap two_tone(320, 180, {20, 10, 60, 255});
    // Paints 90 of the 180 rows, so the picture is half one flat colour and half another.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 320; ++x) two_tone.set_pixel(x, y, {255, 214, 120, 255});
    // The pairs hold pointers, so the bitmaps are not copied into the list.
    for (const auto& [name, picture] : {std::pair{"black.png", &black}, std::pair{"two_tone.png", &two_tone}}) {
        const std::vector<uint8_t> png = encode_png(*picture);
        // Binary mode keeps the PNG bytes unaltered, and the temporary stream closes the file
        // before the check on the next line opens it.
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        EXPECT_FALSE(drawn_picture(dir / name)) << name;
    }
    // A picture that was never written counts as not drawn.
    EXPECT_FALSE(drawn_picture(dir / "missing.png"));
    // The opposite case: a real screenshot has to pass, or a check that refused everything would
    // satisfy the lines above. The script has no quit and still ends with code 0.
    ASSERT_EQ(run(write_script("wait 0.5\nscreenshot demo.png\n")).code, 0);
    EXPECT_TRUE(drawn_picture(dir / "demo.png"));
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
    // The line is well formed but its expectation is not met, hence code 1 and not the 2 of a
    // refused script.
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
        {"wheel demo/Title\n", "wheel needs a path and a whole number"},
        {"wheel demo/Title 0\n", "wheel needs a path and a whole number"},
        {"wheel demo/Title 1.5\n", "wheel needs a path and a whole number"},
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
    // The syntax is right and the path can be looked up only in the running game, so this ends
    // with 1 rather than 2.
    const Outcome r = run(write_script("click demo/NoSuchThing\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("no object at demo/NoSuchThing"), std::string::npos) << r.output;
}

TEST_F(ScriptModeTest, RefusedContentStopsTheGameBeforeAnyScreen) {
    const fs::path broken = dir / "content";
    // Creates content and content/Languages in one call; the copy below needs the folder to be
    // there.
    fs::create_directories(broken / "Languages");
    fs::copy_file(GLEAMWISH_SOURCE_DIR "/content/banners.json", broken / "banners.json");
    // JSON cut off inside its list. The banners file beside it is the shipped one, so the message
    // has to name the catalogue.
    std::ofstream(broken / "catalogue.json") << "{\"items\": [";
    struct Case {
        fs::path content;
        const char* says;
    };
    // One folder exists with a broken file in it, the other was never created; each has its own
    // message.
    const Case cases[] = {{broken, "catalogue.json"}, {dir / "nowhere", "content folder was not found"}};
    for (const Case& c : cases) {
        // The script's one step is a screenshot, so never.png would appear if the game got as far
        // as running it.
        const Outcome r = run(write_script("screenshot never.png\n"), "GLEAMWISH_CONTENT='" + c.content.string() + "'");
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(dir / "never.png"));
    }
}

}  // namespace
}  // namespace gw::test
