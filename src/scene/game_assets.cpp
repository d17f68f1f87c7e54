#include "scene/game_assets.hpp"

#include "art/sound_synth.hpp"

namespace gw {

GameAssets GameAssets::make() {
    GameAssets a;
    a.interface_sounds = make_interface_sounds();
    return a;
}

}  // namespace gw
