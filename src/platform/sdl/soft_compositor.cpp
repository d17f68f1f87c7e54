/*
 * Lays solid colours and pictures over a borrowed block of ARGB pixels, working in premultiplied
 * words. begin() has to come first, since it sets the block, its area and the pass that the draws
 * use; a draw then cuts its box to the clip and the area with visible() and goes row by row
 * through row_at(). picture() and pixels_picture() end in stretch(), while turned_picture() steps
 * through the source along the turned axes. Premultiplied copies of bitmaps are cached by id and
 * stamped with the pass, which evict_older_than() reads. With SSE2 four pixels go at once and a
 * plain loop finishes the row, so the arithmetic of both must stay equal or seams would show.
 */
#include "platform/sdl/soft_compositor.hpp"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gw {

namespace {
constexpr uint32_t kLanes = 0x00FF00FFu;  // two 8-bit channels of an ARGB word, 16 bits apart

// x / 255 as SDL's blend divides (dropping the rest), in both lanes of a
// word (each up to 255 * 255).
inline uint32_t div255_lanes(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes; }

// A premultiplied ARGB word over another: what lies below shows through by
// the part the top one leaves (its alpha and colours alike), as SDL blends.
inline uint32_t over(uint32_t top, uint32_t below) {
    // Half-red 0x80800000 over white 0xFFFFFFFF: rest is 127, each white channel keeps 255 * 127 /
    // 255 = 127, and the sum is 0xFFFF7F7F.
    const uint32_t rest = 255 - (top >> 24);
    // The plain addition cannot carry into the next channel as long as top is premultiplied: its
    // colours are at most its alpha, and what is kept of below is at most 255 minus that alpha.
    return top + (div255_lanes((below & kLanes) * rest) | div255_lanes(((below >> 8) & kLanes) * rest) << 8);
}

#if defined(__SSE2__)
// Four premultiplied pixels over four, in 16-bit lanes: as over() per pixel.
inline __m128i over4(__m128i top, __m128i below) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    auto half_over = [&](__m128i t, __m128i b) {
        // Copies each pixel's alpha, the fourth of its 16-bit lanes, into all four of them.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // At most 255 * 255 = 65025, which fits an unsigned 16-bit lane, so the low half of the
        // product is the whole product.
        __m128i x = _mm_mullo_epi16(b, _mm_sub_epi16(full, alpha));
        // The same division as div255_lanes(); the sum before the shift peaks at 65025 + 1 + 254 =
        // 65280, still inside the lane. The shift must be the logical one, as such values have the
        // top bit set.
        x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(x, t);
    };
    const __m128i lo = half_over(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(below, zero));
    const __m128i hi = half_over(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(below, zero));
    return _mm_packus_epi16(lo, hi);
}

// Four pixels between upper and lower, `g` of 256 of the way, in 16-bit lanes.
inline __m128i between4(__m128i upper, __m128i lower, __m128i g, __m128i h) {
    const __m128i zero = _mm_setzero_si128();
    // g + h is 256, so the sum is at most 255 * 256 = 65280 and does not overflow its lane.
    auto part = [&](__m128i a, __m128i b) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, h), _mm_mullo_epi16(b, g)), 8); };
    return _mm_packus_epi16(part(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero)),
                            part(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero)));
}
#endif

// A row of pixels under `top` (one premultiplied colour) each.
void over_span(uint32_t top, uint32_t* row, int n) {
    // Shared by both loops: the vector loop stops with fewer than four pixels left and the plain
    // one goes on from there.
    int i = 0;
#if defined(__SSE2__)
    const __m128i t = _mm_set1_epi32(int(top));
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(p, over4(t, _mm_loadu_si128(p)));
    }
#endif
    for (; i < n; ++i) row[i] = over(top, row[i]);
}

// A row of pixels under the pixels between two premultiplied rows, `g` of 256 of the way down.
void over_span_between(const uint32_t* upper, const uint32_t* lower, uint32_t g, uint32_t* row, int n) {
    const uint32_t h = 256 - g;
    int i = 0;
#if defined(__SSE2__)
    const __m128i vg = _mm_set1_epi16(short(g)), vh = _mm_set1_epi16(short(h));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
        // Clear pixels leave the row as it is (a glow's corners, a figure's surroundings).
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(a, b), zero)) == 0xFFFF) continue;
        __m128i* p = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(p, over4(between4(a, b, vg, vh), _mm_loadu_si128(p)));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t a = upper[i], b = lower[i];
        // The low lanes are shifted down after weighting; the high lanes were shifted down by 8
        // before it, so their product already stands in place and only the fraction is masked off.
        // Channels 100 and 200 with g = 64 give (100 * 192 + 200 * 64) / 256 = 125.
        const uint32_t top = ((((a & kLanes) * h + (b & kLanes) * g) >> 8) & kLanes) |
                             ((((a >> 8) & kLanes) * h + ((b >> 8) & kLanes) * g) & ~kLanes);
        row[i] = over(top, row[i]);
    }
}

// Where a sample at pixel centre `i` of a run `length` long falls in a
// source `size` long: the lower source index and the weight (of 256) of the
// next one; edges are held.
void sample_at(double i, double length, int size, int& lower, int& weight) {
    // Two source pixels over a run of 4: i = 0 falls at -0.25 and is held at 0, i = 1 at 0.25
    // (lower 0, weight 64), i = 2 at 0.75 (weight 192), i = 3 at 1.25 and is held at 1 (weight 0).
    const double u = std::clamp((i + 0.5) * double(size) / length - 0.5, 0.0, double(size - 1));
    lower = std::min(int(u), size - 1);
    weight = int((u - double(lower)) * 256.0 + 0.5);
    // Rounding can reach a full 256; that is the next pixel with no blending, so the weight handed
    // out stays within 0 to 255.
    if (weight >= 256) {
        lower = std::min(lower + 1, size - 1);
        weight = 0;
    }
}
}  // namespace

// A tint as scales of 256 for the channels of a premultiplied ARGB word:
// the colours by their tint and the alpha, the alpha by itself.
struct SoftCompositor::Scales {
    uint32_t a, r, g, b;
    // Rounded to nearest by doubling and adding half the divisor. Alpha 255 gives 256, which
    // leaves a channel unchanged, and alpha 128 gives 129. A colour's scale is never above the
    // alpha's, so a tinted pixel keeps its colours within its alpha, as over() needs.
    explicit Scales(Color32 t)
        : a((t.a * 256u * 2 + 255) / 510),
          r((t.r * t.a * 256u * 2 + 65025) / 130050),
          g((t.g * t.a * 256u * 2 + 65025) / 130050),
          b((t.b * t.a * 256u * 2 + 65025) / 130050) {}
    // True for opaque white, where apply() would change nothing and callers can skip it.
    bool plain() const { return a == 256 && r == 256 && g == 256 && b == 256; }
#if defined(__SSE2__)
    // The scales in the 16-bit lanes of two pixels' channels (B, G, R, A in memory).
    __m128i lanes() const { return _mm_setr_epi16(short(b), short(g), short(r), short(a), short(b), short(g), short(r), short(a)); }
    // Four pixels tinted, as apply() each.
    static __m128i apply4(__m128i pixels, __m128i scales) {
        // 128 rounds to nearest; the largest sum, 255 * 256 + 128 = 65408, still fits an unsigned
        // lane.
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
        auto part = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, scales), half), 8); };
        return _mm_packus_epi16(part(_mm_unpacklo_epi8(pixels, zero)), part(_mm_unpackhi_epi8(pixels, zero)));
    }
#endif
    uint32_t apply(uint32_t p) const {
        return ((p >> 24) * a + 128) >> 8 << 24 | ((((p >> 16) & 255) * r + 128) >> 8) << 16 |
               ((((p >> 8) & 255) * g + 128) >> 8) << 8 | (((p & 255) * b + 128) >> 8);
    }
};

// `pixels` is the area's top left pixel, not the target's: row_at() takes the area's origin off,
// so the draws index rows by target coordinates. Before the first call the area is empty and
// visible() turns the draws away.
void SoftCompositor::begin(uint32_t* pixels, int pitch, SDL_Rect area, uint64_t pass) {
    m_pass = pass;
    m_pixels = pixels;
    m_pitch = pitch;
    m_area = area;
}

// True only when something is left, and then `out` lies inside the area. The draws write without
// further bounds checks, so each must take its loops from `out`.
bool SoftCompositor::visible(SDL_Rect box, SDL_Rect clip, SDL_Rect& out) const {
    SDL_Rect in_clip;
    return SDL_IntersectRect(&box, &clip, &in_clip) && SDL_IntersectRect(&in_clip, &m_area, &out);
}

void SoftCompositor::fill(SDL_Rect box, SDL_Rect clip, Color32 colour) {
    SDL_Rect v;
    if (colour.a == 0 || !visible(box, clip, v)) return;
    const uint32_t a = colour.a;
    // Premultiplied with the rest dropped, like premultiply(): a channel of 200 at alpha 128
    // becomes 100.
    const uint32_t top = a << 24 | colour.r * a / 255 << 16 | colour.g * a / 255 << 8 | colour.b * a / 255;
    for (int y = v.y; y < v.y + v.h; ++y) {
        uint32_t* row = row_at(y);
        // An opaque colour hides what is below, so the row is written without being read.
        if (colour.a == 255)
            std::fill(row + v.x, row + v.x + v.w, top);
        else
            over_span(top, row + v.x, v.w);
    }
}

// Reads m_x0, m_x1 and m_fx, which stretch() must have filled for the current box; `out` needs
// room for as many pixels as they have entries.
void SoftCompositor::resample_row(const uint32_t* src, Scales tint, uint32_t* out) const {
    const bool plain = tint.plain();
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i scales = tint.lanes(), zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256);
    for (; i + 4 <= m_x0.size(); i += 4) {
        const int* x0 = m_x0.data() + i;
        const int* x1 = m_x1.data() + i;
        const __m128i p = _mm_setr_epi32(int(src[x0[0]]), int(src[x0[1]]), int(src[x0[2]]), int(src[x0[3]]));
        const __m128i q = _mm_setr_epi32(int(src[x1[0]]), int(src[x1[1]]), int(src[x1[2]]), int(src[x1[3]]));
        // When both neighbours are clear the result is clear whatever the weights. It still has to
        // be written, because `out` holds an older row.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(p, q), zero)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), zero);
            continue;
        }
        // Each pixel's weight in the four lanes of its channels.
        const __m128i f16 = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m_fx.data() + i)), zero);
        // Doubling twice turns weights f0 f1 f2 f3 into f0 four times and f1 four times in f_lo,
        // and f2 and f3 likewise in f_hi, matching the pixels unpacked below.
        const __m128i pairs = _mm_unpacklo_epi16(f16, f16);
        const __m128i f_lo = _mm_unpacklo_epi32(pairs, pairs), f_hi = _mm_unpackhi_epi32(pairs, pairs);
        auto part = [&](__m128i a, __m128i b, __m128i f) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(whole, f)), _mm_mullo_epi16(b, f)), 8);
        };
        __m128i w = _mm_packus_epi16(part(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero), f_lo),
                                     part(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero), f_hi));
        if (!plain) w = Scales::apply4(w, scales);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), w);
    }
#endif
    for (; i < m_x0.size(); ++i) {
        const uint32_t p = src[m_x0[i]], q = src[m_x1[i]];
        const uint32_t f = uint32_t(m_fx[i]), h = 256 - f;
        const uint32_t w = ((((p & kLanes) * h + (q & kLanes) * f) >> 8) & kLanes) |
                           ((((p >> 8) & kLanes) * h + ((q >> 8) & kLanes) * f) & ~kLanes);
        // Tinted after the blend across, so the tint is worked out once per drawn column and kept
        // with the row while stretch() reuses it.
        out[i] = plain ? w : tint.apply(w);
    }
}

// Converts on first use and again when the bitmap's revision has moved on; otherwise only the pass
// stamp changes. The pointer holds until the entry is converted again or evicted, so it must not
// be kept across draws.
const uint32_t* SoftCompositor::source(const Bitmap& bitmap) {
    Source& s = m_sources[bitmap.id()];
    s.last_used = m_pass;
    if (s.pixels.empty() || s.revision != bitmap.revision()) {
        s.revision = bitmap.revision();
        s.pixels.resize(size_t(bitmap.width()) * size_t(bitmap.height()));
        const Color32* p = bitmap.data();
        for (size_t i = 0; i < s.pixels.size(); ++i)
            s.pixels[i] = uint32_t(p[i].a) << 24 | uint32_t(p[i].r) << 16 | uint32_t(p[i].g) << 8 | p[i].b;
        premultiply(s.pixels.data(), s.pixels.size());
    }
    return s.pixels.data();
}

// With max_age 5, a copy last used in pass 10 survives pass 15 and goes in pass 16. The
// subtraction is unsigned: a `pass` lower than an entry's stamp would wrap to a huge age and drop
// it.
void SoftCompositor::evict_older_than(uint64_t pass, uint64_t max_age) {
    for (auto it = m_sources.begin(); it != m_sources.end();)
        it = pass - it->second.last_used > max_age ? m_sources.erase(it) : std::next(it);
}

// A null source tells stretch() to premultiply rows of the bitmap as it goes, which leaves
// m_sources untouched for large pictures.
void SoftCompositor::picture(const Bitmap& bitmap, SDL_Rect box, SDL_Rect clip, Color32 tint) {
    SDL_Rect v;
    if (bitmap.width() > 0 && bitmap.height() > 0 && tint.a > 0 && visible(box, clip, v))
        stretch(kept(bitmap) ? source(bitmap) : nullptr, bitmap.width(), bitmap.height(), box, v, tint, &bitmap);
}

// Must run once per pixel: a second run would darken every pixel that is partly see-through.
void SoftCompositor::premultiply(uint32_t* argb, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), alphas = _mm_set1_epi32(int(0xFF000000u));
    auto times_alpha = [&](__m128i x) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i m = _mm_mullo_epi16(x, a);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(argb + i);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i c = _mm_packus_epi16(times_alpha(_mm_unpacklo_epi8(p, zero)), times_alpha(_mm_unpackhi_epi8(p, zero)));
        // The multiplication hit the alpha lane too (128 would become 64), so the original alpha
        // is put back over it.
        _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(alphas, c), _mm_and_si128(alphas, p)));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t p = argb[i], a = p >> 24;
        argb[i] = a << 24 | ((p >> 16) & 255) * a / 255 << 16 | ((p >> 8) & 255) * a / 255 << 8 | (p & 255) * a / 255;
    }
}

// There is no bitmap to fall back on here, so the pixels must not be null when the size is
// positive. Nothing is cached; they are only read during the call.
void SoftCompositor::pixels_picture(const uint32_t* premultiplied, int width, int height, SDL_Rect box, SDL_Rect clip, Color32 tint) {
    SDL_Rect v;
    if (width > 0 && height > 0 && tint.a > 0 && visible(box, clip, v)) stretch(premultiplied, width, height, box, v, tint);
}

// The product is taken in size_t so that large sides do not overflow an int. Exactly 1024 x 1024
// still counts as small.
bool SoftCompositor::kept(const Bitmap& bitmap) { return size_t(bitmap.width()) * size_t(bitmap.height()) <= kKeptPixels; }

// Without `src` the row is built in m_row, which the next call overwrites: use up one row before
// asking for another.
const uint32_t* SoftCompositor::row_of(const uint32_t* src, const Bitmap* bitmap, int bw, int y) {
    if (src) return src + size_t(y) * size_t(bw);
    m_row.resize(size_t(bw));
    const Color32* p = bitmap->data() + size_t(y) * size_t(bw);
    for (int x = 0; x < bw; ++x) m_row[size_t(x)] = uint32_t(p[x].a) << 24 | uint32_t(p[x].r) << 16 | uint32_t(p[x].g) << 8 | p[x].b;
    premultiply(m_row.data(), m_row.size());
    return m_row.data();
}

void SoftCompositor::over_span_tinted(const uint32_t* src, Scales tint, uint32_t* row, int n) {
    const bool plain = tint.plain();
    int i = 0;
#if defined(__SSE2__)
    const __m128i scales = tint.lanes(), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // A premultiplied word of 0 adds nothing and hides nothing, so the target is left alone.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(top, zero)) == 0xFFFF) continue;
        if (!plain) top = Scales::apply4(top, scales);
        __m128i* p = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(p, over4(top, _mm_loadu_si128(p)));
    }
#endif
    for (; i < n; ++i)
        if (src[i] != 0) row[i] = over(plain ? src[i] : tint.apply(src[i]), row[i]);
}

void SoftCompositor::stretch(const uint32_t* src, int bw, int bh, SDL_Rect box, SDL_Rect v, Color32 tint, const Bitmap* bitmap) {
    const Scales scales(tint);
    if (box.w == bw && box.h == bh) {
        // At its own size every pixel lands on one: no resampling (the same
        // pixels the resampling gives, whose weights are all whole then).
        for (int y = v.y; y < v.y + v.h; ++y)
            over_span_tinted(row_of(src, bitmap, bw, y - box.y) + (v.x - box.x), scales, row_at(y) + v.x, v.w);
        return;
    }
    // Across: the source columns of every drawn column, worked out once.
    m_x0.resize(size_t(v.w));
    m_x1.resize(size_t(v.w));
    m_fx.resize(size_t(v.w));
    for (int i = 0; i < v.w; ++i) {
        // Measured from the box's edge, not the visible part's, so a clipped picture samples
        // exactly as the whole one would.
        sample_at(double(v.x + i - box.x), double(box.w), bw, m_x0[size_t(i)], m_fx[size_t(i)]);
        // The last source column is its own neighbour, which keeps the read inside the row.
        m_x1[size_t(i)] = std::min(m_x0[size_t(i)] + 1, bw - 1);
    }
    // Down: two source rows resampled across, kept while rows below need them.
    m_upper.resize(size_t(v.w));
    m_lower.resize(size_t(v.w));
    // The source rows now held in m_upper and m_lower; -1 means none, as both still have an
    // earlier draw's pixels.
    int upper_row = -1, lower_row = -1;
    for (int y = v.y; y < v.y + v.h; ++y) {
        int y0 = 0, fy = 0;
        sample_at(double(y - box.y), double(box.h), bh, y0, fy);
        // With weight 0 the lower row has no part in the result, so it is not resampled.
        const int y1 = fy > 0 ? std::min(y0 + 1, bh - 1) : y0;
        if (upper_row != y0) {
            // Going down, the old lower row often becomes the new upper one, and swapping the
            // buffers saves resampling it. Two source rows over four drawn ones: row 0 resamples
            // source 0, row 1 adds source 1, row 2 reuses both, and row 3 swaps.
            if (lower_row == y0) {
                std::swap(m_upper, m_lower);
                lower_row = -1;
            } else {
                resample_row(row_of(src, bitmap, bw, y0), scales, m_upper.data());
            }
            upper_row = y0;
        }
        if (y1 != y0 && lower_row != y1) {
            resample_row(row_of(src, bitmap, bw, y1), scales, m_lower.data());
            lower_row = y1;
        }
        over_span_between(m_upper.data(), y1 != y0 ? m_lower.data() : m_upper.data(), uint32_t(fy), row_at(y) + v.x, v.w);
    }
}

SDL_Rect SoftCompositor::turned_bounds(SDL_FRect box, double degrees) {
    const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    const double hw = box.w / 2.0, hh = box.h / 2.0;
    // Half the width and height of the upright box around the turned one. A 20 x 20 box at the
    // origin turned 45 degrees reaches 14.14 from its centre at 10, so the bounds run from -5 to
    // 25, 30 pixels each way.
    const double ex = std::abs(hw * c) + std::abs(hh * s), ey = std::abs(hw * s) + std::abs(hh * c);
    const double cx = box.x + hw, cy = box.y + hh;
    const int l = int(std::floor(cx - ex)), t = int(std::floor(cy - ey));
    return {l, t, int(std::ceil(cx + ex)) - l, int(std::ceil(cy + ey)) - t};
}

void SoftCompositor::turned_picture(const Bitmap& bitmap, SDL_FRect box, double degrees, SDL_Rect clip, Color32 tint) {
    SDL_Rect v;
    const int bw = bitmap.width(), bh = bitmap.height();
    if (bw <= 0 || bh <= 0 || tint.a == 0 || box.w <= 0 || box.h <= 0 || !visible(turned_bounds(box, degrees), clip, v)) return;
    const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    const double hw = box.w / 2.0, hh = box.h / 2.0, cx = box.x + hw, cy = box.y + hh;
    // Source pixels per target pixel along the picture's own axes; the check above keeps the
    // divisors positive.
    const double su = double(bw) / box.w, sv = double(bh) / box.h;
    constexpr double kFlat = 1e-9;
    // One turned row can cross many source rows, so the whole bitmap is premultiplied and cached
    // here, whatever its size.
    const uint32_t* src = source(bitmap);
    const Scales scales(tint);
    for (int y = v.y; y < v.y + v.h; ++y) {
        // The picture's own coordinates of a pixel (dx, dy from the centre)
        // are (dx c + dy s, -dx s + dy c); this row's pixels inside it form
        // one run, where both lie within the half sizes.
        const double dy = y + 0.5 - cy;
        double lo = -1e18, hi = 1e18;
        // Called once per axis, each call narrowing lo and hi to the dx that lie within the
        // picture on that axis.
        auto keep = [&](double k, double offset, double half) {  // |k dx + offset| <= half
            // The axis runs along the row, so dx makes no difference: the row is wholly in or
            // wholly out. Sine and cosine are not both near zero, so the other call still gives
            // the run finite ends.
            if (std::abs(k) < kFlat) {
                if (std::abs(offset) > half) hi = lo - 1;
                return;
            }
            // A negative k swaps the two ends, hence the min and max below.
            const double a = (-half - offset) / k, b = (half - offset) / k;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        };
        keep(c, dy * s, hw);
        keep(-s, dy * c, hh);
        if (hi < lo) continue;
        // Takes the pixels whose centres lie in the run, both ends included. A left end at 10.2
        // starts at pixel 10 (centre 10.5), one at 10.7 at pixel 11.
        const int x0 = std::max(v.x, int(std::ceil(cx + lo - 0.5))), x1 = std::min(v.x + v.w - 1, int(std::floor(cx + hi - 0.5)));
        uint32_t* row = row_at(y);
        // The source pixel under each, stepping across.
        const double dx0 = x0 + 0.5 - cx;
        // Turned back about the centre, moved by the half size so that 0 is the picture's edge,
        // then scaled to source pixels.
        double u = (dx0 * c + dy * s + hw) * su, w = (-dx0 * s + dy * c + hh) * sv;
        const double du = c * su, dw = -s * sv;
        // Returns the current source pixel and moves on by one target pixel, so it must be called
        // exactly once per x, for clear pixels too.
        auto next = [&] {
            // The clamps catch steps that rounding carries just past an edge, which would read
            // outside the copy.
            const uint32_t p = src[size_t(std::clamp(int(w), 0, bh - 1)) * size_t(bw) + size_t(std::clamp(int(u), 0, bw - 1))];
            u += du;
            w += dw;
            return p;
        };
        int x = x0;
#if defined(__SSE2__)
        const __m128i lanes = scales.lanes();
        for (; x + 3 <= x1; x += 4) {
            // Separate declarators are evaluated left to right. As arguments of one call the four
            // next() calls would have no fixed order and the pixels could be mixed up.
            const uint32_t a = next(), b = next(), d = next(), e = next();
            if ((a | b | d | e) == 0) continue;  // clear: the tail of a streak
            const __m128i top = Scales::apply4(_mm_setr_epi32(int(a), int(b), int(d), int(e)), lanes);
            __m128i* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, over4(top, _mm_loadu_si128(at)));
        }
#endif
        for (; x <= x1; ++x) {
            const uint32_t p = next();
            if (p != 0) row[x] = over(scales.apply(p), row[x]);
        }
    }
}

}  // namespace gw
