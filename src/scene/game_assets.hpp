// The generated pictures, clips and sounds that the screens share: the
// clips, sounds and small pictures made at start-up, the catalogue's and
// the banners' pictures when first shown (kept in the art cache).
#pragma once
#include <filesystem>
#include <future>
#include <vector>

#include "art/art_cache.hpp"
#include "art/banner_art.hpp"
#include "art/card_art.hpp"
#include "art/lazy_art.hpp"
#include "art/ui_art.hpp"
#include "platform/render_texture.hpp"
#include "platform/sound_clip.hpp"
#include "platform/video_clip.hpp"

namespace gw {

class TextRasterizer;

struct GameAssets {
    // `cache_dir` empty: no art cache. `log` may be null; `art_workers` as
    // for PictureQueue.
    GameAssets(TextRasterizer* text, std::filesystem::path cache_dir, Log* log, unsigned art_workers);
    ~GameAssets();
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    ArtCache cache;
    // The interface's pictures, the icon tables and card backgrounds: quick
    // to make, so a window's first frame waits for those it shows.
    PictureQueue interface_pictures;
    UiArt art;
    CardArt cards;
    LazyArt pictures;  // items and banners: stand-ins until they come
    // The clips and sounds are made on threads of their own from the
    // constructor on; they are there once this returns.
    void finish_clips_and_sounds();
    std::vector<SoundClipPtr> interface_sounds;  // by the index screens play them at
    std::vector<VideoClipPtr> opening_clips;     // the wish controller's order
    std::vector<VideoClipPtr> card_effects;      // five, four, three stars
    std::vector<SoundClipPtr> card_sounds;       // first card by rarity, then the following cards
    RenderTexture opening_target{1920, 1080};    // what the opening clips play into
    RenderTexture card_effect_target{840, 900};  // the card's effect, around the card only
    RenderTexture ad_video_target{1280, 720};    // the rewarded video

private:
    std::future<void> m_clips_and_sounds;
};

}  // namespace gw
