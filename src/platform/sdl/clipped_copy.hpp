// The part of a copy that a clip rectangle lets through, worked out before
// SDL sees it: SDL's software renderer scales a rectangle that hangs over
// its target into a temporary picture of the rectangle's whole size before
// clipping it (a glow of 4224x4224 pixels for a 1920x1080 screen). Cut to
// the clip, the copy takes only the source pixels that show, with the
// destination stretched to those whole source pixels so that the picture
// keeps its place and scale; what hangs over is less than one source
// pixel and the clip trims it.
#pragma once
#include <SDL2/SDL.h>

#include <optional>

namespace gw {

struct ClippedCopy {
    SDL_Rect src;
    SDL_FRect dst;
    bool cut = false;  // false: the copy as it was, wholly inside

    // Null when nothing of dst lies inside clip. flip_x: the source is
    // drawn mirrored left to right.
    static std::optional<ClippedCopy> of(SDL_Rect src, SDL_Rect dst, bool flip_x, SDL_Rect clip);
    // Whether a rectangle of w x h turned by `degrees` about `centre` can
    // touch clip (its turned bounding box meets it).
    static bool rotated_touches(SDL_FPoint centre, float w, float h, double degrees, SDL_Rect clip);
};

}  // namespace gw
