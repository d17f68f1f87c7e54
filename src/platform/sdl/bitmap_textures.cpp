#include "platform/sdl/bitmap_textures.hpp"

#include <algorithm>

namespace gw {

namespace {
// Passes a size must hold before a scaled copy is made, and the gap (other
// render passes in between, e.g. a camera into a texture) that still counts
// as "in a row".
constexpr uint64_t kStablePasses = 2, kStreakGap = 4;
constexpr int kMaxScaledSide = 4096;

template <class Map>
void evict(Map& map, uint64_t pass, uint64_t max_age) {
    for (auto it = map.begin(); it != map.end();) {
        if (pass - it->second.last_used > max_age) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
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
    // Our bytes are R,G,B,A; the renderers blit fastest from ARGB8888.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.data()), bitmap.width(),
                                                           bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    if (!argb) return nullptr;
    if (part || w != argb->w || h != argb->h) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled && SDL_SoftStretchLinear(argb, part, scaled, nullptr) != 0) {
            SDL_FreeSurface(scaled);
            scaled = nullptr;
        }
        SDL_FreeSurface(argb);
        argb = scaled;
        if (!argb) return nullptr;
    }
    if (tint != Color32{255, 255, 255, 255} || opaque) {
        // ARGB8888 words: multiply each channel by the tint, as the blit would.
        bool all_opaque = true;
        for (int y = 0; y < argb->h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const uint32_t p = row[x];
                const uint32_t a = ((p >> 24) * tint.a + 127) / 255, r = (((p >> 16) & 255) * tint.r + 127) / 255;
                const uint32_t g = (((p >> 8) & 255) * tint.g + 127) / 255, b = ((p & 255) * tint.b + 127) / 255;
                row[x] = a << 24 | r << 16 | g << 8 | b;
                all_opaque = all_opaque && a == 255;
            }
        }
        if (opaque) *opaque = all_opaque;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, argb);
    SDL_FreeSurface(argb);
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
        e.texture = upload(bitmap, bitmap.width(), bitmap.height());
        e.revision = bitmap.revision();
        const Color32* p = bitmap.data();
        e.opaque = std::all_of(p, p + size_t(bitmap.width()) * size_t(bitmap.height()), [](Color32 c) { return c.a == 255; });
        ++m_uploads;
    }
    return e;
}

BitmapTextures::View BitmapTextures::get(const Bitmap& bitmap, int draw_w, int draw_h, Color32 tint, uint64_t pass) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) return {};
    const Entry& e = entry(bitmap, pass);
    const View own{e.texture, bitmap.width(), bitmap.height(), e.opaque};
    const bool same_size = draw_w == bitmap.width() && draw_h == bitmap.height();
    const bool plain = tint == Color32{255, 255, 255, 255};
    if (!m_prescale || (same_size && plain) || draw_w <= 0 || draw_h <= 0 || draw_w > kMaxScaledSide ||
        draw_h > kMaxScaledSide)
        return own;

    const uint32_t packed = uint32_t(tint.r) << 24 | uint32_t(tint.g) << 16 | uint32_t(tint.b) << 8 | tint.a;
    Scaled& s = scaled(bitmap, {bitmap.id(), draw_w, draw_h, packed}, tint, pass);
    if (s.texture) return View{s.texture, draw_w, draw_h, s.opaque, true};
    // A tint that changes every pass (a fade) never holds still for a copy
    // of its own; a steady size still gets an untinted one, modulated as it
    // is drawn: an unscaled blit, not a scaling one.
    if (!plain && s.streak_start == pass) {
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

BitmapTextures::Scaled& BitmapTextures::scaled(const Bitmap& bitmap, SizeKey key, Color32 tint, uint64_t pass) {
    Scaled& s = m_scaled[key];
    if (s.last_used == 0 || pass - s.last_used > kStreakGap) s.streak_start = pass;
    s.last_used = pass;
    if (s.texture && s.revision != bitmap.revision()) {
        SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
        s.streak_start = pass;
    }
    if (!s.texture && pass - s.streak_start >= kStablePasses) {
        const SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
        s.texture = upload(bitmap, key.w, key.h, tint, &s.opaque, key.sw > 0 ? &part : nullptr);
        s.revision = bitmap.revision();
        ++m_scaled_built;
    }
    return s;
}

void BitmapTextures::evict_older_than(uint64_t pass, uint64_t max_age) {
    evict(m_entries, pass, max_age);
    evict(m_scaled, pass, max_age);
}

}  // namespace gw
