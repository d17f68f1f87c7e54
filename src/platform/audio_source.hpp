// A sound source on an object: one clip at a time, a new play cuts off the
// old one.
#pragma once
#include "platform/audio_output.hpp"
#include "platform/component.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

class AudioSource : public Component {
public:
    void play();
    void stop();
    bool is_playing() const;
    // The volume it is heard at now, its group's volume applied.
    float heard_volume() const;

    SoundClipPtr clip;
    bool loop = false;
    float volume = 1;
    SoundGroup group = SoundGroup::Effects;  // set before the first play

private:
    int source_id() const;
    mutable int m_source = -1;
};

}  // namespace gw
