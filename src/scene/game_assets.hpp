// The generated pictures, clips and sounds that the screens share, made
// once at start-up.
#pragma once
#include <vector>

#include "art/banner_art.hpp"
#include "art/card_art.hpp"
#include "art/ui_art.hpp"
#include "platform/render_texture.hpp"
#include "platform/sound_clip.hpp"
#include "platform/video_clip.hpp"

namespace gw {

class TextRasterizer;

struct GameAssets {
    explicit GameAssets(TextRasterizer* text);
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    UiArt art;
    CardArt cards;
    BannerArt banners;
    std::vector<SoundClipPtr> interface_sounds;  // by the index screens play them at
    std::vector<VideoClipPtr> opening_clips;     // the wish controller's order
    std::vector<VideoClipPtr> card_effects;      // five, four, three stars
    std::vector<SoundClipPtr> card_sounds;       // first card by rarity, then the following cards
    RenderTexture opening_target{1920, 1080};    // what the opening clips play into
    RenderTexture card_effect_target{840, 900};  // the card's effect, around the card only
    RenderTexture ad_video_target{1280, 720};    // the rewarded video
};

}  // namespace gw
