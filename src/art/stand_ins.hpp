// What a picture shows while it is still being made: calm shapes in the
// game's night colours, never a blank. A figure's stand-in is a soft light
// where the figure will stand; a banner's or a button's is a dark glass
// panel. One of each size serves every picture, kept in the art cache too.
#pragma once
#include <map>
#include <memory>
#include <utility>

#include "platform/bitmap.hpp"

namespace gw {

class ArtCache;

class StandIns {
public:
    enum class Look { figure, panel };
    // `cache` must outlive this object.
    explicit StandIns(ArtCache& cache) : m_cache(cache) {}
    // The stand-in of that look and size, painted the first time it is asked for.
    std::shared_ptr<const Bitmap> get(Look look, int width, int height);

private:
    static std::shared_ptr<const Bitmap> paint(Look look, int width, int height);
    ArtCache& m_cache;
    std::map<std::pair<Look, std::pair<int, int>>, std::shared_ptr<const Bitmap>> m_made;
};

}  // namespace gw
