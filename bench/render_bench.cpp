// Offscreen raster cost of the SDL renderer against bare SDL calls doing the
// same drawing, in the same run: 1000 sprites (at their own size, and
// scaled), and 100 unchanged labels against 100 pre-rendered textures.
// "ratio" is our time over the bare time; read its median.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/headless_backend.hpp"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

// Holds what one benchmark needs for both sides: the draw list for our renderer and the textures
// for the bare calls, all on the same SDL renderer. The items in the list keep raw pointers, so
// the bitmaps they name must stay in place while the list is drawn.
struct Scene {
    std::unique_ptr<HeadlessBackend> backend;
    std::vector<Bitmap> bitmaps;
    std::vector<SDL_Texture*> bare;  // the same pictures, for the bare blits
    DrawList list;

    Scene() {
        std::string error;
        backend = HeadlessBackend::create(error);
        if (!backend) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::exit(1);
        }
    }
    ~Scene() {
        // This body runs before the members are destroyed, so the textures go while the backend
        // still exists.
        for (SDL_Texture* t : bare) SDL_DestroyTexture(t);
    }
    SDL_Renderer* sdl() { return backend->sdl_renderer().sdl(); }
    // The texture's index in `bare` is its upload order, which the bare drawing relies on. The
    // caller still frees the surface.
    SDL_Texture* upload(SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl(), s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        bare.push_back(t);
        return t;
    }
    // Clears to the same colour the benchmarks put in `list.clear`, so that both sides pay for a
    // background.
    void clear_bare() {
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl(), 20, 16, 40, 255);
        SDL_RenderClear(sdl());
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
    }
};

// Ten 64x64 round sprites with soft edges, like the game's icons.
void add_sprites(Scene& s, float drawn_size) {
    for (int k = 0; k < 10; ++k) {
        Bitmap b(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float d = std::hypot(x - 31.5f, y - 31.5f);
                // Alpha falls from full to zero over about two pixels at the rim: at d = 29 it is
                // clamped to 255, at d = 30 it is 128, from d = 31 on it is 0. The clamp comes
                // before the cast because an out-of-range float has no defined value as a byte.
                const uint8_t a = uint8_t(std::clamp((31.f - d) * 128.f, 0.f, 255.f));
                b.set_pixel(x, y, {uint8_t(25 * k), uint8_t(4 * x), uint8_t(4 * y), a});
            }
        s.bitmaps.push_back(std::move(b));
    }
    for (const Bitmap& b : s.bitmaps) {
        // The surface borrows the bitmap's pixels without copying them (256 is the pitch, 64
        // pixels of 4 bytes); the conversion below makes the copy that is uploaded.
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(b.data()), 64, 64, 32, 256,
                                                               SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        s.upload(argb);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(surf);
    }
    s.list.clear = to_color(Color32{20, 16, 40, 255});
    // A fixed seed gives the same positions in every run. The unsigned arithmetic wraps by design,
    // and the shift drops the low bits, the least random ones of such a generator.
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(range));
    };
    for (int i = 0; i < 1000; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Bitmap;
        // Pointers into `bitmaps` are taken only now that all ten are in it, since a later
        // push_back could move them. The bare side picks its texture by the same i % 10.
        item.bitmap = &s.bitmaps[size_t(i % 10)];
        item.centre = {float(40 + next(1840)), float(40 + next(1000))};
        item.size = {drawn_size, drawn_size};
        s.list.items.push_back(item);
    }
}

void bare_sprites(Scene& s) {
    s.clear_bare();
    for (size_t i = 0; i < s.list.items.size(); ++i) {
        const DrawItem& item = s.list.items[i];
        // Items are placed by their centre, SDL by the top left corner: a centre of 100 with size
        // 96 starts at 52.
        const SDL_Rect dst{int(std::lround(item.centre.x - item.size.x / 2)), int(std::lround(item.centre.y - item.size.y / 2)),
                           int(item.size.x), int(item.size.y)};
        SDL_RenderCopy(s.sdl(), s.bare[i % 10], nullptr, &dst);
    }
}

// Times ours and the bare version alternately, so both see the same machine.
template <class Bare>
void compare(benchmark::State& state, Scene& s, Bare bare) {
    SdlRenderer& r = s.backend->sdl_renderer();
    for (int warm = 0; warm < 5; ++warm) r.render(s.list, nullptr);  // caches filled
    // SDL may queue drawing until a flush. Without this one the warm-up's work could land in the
    // first timed interval, and without those below one side's work in the other's.
    SDL_RenderFlush(s.sdl());
    double ours = 0, base = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        r.render(s.list, nullptr);
        SDL_RenderFlush(s.sdl());
        const auto t1 = Clock::now();
        bare(s);
        SDL_RenderFlush(s.sdl());
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        base += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    // Ratio of the sums, so the iteration count cancels out: 30 ms against 20 ms over ten
    // iterations gives 1.5, with means of 3 and 2 ms.
    state.counters["ratio"] = ours / base;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["bare_ms"] = base / n * 1e3;
}

void BM_sprites_1000(benchmark::State& state) {
    Scene s;
    add_sprites(s, 64);
    compare(state, s, bare_sprites);
}

// Drawn at 96x96: the renderer blits from copies scaled once, the bare
// calls scale every blit.
void BM_scaled_sprites_1000(benchmark::State& state) {
    Scene s;
    add_sprites(s, 96);
    compare(state, s, bare_sprites);
}

void BM_labels_100(benchmark::State& state) {
    Scene s;
    // Sized once and never grown, because the items point at its elements until `compare` returns.
    std::vector<TextBlock> labels(100);
    std::vector<SDL_Rect> places;
    std::string error;
    auto fonts = FontLibrary::open(error);
    s.list.clear = to_color(Color32{20, 16, 40, 255});
    for (int i = 0; i < 100; ++i) {
        TextBlock& b = labels[size_t(i)];
        b.set_text("Wish history " + std::to_string(i + 1));
        b.set_font_size(28);
        b.set_color({1, 1, 1, 1});
        b.set_wrap(false);
        b.set_alignment(TextAnchor::UpperLeft);
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = &b;
        // Five columns and twenty rows: i = 7 is column 2, row 1, centred at (960, 82).
        item.centre = {float(200 + (i % 5) * 380), float(30 + (i / 5) * 52)};
        item.size = {360, 48};
        item.color = b.color();
        s.list.items.push_back(item);
        // The bare side: the same text rendered once by SDL_ttf, blitted at the box's corner.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(fonts->font(28, false), b.text().c_str(), SDL_Color{255, 255, 255, 255});
        s.upload(glyphs);
        // Half the 360x48 box is taken off the centre, so i = 7 starts at (780, 58). Width and
        // height are the rendered text's own, so the blit does not scale.
        places.push_back({int(item.centre.x - 180), int(item.centre.y - 24), glyphs->w, glyphs->h});
        SDL_FreeSurface(glyphs);
    }
    compare(state, s, [&places](Scene& sc) {
        sc.clear_bare();
        for (size_t i = 0; i < places.size(); ++i) SDL_RenderCopy(sc.sdl(), sc.bare[i], nullptr, &places[i]);
    });
}

BENCHMARK(BM_sprites_1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_scaled_sprites_1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_labels_100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
