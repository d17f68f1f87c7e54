// The card-reveal screen, as a player sees it: a card whose effect clip
// plays into its render texture, over the wish backdrop. One frame of the
// game (update, routines, layout, the clip drawn into its target, the
// scene drawn to the screen) against a bare loop that blits the very same
// textures, already at their drawn size and tint, to the same places. "ratio" is
// ours over bare; "ours_ms" must stay under 8 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "headless_game.hpp"
#include "engine/bucks.hpp"
#include "platform/scene.hpp"
#include "platform/text_rasterizer.hpp"
#include "platform/video_player.hpp"
#include "wishing/menuandui.hpp"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

struct Game : HeadlessGame {
    Game() : HeadlessGame("card_bench") {}
    // Through the disclaimer to a single wish's card, its effect clip
    // looping so that every measured frame plays it.
    VideoPlayer& to_card() {
        run(3.5);
        menuandui& hub = *menuandui::instance;
        hub.closedisc();
        bucks::instance->AddWishes(1, 0);
        run(0.5);
        hub.onewishbutton();
        run(5.5);
        SceneObject* effect = scene->find("wish/globalobj/Root/Effect");
        if (!effect || !scene->find("wish/globalobj")->active_in_hierarchy()) fail("the card is not shown");
        effect->set_active(true);
        VideoPlayer& player = *effect->get_component<VideoPlayer>();
        player.loop = true;
        player.Play();
        run(0.2);
        return player;
    }
};

// The bare side: every picture the frame draws, as a texture made once at
// the size it is drawn, blitted with the item's colour, angle and flip.
class BareBlits {
public:
    BareBlits(SDL_Renderer* sdl, TextRasterizer& text) : m_sdl(sdl), m_text(text) {}
    ~BareBlits() {
        for (auto& [key, t] : m_textures) SDL_DestroyTexture(t);
        if (m_target) SDL_DestroyTexture(m_target);
    }
    SDL_Texture* target(int w, int h) {
        if (!m_target) {
            m_target = SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            SDL_SetTextureBlendMode(m_target, SDL_BLENDMODE_BLEND);
        }
        return m_target;
    }
    void draw(const DrawList& list, SDL_Texture* into, SDL_Texture* video) {
        SDL_SetRenderTarget(m_sdl, into);
        const Color c = list.clear;
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_sdl, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255));
        SDL_RenderClear(m_sdl);
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
        for (const DrawItem& item : list.items) {
            SDL_Texture* t = item.kind == DrawItem::Kind::Texture ? video : texture(item);
            const SDL_FRect dst{item.centre.x - item.size.x / 2, item.centre.y - item.size.y / 2, item.size.x, item.size.y};
            if (!t) {
                SDL_SetRenderDrawColor(m_sdl, Uint8(item.color.r * 255), Uint8(item.color.g * 255), Uint8(item.color.b * 255),
                                       Uint8(item.color.a * 255));
                SDL_RenderFillRectF(m_sdl, &dst);
                continue;
            }
            SDL_RenderCopyExF(m_sdl, t, nullptr, &dst, item.angle, nullptr, item.flip_x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_SetRenderTarget(m_sdl, nullptr);
    }

private:
    SDL_Texture* upload(const Bitmap& b, int w, int h, Color32 tint) {
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(b.data()), b.width(), b.height(), 32,
                                                              b.width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(src, nullptr, sized, nullptr);
        // The tint goes into the copy, as the renderer's steady-tint copies do.
        SDL_SetSurfaceColorMod(sized, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(sized, tint.a);
        SDL_SetSurfaceBlendMode(sized, SDL_BLENDMODE_NONE);
        SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_BlitSurface(sized, nullptr, tinted, nullptr);
        std::swap(sized, tinted);
        SDL_FreeSurface(tinted);
        SDL_Texture* t = SDL_CreateTextureFromSurface(m_sdl, sized);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(sized);
        SDL_FreeSurface(src);
        return t;
    }
    SDL_Texture* texture(const DrawItem& item) {
        const int w = std::max(1, int(std::lround(item.size.x))), h = std::max(1, int(std::lround(item.size.y)));
        if (item.kind == DrawItem::Kind::Bitmap) {
            const Color32 tint = to_color32(item.color);
            const auto key = std::make_tuple(item.bitmap->id(), w, h, uint32_t(tint.r) << 24 | tint.g << 16 | tint.b << 8 | tint.a);
            auto it = m_textures.find(key);
            if (it == m_textures.end()) it = m_textures.emplace(key, upload(*item.bitmap, w, h, tint)).first;
            return it->second;
        }
        if (item.kind == DrawItem::Kind::Text) {
            const auto key = std::make_tuple(item.text->id(), -1, -1, 0u);
            auto it = m_textures.find(key);
            if (it == m_textures.end()) {
                Bitmap b;
                m_text.rasterize(*item.text, w, h, b);
                it = m_textures.emplace(key, b.width() > 0 ? upload(b, b.width(), b.height(), {255, 255, 255, 255}) : nullptr).first;
            }
            return it->second;
        }
        return nullptr;
    }
    SDL_Renderer* m_sdl;
    TextRasterizer& m_text;
    std::map<std::tuple<uint64_t, int, int, uint32_t>, SDL_Texture*> m_textures;
    SDL_Texture* m_target = nullptr;
};

void BM_card_reveal(benchmark::State& state) {
    Game game;
    VideoPlayer& player = game.to_card();
    SDL_Renderer* sdl = game.backend->sdl_renderer().sdl();
    BareBlits bare(sdl, game.backend->text_rasterizer());
    DrawList video, screen;
    // The lists the frame just drew, taken outside the timing.
    auto take_lists = [&] {
        video.reset();
        video.width = 1920;
        video.height = 1080;
        video.clear = {0, 0, 0, 0};
        player.clip->draw(player.time(), video);
        game.scene->build_draw_list(screen, 1920, 1080);
    };
    auto bare_frame = [&] {
        SDL_Texture* target = bare.target(1920, 1080);
        bare.draw(video, target, nullptr);
        bare.draw(screen, nullptr, target);
    };
    for (int warm = 0; warm < 10; ++warm) {
        game.frame();
        take_lists();
        bare_frame();
    }
    double ours = 0, base = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.frame();
        SDL_RenderFlush(sdl);
        const auto t1 = Clock::now();
        take_lists();
        const auto t1b = Clock::now();
        bare_frame();
        SDL_RenderFlush(sdl);
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        base += std::chrono::duration<double>(t2 - t1b).count();
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = ours / base;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["bare_ms"] = base / n * 1e3;
}
BENCHMARK(BM_card_reveal)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
