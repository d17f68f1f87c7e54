#include "art/music_composer.hpp"

#include <array>
#include <cmath>

#include "art/sound_synth.hpp"

namespace gw {

namespace {
// Equal temperament from A4 = 440 Hz, by semitones from it.
double note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// D, B minor, G, A: two bars each, as semitones from A4 for the pad's
// three voices and the bass.
struct Chord {
    std::array<int, 3> pad;
    int bass;
};
constexpr std::array<Chord, 4> k_chords{{
    {{-7, -3, 0}, -19},   // D  F# A
    {{-10, -7, -3}, -22}, // B  D  F#
    {{-14, -10, -7}, -26},// G  B  D
    {{-12, -8, -5}, -24}, // A  C# E
}};
// The bell line over each chord: steps into the chord's tones an octave
// up, a rest where -1. Eight eighths a bar, two bars a chord.
constexpr std::array<int, 16> k_line{0, -1, 1, 2, -1, 1, 0, -1, 2, -1, 1, -1, 0, 1, -1, -1};
}  // namespace

SoundClipPtr MusicComposer::compose() {
    using W = SoundSynth::Wave;
    SoundSynth s(seconds(), k_rate);
    s.set_wrap(true);
    const double bar = k_beat * 4;
    for (int b = 0; b < k_bars; b += 2) {
        const Chord& c = k_chords[size_t(b / 2) % k_chords.size()];
        const double at = b * bar;
        // A slow swell that outlasts its two bars, so the chords overlap.
        for (const int v : c.pad) s.tone(at, bar * 2.6, note(v), note(v), 0.16f, W::Sine, 1.4, 0.f);
        s.tone(at, bar * 2.4, note(c.bass), note(c.bass), 0.22f, W::Triangle, 0.25, 0.f);
        s.tone(at + bar, bar * 1.6, note(c.bass + 7), note(c.bass + 7), 0.12f, W::Triangle, 0.25, 0.f);
        for (size_t e = 0; e < k_line.size(); ++e) {
            if (k_line[e] < 0) continue;
            const int v = c.pad[size_t(k_line[e])] + 12;
            s.tone(at + double(e) * k_beat / 2, k_beat * 2.2, note(v), note(v), 0.1f, W::Sine, 0.01, 0.35f);
        }
    }
    // A breath of air under it all.
    s.noise(0, seconds(), 300, 300, 0.015f, 29);
    return s.finish(k_name, 0.55f);
}

}  // namespace gw
