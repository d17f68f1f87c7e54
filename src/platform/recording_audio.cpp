/*
 * Hands out sources as indexes into a vector and logs each play with the time on the advanced
 * clock. Nothing ends a clip by itself; is_playing works it out when asked. An index never handed
 * out makes at() throw.
 */
#include "platform/recording_audio.hpp"

namespace gw {

int RecordingAudio::open_source() {
    m_sources.emplace_back();
    return int(m_sources.size()) - 1;
}

void RecordingAudio::play(int source, const SoundClipPtr& clip, bool loop, float volume) {
    auto& s = m_sources.at(size_t(source));
    s.clip = clip;
    s.started = m_now;
    s.loop = loop;
    m_plays.push_back({source, clip ? clip->name : std::string(), m_now, heard(source, volume)});
}

void RecordingAudio::stop(int source) { m_sources.at(size_t(source)).clip.reset(); }

bool RecordingAudio::is_playing(int source) const {
    const auto& s = m_sources.at(size_t(source));
    // A 2-second clip started at 5 no longer plays at 7; a looping one lasts until stop or another
    // play.
    return s.clip && (s.loop || m_now - s.started < s.clip->seconds());
}

std::string RecordingAudio::audible(int source) const {
    return is_playing(source) ? m_sources.at(size_t(source)).clip->name : std::string();
}

}  // namespace gw
