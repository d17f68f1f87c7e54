// The raster of whole frames at 1920x1080 on the software renderer, as a
// player meets them: the hub sitting still, every frame of a ten-wish's
// opening burst, and every frame of its ten card reveals. Each drawn frame
// takes turns with the baseline, one full-screen blit of a 1920x1080
// texture, so that drift of the machine falls on both alike. Only the
// raster is timed (the scene's draw list executed, the clips drawn into
// their targets, flushed); the game's step before it is not. Times are
// the CPU time of the drawing thread (the software renderer draws on the
// caller's thread), which a busy machine inflates far less than the wall
// clock. The budget of
// a frame is 16.7 ms: "max_ms" and "p95_ms" are the figures to hold to it,
// "ratio_max" the worst frame over the median blit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/bucks.hpp"
#include "headless_game.hpp"
#include "platform/input.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {
namespace {

// Seconds of CPU this thread has used.
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A 1920x1080 opaque texture copied over the whole screen.
class FullScreenBlit {
public:
    explicit FullScreenBlit(SDL_Renderer* sdl) : m_sdl(sdl) {
        m_texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1920, 1080);
        std::vector<uint32_t> pixels(size_t(1920) * 1080);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), 1920 * 4);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    }
    ~FullScreenBlit() { SDL_DestroyTexture(m_texture); }
    FullScreenBlit(const FullScreenBlit&) = delete;
    FullScreenBlit& operator=(const FullScreenBlit&) = delete;
    double seconds() {
        const double t0 = thread_seconds();
        SDL_RenderCopy(m_sdl, m_texture, nullptr, nullptr);
        SDL_RenderFlush(m_sdl);
        return thread_seconds() - t0;
    }

private:
    SDL_Renderer* m_sdl;
    SDL_Texture* m_texture = nullptr;
};

// Frame and blit times of a run, and the figures made of them.
struct Timings {
    std::vector<double> frames, blits;
    static double at(std::vector<double> v, double q) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
    }
    void report(benchmark::State& state) const {
        const double blit = at(blits, 0.5);
        state.counters["frames"] = double(frames.size());
        state.counters["median_ms"] = at(frames, 0.5) * 1e3;
        state.counters["p95_ms"] = at(frames, 0.95) * 1e3;
        state.counters["max_ms"] = at(frames, 1.0) * 1e3;
        state.counters["blit_ms"] = blit * 1e3;
        state.counters["ratio_max"] = blit > 0 ? at(frames, 1.0) / blit : 0;
    }
};

struct Game : HeadlessGame {
    Game() : HeadlessGame("raster_bench"), blit(backend->sdl_renderer().sdl()) {
        run(3.5, false);
        menuandui::instance->closedisc();
        run(0.5, false);
    }
    // One step of the game, then its raster timed against a blit.
    void timed_frame(Timings& into) {
        scene->frame(step);
        SDL_Renderer* sdl = backend->sdl_renderer().sdl();
        const double t0 = thread_seconds();
        scene->main_camera()->render();
        SDL_RenderFlush(sdl);
        into.frames.push_back(thread_seconds() - t0);
        into.blits.push_back(blit.seconds());
    }
    void timed_run(double seconds, Timings& into) {
        for (int i = 0; i < int(seconds / step); ++i) timed_frame(into);
    }
    void press(Key key) {
        scene->input().queue_key(key, true);
        frame(false);
        scene->input().queue_key(key, false);
    }
    FullScreenBlit blit;
};

void BM_hub_frame(benchmark::State& state) {
    Game game;
    game.run(1.0);  // the caches warm
    Timings t;
    for (auto _ : state) game.timed_frame(t);
    t.report(state);
}
BENCHMARK(BM_hub_frame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A ten-wish from the hub to its results: the opening burst's frames go
// into one set, the cards' into the other; back to the hub for the next.
void ten_wish(Game& game, Timings& opening, Timings& cards) {
    // Both kinds of wish: whichever the banner shown takes.
    bucks::instance->AddWishes(10, 0);
    bucks::instance->AddWishes(10, 1);
    game.run(0.2, false);
    wish& w = *wish::instance;
    // Every ten-wish opens as one with a five-star: the heaviest burst.
    w.fivefourthree[1] = w.fivefourthree[0];
    menuandui::instance->tenwishbutton();
    if (!w.presenting()) game.fail("the ten-wish did not start");
    for (int i = 0; i < 60 * 8 && !w.forskip; ++i) game.timed_frame(opening);
    for (int card = 0; card < 10; ++card) {
        game.timed_run(0.7, cards);
        game.press(Key::Space);
    }
    game.run(1.0, false);
    game.press(Key::Escape);
    game.run(1.0, false);
}

void BM_wish_frames(benchmark::State& state) {
    Game game;
    Timings opening, cards;
    for (auto _ : state) ten_wish(game, opening, cards);
    opening.report(state);
    state.counters["card_max_ms"] = Timings::at(cards.frames, 1.0) * 1e3;
    state.counters["card_p95_ms"] = Timings::at(cards.frames, 0.95) * 1e3;
}
BENCHMARK(BM_wish_frames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
