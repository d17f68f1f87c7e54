/*
 * Plays clips on SDL2_mixer channels, a source's number being its channel number. play converts a
 * clip on first use and finds it by address afterwards; the cache shares ownership of the clip.
 * Each play with a clip first sweeps out entries that nobody else holds and no channel plays.
 * Without a device m_open stays false, and playing or stopping does nothing.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace gw {

SdlAudio::SdlAudio(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.write(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays without sound");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.write(std::string("Audio: the sound device could not be opened (") + Mix_GetError() +
                  "); the game plays without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may differ from what was asked for, so chunk_for converts to the values reported
    // here.
    Mix_QuerySpec(&m_frequency, &m_format, &m_channels);
    m_open = true;
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    Mix_HaltChannel(-1);  // no chunk may be freed while it plays
    for (auto& [key, c] : m_chunks) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::open_source() {
    const int id = m_sources++;
    // An argument of -1 only reads the channel count, which is raised here but not lowered.
    if (m_open && Mix_AllocateChannels(-1) < m_sources) Mix_AllocateChannels(m_sources);
    return id;
}

Mix_Chunk* SdlAudio::chunk_for(const SoundClipPtr& clip) {
    if (auto it = m_chunks.find(clip.get()); it != m_chunks.end()) return it->second.chunk;
    if (clip->samples.empty() || clip->sample_rate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sample_rate, m_format, Uint8(m_channels), m_frequency) < 0)
        return nullptr;
    const int bytes = int(clip->samples.size() * sizeof(int16_t));
    cvt.len = bytes;
    // The conversion works in place, so the buffer needs room for its largest stage: 1000 mono
    // samples at 22050 Hz are 2000 bytes, but about 8000 as 16-bit stereo at 44100 Hz.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(size_t(bytes) * size_t(std::max(1, cvt.len_mult))));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, clip->samples.data(), size_t(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (SDL_ConvertAudio(&cvt) != 0 || !chunk) {
        SDL_free(cvt.buf);
        SDL_free(chunk);
        return nullptr;
    }
    // allocated = 1: Mix_FreeChunk frees the buffer with SDL_free.
    chunk->allocated = 1;
    chunk->abuf = cvt.buf;
    chunk->alen = Uint32(cvt.len_cvt);
    chunk->volume = MIX_MAX_VOLUME;
    m_chunks.emplace(clip.get(), Converted{clip, chunk});
    return chunk;
}

void SdlAudio::drop_released_clips() {
    for (auto it = m_chunks.begin(); it != m_chunks.end();) {
        bool playing = false;
        // A channel still reports its last chunk after finishing, hence the Mix_Playing test as
        // well.
        for (int ch = 0; ch < m_sources && !playing; ++ch)
            playing = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        // A count of 1 is the cache's own reference.
        if (it->second.clip.use_count() == 1 && !playing) {
            Mix_FreeChunk(it->second.chunk);
            it = m_chunks.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudio::play(int source, const SoundClipPtr& clip, bool loop, float volume) {
    if (!valid(source)) return;
    // Halting comes before the sweep, so the clip this source was playing can be dropped too; a
    // null clip just stops the source.
    Mix_HaltChannel(source);
    if (!clip) return;
    drop_released_clips();
    Mix_Chunk* chunk = chunk_for(clip);
    if (!chunk) return;
    if (m_volumes.size() <= size_t(source)) m_volumes.resize(size_t(source) + 1, 1);
    // Kept before heard() is applied, so that volumes_changed can work out the channel's volume
    // again.
    m_volumes[size_t(source)] = std::clamp(volume, 0.f, 1.f);
    Mix_Volume(source, int(heard(source, m_volumes[size_t(source)]) * MIX_MAX_VOLUME));
    Mix_PlayChannel(source, chunk, loop ? -1 : 0);
}

void SdlAudio::volumes_changed() {
    for (size_t ch = 0; ch < m_volumes.size(); ++ch)
        if (valid(int(ch))) Mix_Volume(int(ch), int(heard(int(ch), m_volumes[ch]) * MIX_MAX_VOLUME));
}

void SdlAudio::stop(int source) {
    if (valid(source)) Mix_HaltChannel(source);
}

bool SdlAudio::is_playing(int source) const { return valid(source) && Mix_Playing(source) != 0; }

}  // namespace gw
