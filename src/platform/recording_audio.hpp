// Silent audio that remembers what was played: the headless and test
// implementation. A clip counts as playing until its length has passed on
// the clock the owner advances.
#pragma once
#include <string>
#include <vector>

#include "platform/audio_output.hpp"

namespace gw {

class RecordingAudio : public AudioOutput {
public:
    struct Play {
        int source;
        std::string clip;
        double at;
        float volume = 1;  // as heard: the source's own volume times its group's
    };
    void play(int source, const SoundClipPtr& clip, bool loop, float volume) override;
    void stop(int source) override;
    bool is_playing(int source) const override;
    void advance(double seconds) { m_now += seconds; }
    const std::vector<Play>& plays() const { return m_plays; }
    // The clip that would be heard now on a source, or "".
    std::string audible(int source) const;

protected:
    int open_source() override;

private:
    struct Source {
        SoundClipPtr clip;
        double started = 0;
        bool loop = false;
    };
    std::vector<Source> m_sources;
    std::vector<Play> m_plays;
    double m_now = 0;
};

}  // namespace gw
