// Buttons react to the pointer on the screen itself: a quiet and a gold
// button are lighter while hovered and darker while pressed than at rest.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using ButtonFeedbackTest = BinaryTest;

TEST_F(ButtonFeedbackTest, HoverLightensAndPressDarkensTheButton) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/button_feedback.gwscript", "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json boxes = read_dump(dir / "boxes.json");
    const Bitmap rest = read_png(dir / "rest.png");
    for (const auto& [button, hover, press] : {std::tuple{"OneWish", "hover_one.png", "press_one.png"},
                                               std::tuple{"TenWish", "hover_ten.png", "press_ten.png"}}) {
        const std::string path = std::string("hub/UI/") + button;
        const float plain = mean_brightness(rest, boxes, path);
        // The caption is not tinted; the button's own picture, most of its box, is.
        EXPECT_GT(mean_brightness(read_png(dir / hover), boxes, path), 1.1f * plain) << button << " hovered";
        EXPECT_LT(mean_brightness(read_png(dir / press), boxes, path), 0.95f * plain) << button << " pressed";
    }
}

}  // namespace
}  // namespace gw::test
