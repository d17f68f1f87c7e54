#include "platform/sdl/bitmap_textures.hpp"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gw {

namespace {
// Passes a size must hold before a scaled copy is made, and the gap (other
// render passes in between, e.g. a camera into a texture) that still counts
// as "in a row".
constexpr uint64_t kStablePasses = 2, kStreakGap = 4;
// A large copy costs a frame's worth of work to make: it waits until its
// size has held for longer, so that a picture that breathes or drifts in
// size (the hub's glows) is not copied anew every few frames for nothing.
constexpr int64_t kLargeCopy = 256 * 256;
constexpr uint64_t kStableLargePasses = 16;
constexpr int kMaxScaledSide = 4096;

// A row of our R,G,B,A pixels as ARGB8888 words, each channel times the
// tint rounded to nearest ((c * t + 127) / 255); true when every pixel
// is opaque. A full-screen picture's upload lands inside a frame, so this
// goes four pixels at a time where SSE2 is there.
bool convert_row(const Color32* in, uint32_t* out, int n, Color32 tint) {
    const bool plain = tint == Color32{255, 255, 255, 255};
    uint32_t alpha_and = 0xFF000000u;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi32(0x000000FF), high = _mm_set1_epi32(0x00FF0000);
    const __m128i keep = _mm_set1_epi32(int(0xFF00FF00u)), half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
    // In memory R,G,B,A; the tint's channels in those 16-bit lanes.
    const __m128i scales = _mm_setr_epi16(short(tint.r), short(tint.g), short(tint.b), short(tint.a), short(tint.r),
                                          short(tint.g), short(tint.b), short(tint.a));
    auto times = [&](__m128i c) {
        const __m128i m = _mm_add_epi16(_mm_mullo_epi16(c, scales), half);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
    };
    __m128i alphas = _mm_set1_epi32(-1);
    for (; x + 4 <= n; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        if (!plain) p = _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero)), times(_mm_unpackhi_epi8(p, zero)));
        // R and B change places: R,G,B,A bytes become the word A<<24|R<<16|G<<8|B.
        const __m128i q = _mm_or_si128(_mm_and_si128(p, keep),
                                       _mm_or_si128(_mm_srli_epi32(_mm_and_si128(p, high), 16), _mm_slli_epi32(_mm_and_si128(p, low), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), q);
        alphas = _mm_and_si128(alphas, q);
    }
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), alphas);
    alpha_and &= lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    for (; x < n; ++x) {
        uint32_t r = in[x].r, g = in[x].g, b = in[x].b, a = in[x].a;
        if (!plain) {
            r = (r * tint.r + 127) / 255;
            g = (g * tint.g + 127) / 255;
            b = (b * tint.b + 127) / 255;
            a = (a * tint.a + 127) / 255;
        }
        out[x] = a << 24 | r << 16 | g << 8 | b;
        alpha_and &= out[x];
    }
    return (alpha_and & 0xFF000000u) == 0xFF000000u;
}

template <class Map>
void evict(Map& map, uint64_t pass, uint64_t max_age) {
    for (auto it = map.begin(); it != map.end();) {
        if (pass - it->second.last_used > max_age) {
            if constexpr (requires { it->second.texture; }) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            }
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

BitmapTextures::~BitmapTextures() {
    for (auto& [id, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, s] : m_scaled)
        if (s.texture) SDL_DestroyTexture(s.texture);
}

SDL_Texture* BitmapTextures::upload(const Bitmap& bitmap, int w, int h, Color32 tint, bool* opaque, const SDL_Rect* part) {
    // Our bytes are R,G,B,A; the renderers blit fastest from ARGB8888. One
    // pass turns them round and multiplies each channel by the tint, as
    // the blit would (scaling after it gives the same as before it).
    const bool whole = !part && w == bitmap.width() && h == bitmap.height();
    // The software renderer locks a streaming texture in place, so the
    // pixels are written into it; the others keep a streaming texture's
    // pixels twice, so they get static ones through a buffer.
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                       m_prescale ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> staging(m_prescale ? 0 : size_t(w) * size_t(h));
    void* locked = staging.data();
    int locked_pitch = w * 4;
    if (!t || (m_prescale && SDL_LockTexture(t, nullptr, &locked, &locked_pitch) != 0)) {
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    // Unscaled, straight into the texture; scaled, through a copy the
    // stretch reads.
    std::vector<uint32_t> unscaled(whole ? 0 : size_t(bitmap.width()) * size_t(bitmap.height()));
    const Color32* src = bitmap.data();
    bool all_opaque = true;
    for (int y = 0; y < bitmap.height(); ++y) {
        uint32_t* out = whole ? reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + ptrdiff_t(y) * locked_pitch)
                              : unscaled.data() + size_t(y) * size_t(bitmap.width());
        all_opaque = convert_row(src + size_t(y) * size_t(bitmap.width()), out, bitmap.width(), tint) && all_opaque;
    }
    bool ok = true;
    if (!whole) {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(unscaled.data(), bitmap.width(), bitmap.height(), 32,
                                                               bitmap.width() * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(locked, w, h, 32, locked_pitch, SDL_PIXELFORMAT_ARGB8888);
        ok = from && into && SDL_SoftStretchLinear(from, part, into, nullptr) == 0;
        if (from) SDL_FreeSurface(from);
        if (into) SDL_FreeSurface(into);
        // A part of a picture with see-through pixels may be opaque itself.
        all_opaque = true;
        for (int y = 0; ok && y < h && all_opaque; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked) + ptrdiff_t(y) * locked_pitch);
            all_opaque = std::all_of(row, row + w, [](uint32_t p) { return p >> 24 == 255; });
        }
    }
    if (m_prescale)
        SDL_UnlockTexture(t);
    else
        ok = ok && SDL_UpdateTexture(t, nullptr, staging.data(), locked_pitch) == 0;
    if (opaque) *opaque = all_opaque;
    if (!ok) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

const BitmapTextures::Entry& BitmapTextures::entry(const Bitmap& bitmap, uint64_t pass) {
    Entry& e = m_entries[bitmap.id()];
    e.last_used = pass;
    if (!e.texture || e.revision != bitmap.revision()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = upload(bitmap, bitmap.width(), bitmap.height(), {255, 255, 255, 255}, &e.opaque);
        e.revision = bitmap.revision();
        ++m_uploads;
    }
    return e;
}

BitmapTextures::Scaled* BitmapTextures::copy(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass) {
    const bool same_size = draw_w == bitmap.width() && draw_h == bitmap.height();
    const bool plain = tint == Color32{255, 255, 255, 255};
    if (!m_prescale || bitmap.width() <= 0 || bitmap.height() <= 0 || (same_size && plain) || draw_w <= 0 || draw_h <= 0 ||
        draw_w > kMaxScaledSide || draw_h > kMaxScaledSide)
        return nullptr;
    const uint32_t packed = uint32_t(tint.r) << 24 | uint32_t(tint.g) << 16 | uint32_t(tint.b) << 8 | tint.a;
    // An opaque tint at the picture's own size is copied at once: making
    // the copy costs less than one frame of SDL modulating it. The picture
    // itself is then not uploaded for it (a full-screen backdrop would cost
    // a second upload in the same frame).
    return &scaled(bitmap, {bitmap.id(), draw_w, draw_h, packed}, tint, pass, same_size && tint.a == 255);
}

bool BitmapTextures::has_copy(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass) {
    const Scaled* s = copy(bitmap, draw_w, draw_h, tint, pass);
    return s && s->texture;
}

BitmapTextures::View BitmapTextures::get(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) return {};
    const bool plain = tint == Color32{255, 255, 255, 255};
    Scaled* s = copy(bitmap, draw_w, draw_h, tint, pass);
    if (s && s->texture) return View{s->texture, draw_w, draw_h, s->opaque, true};
    const Entry& e = entry(bitmap, pass);
    const View own{e.texture, bitmap.width(), bitmap.height(), e.opaque};
    // A tint that changes every pass (a fade) never holds still for a copy
    // of its own; a steady size still gets an untinted one, modulated as it
    // is drawn: an unscaled blit, not a scaling one.
    if (s && !plain && s->streak_start == pass) {
        const Scaled& u = scaled(bitmap, {bitmap.id(), draw_w, draw_h, 0xFFFFFFFFu}, {255, 255, 255, 255}, pass);
        if (u.texture) return View{u.texture, draw_w, draw_h, u.opaque, false};
    }
    return own;
}

BitmapTextures::View BitmapTextures::get_part(const Bitmap& bitmap, SDL_Rect src, int draw_w, int draw_h, uint64_t pass) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) return {};
    const Entry& e = entry(bitmap, pass);
    const View own{e.texture, bitmap.width(), bitmap.height(), e.opaque};
    if (!m_prescale || draw_w <= 0 || draw_h <= 0 || draw_w > kMaxScaledSide || draw_h > kMaxScaledSide) return own;
    const Scaled& s =
        scaled(bitmap, {bitmap.id(), draw_w, draw_h, 0xFFFFFFFFu, src.x, src.y, src.w, src.h}, {255, 255, 255, 255}, pass);
    return s.texture ? View{s.texture, draw_w, draw_h, s.opaque, false, true} : own;
}

BitmapTextures::Scaled& BitmapTextures::scaled(const Bitmap& bitmap, SizeKey key, Color32 tint, uint64_t pass, bool at_once) {
    Scaled& s = m_scaled[key];
    if (s.last_used == 0 || pass - s.last_used > kStreakGap) s.streak_start = pass;
    s.last_used = pass;
    if (s.texture && s.revision != bitmap.revision()) {
        SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
        s.streak_start = pass;
    }
    const uint64_t stable = int64_t(key.w) * key.h > kLargeCopy ? kStableLargePasses : kStablePasses;
    if (!s.texture && (at_once || pass - s.streak_start >= stable)) {
        const SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
        s.texture = upload(bitmap, key.w, key.h, tint, &s.opaque, key.sw > 0 ? &part : nullptr);
        s.revision = bitmap.revision();
        ++m_scaled_built;
    }
    return s;
}

bool BitmapTextures::opaque(const Bitmap& bitmap, uint64_t pass) {
    const auto it = m_entries.find(bitmap.id());
    if (it != m_entries.end() && it->second.texture && it->second.revision == bitmap.revision()) return it->second.opaque;
    Opacity& o = m_opacity[bitmap.id()];
    if (o.last_used == 0 || o.revision != bitmap.revision()) {
        o.revision = bitmap.revision();
        const Color32* p = bitmap.data();
        o.opaque = std::all_of(p, p + size_t(bitmap.width()) * size_t(bitmap.height()), [](Color32 c) { return c.a == 255; });
    }
    o.last_used = pass;
    return o.opaque;
}

void BitmapTextures::evict_older_than(uint64_t pass, uint64_t max_age) {
    evict(m_entries, pass, max_age);
    evict(m_scaled, pass, max_age);
    evict(m_opacity, pass, max_age);
}

}  // namespace gw
