// Raising a change notification with as many handlers as the game's
// language notification has labels (a few hundred), against calling the
// same handlers from a plain vector: raising should cost little more than
// the calls themselves.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/event.hpp"

namespace {

void raise_event(benchmark::State& state) {
    gw::Event<int> event;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) event(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(raise_event)->Arg(10)->Arg(300);

void call_vector(benchmark::State& state) {
    std::vector<std::function<void(int)>> handlers;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) handlers.emplace_back([&sum](int v) { sum += v; });
    for (auto _ : state)
        for (auto& h : handlers) h(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(call_vector)->Arg(10)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
