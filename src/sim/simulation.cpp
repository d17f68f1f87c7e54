// The simulation: the wishes are cut into fixed chunks, each drawn from a
// fresh banner state with its own seeded stream; threads take chunks as
// they come free and keep their own counts, which are merged at the end.
// Sums and maxima do not care which thread ran a chunk, so a seed gives the
// same result for any thread count. A chunk's unfinished interval at its end
// is not an interval and is dropped (it still counts for the longest dry run).
#include "sim/simulation.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/banner_kind.hpp"
#include "sim/sim_engine.hpp"

namespace gw {

namespace {

// Draws are made in blocks of this many and counted after each block.
constexpr size_t k_block = 1024;

struct Counts {
    std::array<uint64_t, 5> by_code{};
    std::vector<uint64_t> five;      // entry i: intervals of i + 1 wishes
    std::vector<uint64_t> featured;
    uint64_t longest_dry_run = 0;
};

void count_interval(std::vector<uint64_t>& hist, uint64_t wishes) {
    if (hist.size() < wishes) hist.resize(wishes);
    ++hist[wishes - 1];
}

void run_chunk(const RarityGradation& pools, const SimulateOptions& o, uint64_t chunk, Counts& c) {
    SimEngine engine(pools, o.banner, o.kind, o.has_target, chunk_seed(o.seed, chunk));
    const bool has_featured = has_featured_five_star(o.kind);
    const uint64_t draws = std::min(sim_chunk_wishes, o.wishes - chunk * sim_chunk_wishes);
    // Intervals from the draw numbers: a five-star at draw n (from 1) ends
    // an interval of n - last wishes. The codes are counted by comparing
    // each against every code, which the compiler does several drops at a
    // time, instead of a store per drop.
    uint64_t last_five = 0, last_featured = 0;
    std::array<SimEngine::Drop, k_block> block;
    for (uint64_t done = 0; done < draws; done += k_block) {
        const std::span<SimEngine::Drop> drops(block.data(), size_t(std::min<uint64_t>(k_block, draws - done)));
        engine.draw(drops);
        std::array<uint32_t, 5> by_code{};
        for (const SimEngine::Drop& d : drops)
            for (int32_t k = 0; k < 5; ++k) by_code[size_t(k)] += uint32_t(d.code == k);
        for (size_t k = 0; k < by_code.size(); ++k) c.by_code[k] += by_code[k];
        for (size_t i = 0; i < drops.size(); ++i) {
            const SimEngine::Drop& d = drops[i];
            if (d.code > 1) continue;
            const uint64_t n = done + i + 1;
            count_interval(c.five, n - last_five);
            c.longest_dry_run = std::max(c.longest_dry_run, n - last_five - 1);
            last_five = n;
            if (has_featured && engine.featured(d.code, d.index)) {
                count_interval(c.featured, n - last_featured);
                last_featured = n;
            }
        }
    }
    c.longest_dry_run = std::max(c.longest_dry_run, draws - last_five);
}

void run_worker(const RarityGradation& pools, const SimulateOptions& o, std::atomic<uint64_t>& next, uint64_t chunks,
                Counts& out) {
    Counts c;  // local, so threads never write near each other while drawing
    for (uint64_t chunk = next++; chunk < chunks; chunk = next++) run_chunk(pools, o, chunk, c);
    out = std::move(c);
}

void merge(std::vector<uint64_t>& into, const std::vector<uint64_t>& from) {
    if (into.size() < from.size()) into.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) into[i] += from[i];
}

}  // namespace

uint64_t chunk_seed(uint64_t seed, uint64_t chunk) {
    // splitmix64 of the pair: neighbouring seeds and chunks give unrelated streams.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (chunk + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

SimulateResult simulate(const RarityGradation& pools, const SimulateOptions& o) {
    const uint64_t chunks = (o.wishes + sim_chunk_wishes - 1) / sim_chunk_wishes;
    const int threads = int(std::clamp<uint64_t>(uint64_t(std::max(o.threads, 1)), 1, std::max<uint64_t>(chunks, 1)));
    std::atomic<uint64_t> next{0};
    std::vector<Counts> counts(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(run_worker, std::cref(pools), std::cref(o), std::ref(next), chunks,
                             std::ref(counts[size_t(t)]));
    run_worker(pools, o, next, chunks, counts[0]);
    for (std::thread& w : workers) w.join();
    Counts total;
    for (const Counts& c : counts) {
        for (size_t i = 0; i < 5; ++i) total.by_code[i] += c.by_code[i];
        merge(total.five, c.five);
        merge(total.featured, c.featured);
        if (c.longest_dry_run > total.longest_dry_run) total.longest_dry_run = c.longest_dry_run;
    }

    SimulateResult r;
    r.draws = o.wishes;
    r.by_code = total.by_code;
    r.by_rarity = {total.by_code[0] + total.by_code[1], total.by_code[2] + total.by_code[3], total.by_code[4]};
    r.five_star = Distribution::from_histogram(total.five);
    if (has_featured_five_star(o.kind)) r.featured = Distribution::from_histogram(total.featured);
    r.four_star_rate = r.draws ? double(r.by_rarity[1]) / double(r.draws) : 0.0;
    r.longest_dry_run = total.longest_dry_run;
    return r;
}

}  // namespace gw
