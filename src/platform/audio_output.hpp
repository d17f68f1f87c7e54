// What the game asks of the sound device: a numbered source plays one clip
// at a time; a new clip on a source cuts off the old one. Each source
// belongs to a group, the interface's effects or the music, and is heard at
// its own volume times its group's.
#pragma once
#include <algorithm>
#include <array>
#include <vector>

#include "platform/sound_clip.hpp"

namespace gw {

enum class SoundGroup { Effects, Music };

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // A new source of the group; -1 where no sound can ever play.
    int create_source(SoundGroup group = SoundGroup::Effects) {
        const int id = open_source();
        if (id >= 0) {
            if (m_groups.size() <= size_t(id)) m_groups.resize(size_t(id) + 1, SoundGroup::Effects);
            m_groups[size_t(id)] = group;
        }
        return id;
    }
    virtual void play(int source, const SoundClipPtr& clip, bool loop, float volume) = 0;
    virtual void stop(int source) = 0;
    virtual bool is_playing(int source) const = 0;

    // The player's volume of a group (0 to 1; 0 is silence), for the sounds
    // to come and the ones playing.
    void set_volume(SoundGroup group, float volume) {
        m_volumes[size_t(group)] = std::clamp(volume, 0.f, 1.f);
        volumes_changed();
    }
    float volume(SoundGroup group) const { return m_volumes[size_t(group)]; }
    // A source's own volume as heard, its group's volume applied.
    float heard(int source, float own) const {
        const SoundGroup g = source >= 0 && size_t(source) < m_groups.size() ? m_groups[size_t(source)] : SoundGroup::Effects;
        return own * volume(g);
    }

protected:
    virtual int open_source() = 0;
    virtual void volumes_changed() {}

private:
    std::array<float, 2> m_volumes{1, 1};
    std::vector<SoundGroup> m_groups;  // by source
};

}  // namespace gw
