// Wish engine benchmarks, reported as ratios within one run:
//   - one draw through a detector against the bare Range calls it makes;
//   - `sim simulate` on one thread against the bare generator making the
//     same random numbers (target: at most 3x);
//   - `sim simulate` throughput with T threads against 1 (target: at least
//     0.8 x T up to the core count);
//   - `sim odds` for all four kinds (target: under 50 ms in total).
#include <benchmark/benchmark.h>

#include "median_reporter.hpp"
#include "turns.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

#include "catalogue/content_loader.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "platform/files.hpp"
#include "platform/scene.hpp"
#include "platform/seeded_random.hpp"
#include "sim/odds.hpp"
#include "sim/simulation.hpp"

namespace gw {
namespace {

constexpr int32_t k_banner = 1;  // a character event banner of the shipped content
constexpr uint64_t k_seed = 99;
constexpr size_t k_recorded_draws = 1 << 16;

struct Content {
    Scene scene{Services{}};
    LoadedContent loaded;
    Content() {
        std::string error;
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        const auto dir = find_content_dir(ec ? std::filesystem::current_path() : exe.parent_path());
        if (!load_content(scene, dir, loaded, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
    const RarityGradation& pools() const { return loaded.AllBanners[size_t(k_banner)]; }
};

const Content& content() {
    static const Content c;
    return c;
}

// A generator that notes the range of every call it serves.
class NotingRandom : public Random {
public:
    explicit NotingRandom(uint64_t seed) : m_inner(seed) {}
    int Range(int min, int max) override {
        calls.push_back({min, max});
        return m_inner.Range(min, max);
    }
    float Range(float min, float max) override { return m_inner.Range(min, max); }
    std::vector<std::pair<int, int>> calls;

private:
    SeededRandom m_inner;
};

// An engine on its own scene, drawing through the given generator.
struct Engine {
    BannerSelection selection;
    Scene scene;
    droplogic* dl;
    explicit Engine(Random& random) : scene(Services{nullptr, &random}) {
        selection.AllBanners.resize(size_t(k_banner) + 1);
        selection.AllBanners[size_t(k_banner)] = content().pools();
        selection.idbanner = k_banner;
        SceneObject& host = scene.create("engine");
        host.add_component<pullsrates>();
        dl = &host.add_component<droplogic>();
        dl->wsh = &selection;
        scene.start();
    }
    void draw() {
        dl->wishdetector();
        dl->droplist(dl->drop).clear();
    }
};

// One draw through the game's detector (the wish flow's path, through
// Random) against the same Range calls made bare, in turns.
void BM_DetectorDrawVsBareRange(benchmark::State& state) {
    NotingRandom noting(k_seed);
    Engine noted(noting);
    for (size_t i = 0; i < k_recorded_draws; ++i) noted.draw();
    SeededRandom detector_random(k_seed), bare_random(k_seed);
    Engine engine(detector_random);
    Random& r = bare_random;
    Turns turns({[&] {
                     for (size_t i = 0; i < k_recorded_draws; ++i) engine.draw();
                 },
                 [&] {
                     for (const auto& [min, max] : noting.calls) benchmark::DoNotOptimize(r.Range(min, max));
                 }});
    turns.run(state);
    state.counters["detector_ns"] = turns.ns_per_item(0, k_recorded_draws);
    state.counters["bare_ns"] = turns.ns_per_item(1, k_recorded_draws);
    state.counters["ratio"] = turns.seconds(0) / turns.seconds(1);
}

SimulateOptions simulate_options(int threads, uint64_t wishes) {
    SimulateOptions o;
    o.banner = k_banner;
    o.kind = 0;
    o.threads = threads;
    o.wishes = wishes;
    o.seed = k_seed;
    return o;
}

// `sim simulate` on one thread against the bare generator making the same
// random numbers: the ranges the game's detectors ask for in each of the
// simulation's chunks are noted once, then drawn from each chunk's stream
// with the generator called directly, as a loop that does nothing else would.
constexpr uint64_t k_sim_chunks = 4;

void BM_SimulateVsBareGenerator(benchmark::State& state) {
    std::vector<std::vector<uint16_t>> bounds(k_sim_chunks);
    for (uint64_t c = 0; c < k_sim_chunks; ++c) {
        NotingRandom noting(chunk_seed(k_seed, c));
        Engine noted(noting);
        for (uint64_t i = 0; i < sim_chunk_wishes; ++i) noted.draw();
        for (const auto& call : noting.calls) bounds[c].push_back(uint16_t(call.second));
    }
    const SimulateOptions o = simulate_options(1, sim_chunk_wishes * k_sim_chunks);
    Turns turns({[&] { benchmark::DoNotOptimize(simulate(content().pools(), o).by_code); },
                 [&] {
                     for (uint64_t c = 0; c < k_sim_chunks; ++c) {
                         SeededRandom g(chunk_seed(k_seed, c));
                         int sum = 0;
                         for (uint16_t bound : bounds[c]) sum += g.Range(0, bound);
                         benchmark::DoNotOptimize(sum);
                     }
                 }});
    turns.run(state);
    size_t numbers = 0;
    for (const auto& b : bounds) numbers += b.size();
    state.counters["sim_ns_per_wish"] = turns.ns_per_item(0, double(o.wishes));
    state.counters["bare_ns_per_wish"] = turns.ns_per_item(1, double(o.wishes));
    state.counters["numbers_per_wish"] = double(numbers) / double(o.wishes);
    state.counters["ratio"] = turns.seconds(0) / turns.seconds(1);
}

std::vector<int64_t> thread_counts() {
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<int64_t> counts;
    for (int64_t t = 1; t < cores; t *= 2) counts.push_back(t);
    counts.push_back(cores);
    return counts;
}

std::string speedup_counter(int64_t threads) {
    std::string name = "x";
    name += std::to_string(threads);
    return name;
}

// `sim simulate` with 1, 2, 4 ... threads up to the cores, in turns; each
// thread gets the same share, long enough that thread start-up is noise.
constexpr uint64_t k_sim_wishes_per_thread = 8 * sim_chunk_wishes;

void BM_SimulateThreads(benchmark::State& state) {
    std::vector<std::function<void()>> works;
    for (int64_t t : thread_counts())
        works.push_back([t] {
            const SimulateOptions o = simulate_options(int(t), k_sim_wishes_per_thread * uint64_t(t));
            benchmark::DoNotOptimize(simulate(content().pools(), o).by_code);
        });
    Turns turns(std::move(works));
    turns.run(state);
    const std::vector<int64_t> counts = thread_counts();
    for (size_t i = 0; i < counts.size(); ++i) {
        // Throughput against one thread: T x as many wishes in the time taken.
        const double speedup = double(counts[size_t(i)]) * turns.seconds(0) / turns.seconds(i);
        state.counters[speedup_counter(counts[i])] = speedup;
    }
}

void BM_OddsAllKinds(benchmark::State& state) {
    for (auto _ : state)
        for (int kind = 0; kind < 4; ++kind) {
            OddsQuery q;
            q.kind = kind;
            benchmark::DoNotOptimize(compute_odds(q).five_star.mean);
        }
}

}  // namespace
}  // namespace gw

int main(int argc, char** argv) {
    using namespace gw;
    benchmark::RegisterBenchmark("detector_draw_vs_bare_range", BM_DetectorDrawVsBareRange);
    benchmark::RegisterBenchmark("simulate_vs_bare_generator", BM_SimulateVsBareGenerator)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("simulate_threads", BM_SimulateThreads)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("odds_all_kinds", BM_OddsAllKinds)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios\n");
    if (const auto* d = reporter.find("detector_draw_vs_bare_range"))
        std::printf("  detector draw / bare Range calls: %.2fx (%.1f ns / %.1f ns)\n", d->counter("ratio"),
                    d->counter("detector_ns"), d->counter("bare_ns"));
    if (const auto* s = reporter.find("simulate_vs_bare_generator"))
        std::printf("  simulate, 1 thread / bare generator: %.2fx (%.1f ns / %.1f ns a wish, %.2f numbers a wish; "
                    "target <= 3x)\n",
                    s->counter("ratio"), s->counter("sim_ns_per_wish"), s->counter("bare_ns_per_wish"),
                    s->counter("numbers_per_wish"));
    if (const auto* r = reporter.find("simulate_threads/real_time"))
        for (int64_t t : thread_counts())
            if (t > 1)
                std::printf("  simulate %2lld threads / 1 thread: %.2fx throughput = %.2f x T (target >= 0.8 x T)\n",
                            static_cast<long long>(t), r->counter(speedup_counter(t)),
                            r->counter(speedup_counter(t)) / double(t));
    if (const auto* o = reporter.find("odds_all_kinds"))
        std::printf("  odds, all four kinds: %.3f ms = %.4f of the 50 ms budget\n", o->real_ns / 1e6,
                    o->real_ns / 1e6 / 50.0);
    benchmark::Shutdown();
    return 0;
}
