#include "platform/sdl/clipped_copy.hpp"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
// The source span [first, last) of whole pixels that covers the destination
// span [from, to) of a copy mapping dst_len pixels onto src_len, and where
// that whole-pixel span lands in the destination.
struct Span {
    int first, last;
    float from, to;
};
Span cover(int src_start, int src_len, float dst_start, float dst_len, float from, float to) {
    const float scale = float(src_len) / dst_len;
    const int first = std::clamp(int(std::floor((from - dst_start) * scale)), 0, src_len);
    const int last = std::clamp(int(std::ceil((to - dst_start) * scale)), first, src_len);
    return {src_start + first, src_start + last, dst_start + float(first) / scale, dst_start + float(last) / scale};
}
}  // namespace

std::optional<ClippedCopy> ClippedCopy::of(SDL_Rect src, SDL_Rect dst, bool flip_x, SDL_Rect clip) {
    SDL_Rect seen;
    if (src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&dst, &clip, &seen)) return std::nullopt;
    if (SDL_RectEquals(&seen, &dst)) return ClippedCopy{src, {float(dst.x), float(dst.y), float(dst.w), float(dst.h)}, false};
    // Mirrored, the destination's left edge shows the source's right: the
    // horizontal span is worked out from the mirrored side and turned back.
    const float right = float(dst.x + dst.w);
    const float from = flip_x ? right - float(seen.x + seen.w) : float(seen.x - dst.x);
    const float to = flip_x ? right - float(seen.x) : float(seen.x + seen.w - dst.x);
    const Span h = cover(src.x, src.w, 0, float(dst.w), from, to);
    const Span v = cover(src.y, src.h, float(dst.y), float(dst.h), float(seen.y), float(seen.y + seen.h));
    const float x0 = flip_x ? right - h.to : float(dst.x) + h.from;
    return ClippedCopy{{h.first, v.first, h.last - h.first, v.last - v.first}, {x0, v.from, h.to - h.from, v.to - v.from}, true};
}

bool ClippedCopy::rotated_touches(SDL_FPoint centre, float w, float h, double degrees, SDL_Rect clip) {
    const double r = degrees * 3.14159265358979 / 180.0;
    const float c = float(std::fabs(std::cos(r))), s = float(std::fabs(std::sin(r)));
    const float half_w = (w * c + h * s) / 2, half_h = (w * s + h * c) / 2;
    return centre.x + half_w > float(clip.x) && centre.x - half_w < float(clip.x + clip.w) &&
           centre.y + half_h > float(clip.y) && centre.y - half_h < float(clip.y + clip.h);
}

}  // namespace gw
