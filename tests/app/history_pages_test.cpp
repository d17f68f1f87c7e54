// The wish history driven by its script, every control on it: the empty
// page, then after forty-five wishes both page buttons, the four page keys,
// Esc and the close button; in either language, each on a fresh save so
// both start from the same wallet and counters.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using HistoryPagesTest = BinaryTest;

TEST_F(HistoryPagesTest, PagesThroughInEnglishAndRussian) {
    for (const std::string lang : {"en_US", "ru_RU"}) {
        fresh_player();
        const Outcome r = play("history_pages", lang);
        ASSERT_EQ(r.code, 0) << lang << ": " << r.output;
        for (const char* png : {"history_empty.png", "history_page1.png", "history_page2.png", "history_last.png",
                                "history_page7.png"})
            EXPECT_TRUE(drawn_picture(dir / png)) << lang << " " << png;
    }
}

}  // namespace
}  // namespace gw::test
