// The pictures of the game's own ads: the house break's picture (a cup of
// tea under a crescent moon, a gem at its side: a pause between wishes)
// and the rewarded video, a clip in which stars gather into a
// constellation, trace a gem and burst into a shower of Gleamstones.
#pragma once
#include "platform/bitmap.hpp"
#include "platform/video_clip.hpp"

namespace gw {

SpritePtr make_house_break_picture(int width, int height);
VideoClipPtr make_rewarded_clip(double seconds);

}  // namespace gw
