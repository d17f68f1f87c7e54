// Opening the statistics screen for a save with 10,000 wishes on each of
// four banners (one of every kind, the copies a player that lucky would
// own): the hub's door shows the screen, which counts its thirteen totals,
// works out the luck report from the record, and is laid out and listed
// for drawing. The baseline, in the same run, is the same screen without
// the report. Each opening starts from a report that has worked nothing
// out yet, as the first opening after a start does. "ours_ms" must stay
// under 20 ms; "ratio" is it over "bare_ms".
#include <benchmark/benchmark.h>

#include <chrono>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/droplogic.hpp"
#include "headless_game.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/draw_list.hpp"
#include "platform/scene.hpp"
#include "progress/luck_view.hpp"
#include "progress/statistics.hpp"
#include "sim/sim_engine.hpp"
#include "wishing/menuandui.hpp"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWishes = 10000;

struct Game : HeadlessGame {
    statistics* stats = nullptr;
    LuckView* luck = nullptr;
    new_savescript* store = nullptr;

    Game() : HeadlessGame("statistics_bench") {
        SceneObject* root = scene->find("statistics");
        stats = root ? root->get_component<statistics>() : nullptr;
        luck = root ? root->get_component<LuckView>() : nullptr;
        SceneObject* saves = scene->find("SaveStore");
        store = saves ? saves->get_component<new_savescript>() : nullptr;
        if (!stats || !luck || !store) fail("the statistics screen or the save store is not in the scene");
    }
    // kWishes draws on the first banner of every kind, into the copy
    // counts, the drop engine and the record, as the wishes would leave them.
    void record_wishes() {
        bool done[4] = {};
        uint64_t seed = 17;
        for (const ContentBanner& b : content.banners) {
            if (done[b.kind]) continue;
            done[b.kind] = true;
            const RarityGradation& pools = content.AllBanners.at(size_t(b.index));
            const std::vector<SceneObject*>* by_code[5] = {&pools.fivestar, &pools.fivestar2, &pools.fourstar,
                                                          &pools.fourstar2, &pools.threestar};
            SimEngine engine(pools, b.index, b.kind, false, seed++);
            for (int i = 0; i < kWishes; ++i) {
                int32_t index = 0;
                const int code = engine.draw(index);
                ++by_code[code]->at(size_t(index))->get_component<ObjectSprites>()->sum;
            }
            stats->dl->countpulls[size_t(b.index)] = kWishes;
            store->SaveDL(b.index);
        }
        for (int k = 0; k < 4; ++k)
            if (!done[k]) fail("the content lacks a banner of kind " + std::to_string(k));
        store->SaveCollection();
    }
};

void BM_open_statistics(benchmark::State& state) {
    Game game;
    game.run(4.5, false);
    menuandui::instance->closedisc();
    game.run(0.5, false);
    game.record_wishes();
    LuckView& luck = *game.luck;
    DrawList list;
    auto open = [&] {
        menuandui::instance->stat(0);
        game.scene->layout();
        game.scene->build_draw_list(list, 1920, 1080);
        benchmark::DoNotOptimize(list.items.data());
        menuandui::instance->stat(1);
    };
    double ours = 0, bare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        luck.report = LuckReport::from_content(game.content);  // nothing worked out yet
        state.ResumeTiming();
        game.stats->luck = &luck;
        const auto t0 = Clock::now();
        open();
        const auto t1 = Clock::now();
        // The bare screen: the totals alone, the report's rows as they stand.
        game.stats->luck = nullptr;
        const auto t2 = Clock::now();
        open();
        const auto t3 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t3 - t2).count();
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["ratio"] = ours / bare;
    int64_t wishes = 0;
    for (const LuckGroup& g : luck.report.groups(game.store->sv)) wishes += g.wishes;
    state.counters["wishes"] = double(wishes);
    state.counters["groups"] = double(luck.report.groups(game.store->sv).size());
}
// The report works on threads of its own: the time that counts is the wall clock.
BENCHMARK(BM_open_statistics)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
