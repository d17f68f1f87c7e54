// Builds sounds from simple voices: tones with an attack/decay envelope,
// frequency glides, filtered noise sweeps. Everything the game plays is
// made here; no recorded samples are shipped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_clip.hpp"

namespace gw {

class SoundSynth {
public:
    explicit SoundSynth(double seconds, int sample_rate = 44100);
    // A loop: what rings on past the end sounds again from the start, so
    // the clip repeats without a seam.
    void set_wrap(bool wrap) { m_wrap = wrap; }

    enum class Wave { Sine, Triangle, Square };
    // A note from `start` seconds, gliding from f0 to f1 Hz, with an attack
    // and an exponential decay; partial harmonics make it bell-like.
    void tone(double start, double length, double f0, double f1, float volume, Wave wave = Wave::Sine,
              double attack = 0.005, float bell = 0.f);
    // Noise through a one-pole low-pass whose cutoff glides c0 -> c1 Hz.
    void noise(double start, double length, double c0, double c1, float volume, uint32_t seed = 1);

    // Normalises to the peak and makes the clip.
    SoundClipPtr finish(std::string name, float peak = 0.8f) const;

private:
    // Where sample i of a voice starting at `first` goes; the end when it falls off a clip that does not wrap.
    size_t place(size_t first, size_t i) const;

    int m_rate;
    bool m_wrap = false;
    std::vector<float> m_mix;
};

// The twelve interface sounds, by the index the screens play them at.
std::vector<SoundClipPtr> make_interface_sounds();

}  // namespace gw
