// The raster of whole frames at 1920x1080 on the software renderer, as a
// player meets them: the hub sitting still, every frame of a ten-wish's
// opening burst, and every frame of its ten card reveals; the collection,
// the history, the statistics and the food catcher's play area, each from
// the frame it opens on (a ten-wish made first, so that they show what it
// brought). Each drawn frame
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

#include "collection/collection.hpp"
#include "engine/bucks.hpp"
#include "headless_game.hpp"
#include "minigames/first_game.hpp"
#include "platform/input.hpp"
#include "settings/settingss.hpp"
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
        // Which frame was the worst (from 0): the first frames of a screen, or later.
        state.counters["max_at"] = double(std::max_element(frames.begin(), frames.end()) - frames.begin());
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
    // One step of the game, then its raster timed against a blit. The
    // pictures painted meanwhile come in first, as in the game's loop.
    void timed_frame(Timings& into) {
        assets->interface_pictures.deliver();
        assets->pictures.queue().deliver();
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
// into one set, the cards' into another, and the results' with the hub's
// coming back after them into a third.
void ten_wish(Game& game, Timings& opening, Timings& cards, Timings& after) {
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
    // Each card until it can be tapped on, then a tap on.
    for (int card = 0; card < 10; ++card) {
        for (int i = 0; i < 60 * 3 && !w.tapHint->active_self(); ++i) game.timed_frame(cards);
        game.timed_run(0.1, cards);
        game.press(Key::Space);
        if (w.forskip != (card < 9)) game.fail("a card was not tapped on");
    }
    game.timed_run(1.0, after);
    game.press(Key::Escape);
    game.timed_run(1.0, after);
    if (w.presenting()) game.fail("the results did not close");
}

void BM_wish_frames(benchmark::State& state) {
    Game game;
    Timings opening, cards, after;
    for (auto _ : state) ten_wish(game, opening, cards, after);
    opening.report(state);
    state.counters["card_max_ms"] = Timings::at(cards.frames, 1.0) * 1e3;
    state.counters["card_p95_ms"] = Timings::at(cards.frames, 0.95) * 1e3;
    state.counters["after_max_ms"] = Timings::at(after.frames, 1.0) * 1e3;
    state.counters["after_p95_ms"] = Timings::at(after.frames, 0.95) * 1e3;
}
BENCHMARK(BM_wish_frames)->Unit(benchmark::kMillisecond)->Iterations(3);

// A screen opened from the hub as its button opens it, and its first
// three seconds drawn (every picture first shown in them, the opening
// included); closed again for the next time.
struct Screen {
    void (*open)(Game&);
    void (*close)(Game&);
};

void open_collection(Game& game) {
    SceneObject* root = game.scene->find("collection");
    if (!root || !root->get_component<Collection>()) game.fail("the collection screen is not in the scene");
    menuandui::instance->openandcloseinvent(root);
}
void close_collection(Game& game) { menuandui::instance->openandcloseinvent(game.scene->find("collection")); }
void toggle_history(Game&) { menuandui::instance->openstory(); }
void open_statistics(Game&) { menuandui::instance->stat(0); }
void close_statistics(Game&) { menuandui::instance->stat(1); }
// The food catcher through the side menu's door, a game started in it.
void open_food_catcher(Game& game) {
    Settingss* settings = nullptr;
    game.scene->for_each_object([&](SceneObject& o) {
        if (!settings) settings = o.get_component<Settingss>();
    });
    SceneObject* systems = game.scene->find("FoodCatcherSystems");
    FirstGame* menu = systems ? systems->get_component<FirstGame>() : nullptr;
    if (!settings || !menu) game.fail("no side menu or no food catcher");
    settings->LoadFirstGame();
    menu->StartGames();
}
void close_food_catcher(Game& game) { game.scene->find("FoodCatcherSystems")->get_component<FirstGame>()->closeingame(); }

void BM_screen_frames(benchmark::State& state, Screen screen) {
    Game game;
    Timings scratch;
    ten_wish(game, scratch, scratch, scratch);
    Timings t;
    for (auto _ : state) {
        screen.open(game);
        game.timed_run(3.0, t);
        screen.close(game);
        game.run(1.0, false);
    }
    t.report(state);
}
BENCHMARK_CAPTURE(BM_screen_frames, collection, Screen{open_collection, close_collection})
    ->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_screen_frames, history, Screen{toggle_history, toggle_history})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_screen_frames, statistics, Screen{open_statistics, close_statistics})
    ->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_screen_frames, food_catcher, Screen{open_food_catcher, close_food_catcher})
    ->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
