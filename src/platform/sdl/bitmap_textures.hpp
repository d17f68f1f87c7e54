// GPU (or software) copies of the game's bitmaps, keyed by Bitmap::id():
// uploaded on first use, again when the revision changes, and dropped when
// not drawn for a while. On the software renderer a bitmap drawn at one
// other size, or with one steady tint or fade, for a few passes in a row
// also gets a copy scaled to that size with the tint baked in, since
// scaling or modulating while blitting costs several times a plain blit;
// one drawn at a steady size under a changing tint gets an untinted copy.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/bitmap.hpp"

namespace gw {

class BitmapTextures {
public:
    struct View {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel fully opaque: may be copied without blending
        bool tinted = false;  // the tint asked for is baked in: draw it unmodulated
        bool part = false;    // the copy of the part asked for, at its drawn size
    };

    BitmapTextures(SDL_Renderer* renderer, bool prescale) : m_renderer(renderer), m_prescale(prescale) {}
    ~BitmapTextures();
    BitmapTextures(const BitmapTextures&) = delete;
    BitmapTextures& operator=(const BitmapTextures&) = delete;

    // The texture to draw the bitmap with at draw_w x draw_h target pixels,
    // modulated by `tint`.
    View get(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass);
    // The same for the part `src` of the bitmap drawn at draw_w x draw_h (a
    // picture cut to the target): an untinted copy of just that part once
    // it holds still (the tint, mostly a fade, is applied as it is drawn),
    // else the whole bitmap's texture (part false) to cut as it is.
    View get_part(const Bitmap& bitmap, SDL_Rect src, int draw_w, int draw_h, uint64_t pass);
    // Whether get() would give a copy made for that size and tint (counting
    // towards it as get() does), without uploading the bitmap itself.
    bool has_copy(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass);
    // Whether every pixel of the bitmap is opaque: known from its upload,
    // else looked over once a revision.
    bool opaque(const Bitmap& bitmap, uint64_t pass);
    void evict_older_than(uint64_t pass, uint64_t max_age);
    uint64_t uploads() const { return m_uploads; }
    uint64_t scaled_built() const { return m_scaled_built; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t revision = 0;
        uint64_t last_used = 0;
        bool opaque = false;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint32_t revision = 0;
        uint64_t streak_start = 0, last_used = 0;
        bool opaque = false;
    };
    struct SizeKey {
        uint64_t id;
        int w, h;
        uint32_t tint;             // RGBA packed; white for none
        int sx = 0, sy = 0, sw = 0, sh = 0;  // the part of the bitmap; sw 0: all of it
        friend bool operator==(const SizeKey&, const SizeKey&) = default;
    };
    struct SizeKeyHash {
        size_t operator()(const SizeKey& k) const {
            return std::hash<uint64_t>()(k.id * 0x9E3779B97F4A7C15ull ^ (uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h)) ^
                                         (uint64_t(k.tint) * 0xC2B2AE3D27D4EB4Full) ^
                                         (uint64_t(uint32_t(k.sx) << 16 ^ uint32_t(k.sy)) * 0x165667B19E3779F9ull) ^
                                         (uint64_t(uint32_t(k.sw) << 16 ^ uint32_t(k.sh)) << 7));
        }
    };

    // The scaled copy of the bitmap at that size and tint, kept up to date,
    // made once it has been asked for kStablePasses passes in a row (more
    // for a large one), or at once.
    Scaled& scaled(const Bitmap& bitmap, SizeKey key, Color32 tint, uint64_t pass, bool at_once = false);
    // The copy for that size and tint (none where get() gives the bitmap's own texture).
    Scaled* copy(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass);
    // The entry for the bitmap itself, uploaded when new or touched.
    const Entry& entry(const Bitmap& bitmap, uint64_t pass);
    // Null part: the whole bitmap.
    SDL_Texture* upload(const Bitmap& bitmap, int w, int h, Color32 tint = {255, 255, 255, 255}, bool* opaque = nullptr,
                        const SDL_Rect* part = nullptr);

    SDL_Renderer* m_renderer;
    bool m_prescale;
    std::unordered_map<uint64_t, Entry> m_entries;
    std::unordered_map<SizeKey, Scaled, SizeKeyHash> m_scaled;
    struct Opacity {
        uint32_t revision = 0;
        uint64_t last_used = 0;
        bool opaque = false;
    };
    std::unordered_map<uint64_t, Opacity> m_opacity;  // of bitmaps not uploaded yet
    uint64_t m_uploads = 0, m_scaled_built = 0;
};

}  // namespace gw
