#include "platform/sdl/sdl_renderer.hpp"

#include "platform/sdl/clipped_copy.hpp"
#include "platform/sdl/rotated_quad.hpp"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
// Caches are swept every kSweepEvery passes; a bitmap or label not drawn
// for kMaxAge frames of the screen (about ten seconds; the passes into
// render textures between them do not count, so a video playing over a
// screen does not age its pictures twice as fast) is dropped. Render
// textures hold what the game drew into them, so they go only on release().
constexpr uint64_t kSweepEvery = 60, kMaxAge = 600;
// A faded, tinted or turned picture (or a see-through solid) of at least
// this many pixels starts a run that the software path blends itself.
constexpr int kSoftArea = 128 * 128;
// The rows of a soft run's pixels read and copied back at a time.
constexpr int kSoftBand = 128;

int round_px(float v) { return int(std::lround(v)); }

SDL_Rect snap(float x0, float y0, float x1, float y1) {
    const int l = round_px(x0), t = round_px(y0);
    return {l, t, round_px(x1) - l, round_px(y1) - t};
}

bool unrotated(float angle) { return std::fabs(std::remainder(angle, 360.f)) < 1e-3f; }

Vec2 rotate(Vec2 v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};  // y down: positive turns clockwise
}

void set_modulation(SDL_Texture* t, Color32 c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

// A label's texture carries its own colours; a tint or a shadow colour is
// the drawn colour relative to the label's, and a fade its alpha.
Color32 text_modulation(Color drawn, Color own) {
    auto ratio = [](float d, float o) { return o > 1.f / 255.f ? std::clamp(d / o, 0.f, 1.f) : 1.f; };
    return to_color32({ratio(drawn.r, own.r), ratio(drawn.g, own.g), ratio(drawn.b, own.b), ratio(drawn.a, own.a)});
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_sdl(renderer),
      m_software([renderer] {
          SDL_RendererInfo info{};
          return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
      }()),
      m_rasterizer(fonts),
      m_bitmaps(renderer, m_software),
      m_text(renderer, m_rasterizer) {
    m_white = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (m_white) {
        const uint32_t white = 0xFFFFFFFFu;
        SDL_UpdateTexture(m_white, nullptr, &white, 4);
        // Layers over other things need a premultiplied composite, which
        // GPU renderers have and SDL's software renderer has not.
        m_premultiplied = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                     SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        m_premultiplied_ok = SDL_SetTextureBlendMode(m_white, m_premultiplied) == 0;
        SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    }
}

SdlRenderer::~SdlRenderer() {
    drop_layers();
    if (m_soft_pixels) SDL_DestroyTexture(m_soft_pixels);
    for (auto& [id, t] : m_targets)
        if (t) SDL_DestroyTexture(t);
    if (m_white) SDL_DestroyTexture(m_white);
}

SDL_Texture* SdlRenderer::target_texture(const RenderTexture& rt) {
    SDL_Texture*& t = m_targets[rt.id()];
    if (!t && rt.width() > 0 && rt.height() > 0) {
        t = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rt.width(), rt.height());
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            // A new target reads as transparent until something draws into
            // it; it may be met mid-list, so the current target comes back.
            SDL_Texture* previous = SDL_GetRenderTarget(m_sdl);
            set_target(t);
            SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 0);
            SDL_RenderClear(m_sdl);
            SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
            set_target(previous);
        }
    }
    return t;
}

void SdlRenderer::release(const RenderTexture& target) {
    auto it = m_targets.find(target.id());
    mark_opaque(target, false);
    if (it == m_targets.end()) return;
    if (it->second) SDL_DestroyTexture(it->second);
    m_targets.erase(it);
}

void SdlRenderer::mark_opaque(const RenderTexture& target, bool opaque) {
    if (opaque)
        m_opaque_targets.insert(target.id());
    else
        m_opaque_targets.erase(target.id());
}

void SdlRenderer::set_target(SDL_Texture* target) {
    SDL_SetRenderTarget(m_sdl, target);
    m_clip_known = false;  // SDL keeps a clip per target
}

int SdlRenderer::screen_width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    return w;
}

int SdlRenderer::screen_height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    return h;
}

void SdlRenderer::render(const DrawList& whole, const RenderTexture* target) {
    const float tw = float(target ? target->width() : screen_width());
    const float th = float(target ? target->height() : screen_height());
    const Letterbox lb(whole.width, whole.height, tw, th);
    // What lies under an opaque picture over all of the target is not seen:
    // not drawn, not uploaded (the hub under a wish's backdrop or clip).
    const size_t first = first_seen(whole, lb, target, tw, th);
    if (first > 0) {
        m_seen.items.assign(whole.items.begin() + ptrdiff_t(first), whole.items.end());
        m_seen.clear = whole.clear;
        m_seen.bars = whole.bars;
        m_seen.width = whole.width;
        m_seen.height = whole.height;
    }
    const DrawList& list = first > 0 ? m_seen : whole;
    // The screen's runs that stood still come from layers (render textures
    // are drawn whole every time: video, captures).
    std::vector<LayerPlanner::Run> runs;
    if (!target) {
        if (m_layer_w != int(tw) || m_layer_h != int(th)) {
            drop_layers();
            m_planner.reset();
            m_layer_w = int(tw);
            m_layer_h = int(th);
        }
        runs = m_planner.plan(list, m_premultiplied_ok);
        // A still screen costs nothing to show: what it showed stays up.
        m_skip_present = m_planner.unchanged() && !m_redraw && list.clear == m_shown_clear && list.bars == m_shown_bars;
        m_redraw = false;
        m_shown_clear = list.clear;
        m_shown_bars = list.bars;
        if (m_skip_present) {
            ++m_frames_skipped;
            return;
        }
    }
    ++m_pass;
    SDL_Texture* texture = target ? target_texture(*target) : nullptr;
    if (target && !texture) return;
    set_target(texture);
    m_target_width = int(tw);
    const Rect area = lb.area();
    m_canvas_clip = snap(area.x, area.y, area.x + area.w, area.y + area.h);
    const bool base_layer = !runs.empty() && runs.front().begin == 0;
    const Color32 bg = to_color32(list.clear);
    const Color32 bars = to_color32(list.bars);
    if (!base_layer) clear_target(bg, bars, tw, th);
    // Whether every pixel of the target ends opaque: an opaque background,
    // or a first item that copies an opaque picture over all of it. What
    // follows only blends or adds over it, which keeps alpha at its full.
    bool opaque = bg.a == 255;

    size_t next_run = 0;
    for (size_t i = 0; i < list.items.size();) {
        if (next_run < runs.size() && runs[next_run].begin == i) {
            const LayerPlanner::Run run = runs[next_run++];
            draw_layer(list, run, lb, bg, tw, th);
            i = run.end;
            continue;
        }
        if (m_software) {
            const size_t end = draw_soft_run(list, i, next_run < runs.size() ? runs[next_run].begin : list.items.size(), lb, target);
            if (end > i) {
                i = end;
                continue;
            }
        }
        const bool covered = draw_item(list.items[i], lb, target, tw, th);
        if (i == 0 && covered) opaque = true;
        ++i;
    }
    SDL_RenderSetClipRect(m_sdl, nullptr);
    if (target) {
        set_target(nullptr);
        mark_opaque(*target, opaque);
    }
    if (!target) {
        m_screen_passes.push_back(m_pass);
        if (m_screen_passes.size() > kMaxAge) m_screen_passes.pop_front();
    }
    if (m_pass % kSweepEvery == 0) evict_unused();
}

size_t SdlRenderer::first_seen(const DrawList& list, const Letterbox& lb, const RenderTexture* target, float tw, float th) {
    for (size_t i = list.items.size(); i-- > 1;) {
        const DrawItem& item = list.items[i];
        if (to_color32(item.color).a != 255 || item.fill < 1 || item.clip.w > 0) continue;
        const Box box = box_of(item, lb);
        const SDL_Rect& px = box.pixels;
        if (!box.axis_aligned || px.x > 0 || px.y > 0 || px.x + px.w < int(tw) || px.y + px.h < int(th)) continue;
        bool opaque = item.kind == DrawItem::Kind::Solid;
        if (item.kind == DrawItem::Kind::Bitmap && item.bitmap) opaque = m_bitmaps.opaque(*item.bitmap, m_pass);
        if (item.kind == DrawItem::Kind::Texture && item.texture && item.texture != target)
            opaque = m_opaque_targets.count(item.texture->id()) > 0;
        if (opaque) return i;
    }
    return 0;
}

void SdlRenderer::clear_target(Color32 bg, Color32 bars, float tw, float th) {
    SDL_RenderSetClipRect(m_sdl, nullptr);
    m_clip_known = false;
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    const bool letterboxed =
        m_canvas_clip.x > 0 || m_canvas_clip.y > 0 || m_canvas_clip.w < int(tw) || m_canvas_clip.h < int(th);
    if (letterboxed) {
        // The bars take the list's bar colour; a transparent background keeps them transparent.
        SDL_SetRenderDrawColor(m_sdl, bars.r, bars.g, bars.b, bg.a);
        SDL_RenderClear(m_sdl);
        SDL_SetRenderDrawColor(m_sdl, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(m_sdl, &m_canvas_clip);
    } else {
        SDL_SetRenderDrawColor(m_sdl, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(m_sdl);
    }
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::draw_item(const DrawItem& item, const Letterbox& lb, const RenderTexture* target, float tw, float th) {
    if (item.color.a <= 0 || !apply_clip(item, lb)) return false;
    const Box box = box_of(item, lb);
    bool covered = false;
    switch (item.kind) {
        case DrawItem::Kind::Solid:
            draw_image(item, box, m_white, 1, 1, true);
            break;
        case DrawItem::Kind::Bitmap:
            if (item.bitmap && draw_part(item, box)) break;
            if (item.bitmap) {
                const int pw = box.axis_aligned ? box.pixels.w : round_px(box.w);
                const int ph = box.axis_aligned ? box.pixels.h : round_px(box.h);
                const Color32 tint = to_color32(item.color);
                const auto view = m_bitmaps.get(*item.bitmap, pw, ph, tint, m_pass);
                DrawItem drawn = item;
                if (view.tinted) drawn.color = {1, 1, 1, 1};  // already in the copy
                // An opaque picture drawn unfaded is copied, not blended:
                // several times faster in software (full-screen backdrops).
                const bool copied = view.texture && view.opaque && to_color32(drawn.color).a == 255;
                if (view.texture) SDL_SetTextureBlendMode(view.texture, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                draw_image(drawn, box, view.texture, view.width, view.height, false);
                const SDL_Rect& px = box.pixels;
                covered = copied && box.axis_aligned && item.clip.w <= 0 && item.fill >= 1 && px.x <= 0 && px.y <= 0 &&
                          px.x + px.w >= int(tw) && px.y + px.h >= int(th);
            }
            break;
        case DrawItem::Kind::Texture:
            // A target cannot be its own source.
            if (item.texture && item.texture != target) {
                SDL_Texture* t = target_texture(*item.texture);
                // A target known to be opaque is copied, not blended: the
                // same pixels for a fraction of the work in software.
                const bool copy = m_opaque_targets.count(item.texture->id()) && to_color32(item.color).a == 255;
                if (t) SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                draw_image(item, box, t, item.texture->width(), item.texture->height(), false);
            }
            break;
        case DrawItem::Kind::Text:
            if (item.text) draw_text(item, box, lb.scale());
            break;
    }
    if (item.glow.a > 0) draw_glow(item, box);
    return covered;
}

void SdlRenderer::draw_layer(const DrawList& list, LayerPlanner::Run run, const Letterbox& lb, Color32 bg, float tw, float th) {
    const bool base = run.begin == 0;
    std::vector<LayerPlanner::Key> keys;
    keys.reserve(run.end - run.begin);
    for (size_t i = run.begin; i < run.end; ++i) keys.push_back(LayerPlanner::key_of(list.items[i]));
    Layer* layer = nullptr;
    for (Layer& l : m_layers)
        if (l.base == base && l.keys == keys) layer = &l;
    if (!layer) {
        // A run that grew by items settling after it (a picture painted
        // late, a card's face over its backdrop) starts from the layer of
        // its first part, which stays for when the run shrinks back.
        constexpr size_t kNone = ~size_t(0);
        size_t prefix = kNone;
        for (size_t k = 0; k < m_layers.size(); ++k) {
            const Layer& l = m_layers[k];
            if (l.texture && l.base == base && l.keys.size() < keys.size() && std::equal(l.keys.begin(), l.keys.end(), keys.begin()) &&
                (prefix == kNone || l.keys.size() > m_layers[prefix].keys.size()))
                prefix = k;
        }
        // Anew: into the least recently used slot once there are enough.
        if (m_layers.size() < kMaxLayers) m_layers.push_back({});
        const Layer* from = prefix != kNone ? &m_layers[prefix] : nullptr;
        layer = &*std::min_element(m_layers.begin(), m_layers.end(), [from](const Layer& a, const Layer& b) {
            return (&a == from ? ~uint64_t(0) : a.used) < (&b == from ? ~uint64_t(0) : b.used);
        });
        if (!layer->texture && layer->used != m_pass)
            layer->texture = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, int(tw), int(th));
        // No layer to spare (all shown this frame, or no memory for one):
        // the run is drawn as it is.
        if (!layer->texture || layer->used == m_pass) {
            for (size_t i = run.begin; i < run.end; ++i) draw_item(list.items[i], lb, nullptr, tw, th);
            return;
        }
        ++m_layers_built;
        set_target(layer->texture);
        size_t begin = run.begin;
        if (from) {
            // The first part's pixels, then what follows them: the same as anew.
            begin += from->keys.size();
            if (from != layer) {
                SDL_RenderSetClipRect(m_sdl, nullptr);
                SDL_SetTextureBlendMode(from->texture, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(m_sdl, from->texture, nullptr, nullptr);
            }
        } else {
            // The base holds the background; a layer over other things starts clear.
            clear_target(base ? bg : Color32{0, 0, 0, 0}, to_color32(list.bars), tw, th);
        }
        layer->base = base;
        layer->keys = std::move(keys);
        draw_items(list, begin, run.end, lb, tw, th);
        set_target(nullptr);
    }
    layer->used = m_pass;
    SDL_RenderSetClipRect(m_sdl, nullptr);
    m_clip_known = false;
    // Blending into a clear layer leaves its colours multiplied by their
    // alpha: composited so, it gives what drawing the run here would.
    SDL_SetTextureBlendMode(layer->texture, base ? SDL_BLENDMODE_NONE : m_premultiplied);
    SDL_RenderCopy(m_sdl, layer->texture, nullptr, nullptr);
}

void SdlRenderer::draw_items(const DrawList& list, size_t begin, size_t end, const Letterbox& lb, float tw, float th) {
    for (size_t i = begin; i < end;) {
        const size_t soft_end = m_software ? draw_soft_run(list, i, end, lb, nullptr) : i;
        if (soft_end > i) {
            i = soft_end;
        } else {
            draw_item(list.items[i], lb, nullptr, tw, th);
            ++i;
        }
    }
}

void SdlRenderer::drop_layers() {
    for (Layer& l : m_layers)
        if (l.texture) SDL_DestroyTexture(l.texture);
    m_layers.clear();
}

SdlRenderer::Box SdlRenderer::box_of(const DrawItem& item, const Letterbox& lb) const {
    Box b;
    b.centre = lb.to_target(item.centre);
    b.w = item.size.x * lb.scale();
    b.h = item.size.y * lb.scale();
    b.axis_aligned = unrotated(item.angle);
    if (b.axis_aligned) b.pixels = snap(b.centre.x - b.w / 2, b.centre.y - b.h / 2, b.centre.x + b.w / 2, b.centre.y + b.h / 2);
    return b;
}

bool SdlRenderer::clip_of(const DrawItem& item, const Letterbox& lb, SDL_Rect& clip) const {
    clip = m_canvas_clip;
    if (item.clip.w <= 0) return true;
    const Rect r = lb.to_target(item.clip);
    const SDL_Rect own = snap(r.x, r.y, r.x + r.w, r.y + r.h);
    return SDL_IntersectRect(&own, &m_canvas_clip, &clip);
}

bool SdlRenderer::apply_clip(const DrawItem& item, const Letterbox& lb) {
    SDL_Rect clip;
    if (!clip_of(item, lb, clip)) return false;
    if (!m_clip_known || !SDL_RectEquals(&clip, &m_clip)) {
        SDL_RenderSetClipRect(m_sdl, &clip);
        m_clip = clip;
        m_clip_known = true;
    }
    return true;
}

bool SdlRenderer::scaled_target(const DrawItem& item, const Letterbox& lb) const {
    const Box box = box_of(item, lb);
    return !box.axis_aligned || box.pixels.w != item.texture->width() || box.pixels.h != item.texture->height();
}

bool SdlRenderer::soft_part(const DrawItem& item, const Letterbox& lb, const RenderTexture* target_now, SoftPart& part) const {
    // Glows add (SDL's add is not its blend), fills and flips are left to SDL.
    const bool picture = item.kind == DrawItem::Kind::Bitmap && item.bitmap && item.bitmap->width() > 0 && item.bitmap->height() > 0;
    // A render target faded or scaled: else SDL blends it fast, or copies it.
    const bool target = item.kind == DrawItem::Kind::Texture && item.texture && item.texture != target_now &&
                        item.texture->width() > 0 && item.texture->height() > 0 &&
                        (to_color32(item.color).a < 255 || scaled_target(item, lb));
    if ((!picture && !target && item.kind != DrawItem::Kind::Solid) || item.glow.a > 0 || item.fill < 1 || item.flip_x)
        return false;
    part = {&item, box_of(item, lb), {}, {}};
    if (!picture && !part.box.axis_aligned) return false;
    if (item.color.a <= 0 || !clip_of(item, lb, part.clip)) return true;  // draws nothing
    const SDL_Rect touched = part.box.axis_aligned ? part.box.pixels
                                                   : SoftCompositor::turned_bounds({part.box.centre.x - part.box.w / 2,
                                                                                    part.box.centre.y - part.box.h / 2, part.box.w,
                                                                                    part.box.h},
                                                                                   double(item.angle));
    if (!SDL_IntersectRect(&touched, &part.clip, &part.bounds)) part.bounds = {};
    return true;
}

bool SdlRenderer::starts_soft_run(const SoftPart& part) {
    const DrawItem& item = *part.item;
    if (part.bounds.w * part.bounds.h < kSoftArea) return false;
    // A fade or a turn SDL modulates or turns pixel by pixel; a see-through
    // solid it blends pixel by pixel too.
    const Color32 tint = to_color32(item.color);
    if (tint.a < 255 || !part.box.axis_aligned) return true;
    if (item.kind == DrawItem::Kind::Texture) return true;  // scaled: SDL stretches it through a copy
    if (item.kind != DrawItem::Kind::Bitmap) return false;  // an opaque solid: a plain fill
    // A tint or a size of its own SDL modulates or scales through a
    // temporary copy until it has a copy made so (never, for a tween). One
    // hanging over the target is cut to a copy of its part once that holds
    // still (never, for a glow drifting over the edge).
    const Bitmap& bitmap = *item.bitmap;
    const SDL_Rect& px = part.box.pixels;
    if (tint == Color32{255, 255, 255, 255} && px.w == bitmap.width() && px.h == bitmap.height()) return false;
    if (!SDL_RectEquals(&px, &part.bounds)) {
        const auto cut = ClippedCopy::of({0, 0, bitmap.width(), bitmap.height()}, px, false, part.clip);
        if (!cut || !cut->cut) return false;
        const SDL_Rect dst = snap(cut->dst.x, cut->dst.y, cut->dst.x + cut->dst.w, cut->dst.y + cut->dst.h);
        return !m_bitmaps.get_part(bitmap, cut->src, dst.w, dst.h, m_pass).part;
    }
    // With a copy made so, SDL blits it; an opaque one SDL stretches
    // straight into the target, blending nothing. Else it is blended here,
    // and not uploaded for it.
    if (m_bitmaps.has_copy(bitmap, px.w, px.h, tint, m_pass)) return false;
    return !m_bitmaps.opaque(bitmap, m_pass);
}

size_t SdlRenderer::draw_soft_run(const DrawList& list, size_t begin, size_t limit, const Letterbox& lb, const RenderTexture* target) {
    SoftPart first;
    if (!soft_part(list.items[begin], lb, target, first) || !starts_soft_run(first)) return begin;
    // It goes on over whatever else the SoftCompositor draws (one render
    // texture at the most, read once).
    m_soft_parts.clear();
    SDL_Rect area = first.bounds;
    size_t end = begin;
    bool read_texture = false;
    for (SoftPart part; end < limit && soft_part(list.items[end], lb, target, part); ++end) {
        if (part.bounds.w <= 0 || part.bounds.h <= 0) continue;
        if (part.item->kind == DrawItem::Kind::Texture) {
            if (read_texture || !read_soft_target(*part.item->texture)) break;
            read_texture = true;
        }
        SDL_UnionRect(&area, &part.bounds, &area);
        m_soft_parts.push_back(part);
    }
    if (end == begin) return begin;
    // Band by band, so that the pixels on their way take little memory.
    if (area.w > m_soft_w) {
        if (m_soft_pixels) SDL_DestroyTexture(m_soft_pixels);
        m_soft_w = area.w;
        m_soft_pixels = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, m_soft_w, kSoftBand);
        if (m_soft_pixels) SDL_SetTextureBlendMode(m_soft_pixels, SDL_BLENDMODE_NONE);
    }
    SDL_RenderSetClipRect(m_sdl, nullptr);
    m_clip_known = false;
    for (int y = area.y; y < area.y + area.h; y += kSoftBand) {
        const SDL_Rect band{area.x, y, area.w, std::min(kSoftBand, area.y + area.h - y)};
        const SDL_Rect own{0, 0, band.w, band.h};
        void* pixels = nullptr;
        int pitch = 0;
        // The software renderer locks a streaming texture in place: the
        // target's pixels are read straight into it.
        const bool locked = m_soft_pixels && SDL_LockTexture(m_soft_pixels, &own, &pixels, &pitch) == 0;
        if (!locked || SDL_RenderReadPixels(m_sdl, &band, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0) {
            if (locked) SDL_UnlockTexture(m_soft_pixels);
            if (y == area.y) return begin;  // drawn through SDL
            break;
        }
        m_soft.begin(static_cast<uint32_t*>(pixels), pitch, band, m_pass);
        for (const SoftPart& part : m_soft_parts) {
            SDL_Rect in_band;
            if (!SDL_IntersectRect(&part.bounds, &band, &in_band)) continue;
            const DrawItem& item = *part.item;
            const Color32 c = to_color32(item.color);
            if (item.kind == DrawItem::Kind::Solid)
                m_soft.fill(part.box.pixels, part.clip, c);
            else if (item.kind == DrawItem::Kind::Texture)
                m_soft.pixels_picture(m_soft_source.data(), item.texture->width(), item.texture->height(), part.box.pixels,
                                      part.clip, c);
            else if (part.box.axis_aligned)
                m_soft.picture(*item.bitmap, part.box.pixels, part.clip, c);
            else
                m_soft.turned_picture(*item.bitmap,
                                      {part.box.centre.x - part.box.w / 2, part.box.centre.y - part.box.h / 2, part.box.w, part.box.h},
                                      double(item.angle), part.clip, c);
        }
        SDL_UnlockTexture(m_soft_pixels);
        SDL_RenderCopy(m_sdl, m_soft_pixels, &own, &band);
    }
    return end;
}

bool SdlRenderer::read_soft_target(const RenderTexture& texture) {
    SDL_Texture* source = target_texture(texture);
    if (!source) return false;
    SDL_Texture* current = SDL_GetRenderTarget(m_sdl);
    m_soft_source.resize(size_t(texture.width()) * size_t(texture.height()));
    set_target(source);
    const bool read = SDL_RenderReadPixels(m_sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, m_soft_source.data(), texture.width() * 4) == 0;
    set_target(current);
    if (read) SoftCompositor::premultiply(m_soft_source.data(), m_soft_source.size());
    return read;
}

void SdlRenderer::draw_image(const DrawItem& item, const Box& box, SDL_Texture* texture, int tex_w, int tex_h, bool solid) {
    const float fill = std::clamp(item.fill, 0.f, 1.f);
    if (!texture || fill <= 0) return;
    const Color32 c = to_color32(item.color);
    const SDL_RendererFlip flip = item.flip_x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // The fill keeps the left part of the picture; flipped, that part shows on the right.
    const SDL_Rect src{0, 0, fill < 1 ? std::max(1, round_px(float(tex_w) * fill)) : tex_w, tex_h};
    if (box.axis_aligned) {
        SDL_Rect dst = box.pixels;
        if (fill < 1) {
            const int w = round_px(float(dst.w) * fill);
            if (item.flip_x) dst.x += dst.w - w;
            dst.w = w;
        }
        if (dst.w <= 0 || dst.h <= 0) return;
        if (solid) {
            SDL_SetRenderDrawColor(m_sdl, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(m_sdl, &dst);
            return;
        }
        // Only what shows goes to SDL: a picture hanging over the target
        // costs its visible part, and one wholly outside costs nothing.
        const auto copy = ClippedCopy::of(src, dst, item.flip_x, m_clip);
        if (!copy) return;
        set_modulation(texture, c);
        if (copy->cut)
            SDL_RenderCopyExF(m_sdl, texture, &copy->src, &copy->dst, 0, nullptr, flip);
        else if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(m_sdl, texture, &src, &dst);
        else
            SDL_RenderCopyEx(m_sdl, texture, &src, &dst, 0, nullptr, flip);
        return;
    }
    const float w = box.w * fill;
    const float local_x = item.flip_x ? box.w / 2 - w / 2 : -box.w / 2 + w / 2;
    const Vec2 centre = box.centre + rotate({local_x, 0}, item.angle);
    const SDL_FRect dst{centre.x - w / 2, centre.y - box.h / 2, w, box.h};
    // SDL turns the whole picture before clipping it: one that lands wholly
    // outside is not drawn at all.
    if (!ClippedCopy::rotated_touches({centre.x, centre.y}, w, box.h, double(item.angle), m_clip)) return;
    if (m_software && !solid && RotatedQuad::worth_it(w, box.h, double(item.angle))) {
        const RotatedQuad quad = RotatedQuad::of(dst, double(item.angle), src, tex_w, tex_h, item.flip_x, {c.r, c.g, c.b, c.a});
        set_modulation(texture, {255, 255, 255, 255});  // the corners carry the tint
        SDL_RenderGeometry(m_sdl, texture, quad.corners.data(), 4, RotatedQuad::k_indices.data(), 6);
        return;
    }
    set_modulation(texture, c);
    SDL_RenderCopyExF(m_sdl, texture, solid ? nullptr : &src, &dst, double(item.angle), nullptr, flip);
}

bool SdlRenderer::draw_part(const DrawItem& item, const Box& box) {
    const Bitmap& bitmap = *item.bitmap;
    if (!box.axis_aligned || item.fill < 1) return false;
    const auto cut = ClippedCopy::of({0, 0, bitmap.width(), bitmap.height()}, box.pixels, item.flip_x, m_clip);
    if (!cut || !cut->cut) return false;
    const SDL_Rect dst = snap(cut->dst.x, cut->dst.y, cut->dst.x + cut->dst.w, cut->dst.y + cut->dst.h);
    const auto view = m_bitmaps.get_part(bitmap, cut->src, dst.w, dst.h, m_pass);
    if (!view.part) return false;
    // The part at its drawn size: an unscaled blit that SDL clips as it goes.
    const Color32 c = to_color32(item.color);
    SDL_SetTextureBlendMode(view.texture, view.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    set_modulation(view.texture, c);
    SDL_RenderCopyEx(m_sdl, view.texture, nullptr, &dst, 0, nullptr, item.flip_x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

void SdlRenderer::draw_glow(const DrawItem& item, const Box& box) {
    DrawItem lit = item;
    lit.color = item.glow;
    if (item.kind == DrawItem::Kind::Solid) {
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_ADD);
        SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_ADD);
        draw_image(lit, box, m_white, 1, 1, true);
        SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
    } else if (item.kind == DrawItem::Kind::Bitmap && item.bitmap) {
        // The picture once more, untinted and modulated by the glow, added:
        // each bitmap draw sets its texture's blend mode again.
        const int pw = box.axis_aligned ? box.pixels.w : round_px(box.w);
        const int ph = box.axis_aligned ? box.pixels.h : round_px(box.h);
        const auto view = m_bitmaps.get(*item.bitmap, pw, ph, {255, 255, 255, 255}, m_pass);
        if (!view.texture) return;
        SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_ADD);
        draw_image(lit, box, view.texture, view.width, view.height, false);
    }
}

void SdlRenderer::draw_text(const DrawItem& item, const Box& box, float scale) {
    const TextBlock& block = *item.text;
    // A label shrinks and wraps to its box; one that does not wrap and fits
    // not even at its floor stands out of its box, but not past the target.
    // Lines below the box are left out.
    const int box_w = std::max(1, round_px(box.w));
    const TextCache::Entry& e = m_text.get(block, scale, box_w, std::max(1, round_px(box.h)), std::max(box_w, m_target_width), m_pass);
    if (!e.texture) return;
    const Vec2 anchor = SdlTextRasterizer::anchor_point(block.alignment());
    float local_x = -box.w / 2 + (box.w - float(e.width)) * anchor.x;
    const float local_y = -box.h / 2 + (box.h - float(e.height)) * anchor.y;
    if (item.flip_x) local_x = -(local_x + float(e.width));
    set_modulation(e.texture, text_modulation(item.color, block.color()));
    const SDL_RendererFlip flip = item.flip_x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (box.axis_aligned) {
        const SDL_Rect dst{round_px(box.centre.x + local_x), round_px(box.centre.y + local_y), e.width, e.height};
        SDL_RenderCopyEx(m_sdl, e.texture, nullptr, &dst, 0, nullptr, flip);
        return;
    }
    const Vec2 centre = box.centre + rotate({local_x + float(e.width) / 2, local_y + float(e.height) / 2}, item.angle);
    const SDL_FRect dst{centre.x - float(e.width) / 2, centre.y - float(e.height) / 2, float(e.width), float(e.height)};
    SDL_RenderCopyExF(m_sdl, e.texture, nullptr, &dst, double(item.angle), nullptr, flip);
}

void SdlRenderer::clear(const RenderTexture& target, Color color) {
    SDL_Texture* texture = target_texture(target);
    if (!texture) return;
    set_target(texture);
    const Color32 c = to_color32(color);
    SDL_RenderSetClipRect(m_sdl, nullptr);
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_sdl);
    set_target(nullptr);
    mark_opaque(target, c.a == 255);
}

bool SdlRenderer::read_pixels(const RenderTexture* target, Bitmap& out) {
    SDL_Texture* texture = target ? target_texture(*target) : nullptr;
    if (target && !texture) return false;
    const int w = target ? target->width() : screen_width();
    const int h = target ? target->height() : screen_height();
    if (w <= 0 || h <= 0) return false;
    Bitmap pixels(w, h);
    set_target(texture);
    // RGBA32 is our byte order (R, G, B, A) whatever the machine's endianness.
    const bool ok = SDL_RenderReadPixels(m_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
    if (target) set_target(nullptr);
    if (ok) out = std::move(pixels);
    return ok;
}

void SdlRenderer::redraw() { m_redraw = true; }

void SdlRenderer::present() {
    if (!m_skip_present) SDL_RenderPresent(m_sdl);
}

SdlRenderer::Stats SdlRenderer::stats() const {
    return {m_text.textures_created(), m_bitmaps.uploads(), m_bitmaps.scaled_built(), m_layers_built, m_frames_skipped};
}

void SdlRenderer::evict_unused() {
    if (m_screen_passes.size() < kMaxAge) return;  // nothing is that old yet
    const uint64_t max_age = m_pass - m_screen_passes.front();
    m_bitmaps.evict_older_than(m_pass, max_age);
    m_text.evict_older_than(m_pass, max_age);
    m_soft.evict_older_than(m_pass, max_age);
}

}  // namespace gw
