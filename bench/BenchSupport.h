// Shared by the benchmark programs: runs Google Benchmark, then prints one line
// per comparison of our code against a raw baseline measured in the same run:
//   bench <name>: ratio <measured> (target <target>)
// The ratio is the baseline's time over ours for the same work, so higher is
// better and 1.0 means as fast as the baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vorlix::bench {

struct Comparison {
    std::string name;
    std::string ours;      // benchmark name of our code
    std::string baseline;  // benchmark name of the raw baseline
    double target;         // the ratio we must reach at least
};

// True when scripts/bench.sh --quick asked for small sizes.
inline bool quick() { return std::getenv("VORLIX_BENCH_QUICK") != nullptr; }

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that the ratio lines start their lines for scripts to find.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                seconds_[r.benchmark_name()] = r.GetAdjustedRealTime();
            }
        }
    }
    double seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

inline int runComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Comparison& c : comparisons) {
        const double ours = reporter.seconds(c.ours);
        const double base = reporter.seconds(c.baseline);
        if (ours <= 0 || base <= 0) {
            continue;  // filtered out of this run
        }
        std::printf("bench %s: ratio %.2f (target %.2f)\n", c.name.c_str(), base / ours, c.target);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace vorlix::bench
