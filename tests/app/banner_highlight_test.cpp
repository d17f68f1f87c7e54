// The banner list shows the chosen banner lit and the others dimmed, on the
// screen itself: the renderer keeps textures by picture, and the dimmed
// picture of a banner is made from its lit one.
#include "binary_test.hpp"

namespace gw::test {
namespace {

using BannerHighlightTest = BinaryTest;

TEST_F(BannerHighlightTest, TheClickedBannerIsTheLitOne) {
    const Outcome r = run(GLEAMWISH_SOURCE_DIR "/tests/scripts/banner_highlight.gwscript", "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json boxes = read_dump(dir / "boxes.json");
    const char* banners[] = {"hub/UI/viewportbanners/List/Banner0", "hub/UI/viewportbanners/List/Banner1"};
    // Shot by shot, which of the two banners is lit.
    const struct {
        const char* shot;
        int lit;
    } shots[] = {{"start.png", 0}, {"second.png", 1}, {"back.png", 0}};
    float seen[3][2];
    for (int s = 0; s < 3; ++s) {
        const Bitmap shot = read_png(dir / shots[s].shot);
        for (int b = 0; b < 2; ++b) seen[s][b] = mean_brightness(shot, boxes, banners[b]);
    }
    // A banner's lit picture is well brighter than its dimmed, greyed one.
    for (int s = 0; s < 3; ++s)
        for (int other = 0; other < 3; ++other)
            for (int b = 0; b < 2; ++b) {
                if (shots[s].lit != b || shots[other].lit == b) continue;
                EXPECT_GT(seen[s][b], 1.2f * seen[other][b]) << banners[b] << " lit in " << shots[s].shot << ", dimmed in "
                                                      << shots[other].shot;
            }
}

}  // namespace
}  // namespace gw::test
