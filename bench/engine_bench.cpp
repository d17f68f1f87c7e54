// Wish engine benchmarks, reported as ratios within one run:
//   - one draw through a detector against the bare Range calls it makes
//     (target: at most 3x);
//   - `sim simulate` throughput with T threads against 1 (target: at least
//     0.8 x T up to the core count);
//   - `sim odds` for all four kinds (target: under 50 ms in total).
#include <benchmark/benchmark.h>

#include "median_reporter.hpp"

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

void BM_DetectorDraw(benchmark::State& state) {
    SeededRandom random(k_seed);
    Engine engine(random);
    for (auto _ : state) engine.draw();
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// The same Range calls, in the same order, that the draws above make.
void BM_BareRangeCalls(benchmark::State& state) {
    NotingRandom noting(k_seed);
    Engine engine(noting);
    std::vector<size_t> starts;
    for (size_t i = 0; i < k_recorded_draws; ++i) {
        starts.push_back(noting.calls.size());
        engine.draw();
    }
    starts.push_back(noting.calls.size());
    SeededRandom random(k_seed);
    Random& r = random;
    size_t d = 0;
    for (auto _ : state) {
        for (size_t c = starts[d]; c < starts[d + 1]; ++c)
            benchmark::DoNotOptimize(r.Range(noting.calls[c].first, noting.calls[c].second));
        if (++d == k_recorded_draws) d = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// Each thread gets the same share, long enough that thread start-up is noise.
constexpr uint64_t k_sim_wishes_per_thread = 15'000'000;

void BM_Simulate(benchmark::State& state) {
    SimulateOptions o;
    o.banner = k_banner;
    o.kind = 0;
    o.threads = int(state.range(0));
    o.wishes = k_sim_wishes_per_thread * uint64_t(o.threads);
    o.seed = k_seed;
    for (auto _ : state) benchmark::DoNotOptimize(simulate(content().pools(), o).by_code);
    state.SetItemsProcessed(int64_t(state.iterations() * o.wishes));
}

void BM_OddsAllKinds(benchmark::State& state) {
    for (auto _ : state)
        for (int kind = 0; kind < 4; ++kind) {
            OddsQuery q;
            q.kind = kind;
            benchmark::DoNotOptimize(compute_odds(q).five_star.mean);
        }
}

std::vector<int64_t> thread_counts() {
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<int64_t> counts;
    for (int64_t t = 1; t < cores; t *= 2) counts.push_back(t);
    counts.push_back(cores);
    return counts;
}

}  // namespace
}  // namespace gw

int main(int argc, char** argv) {
    using namespace gw;
    benchmark::RegisterBenchmark("detector_draw", BM_DetectorDraw);
    benchmark::RegisterBenchmark("bare_range_calls", BM_BareRangeCalls);
    auto* sim = benchmark::RegisterBenchmark("simulate", BM_Simulate)->UseRealTime()->Unit(benchmark::kMillisecond);
    for (int64_t t : thread_counts()) sim->Arg(t);
    benchmark::RegisterBenchmark("odds_all_kinds", BM_OddsAllKinds)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto find = [&](const std::string& name) { return reporter.find(name); };
    std::printf("\nratios\n");
    if (auto *d = find("detector_draw"), *b = find("bare_range_calls"); d && b)
        std::printf("  detector draw / bare Range calls: %.2fx (target <= 3x)\n", d->real_ns / b->real_ns);
    if (const auto* one = find("simulate/1/real_time"))
        for (int64_t t : thread_counts())
            if (const auto* r = find("simulate/" + std::to_string(t) + "/real_time"); r && t > 1)
                std::printf("  simulate %2lld threads / 1 thread: %.2fx throughput = %.2f x T (target >= 0.8 x T)\n",
                            static_cast<long long>(t), r->counter("items_per_second") / one->counter("items_per_second"),
                            r->counter("items_per_second") / one->counter("items_per_second") / double(t));
    if (const auto* o = find("odds_all_kinds"))
        std::printf("  odds, all four kinds: %.3f ms = %.4f of the 50 ms budget\n", o->real_ns / 1e6,
                    o->real_ns / 1e6 / 50.0);
    benchmark::Shutdown();
    return 0;
}
