// The start state agrees with itself: the banner drawn as selected is the
// one whose kind, wish kind and pity text the hub uses, so a ten-wish made
// before any banner is clicked is a standard wish in every respect.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using StartStateTest = BinaryTest;

TEST_F(StartStateTest, AWishBeforeAnyClickIsAWishOnTheBannerDrawnAsSelected) {
    std::ofstream(dir / "standard.json") << R"({"molwish": [0, 10]})";
    ASSERT_EQ(command("save encode standard.json").code, 0);
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/start_state.gwscript", "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;

    const nlohmann::json before = read_dump(dir / "before.json");
    const nlohmann::json* first = object_at(before, "hub/UI/viewportbanners/List/Banner0");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->value("sprite", "").ends_with("_on")) << "the standard banner is drawn as selected";

    const nlohmann::json saved = saved_record();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["molwish"], nlohmann::json::array({0, 0})) << "ten standard wishes spent, no event wish";
    EXPECT_EQ(saved["countpulls"][0], 10);
    // The standard detector has no guarantees; the character one sets them on a lost split.
    EXPECT_EQ(saved["fivestarff"][0], false);
    EXPECT_EQ(saved["fourstarff"][0], false);
}

}  // namespace
}  // namespace gw::test
