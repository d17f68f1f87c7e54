// A picture turned about its centre as two triangles: SDL's software
// renderer turns a picture by filling its whole turned bounding box (a
// long ray at 45 degrees fills a square of its length), while triangles
// touch only the pixels the picture covers.
#pragma once
#include <SDL2/SDL.h>

#include <array>

namespace gw {

struct RotatedQuad {
    // Corners top-left, top-right, bottom-right, bottom-left of the
    // picture's dst (before turning), turned by `degrees` clockwise (y down)
    // about its centre; the texture coordinates span src of a tex_w x tex_h
    // texture, mirrored left to right when flip_x.
    std::array<SDL_Vertex, 4> corners;
    static constexpr std::array<int, 6> k_indices{0, 1, 2, 0, 2, 3};

    static RotatedQuad of(SDL_FRect dst, double degrees, SDL_Rect src, int tex_w, int tex_h, bool flip_x, SDL_Color color);
    // Whether triangles save work: the turned bounding box is well larger
    // than the picture.
    static bool worth_it(float w, float h, double degrees);
};

}  // namespace gw
