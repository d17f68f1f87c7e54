// Executes the scene's draw lists on an SDL_Renderer: solids, bitmaps,
// render textures and labels, tinted, rotated, flipped, cut by their fill
// and clipped, all scaled from the reference canvas into the target with
// letterbox bars. The window and the headless back end share it.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/renderer.hpp"
#include "platform/sdl/bitmap_textures.hpp"
#include "platform/sdl/layer_planner.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/soft_compositor.hpp"
#include "platform/sdl/text_cache.hpp"

namespace gw {

class SdlRenderer : public Renderer {
public:
    struct Stats {
        uint64_t text_textures_created = 0;
        uint64_t bitmap_uploads = 0;
        uint64_t scaled_textures_built = 0;
        uint64_t layers_built = 0;
        uint64_t frames_skipped = 0;
    };

    // Borrows both: they must outlive this renderer.
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const DrawList& list, const RenderTexture* target) override;
    void clear(const RenderTexture& target, Color color) override;
    bool read_pixels(const RenderTexture* target, Bitmap& out) override;
    // A screen frame that would draw just what the screen shows is neither
    // drawn nor presented; this makes the next one drawn whatever it holds
    // (the window was uncovered or shown again).
    void redraw();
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

    // A run of the screen's items drawn once, shown until one of them changes.
    struct Layer {
        std::vector<LayerPlanner::Key> keys;
        SDL_Texture* texture = nullptr;
        bool base = false;  // starts the list: holds the background, copied opaque
        uint64_t used = 0;
    };
    static constexpr size_t kMaxLayers = 3;

    // An item the software path blends itself, where it lands.
    struct SoftPart {
        const DrawItem* item = nullptr;
        Box box;
        SDL_Rect clip{}, bounds{};  // bounds: the pixels it may touch, in the clip
    };

    SDL_Texture* target_texture(const RenderTexture& rt);
    // The first item of the list that is seen: the last one that copies an
    // opaque picture (or fills an opaque solid) over the whole target, else 0.
    size_t first_seen(const DrawList& list, const Letterbox& lb, const RenderTexture* target, float tw, float th);
    void clear_target(Color32 bg, Color32 bars, float tw, float th);
    // Draws one item; true when it copied an opaque picture over the whole target.
    bool draw_item(const DrawItem& item, const Letterbox& lb, const RenderTexture* target, float tw, float th);
    void draw_layer(const DrawList& list, LayerPlanner::Run run, const Letterbox& lb, Color32 bg, float tw, float th);
    // Items [begin, end) of the screen's list into a layer, the software
    // path blending the runs it saves much on as on the screen.
    void draw_items(const DrawList& list, size_t begin, size_t end, const Letterbox& lb, float tw, float th);
    void drop_layers();
    void set_target(SDL_Texture* target);
    void mark_opaque(const RenderTexture& target, bool opaque);
    Box box_of(const DrawItem& item, const Letterbox& lb) const;
    bool apply_clip(const DrawItem& item, const Letterbox& lb);
    // The item's clip in target pixels; false when nothing of it shows.
    bool clip_of(const DrawItem& item, const Letterbox& lb, SDL_Rect& clip) const;
    // Whether a render texture's item is drawn at another size than its own.
    bool scaled_target(const DrawItem& item, const Letterbox& lb) const;
    // Whether the SoftCompositor can draw the item (into target_now), and where.
    bool soft_part(const DrawItem& item, const Letterbox& lb, const RenderTexture* target_now, SoftPart& part) const;
    // Whether the SoftCompositor saves much on the item (the picture's
    // copies are kept up to date meanwhile).
    bool starts_soft_run(const SoftPart& part);
    // From `begin`, a run of items the SoftCompositor draws, when the first
    // is one it saves much on, up to `limit`; returns the run's end (begin
    // when there is none). The run's pixels are read back, blended into
    // and copied in again at once.
    size_t draw_soft_run(const DrawList& list, size_t begin, size_t limit, const Letterbox& lb, const RenderTexture* target);
    // A faded render texture's pixels for a soft run, read back and premultiplied.
    bool read_soft_target(const RenderTexture& texture);
    void draw_image(const DrawItem& item, const Box& box, SDL_Texture* texture, int tex_w, int tex_h, bool solid);
    void draw_text(const DrawItem& item, const Box& box, float scale);
    // A picture hanging over the target from a copy of the part that shows,
    // once there is one; false when it is to be drawn the usual way.
    bool draw_part(const DrawItem& item, const Box& box);
    // The item's glow, added over what it drew (pictures and solids).
    void draw_glow(const DrawItem& item, const Box& box);
    void evict_unused();

    SDL_Renderer* m_sdl;
    bool m_software;  // SDL's software renderer: some draws take other routes there
    SdlTextRasterizer m_rasterizer;
    BitmapTextures m_bitmaps;
    TextCache m_text;
    SDL_Texture* m_white = nullptr;
    std::unordered_map<uint64_t, SDL_Texture*> m_targets;  // by RenderTexture::id()
    std::unordered_set<uint64_t> m_opaque_targets;          // those whose every pixel is opaque
    uint64_t m_pass = 0;
    std::deque<uint64_t> m_screen_passes;  // the passes of the last kMaxAge frames of the screen
    LayerPlanner m_planner;
    std::vector<Layer> m_layers;
    int m_layer_w = 0, m_layer_h = 0;  // the screen size the layers are of
    SDL_BlendMode m_premultiplied = SDL_BLENDMODE_BLEND;
    bool m_premultiplied_ok = false;
    uint64_t m_layers_built = 0;
    uint64_t m_frames_skipped = 0;
    bool m_redraw = false;
    bool m_skip_present = false;  // this frame showed what the last did
    Color m_shown_clear, m_shown_bars;
    int m_target_width = 0;  // of the list being drawn
    SDL_Rect m_canvas_clip{}, m_clip{};
    DrawList m_seen;  // the part of a list that is seen, when something hides the rest
    SoftCompositor m_soft;
    std::vector<SoftPart> m_soft_parts;
    std::vector<uint32_t> m_soft_source;  // a render texture's pixels, from read_soft_target()
    SDL_Texture* m_soft_pixels = nullptr;  // streaming: a band of a soft run's pixels on their way
    int m_soft_w = 0;
    bool m_clip_known = false;
};

}  // namespace gw
