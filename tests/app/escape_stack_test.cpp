// Esc pressed across a stack of open screens and dialogs, driven by its
// script: each press closes the one on top and leaves what is under it
// open (read from the script's dumps). One row per dump and object.
#include "binary_test.hpp"

namespace gw::test {
namespace {

struct Seen {
    const char* dump;
    const char* path;
    bool shown;
};

constexpr Seen kSeen[] = {
    // The disclaimer cannot be closed while it counts down, and Esc has nothing else to close.
    {"esc_counting", "hub/disclaimer", true},
    {"esc_disclaimer", "hub/disclaimer", false},
    {"esc_two_dialogs", "hub/tobuywishes", true},
    {"esc_two_dialogs", "hub/buygleamstones", true},
    {"esc_one_dialog", "hub/buygleamstones", false},
    {"esc_one_dialog", "hub/tobuywishes", true},
    {"esc_no_dialog", "hub/tobuywishes", false},
    {"esc_menu_open", "hub/menu", true},
    {"esc_menu_closed", "hub/menu", false},
    {"esc_menu_closed", "hub/UI", true},
    {"esc_history_open", "history/Screen", true},
    {"esc_history_closed", "history/Screen", false},
    {"esc_history_closed", "hub/UI", true},
    {"esc_path_open", "hub/weaponwayselect", true},
    {"esc_path_closed", "hub/weaponwayselect", false},
    // The first Esc skips the clip to the results, and only the second closes them.
    {"esc_clip", "wish/skip", true},
    {"esc_results", "wish/skip", false},
    {"esc_results", "wish/finalpanel", true},
    {"esc_results_closed", "wish/finalpanel", false},
    {"esc_results_closed", "hub/UI", true},
    {"esc_detail_open", "detail/View", true},
    {"esc_detail_open", "collection", true},
    {"esc_detail_closed", "detail/View", false},
    {"esc_detail_closed", "collection", true},
    {"esc_collection_closed", "collection", false},
    {"esc_collection_closed", "hub/UI", true},
};

using EscapeStackTest = BinaryTest;

TEST_F(EscapeStackTest, EachEscClosesTheTopmostOpenScreen) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/escape_stack.gwscript", "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const Seen& s : kSeen)
        EXPECT_EQ(shown(read_dump(dir / (std::string(s.dump) + ".json")), s.path), s.shown) << s.dump << ": " << s.path;
}

}  // namespace
}  // namespace gw::test
