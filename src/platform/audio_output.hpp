// What the game asks of the sound device: a numbered source plays one clip
// at a time; a new clip on a source cuts off the old one.
#pragma once
#include "platform/sound_clip.hpp"

namespace gw {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int create_source() = 0;
    virtual void play(int source, const SoundClipPtr& clip, bool loop, float volume) = 0;
    virtual void stop(int source) = 0;
    virtual bool is_playing(int source) const = 0;
};

}  // namespace gw
