// The wish videos: five opening clips (a ten-wish with or without a
// five-star, a single five-, four- or three-star) in which falling stars
// cross the night sky in the colour of the best rarity and burst, and the
// three card-effect clips by rarity. Five-star clips are unmistakably
// golden and the longest; every opening clip lasts longer than 2.4 s.
#pragma once
#include <vector>

#include "platform/video_clip.hpp"

namespace gw {

// In the order the wish flow indexes them: [0] ten with a five-star,
// [1] ten without, [2] single five-star, [3] single four-star, [4] single three-star.
std::vector<VideoClipPtr> make_opening_clips();
// [0] five-star, [1] four-star, [2] three-star.
std::vector<VideoClipPtr> make_card_effect_clips();

}  // namespace gw
