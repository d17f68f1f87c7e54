/*
 * Forwards to the audio service under a source number requested at first use, even if that use is
 * only a query.
 */
#include "platform/audio_source.hpp"

#include "platform/services.hpp"

namespace gw {

int AudioSource::source_id() const {
    // The group is read only here; while the number stays negative, each call asks again.
    if (m_source < 0) m_source = services().audio->create_source(group);
    return m_source;
}

void AudioSource::play() {
    if (const int id = source_id(); id >= 0) services().audio->play(id, clip, loop, volume);
}

void AudioSource::stop() {
    if (const int id = source_id(); id >= 0) services().audio->stop(id);
}

float AudioSource::heard_volume() const { return services().audio->heard(source_id(), volume); }

bool AudioSource::is_playing() const {
    const int id = source_id();
    return id >= 0 && services().audio->is_playing(id);
}

}  // namespace gw
