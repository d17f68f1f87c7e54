// Sound through SDL2_mixer: each source is a mixer channel, each clip is
// converted once to the device's format and kept while the game holds it.
// Without a sound device the game goes on silently, after one log line.
#pragma once
#include <vector>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <unordered_map>

#include "platform/audio_output.hpp"
#include "platform/log.hpp"

namespace gw {

class SdlAudio : public AudioOutput {
public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool device_open() const { return m_open; }
    size_t converted_clips() const { return m_chunks.size(); }

    void play(int source, const SoundClipPtr& clip, bool loop, float volume) override;
    void stop(int source) override;
    bool is_playing(int source) const override;

protected:
    int open_source() override;
    void volumes_changed() override;

private:
    struct Converted {
        SoundClipPtr clip;  // held so that the key's address is not reused
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk_for(const SoundClipPtr& clip);
    void drop_released_clips();
    bool valid(int source) const { return m_open && source >= 0 && source < m_sources; }

    bool m_open = false;
    int m_sources = 0;
    std::vector<float> m_volumes;  // each source's own volume, before its group's
    int m_frequency = 0, m_channels = 0;
    Uint16 m_format = 0;
    std::unordered_map<const SoundClip*, Converted> m_chunks;
};

}  // namespace gw
