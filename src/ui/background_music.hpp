// Plays the game's music, looped, on the sound source of its object (a
// source of the music group). The piece is made by `compose` on a thread of
// its own when the scene starts, so the first frames do not wait for it;
// it starts on the first frame after it is ready.
#pragma once
#include <functional>
#include <future>

#include "platform/behaviour.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

class AudioSource;

class BackgroundMusic : public Behaviour {
public:
    std::function<SoundClipPtr()> compose;

    void awake() override;
    void update() override;
    void on_destroy() override;
    const char* class_name() const override { return "BackgroundMusic"; }
    // The piece is still being made (or made and not yet started).
    bool pending() const { return m_piece.valid(); }

private:
    AudioSource* m_source = nullptr;
    std::future<SoundClipPtr> m_piece;
};

}  // namespace gw
