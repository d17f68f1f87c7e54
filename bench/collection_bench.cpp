// Opening the collection screen, as the hub does after a long evening of
// wishes: the copy counts of 10,000 draws (half on a character banner,
// half on a weapon banner), then open() over every item and the layout and
// draw list of the page shown. The bare side sets the very same labels and
// tints through pointers and texts found beforehand, then does the same
// layout and draw list. "ratio" is ours over bare; "ours_ms" must stay under 16 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "headless_game.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "sim/sim_engine.hpp"
#include "wishing/menuandui.hpp"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDraws = 10000;

struct Game : HeadlessGame {
    Collection* collection = nullptr;

    Game() : HeadlessGame("collection_bench") {
        SceneObject* root = scene->find("collection");
        collection = root ? root->get_component<Collection>() : nullptr;
        if (!collection) fail("the collection screen is not in the scene");
    }
    // The screen's opening does not depend on what was drawn before it.
    void run(double seconds) { HeadlessGame::run(seconds, false); }
    // Copies of kDraws draws, split between the first banner of each kind.
    void record_draws() {
        const ContentBanner* banners[2] = {nullptr, nullptr};
        for (const ContentBanner& b : content.banners) {
            if (b.kind == 0 && !banners[0]) banners[0] = &b;
            if (b.kind == 1 && !banners[1]) banners[1] = &b;
        }
        uint64_t seed = 17;
        for (const ContentBanner* b : banners) {
            if (!b) fail("no character or no weapon banner");
            const RarityGradation& pools = content.AllBanners.at(size_t(b->index));
            const std::vector<SceneObject*>* by_code[5] = {&pools.fivestar, &pools.fivestar2, &pools.fourstar,
                                                          &pools.fourstar2, &pools.threestar};
            SimEngine engine(pools, b->index, b->kind, false, seed++);
            for (int i = 0; i < kDraws / 2; ++i) {
                int32_t index = 0;
                const int code = engine.draw(index);
                ++by_code[code]->at(size_t(index))->get_component<ObjectSprites>()->sum;
            }
        }
    }
    void open_screen() {
        run(4.5);
        menuandui::instance->closedisc();
        run(0.5);
        menuandui::instance->openandcloseinvent(&collection->object());
        run(0.5);
    }
};

// Two sets of counts, so that every opening really changes every label.
struct Counts {
    std::vector<int32_t> sums[2];
};

void BM_open_collection(benchmark::State& state) {
    Game game;
    game.record_draws();
    game.open_screen();
    const std::vector<SceneObject*>& items = game.collection->collect;
    Counts counts;
    for (SceneObject* item : items) {
        const int32_t n = item->get_component<ObjectSprites>()->sum;
        counts.sums[0].push_back(n);
        counts.sums[1].push_back(n + 1);
    }
    // The bare side's labels, tints and widgets, found once.
    std::vector<Text*> labels;
    std::vector<Image*> tiles;
    std::vector<std::string> texts[2];
    std::vector<Color> tints[2];
    for (size_t i = 0; i < items.size(); ++i) {
        labels.push_back(items[i]->child(0).get_component<Text>());
        tiles.push_back(items[i]->get_component<Image>());
        const std::string_view type = items[i]->get_component<ObjectSprites>()->type();
        for (int s = 0; s < 2; ++s) {
            texts[s].push_back(Collection::copy_label(type, counts.sums[s][i]));
            tints[s].push_back(counts.sums[s][i] > 0 ? Color{1, 1, 1, 1} : to_color(Collection::unowned_tint));
        }
    }
    std::vector<ObjectSprites*> descriptors;
    for (SceneObject* item : items) descriptors.push_back(item->get_component<ObjectSprites>());
    auto set_counts = [&](int s) {
        for (size_t i = 0; i < descriptors.size(); ++i) descriptors[i]->sum = counts.sums[s][i];
    };
    DrawList list;
    auto draw = [&] {
        game.scene->layout();
        game.scene->build_draw_list(list, 1920, 1080);
        benchmark::DoNotOptimize(list.items.data());
    };

    double ours = 0, bare = 0;
    int s = 0;
    for (auto _ : state) {
        s = 1 - s;
        set_counts(s);
        const auto t0 = Clock::now();
        game.collection->open();
        draw();
        const auto t1 = Clock::now();
        s = 1 - s;
        set_counts(s);
        const auto t2 = Clock::now();
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i]->set_text(texts[s][i]);
            tiles[i]->set_color(tints[s][i]);
        }
        draw();
        const auto t3 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t3 - t2).count();
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = ours / bare;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["items"] = double(items.size());
    int64_t copies = 0;
    for (int32_t n : counts.sums[0]) copies += n;
    state.counters["copies"] = double(copies);
    state.counters["draw_items"] = double(list.items.size());
}
BENCHMARK(BM_open_collection)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A tab press: the other page shown, laid out and listed for drawing.
void BM_switch_page(benchmark::State& state) {
    Game game;
    game.record_draws();
    game.open_screen();
    SceneObject& view = *game.collection->invent;
    SceneObject* pages[2] = {&view.child(0), &view.child(1)};
    DrawList list;
    int p = 0;
    for (auto _ : state) {
        p = 1 - p;
        game.collection->selectinvent(pages[p]);
        game.scene->layout();
        game.scene->build_draw_list(list, 1920, 1080);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_switch_page)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
