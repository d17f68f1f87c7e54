// The interface's generated pictures: panels and buttons made at the size
// they are drawn (so corners never stretch), the starry backdrop and the
// small icons. Each picture is made once and shared.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/bitmap.hpp"

namespace gw {

enum class Icon { Star, Close, Speaker, Check, Gem, ArrowLeft, ArrowRight, Camera, Globe };

class UiArt {
public:
    // A rounded panel with a top-to-bottom gradient, a fine border and a
    // soft highlight along the top edge.
    SpritePtr panel(int w, int h, int radius, Color32 top, Color32 bottom, Color32 border = {255, 255, 255, 60});
    // The night-sky backdrop behind every screen.
    SpritePtr backdrop(int w, int h);
    SpritePtr icon(Icon icon, int size, Color32 colour);
    // A soft round light, for glows behind stars and titles.
    SpritePtr glow(int size, Color32 colour);
    // `count` stars in a row, each `size` pixels, with a soft glow.
    SpritePtr star_row(int count, int size, Color32 colour);

private:
    SpritePtr cached(const std::string& key, int w, int h, const std::function<void(Bitmap&)>& paint);
    std::map<std::string, SpritePtr> m_cache;
};

}  // namespace gw
