// Shared by the benchmark programs: runs Google Benchmark, then prints one line
// per comparison of our code against a raw baseline measured in the same run:
//   bench <name>: ratio <measured> (target <target>)
// The ratio is the baseline's time over ours for the same work, so higher is
// better and 1.0 means as fast as the baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vorlix::bench {

struct Comparison {
    std::string name;
    std::string ours;      // benchmark name of our code
    std::string baseline;  // benchmark name of the raw baseline
    double target;         // the ratio we must reach at least
};

// A benchmark that takes long enough to be timed on one run would be timed on
// its first, cold run against its baseline's later ones: such pairs warm both
// sides up first, ->MinWarmUpTime(kWarmUpSeconds), which adds kWarmedUp to
// their names.
constexpr double kWarmUpSeconds = 0.5;
inline const std::string kWarmedUp = "/min_warmup_time:0.500";

// A pair timed on one run each (a posting into a fresh company) would let one
// burst of other work on the machine decide its ratio: such pairs are timed
// kRepeats times, ->Repetitions(kRepeats), and compared by the median of each
// side's runs, which adds kRepeated to their names. Five runs: beside a build,
// two of three runs of one side could fall on its links.
constexpr int kRepeats = 5;
inline const std::string kRepeated = "/repeats:" + std::to_string(kRepeats);

// True when scripts/bench.sh --quick asked for small sizes.
inline bool quick() { return std::getenv("VORLIX_BENCH_QUICK") != nullptr; }

// The middle of the figures (the upper one of the two middles of an even count).
inline double median(std::vector<double> figures) {
    const auto middle = figures.begin() + std::ptrdiff_t(figures.size() / 2);
    std::nth_element(figures.begin(), middle, figures.end());
    return *middle;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that the ratio lines start their lines for scripts to find.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    // The machine once, however many runs report to it.
    bool ReportContext(const Context& context) override {
        if (contextShown_)
            return true;
        contextShown_ = true;
        return ConsoleReporter::ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                seconds_[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
            }
        }
    }
    // The benchmark's last figure.
    double last(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() || it->second.empty() ? 0.0 : it->second.back();
    }
    // The median of the benchmark's repetitions: its one figure when it ran once.
    double seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : median(it->second);
    }

private:
    std::map<std::string, std::vector<double>> seconds_;
    bool contextShown_ = false;
};

// True when the command line named the benchmarks to run (after Initialize).
inline bool filtered() {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return !filter.empty() && filter != "." && filter != "all";
}

// Runs the benchmarks once each and prints each comparison (after Initialize);
// fails when a comparison found no figure for one of its sides in a run that
// was not filtered (a benchmark renamed by an option such as /iterations:3 is
// named so in its comparison).
inline int runOnceAndCompare(const std::vector<Comparison>& comparisons) {
    RatioReporter reporter;
    // The companies built before timing are written out first: the kernel
    // writing them back meanwhile would slow whichever side runs first.
    ::sync();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int rc = 0;
    for (const Comparison& c : comparisons) {
        const double ours = reporter.seconds(c.ours);
        const double base = reporter.seconds(c.baseline);
        if (ours <= 0 || base <= 0) {
            if (!filtered()) {
                std::fprintf(stderr, "comparison %s: no figure for %s\n", c.name.c_str(),
                             (ours <= 0 ? c.ours : c.baseline).c_str());
                rc = 1;
            }
            continue;
        }
        std::printf("bench %s: ratio %.2f (target %.2f)\n", c.name.c_str(), base / ours, c.target);
    }
    benchmark::Shutdown();
    return rc;
}

inline int runComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons) {
    benchmark::Initialize(&argc, argv);
    return runOnceAndCompare(comparisons);
}

// For a program whose pairs sit near their targets: a spell of the machine's
// other work (a build's links, another program's writes to the disk) falling
// on one side's runs more than on the other's would decide a ratio. Each pair
// runs kRepeats rounds, one run of each side back to back (the first side
// alternating), and its ratio is the median of the rounds' ratios: a spell
// longer than a round weighs on both sides of it alike. Its benchmarks carry
// no repetitions of their own. A run given a filter runs its benchmarks once each.
inline int runInterleavedComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons) {
    benchmark::Initialize(&argc, argv);
    if (filtered())
        return runOnceAndCompare(comparisons);
    RatioReporter reporter;
    ::sync();  // see runOnceAndCompare
    const auto exactly = [](const std::string& name) {
        std::string pattern = "^";
        for (const char c : name) {
            if (std::string_view(".[]()*+?^$|\\{}").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
        return pattern + "$";
    };
    const auto timeOf = [&](const std::string& name) {
        return benchmark::RunSpecifiedBenchmarks(&reporter, exactly(name)) == 1 ? reporter.last(name) : 0.0;
    };
    int rc = 0;
    std::map<std::string, std::vector<double>> ratios;
    for (int round = 0; round < kRepeats; ++round)
        for (const Comparison& c : comparisons) {
            double ours = 0, base = 0;
            if (round % 2 == 0) {
                ours = timeOf(c.ours);
                base = timeOf(c.baseline);
            } else {
                base = timeOf(c.baseline);
                ours = timeOf(c.ours);
            }
            if (ours > 0 && base > 0)
                ratios[c.name].push_back(base / ours);
        }
    // The program's other benchmarks, once.
    std::string others = "-(";
    for (const Comparison& c : comparisons) {
        if (others.size() > 2)
            others.append("|");
        others.append(exactly(c.ours)).append("|").append(exactly(c.baseline));
    }
    std::ostringstream noneOther;  // a program whose benchmarks are all compared has none: no error
    reporter.SetErrorStream(&noneOther);
    benchmark::RunSpecifiedBenchmarks(&reporter, others.append(")"));
    reporter.SetErrorStream(&std::cerr);
    for (const Comparison& c : comparisons) {
        const std::vector<double>& runs = ratios[c.name];
        if (runs.size() != size_t(kRepeats)) {
            std::fprintf(stderr, "comparison %s: a run of %s or %s gave no figure\n", c.name.c_str(),
                         c.ours.c_str(), c.baseline.c_str());
            rc = 1;
            continue;
        }
        std::printf("bench %s: ratio %.2f (target %.2f)\n", c.name.c_str(), median(runs), c.target);
    }
    benchmark::Shutdown();
    return rc;
}

}  // namespace vorlix::bench
