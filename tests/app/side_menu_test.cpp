// The side menu pressed by its script, started in either language: its
// tabs and the shut minigame doors open no other screen, each language button brings the
// banner picture of its language, the close button closes the menu, the
// screenshot key leaves a picture in the screenshot folder, and the
// language chosen last is the one of the next start, whatever the
// system's language.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using SideMenuTest = BinaryTest;

TEST_F(SideMenuTest, EveryButtonAndBothLanguagesFromEitherLanguage) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        fresh_player();
        const Outcome r = play("side_menu", lang);
        ASSERT_EQ(r.code, 0) << r.output;

        const nlohmann::json later = read_dump(dir / "menu_later.json");
        EXPECT_TRUE(shown(later, "hub/menu"));
        EXPECT_TRUE(shown(later, "hub/menu/Sections/Settings"));
        EXPECT_FALSE(shown(later, "hub/menu/Sections/Minigames"));
        for (const char* screen : {"history/Screen", "collection", "hub/buywishes", "hub/tobuywishes", "hub/buygleamstones"})
            EXPECT_FALSE(shown(later, screen)) << screen;
        // The first banner is the one shown; its picture follows the language.
        EXPECT_EQ(at(read_dump(dir / "russian.json"), "hub/UI/bannerr").value("sprite", ""), "WanderlightPromise_0");
        EXPECT_EQ(at(read_dump(dir / "english.json"), "hub/UI/bannerr").value("sprite", ""), "WanderlightPromise_1");
        const nlohmann::json closed = read_dump(dir / "closed.json");
        EXPECT_FALSE(shown(closed, "hub/menu"));
        EXPECT_TRUE(shown(closed, "hub/UI"));
        // On the screen too: the titles painted into the picture change with
        // the language (the lights behind its corners drift a little).
        EXPECT_GT(share_changed(read_png(dir / "english.png"), read_png(dir / "russian.png"), closed, "hub/UI/bannerr"), 0.01);

        const nlohmann::json prefs = read_dump(dir / "config" / "gleamwish" / "prefs.json");
        EXPECT_EQ(prefs.value("Language", ""), "ru_RU");
        EXPECT_EQ(prefs.value("LanguageNum", -1), 0);
        const Outcome again = run(write_script("wait 0.2\nexpect-text hub/UI/OneWish/Caption \"Молитва ×1\"\n"),
                                  "LANG=en_US.UTF-8", "--seed 17");
        EXPECT_EQ(again.code, 0) << again.output;

        const std::vector<fs::path> shots = saved_screenshots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_TRUE(drawn_picture(shots[0]));
        for (const char* png : {"menu.png", "menu_russian.png"}) EXPECT_TRUE(drawn_picture(dir / png)) << png;
    }
}

}  // namespace
}  // namespace gw::test
