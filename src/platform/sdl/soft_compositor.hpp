// Blends tinted, faded, scaled and turned pictures and see-through solids
// into a block of a target's ARGB8888 pixels, as SDL's software renderer
// would blend them (straight alpha in, "over"), but at a fraction of its
// cost: SDL modulates and blends such pictures pixel by pixel through its
// slowest path, and scales them through a temporary copy of the whole
// scaled picture first. Pictures are scaled bilinearly, turned ones
// sampled nearest, as SDL samples them; pixels that add nothing are skipped.
// A small picture drawn here is kept premultiplied while it is drawn, so
// that a fade costs one multiply a channel.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw {

class SoftCompositor {
public:
    // The pixels of the target's rectangle `area` (target pixels), `pitch`
    // bytes a row, that the next draws go into, in render pass `pass`.
    // Borrowed until the next call.
    void begin(uint32_t* pixels, int pitch, SDL_Rect area, uint64_t pass);

    // `clip` is in target pixels; only what lies in it and the area changes.
    void fill(SDL_Rect box, SDL_Rect clip, Color32 colour);
    // The whole bitmap stretched over `box`, each pixel times `tint`.
    void picture(const Bitmap& bitmap, SDL_Rect box, SDL_Rect clip, Color32 tint);
    // The same for pixels premultiplied by premultiply() (a render target's).
    void pixels_picture(const uint32_t* premultiplied, int width, int height, SDL_Rect box, SDL_Rect clip, Color32 tint);
    // ARGB8888 pixels of straight alpha (as SDL blends a render target)
    // premultiplied in place.
    static void premultiply(uint32_t* argb, size_t count);
    // The whole bitmap over `box` turned `degrees` clockwise (y down) about
    // the box's centre.
    void turned_picture(const Bitmap& bitmap, SDL_FRect box, double degrees, SDL_Rect clip, Color32 tint);

    // Drops the premultiplied copies of pictures not drawn for max_age passes.
    void evict_older_than(uint64_t pass, uint64_t max_age);

    // The pixels a turned box touches, whole pixels around it.
    static SDL_Rect turned_bounds(SDL_FRect box, double degrees);

private:
    struct Scales;
    // A bitmap's pixels as premultiplied ARGB words, kept while it is drawn.
    struct Source {
        std::vector<uint32_t> pixels;
        uint32_t revision = 0;
        uint64_t last_used = 0;
    };
    const uint32_t* source(const Bitmap& bitmap);
    // Whether a bitmap is small enough to be kept premultiplied (glows,
    // panels, a card's figure, drawn twice a frame with its shadow); a
    // larger one is premultiplied a row at a time as it is drawn.
    static bool kept(const Bitmap& bitmap);
    static constexpr size_t kKeptPixels = 1024 * 1024;
    // Row y of bw premultiplied pixels: of src when kept, else of the bitmap, made now.
    const uint32_t* row_of(const uint32_t* src, const Bitmap* bitmap, int bw, int y);
    // Premultiplied pixels, bw x bh, over `box`, where it shows in `visible`.
    // Null src: the rows of `bitmap`, premultiplied as they are needed.
    void stretch(const uint32_t* src, int bw, int bh, SDL_Rect box, SDL_Rect visible, Color32 tint, const Bitmap* bitmap = nullptr);
    // A row of premultiplied pixels, tinted, over n of the target's.
    static void over_span_tinted(const uint32_t* src, Scales tint, uint32_t* row, int n);
    // One source row resampled across the columns drawn, tinted.
    void resample_row(const uint32_t* src, Scales tint, uint32_t* out) const;
    uint32_t* row_at(int y) const { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(m_pixels) + ptrdiff_t(y - m_area.y) * m_pitch) - m_area.x; }
    bool visible(SDL_Rect box, SDL_Rect clip, SDL_Rect& out) const;

    std::unordered_map<uint64_t, Source> m_sources;  // by Bitmap::id()
    uint64_t m_pass = 0;
    uint32_t* m_pixels = nullptr;
    int m_pitch = 0;
    SDL_Rect m_area{};
    // Scratch of picture(): per drawn column the source columns and weight,
    // and two resampled source rows.
    std::vector<int> m_x0, m_x1, m_fx;
    std::vector<uint32_t> m_upper, m_lower, m_row;
};

}  // namespace gw
