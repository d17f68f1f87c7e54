// The game's icon: at every installed size a rounded tile with see-through
// corners, the night sky inside, and the gold star where the SVG puts it.
#include <gtest/gtest.h>

#include <regex>

#include "art/app_icon.hpp"

namespace gw {
namespace {

TEST(AppIcon, EverySizeIsTheTileWithItsGoldStar) {
    for (int size : {48, 64, 128, 256, 512}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Bitmap icon = AppIcon::paint(size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.pixel(x, y).a, 0) << "corner " << x << "," << y;
        // The sky: opaque and dark blue-violet below the star's trail.
        const Color32 sky = icon.pixel(size * 3 / 4, size * 9 / 10);
        EXPECT_EQ(sky.a, 255);
        EXPECT_LT(int(sky.r) + sky.g, 2 * 90);
        EXPECT_GT(sky.b, sky.g);
        // The star's arm to the right of its centre: gold.
        const Color32 arm = icon.pixel(int(size * 0.78f), int(size * 0.36f));
        EXPECT_EQ(arm.a, 255);
        EXPECT_GT(arm.r, 220);
        EXPECT_GT(arm.g, 150);
        EXPECT_LT(arm.b, 150);
    }
}

TEST(AppIcon, TheSvgDrawsTheSameShapes) {
    const std::string svg = AppIcon::svg();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 512 512\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // Six stars and the trail's two bands, each a polygon.
    const std::regex polygon("<polygon ");
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), polygon), std::sregex_iterator()), 8);
    // The tile's gradient is the game's backdrop's.
    EXPECT_NE(svg.find("stop-color=\"#3a2c6e\""), std::string::npos);
    EXPECT_NE(svg.find("stop-color=\"#090a1e\""), std::string::npos);
}

}  // namespace
}  // namespace gw
