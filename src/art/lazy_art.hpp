// The catalogue's and the banners' pictures as the game shows them: each
// a sprite that shows a stand-in until its picture is made, on a worker,
// when something first shows it (see PictureQueue). A picture is loaded
// from the art cache when an earlier run painted it, else painted and kept
// there. Pictures are made at the sizes they are drawn at, and only the
// pictures asked for: a banner's picture in the other language when the
// language changes to it.
#pragma once
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "art/art_cache.hpp"
#include "art/banner_art.hpp"
#include "art/card_art.hpp"
#include "art/picture_queue.hpp"
#include "art/stand_ins.hpp"

namespace gw {

class LazyArt {
public:
    // `cache` and `text` must outlive this object; `text` may be null (the
    // title plates stay empty). `workers` as for PictureQueue.
    LazyArt(ArtCache& cache, TextRasterizer* text, unsigned workers);

    // The same sprites for the same recipe each time.
    ItemArt item_art(const ItemArtRecipe& recipe);
    const BannerPictures& pictures(const BannerArtRecipe& recipe);
    PictureQueue& queue() { return m_queue; }

private:
    // A picture from the cache, else painted and stored; one thread paints
    // it while others asking for it meanwhile wait for that one. Any thread.
    std::shared_ptr<const Bitmap> made(const std::string& key, int width, int height,
                                       const std::function<std::shared_ptr<const Bitmap>()>& paint);
    std::shared_ptr<const Bitmap> card(const ItemArtRecipe& recipe);
    std::shared_ptr<const Bitmap> icon(const ItemArtRecipe& recipe);
    std::shared_ptr<const Bitmap> base(const BannerArtRecipe& recipe);
    static std::string banner_key(const BannerArtRecipe& recipe);

    ArtCache& m_cache;
    TextRasterizer* m_text;
    StandIns m_stand_ins;
    std::map<std::string, ItemArt> m_items;
    std::map<std::string, BannerPictures> m_banners;
    std::mutex m_mutex;
    std::map<std::string, std::shared_future<std::shared_ptr<const Bitmap>>> m_in_hand;
    PictureQueue m_queue;  // last: its workers stop before the rest goes
};

}  // namespace gw
