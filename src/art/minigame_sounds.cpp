#include "art/minigame_sounds.hpp"

#include "art/sound_synth.hpp"

namespace gw {

std::vector<SoundClipPtr> make_food_catcher_sounds() {
    SoundSynth caught(0.25);
    caught.tone(0, 0.12, 660, 990, 0.8f, SoundSynth::Wave::Triangle, 0.004, 0.3f);
    caught.tone(0.07, 0.16, 990, 1320, 0.6f, SoundSynth::Wave::Sine, 0.004, 0.4f);
    SoundSynth boom(0.9);
    boom.noise(0, 0.85, 2400, 120, 1.f, 7);
    boom.tone(0, 0.6, 140, 40, 0.9f, SoundSynth::Wave::Sine, 0.002);
    return {caught.finish("food_catch"), boom.finish("food_bomb")};
}

SoundClipPtr make_card_flip_sound() {
    SoundSynth flip(0.18);
    flip.noise(0, 0.12, 5000, 1800, 0.7f, 3);
    flip.tone(0.02, 0.1, 520, 780, 0.3f, SoundSynth::Wave::Triangle, 0.003);
    return flip.finish("card_flip");
}

}  // namespace gw
