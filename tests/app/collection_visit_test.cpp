// A visit to the collection before and after a ten-wish, driven by its
// script in either language: the copy labels the wish brought, the weapons
// tab, a detail view with its marker, and Esc closing the detail view
// first, then the screen (read from the script's dumps).
#include "binary_test.hpp"

namespace gw::test {
namespace {

using CollectionVisitTest = BinaryTest;

TEST_F(CollectionVisitTest, CopiesDetailAndEscapeInEnglishAndRussian) {
    for (const char* lang : {"en_US.UTF-8", "ru_RU.UTF-8"}) {
        fresh_player();
        const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/collection_visit.gwscript", std::string("LANG=") + lang,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"collection_empty.png", "collection_characters.png", "collection_weapons.png", "detail.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
        EXPECT_TRUE(shown(read_dump(dir / "detail_open.json"), "detail/View")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_open.json"), "detail/View/Panel/nonConst")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "detail_closed.json"), "detail/View")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "detail_closed.json"), "collection")) << lang;
        EXPECT_FALSE(shown(read_dump(dir / "collection_closed.json"), "collection")) << lang;
        EXPECT_TRUE(shown(read_dump(dir / "collection_closed.json"), "hub/UI")) << lang;
    }
}

}  // namespace
}  // namespace gw::test
