// Times pieces of work in turns, one after the other in every benchmark
// iteration, so that whatever the machine does meanwhile (other load,
// clock changes) falls on each of them alike and their ratios hold.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace gw {

class Turns {
public:
    // Each work runs once a turn.
    explicit Turns(std::vector<std::function<void()>> works) : m_works(std::move(works)), m_seconds(m_works.size()) {}

    void run(benchmark::State& state) {
        for (auto& work : m_works) work();  // warm caches and branch history alike
        for (auto _ : state)
            for (size_t i = 0; i < m_works.size(); ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                m_works[i]();
                m_seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            }
        m_turns = double(state.iterations());
    }
    // Nanoseconds per item of work i, over `items` items a turn.
    double ns_per_item(size_t i, double items) const { return m_seconds[i] / m_turns / items * 1e9; }
    double seconds(size_t i) const { return m_seconds[i]; }

private:
    std::vector<std::function<void()>> m_works;
    std::vector<double> m_seconds;
    double m_turns = 1;
};

}  // namespace gw
