// The minigames' own sounds, made by the synth.
#pragma once
#include <vector>

#include "platform/sound_clip.hpp"

namespace gw {

// The food catcher's list: 0 a catch, 1 a bomb.
std::vector<SoundClipPtr> make_food_catcher_sounds();
// The card memory's turn of a card.
SoundClipPtr make_card_flip_sound();

}  // namespace gw
