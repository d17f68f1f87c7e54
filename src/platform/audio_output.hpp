// What the game asks of the sound device: a numbered source plays one clip
// at a time; a new clip on a source cuts off the old one.
#pragma once
#include <algorithm>

#include "platform/sound_clip.hpp"

namespace gw {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int create_source() = 0;
    virtual void play(int source, const SoundClipPtr& clip, bool loop, float volume) = 0;
    virtual void stop(int source) = 0;
    virtual bool is_playing(int source) const = 0;

    // The player's volume over every source's own (0 to 1; 0 is silence),
    // for the sounds to come and the ones playing.
    void set_master_volume(float volume) {
        m_master = std::clamp(volume, 0.f, 1.f);
        master_volume_changed();
    }
    float master_volume() const { return m_master; }

protected:
    virtual void master_volume_changed() {}

private:
    float m_master = 1;
};

}  // namespace gw
