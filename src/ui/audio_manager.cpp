// Plays interface sounds on the one source of the sound player's object.
#include "ui/audio_manager.hpp"

#include <string>

#include "platform/audio_source.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"

namespace gw {

void audioManager::awake() { AS = object().get_component<AudioSource>(); }

void audioManager::PlaySound(int indexx) { play(sounds, "sounds", indexx); }

void audioManager::PlayFSound(int indexx) { play(firstgamesounds, "firstgamesounds", indexx); }

void audioManager::play(const std::vector<SoundClipPtr>& list, const char* list_name, int indexx) {
    // A scene that lacks the clip or the source loses the sound, not the game.
    if (indexx < 0 || size_t(indexx) >= list.size() || !AS) {
        services().log->write(std::string("audioManager: cannot play ") + list_name + "[" + std::to_string(indexx) + "]" +
                              (AS ? "" : ", no sound source on " + object().name()));
        return;
    }
    AS->clip = list[size_t(indexx)];
    AS->play();
}

}  // namespace gw
