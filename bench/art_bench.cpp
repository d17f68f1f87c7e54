// Start-up cost of the generated art: the whole catalogue (55 items, the
// icons, card backgrounds and 10 banners in two languages) on one thread
// and on all hardware threads, against one card background as a baseline.
#include <benchmark/benchmark.h>

#include "art/banner_art.hpp"
#include "art/block_text_rasterizer.hpp"
#include "art/card_backgrounds.hpp"

namespace {
using namespace gw;

// A catalogue shaped like the game's: 32 characters of every element at
// four and five stars, 23 weapons of every kind at three to five.
std::vector<ItemArtRecipe> catalogue() {
    std::vector<ItemArtRecipe> items;
    for (int i = 0; i < 32; ++i) items.push_back({"Hero " + std::to_string(i), ArtKind(i % 7), i % 3 ? 4 : 5});
    for (int i = 0; i < 23; ++i) items.push_back({"Arm " + std::to_string(i), ArtKind(7 + i % 5), 3 + i % 3});
    return items;
}

std::vector<BannerArtRecipe> banners(const std::vector<ItemArtRecipe>& items) {
    std::vector<BannerArtRecipe> out;
    for (int b = 0; b < 10; ++b) {
        BannerArtRecipe s{"Banner " + std::to_string(b), b % 4, {"Молитва " + std::to_string(b), "Wish " + std::to_string(b)},
                        {"Событие", "Event"}, {}};
        const size_t first = (s.kind == 1 || s.kind == 3) ? 32 + size_t(b) : size_t(b) * 3;
        for (size_t k = 0; k < 4; ++k) {
            const ItemArtRecipe& it = items[(first + k * 5) % items.size()];
            s.featured.push_back({it.name, it.kind, it.rarity});
        }
        out.push_back(s);
    }
    return out;
}

void whole_catalogue(benchmark::State& state) {
    const auto items = catalogue();
    const auto recipes = banners(items);
    BlockTextRasterizer text;
    for (auto _ : state) {
        CardArt cards;
        for (int i = 0; i < kArtKindCount; ++i) cards.element_icon(i), cards.element_variant(i);
        for (int i = 0; i < 6; ++i) cards.card_background(i);
        cards.prepare(items, unsigned(state.range(0)));
        BannerArt art(cards, &text);
        art.prepare(recipes, unsigned(state.range(0)));
        benchmark::DoNotOptimize(art.pictures(recipes.front()).on);
    }
}
// 1: one thread; 0: one per hardware thread.
BENCHMARK(whole_catalogue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts on one thread: the items' art alone, and the banners alone
// with their items made beforehand.
void items_only(benchmark::State& state) {
    const auto items = catalogue();
    for (auto _ : state) {
        CardArt cards;
        cards.prepare(items, 1);
        benchmark::DoNotOptimize(cards.find(items.front()).charact);
    }
}
BENCHMARK(items_only)->Unit(benchmark::kMillisecond);

void banners_only(benchmark::State& state) {
    const auto items = catalogue();
    const auto recipes = banners(items);
    BlockTextRasterizer text;
    CardArt cards;
    cards.prepare(items);
    for (auto _ : state) {
        BannerArt art(cards, &text);
        art.prepare(recipes, 1);
        benchmark::DoNotOptimize(art.pictures(recipes.front()).on);
    }
}
BENCHMARK(banners_only)->Unit(benchmark::kMillisecond);

// The baseline for ratios: one card background.
void one_card_background(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CardBackgrounds::paint(0));
}
BENCHMARK(one_card_background)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
