// The game's background music: a calm piece synthesised from its notes,
// a loop that repeats without a seam (the tails of its last notes ring on
// into its start). It takes a moment to make, so it is made off the main
// thread; the same call always makes the same clip.
#pragma once
#include "platform/sound_clip.hpp"

namespace gw {

class MusicComposer {
public:
    static constexpr double k_beat = 60.0 / 66.0;  // seconds: a slow walk
    static constexpr int k_bars = 8;               // four beats each
    static constexpr int k_rate = 22050;           // plenty for soft voices
    static constexpr const char* k_name = "music_calm_loop";

    static double seconds() { return k_beat * 4 * k_bars; }
    static SoundClipPtr compose();
};

}  // namespace gw
