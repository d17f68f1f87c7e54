// The wish history screen with 10,000 draws recorded on the banner: turning
// to a page (Open or Switch, so SetValues fills the six rows through the
// entries and the language table) and then the screen's layout and draw
// list, or a whole frame with the render, against filling the very same
// labels with another page's texts and colours made beforehand, followed by
// the same layout and draw list or frame. Ours opens page 1, bare shows
// page 2, turn about, so every label changes every time on both sides.
// "ratio" is ours over bare; "ours_ms" must stay under 16 ms; "still_ms"
// is the same finish with nothing changed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "headless_game.hpp"
#include "collection/story_controller.hpp"
#include "i18n/localization_manager.hpp"
#include "platform/draw_list.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDraws = 10000;
constexpr int kRows = 6, kColumns = 5;

struct Game : HeadlessGame {
    Game() : HeadlessGame("history_bench", LocalTime{2026, 12, 23, 1, 2, 3}) {}
    // Past the disclaimer, 10,000 draws of the current banner's items in
    // the history, and the history screen open.
    StoryController& to_history() {
        run(3.5);
        menuandui& hub = *menuandui::instance;
        hub.closedisc();
        const wish& w = *wish::instance;
        const RarityGradation& pools = w.AllBanners.at(size_t(w.idbanner));
        const std::vector<SceneObject*>* by_rarity[] = {&pools.fivestar, &pools.fourstar, &pools.threestar};
        const std::array<Color, 2> colours[] = {{to_color({185, 104, 49, 255}), to_color({185, 104, 49, 255})},
                                                {to_color({163, 86, 226, 255}), to_color({146, 146, 146, 255})},
                                                {to_color({146, 146, 146, 255}), to_color({146, 146, 146, 255})}};
        StoryController& story = *StoryController::instance;
        auto& list = story.history(w.idbanner).droppedItemProps;
        for (int i = 1; i <= kDraws; ++i) {
            const size_t r = i % 70 == 0 ? 0 : i % 10 == 0 ? 1 : 2;
            const SceneObject* item = (*by_rarity[r])[size_t(i) % by_rarity[r]->size()];
            list.emplace_back(i % 3 ? "weapon" : "character", item->name(), std::to_string(i), std::to_string(i % 70 + 1),
                              colours[r], LocalTime{2026, 12, 23, 1, i / 60 % 60, i % 60});
        }
        hub.openstory();
        for (int i = 0; i < 6; ++i) frame();
        return story;
    }
};

// One page as the bare side fills it: every label's text and colour, made
// outside the timing from what SetValues showed.
struct Page {
    std::array<std::array<std::string, kColumns>, kRows> text;
    std::array<std::array<Color, kColumns>, kRows> colour;
    std::string number, total;
};

Page take_page(const StoryController& story) {
    Page p;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Text& t = *story.storyCells[size_t(r)]->child(size_t(c)).get_component<Text>();
            p.text[size_t(r)][size_t(c)] = t.text();
            p.colour[size_t(r)][size_t(c)] = t.color();
        }
    p.number = story.currentPageText->text();
    p.total = story.totalPagesText->text();
    return p;
}

void fill(StoryController& story, const Page& p) {
    for (int r = 0; r < kRows; ++r) {
        SceneObject& row = *story.storyCells[size_t(r)];
        for (int c = 0; c < kColumns; ++c) {
            Text& t = *row.child(size_t(c)).get_component<Text>();
            t.set_text(p.text[size_t(r)][size_t(c)]);
            t.set_color(p.colour[size_t(r)][size_t(c)]);
        }
        row.set_active(true);
    }
    story.currentPageText->set_text(p.number);
    story.totalPagesText->set_text(p.total);
}

// with_render: a whole frame after the page turn; otherwise layout and the draw list.
void run(benchmark::State& state, bool with_render) {
    Game game;
    StoryController& story = game.to_history();
    story.Open();
    story.Switch(true);
    const Page second = take_page(story);
    DrawList list;
    auto finish = [&] {
        if (with_render) {
            game.frame();
        } else {
            game.scene->layout();
            game.scene->build_draw_list(list, 1920, 1080);
        }
    };
    double ours = 0, bare = 0, still = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        story.Open();
        finish();
        const auto t1 = Clock::now();
        fill(story, second);
        finish();
        const auto t2 = Clock::now();
        finish();  // nothing changed: what the rest of the screen costs
        const auto t3 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
        still += std::chrono::duration<double>(t3 - t2).count();
    }
    if (story.totalPages != (kDraws + kRows - 1) / kRows) state.SkipWithError("the history lost entries");
    const double n = double(state.iterations());
    state.counters["ratio"] = ours / bare;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["still_ms"] = still / n * 1e3;
}

void BM_history_page_layout(benchmark::State& state) { run(state, false); }
void BM_history_page_frame(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_history_page_layout)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_history_page_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
