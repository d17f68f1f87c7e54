// A console reporter that also keeps each benchmark's real time and
// counters (the median, when repetitions are asked for), so a program can
// print its ratios at the end.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace gw {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double real_ns;
        benchmark::UserCounters counters;
        double counter(const std::string& name) const {
            auto it = counters.find(name);
            return it == counters.end() ? 0.0 : double(it->second);
        }
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            if (!median && figures.count(name)) continue;
            figures[name] = {run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9,
                             run.counters};
        }
    }
    const Figures* find(const std::string& name) const {
        auto it = figures.find(name);
        return it == figures.end() ? nullptr : &it->second;
    }
    std::map<std::string, Figures> figures;
};

}  // namespace gw
