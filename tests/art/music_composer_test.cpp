// The music: the same piece every time, as long as its bars, soft, and a
// loop without a seam (its end runs into its start as any two samples in
// it do).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/music_composer.hpp"

namespace gw {
namespace {

TEST(MusicComposer, MakesTheSameSoftSeamlessLoopEveryTime) {
    const SoundClipPtr piece = MusicComposer::compose();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->name, MusicComposer::k_name);
    EXPECT_EQ(piece->sample_rate, MusicComposer::k_rate);
    EXPECT_NEAR(piece->seconds(), MusicComposer::seconds(), 0.01);
    EXPECT_GT(piece->seconds(), 20) << "long enough not to tire at once";
    EXPECT_EQ(MusicComposer::compose()->samples, piece->samples);

    const std::vector<int16_t>& s = piece->samples;
    int peak = 0;
    double steps = 0;
    int widest_step = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(int(s[i])));
        if (i > 0) {
            const int step = std::abs(int(s[i]) - int(s[i - 1]));
            steps += step;
            widest_step = std::max(widest_step, step);
        }
    }
    EXPECT_LE(peak, int(0.56 * 32767)) << "under the effects";
    EXPECT_GT(peak, int(0.5 * 32767));
    const double mean_step = steps / double(s.size() - 1);
    const int seam = std::abs(int(s.front()) - int(s.back()));
    EXPECT_LE(seam, widest_step) << "the loop's seam is no jump the piece itself does not make";
    EXPECT_LE(seam, int(mean_step * 8) + 1);
    // Not one long silence: most seconds carry sound.
    const size_t second = size_t(piece->sample_rate);
    int quiet = 0, seconds = 0;
    for (size_t at = 0; at + second <= s.size(); at += second, ++seconds) {
        double energy = 0;
        for (size_t i = at; i < at + second; ++i) energy += double(s[i]) * double(s[i]);
        quiet += std::sqrt(energy / double(second)) < 300;
    }
    EXPECT_LE(quiet, seconds / 10);
}

}  // namespace
}  // namespace gw
