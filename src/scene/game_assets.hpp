// The generated pictures and sounds that the screens share, made once at
// start-up.
#pragma once
#include <vector>

#include "art/ui_art.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

struct GameAssets {
    UiArt art;
    std::vector<SoundClipPtr> interface_sounds;  // by the index screens play them at
    static GameAssets make();
};

}  // namespace gw
