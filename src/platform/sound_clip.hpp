// A sound as the game holds it: mono 16-bit samples at a fixed rate,
// synthesised by the art module. The audio back end converts it once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gw {

struct SoundClip {
    std::string name;
    int sample_rate = 44100;
    std::vector<int16_t> samples;
    double seconds() const { return sample_rate ? double(samples.size()) / sample_rate : 0.0; }
};
using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace gw
