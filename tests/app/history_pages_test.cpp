// The wish history after forty-five wishes, driven by its script: the empty
// page first, then the newest page, a page on by button, the last by End,
// one back by the left arrow, Esc to the hub; in either language, each on a
// fresh save so both start from the same wallet and counters.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using HistoryPagesTest = BinaryTest;

TEST_F(HistoryPagesTest, PagesThroughInEnglishAndRussian) {
    for (const char* lang : {"en_US.UTF-8", "ru_RU.UTF-8"}) {
        fs::remove_all(dir / "data");
        const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/history_pages.gwscript", std::string("LANG=") + lang,
                              "--seed 17");
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"history_empty.png", "history_page1.png", "history_page2.png", "history_last.png",
                                "history_page7.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
    }
}

}  // namespace
}  // namespace gw::test
