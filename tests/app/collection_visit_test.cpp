// A visit to the collection before and after a ten-wish, driven by its
// script in either language: the copy labels the wish brought, both tabs
// with the bar under the one shown, the wheel turning the weapons page, a
// detail view with its marker and one with its single copy, Esc and the
// close button closing the detail view, Esc the screen (read from the
// script's dumps).
#include "binary_test.hpp"

namespace gw::test {
namespace {

using CollectionVisitTest = BinaryTest;

TEST_F(CollectionVisitTest, CopiesDetailAndEscapeInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();
        const Outcome r = run(localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/collection_visit.gwscript", lang, dir),
                              "LANG=" + lang + ".UTF-8", "--seed 17");
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"collection_empty.png", "collection_characters.png", "collection_weapons.png", "detail.png",
                                "detail_one_copy.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
        EXPECT_TRUE(shown(read_dump(dir / "detail_open.json"), "detail/View")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_open.json"), "detail/View/Panel/nonConst")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_closed.json"), "detail/View")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "detail_closed.json"), "collection")) << lang;
        const auto y_of_bramblebow = [&](const char* file) {
            return at(read_dump(dir / file), "collection/invent/Weapons/Bramblebow").at("position")[1].get<double>();
        };
        EXPECT_LT(y_of_bramblebow("weapons_wheeled.json"), y_of_bramblebow("weapons.json") - 100) << lang;
        const nlohmann::json weapons = read_dump(dir / "weapons.json");
        EXPECT_TRUE(shown(weapons, "collection/TabWeapons/Selected")) << lang;
        EXPECT_FALSE(shown(weapons, "collection/TabCharacters/Selected")) << lang;
        const nlohmann::json one_copy = read_dump(dir / "detail_one_copy.json");
        EXPECT_TRUE(shown(one_copy, "detail/View/Panel/nonConst")) << lang;
        EXPECT_TRUE(shown(one_copy, "collection/invent/Characters")) << lang;
        EXPECT_FALSE(shown(one_copy, "collection/invent/Weapons")) << lang;
        EXPECT_TRUE(shown(one_copy, "collection/TabCharacters/Selected")) << lang;
        EXPECT_FALSE(shown(one_copy, "collection/TabWeapons/Selected")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_closed_by_button.json"), "detail/View")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "detail_closed_by_button.json"), "collection")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "collection_closed.json"), "collection")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "collection_closed.json"), "hub/UI")) << lang;
    }
}

}  // namespace
}  // namespace gw::test
