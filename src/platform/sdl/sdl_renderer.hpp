// Executes the scene's draw lists on an SDL_Renderer: solids, bitmaps,
// render textures and labels, tinted, rotated, flipped, cut by their fill
// and clipped, all scaled from the reference canvas into the target with
// letterbox bars. The window and the headless back end share it.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/renderer.hpp"
#include "platform/sdl/bitmap_textures.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/text_cache.hpp"

namespace gw {

class SdlRenderer : public Renderer {
public:
    struct Stats {
        uint64_t text_textures_created = 0;
        uint64_t bitmap_uploads = 0;
        uint64_t scaled_textures_built = 0;
    };

    // Borrows both: they must outlive this renderer.
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const DrawList& list, const RenderTexture* target) override;
    void clear(const RenderTexture& target, Color color) override;
    bool read_pixels(const RenderTexture* target, Bitmap& out) override;
    void present() override;
    void release(const RenderTexture& target) override;
    int screen_width() const override;
    int screen_height() const override;

    Stats stats() const;
    SDL_Renderer* sdl() const { return m_sdl; }
    // For pictures that carry text, drawn the way labels are.
    TextRasterizer& text_rasterizer() { return m_rasterizer; }

private:
    // An item's box in target pixels, and whether it is drawn unrotated
    // (then snapped to whole pixels).
    struct Box {
        Vec2 centre;
        float w = 0, h = 0;
        bool axis_aligned = true;
        SDL_Rect pixels{};
    };

    SDL_Texture* target_texture(const RenderTexture& rt);
    void set_target(SDL_Texture* target);
    void mark_opaque(const RenderTexture& target, bool opaque);
    Box box_of(const DrawItem& item, const Letterbox& lb) const;
    bool apply_clip(const DrawItem& item, const Letterbox& lb);
    void draw_image(const DrawItem& item, const Box& box, SDL_Texture* texture, int tex_w, int tex_h, bool solid);
    void draw_text(const DrawItem& item, const Box& box, float scale);
    // The item's glow, added over what it drew (pictures and solids).
    void draw_glow(const DrawItem& item, const Box& box);
    void evict_unused();

    SDL_Renderer* m_sdl;
    SdlTextRasterizer m_rasterizer;
    BitmapTextures m_bitmaps;
    TextCache m_text;
    SDL_Texture* m_white = nullptr;
    std::unordered_map<uint64_t, SDL_Texture*> m_targets;  // by RenderTexture::id()
    std::unordered_set<uint64_t> m_opaque_targets;          // those whose every pixel is opaque
    uint64_t m_pass = 0;
    int m_target_width = 0;  // of the list being drawn
    SDL_Rect m_canvas_clip{}, m_clip{};
    bool m_clip_known = false;
};

}  // namespace gw
