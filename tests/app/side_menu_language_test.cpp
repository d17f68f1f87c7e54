// The side menu's language buttons pressed as a player presses them: the
// texts follow at once in both directions, and the choice is still there at
// the next start; the banner picture follows too.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using SideMenuLanguageTest = BinaryTest;

TEST_F(SideMenuLanguageTest, BothButtonsSwitchTheTextsAndTheChoiceIsKept) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/side_menu_language.gwscript", "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    // The banner picture carries its language's title: sprite "<banner>_<language number>".
    for (const auto& [file, ending] : {std::pair{"russian.json", "_0"}, std::pair{"english.json", "_1"}}) {
        const nlohmann::json dump = read_dump(dir / file);
        const nlohmann::json* picture = object_at(dump, "hub/UI/bannerr");
        ASSERT_TRUE(picture) << file;
        EXPECT_TRUE(picture->value("sprite", "").ends_with(ending)) << file << ": " << picture->dump();
    }
    // The script ends on Russian; an English system does not override it.
    const Outcome again = run(write_script("wait 0.2\nexpect-text hub/UI/OneWish/Caption \"Молитва ×1\"\n"),
                              "LANG=en_US.UTF-8", "--seed 17");
    EXPECT_EQ(again.code, 0) << again.output;
}

}  // namespace
}  // namespace gw::test
