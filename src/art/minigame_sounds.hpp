// The minigames' own sounds, made by the synth.
#pragma once
#include <array>
#include <vector>

#include "platform/sound_clip.hpp"

namespace gw {

// The food catcher's list: 0 a catch, 1 a bomb.
std::vector<SoundClipPtr> make_food_catcher_sounds();
// The card memory's turn of a card.
SoundClipPtr make_card_flip_sound();
// The runner's character: [0] a jump, [1] a landing, [2] a hit.
std::array<SoundClipPtr, 3> make_runner_sounds();

}  // namespace gw
