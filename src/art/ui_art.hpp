// The interface's generated pictures: panels and buttons made at the size
// they are drawn (so corners never stretch), the starry backdrop and the
// small icons. Each picture is made once and shared: at once, or, after
// paint_later, when first drawn (kept in the art cache between runs).
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/bitmap.hpp"

namespace gw {

enum class Icon { Star, Close, Speaker, Check, Gem, ArrowLeft, ArrowRight, Camera, Globe };

class ArtCache;
class PictureQueue;

class UiArt {
public:
    // From now on pictures are made through the queue (their sprites draw
    // nothing until then) and kept in the cache. Both must outlive this object.
    void paint_later(PictureQueue& queue, ArtCache& cache);

    // A rounded panel with a top-to-bottom gradient, a fine border and a
    // soft highlight along the top edge.
    SpritePtr panel(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border = {255, 255, 255, 60});
    // Rows `from` to `to` of such a panel, fully opaque if asked: a large
    // panel cut in bands, so that most of it is copied instead of blended.
    SpritePtr panel_band(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border, int from, int to, bool opaque);
    // The night-sky backdrop behind every screen.
    SpritePtr backdrop(int w, int h);
    SpritePtr icon(Icon icon, int size, Color32 colour);
    // A soft round light, for glows behind stars and titles.
    SpritePtr glow(int size, Color32 colour);
    // `count` stars in a row, each `size` pixels, with a soft glow.
    SpritePtr star_row(int count, int size, Color32 colour);

private:
    static std::string panel_key(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border);
    static void paint_panel(Bitmap& b, int radius, Color32 top, Color32 bottom, Color32 border);
    SpritePtr cached(const std::string& key, int w, int h, std::function<void(Bitmap&)> paint);
    std::map<std::string, SpritePtr> m_made;
    PictureQueue* m_queue = nullptr;
    ArtCache* m_cache = nullptr;
};

}  // namespace gw
