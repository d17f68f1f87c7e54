// The label colours a player reads on coloured grounds, against the
// grounds they sit on: every pair reaches the 4.5:1 contrast ratio of
// readable text (relative luminances as the sRGB formula gives them), at
// both ends of each ground's gradient.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/widget_factory.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw::test {
namespace {

// The three weights add up to 1, so white gives 1 and black 0. Alpha is ignored, which means that
// the colours passed in must be opaque for the result to hold.
double luminance(Color c) {
    auto channel = [](float v) {
        const double x = double(v);
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Dividing the lighter by the darker makes the order of the arguments irrelevant. The 0.05 on both
// sides keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Contrast, TheFormulaGivesTheKnownRatios) {
    EXPECT_NEAR(contrast({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0, 1e-9);
    // Pure red has luminance 0.2126, so against white the ratio is 1.05 / 0.2626, or about 4.0.
    EXPECT_NEAR(contrast({1, 0, 0, 1}, {1, 1, 1, 1}), 4.0, 0.01);
    EXPECT_NEAR(contrast({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}), 1.0, 1e-9);
}

TEST(Contrast, PricesAndHistoryRowsReadOnTheirGrounds) {
    struct Pair {
        std::string what;
        Color ink;
        Color32 ground_top, ground_bottom;
    };
    std::vector<Pair> pairs;
    const char* holds[] = {"enough", "too few"};
    for (int held = 0; held < 2; ++held) {
        // The first index of price_colours picks the button, 0 for one wish and 1 for ten. The
        // second is 0 when the player holds enough and 1 when not, in step with holds.
        pairs.push_back({std::string("one-wish price, ") + holds[held], to_color(menuandui::price_colours[0][held]),
                         palette::quiet_top, palette::quiet_bottom});
        pairs.push_back({std::string("ten-wish price, ") + holds[held], to_color(menuandui::price_colours[1][held]),
                         palette::button_top, palette::button_bottom});
    }
    // Indexed by drop code. The blanks fill codes 1 and 3, which the loop below leaves out.
    const char* rarities[] = {"five-star", "", "four-star", "", "three-star"};
    for (const int code : {0, 2, 4})
        for (int part = 0; part < 2; ++part)
            pairs.push_back({std::string(rarities[code]) + (part ? " count" : " name"), wish::history_colours(code)[size_t(part)],
                             palette::paper_top, palette::paper_bottom});
    for (const Pair& p : pairs)
        for (const Color32 ground : {p.ground_top, p.ground_bottom})
            EXPECT_GE(contrast(p.ink, to_color(ground)), 4.5) << p.what;
}

}  // namespace
}  // namespace gw::test
