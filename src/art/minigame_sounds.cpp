/*
 * Builds the minigames' short effects by layering pitch-gliding tones and noise in a synth buffer,
 * then turning each buffer into a named clip. Every call synthesises its clips afresh.
 */
#include "art/minigame_sounds.hpp"

#include "art/sound_synth.hpp"

namespace gw {

std::vector<SoundClipPtr> make_food_catcher_sounds() {
    SoundSynth caught(0.25);
    caught.tone(0, 0.12, 660, 990, 0.8f, SoundSynth::Wave::Triangle, 0.004, 0.3f);
    // Starts at 0.07 s, while the first tone still sounds, and ends at 0.23 s, inside the 0.25 s
    // buffer.
    caught.tone(0.07, 0.16, 990, 1320, 0.6f, SoundSynth::Wave::Sine, 0.004, 0.4f);
    SoundSynth boom(0.9);
    boom.noise(0, 0.85, 2400, 120, 1.f, 7);
    boom.tone(0, 0.6, 140, 40, 0.9f, SoundSynth::Wave::Sine, 0.002);
    // Callers pick sounds by position, so this order must match the list in the header.
    return {caught.finish("food_catch"), boom.finish("food_bomb")};
}

SoundClipPtr make_card_flip_sound() {
    SoundSynth flip(0.18);
    flip.noise(0, 0.12, 5000, 1800, 0.7f, 3);
    flip.tone(0.02, 0.1, 520, 780, 0.3f, SoundSynth::Wave::Triangle, 0.003);
    return flip.finish("card_flip");
}

std::array<SoundClipPtr, 3> make_runner_sounds() {
    SoundSynth jump(0.22);
    jump.tone(0, 0.2, 330, 880, 0.7f, SoundSynth::Wave::Triangle, 0.003, 0.4f);
    SoundSynth land(0.16);
    land.tone(0, 0.12, 180, 90, 0.8f, SoundSynth::Wave::Sine, 0.002);
    land.noise(0, 0.06, 1200, 300, 0.3f, 5);
    SoundSynth hit(0.4);
    hit.noise(0, 0.3, 3200, 400, 0.9f, 11);
    hit.tone(0, 0.25, 220, 70, 0.7f, SoundSynth::Wave::Square, 0.002);
    return {jump.finish("runner_jump"), land.finish("runner_land"), hit.finish("runner_hit")};
}

}  // namespace gw
