// Label textures, made once and reused while the label is unchanged: keyed
// by the label's id and rebuilt only when its revision, the output scale,
// the width it wraps or is cut at, or the lines its box height lets show
// change. Fades are applied by the
// renderer as an alpha modulation, never by rasterising again.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/sdl/sdl_text_rasterizer.hpp"

namespace gw {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: nothing visible
        int width = 0, height = 0;
        uint32_t revision = 0;
        float scale = 0;
        int max_width = 0, max_height = 0, spill_width = 0;
        int needs_height = 0;  // see TextRaster
        bool cut = false;
        uint64_t last_used = 0;
    };

    TextCache(SDL_Renderer* renderer, SdlTextRasterizer& rasterizer) : m_renderer(renderer), m_rasterizer(rasterizer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // max_width and max_height in target pixels, as SdlTextRasterizer takes them.
    // spill_width: how far a label that does not wrap may stand out.
    const Entry& get(const TextBlock& block, float scale, int max_width, int max_height, int spill_width, uint64_t pass);
    // Drops the textures of labels not drawn in the last max_age passes.
    void evict_older_than(uint64_t pass, uint64_t max_age);
    uint64_t textures_created() const { return m_created; }

private:
    SDL_Renderer* m_renderer;
    SdlTextRasterizer& m_rasterizer;
    std::unordered_map<uint64_t, Entry> m_entries;
    uint64_t m_created = 0;
};

}  // namespace gw
