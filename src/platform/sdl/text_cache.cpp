#include "platform/sdl/text_cache.hpp"

namespace gw {

TextCache::~TextCache() {
    for (auto& [id, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

const TextCache::Entry& TextCache::get(const TextBlock& block, float scale, int wrap_width, uint64_t pass) {
    Entry& e = m_entries[block.id()];
    e.last_used = pass;
    const bool fresh = e.revision == block.revision() && e.scale == scale && e.wrap_width == wrap_width;
    if (fresh) return e;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{nullptr, 0, 0, block.revision(), scale, wrap_width, pass};
    if (SDL_Surface* s = m_rasterizer.rasterize(block, scale, wrap_width)) {
        e.texture = SDL_CreateTextureFromSurface(m_renderer, s);
        if (e.texture) {
            e.width = s->w;
            e.height = s->h;
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
            ++m_created;
        }
        SDL_FreeSurface(s);
    }
    return e;
}

void TextCache::evict_older_than(uint64_t pass, uint64_t max_age) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (pass - it->second.last_used > max_age) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gw
