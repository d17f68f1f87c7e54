#include "platform/sdl/text_cache.hpp"

namespace gw {

TextCache::~TextCache() {
    for (auto& [id, e] : m_entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

const TextCache::Entry& TextCache::get(const TextBlock& block, float scale, int max_width, int max_height,
                                       int spill_width, uint64_t pass) {
    Entry& e = m_entries[block.id()];
    e.last_used = pass;
    // A box height change matters only when it adds or removes a line: a
    // label in a growing panel is not rasterised every frame.
    const bool same_lines = max_height == e.max_height || (max_height >= e.needs_height && (!e.cut || max_height < e.max_height));
    // A label that does not wrap and kept its size is the same in any box wide enough.
    const bool same_width = (max_width == e.max_width && spill_width == e.spill_width) ||
                            (!block.wrap() && !e.cut && e.width > 0 && e.width <= max_width);
    const bool fresh = e.revision == block.revision() && e.scale == scale && same_width && same_lines;
    if (fresh) return e;
    if (e.texture) SDL_DestroyTexture(e.texture);
    const TextRaster raster = m_rasterizer.rasterize(block, scale, max_width, max_height, spill_width);
    e = Entry{nullptr, 0, 0, block.revision(), scale, max_width, max_height, spill_width, raster.needs_height, raster.cut, pass};
    if (SDL_Surface* s = raster.surface) {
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
