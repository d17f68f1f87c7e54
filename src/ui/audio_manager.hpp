// The interface sound player: one sound source for every interface sound,
// so a new sound cuts off the one still playing. Clips are set by the scene
// and played by index.
#pragma once
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

class AudioSource;

class audioManager : public Behaviour {
public:
    std::vector<SoundClipPtr> sounds;           // interface sounds, 0..11
    std::vector<SoundClipPtr> firstgamesounds;  // the food catcher's sounds
    AudioSource* AS = nullptr;                  // the source on this object, found at scene start

    void awake() override;
    const char* class_name() const override { return "audioManager"; }

    void PlaySound(int indexx);
    void PlayFSound(int indexx);

private:
    void play(const std::vector<SoundClipPtr>& list, const char* list_name, int indexx);
};

}  // namespace gw
