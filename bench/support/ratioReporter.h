// Running a benchmark executable's benchmarks and printing, after the usual table, how many times
// longer one benchmark's wall time per iteration is than another's.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zth::bench {

// Keeps each benchmark's wall time per iteration while the console shows the usual table. With
// --benchmark_repetitions a benchmark runs several times; its time is then the median of the runs,
// which a moment of load on the machine moves less than the mean.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The median time of `numerator` as a multiple of that of `denominator`; none when either
    // failed or did not run, or the denominator took no time.
    std::optional<double> ratio(const std::string& numerator, const std::string& denominator) const;
    // The median wall time per iteration of the benchmark in seconds; none when it failed or did
    // not run.
    std::optional<double> medianTime(const std::string& name) const;

private:
    std::map<std::string, std::vector<double>> _times;
};

// One ratio that a benchmark program prints with its goal.
struct RatioGoal {
    std::string numerator;
    std::string denominator;
    // The work the numerator times, as the printed line starts, and the work of the reference.
    std::string figure;
    std::string reference;
    // The largest ratio that meets the goal; none for a figure printed without a goal.
    std::optional<double> atMost;
};

// The whole of a benchmark's main(): reads the command line, calls `prepare` (so that building the
// fixture is timed by no benchmark), runs the benchmarks and prints the ratio of each goal's
// numerator to its denominator with printRatio where both ran; `after` runs once the ratios are
// printed, for figures that are no ratios of two benchmarks (sizes of what was written, times
// against a fixed budget).
int runWithRatios(int argc, char** argv, const std::function<void()>& prepare, const std::vector<RatioGoal>& goals,
                  const std::function<void(const RatioReporter&)>& after = {});

// Prints one result of a benchmark as the table of scripts/bench.sh reads it:
//   "[figure]: [value] against [reference] (goal: at most [goal], met)"
// with "missed" for a goal not met; without a goal "(no goal)" ends the line.
void printResult(const std::string& figure, const std::string& value, const std::string& reference,
                 const std::string& goal, bool met);
// A measured ratio against its goal: "0.93x", "at most 1.5x".
void printRatio(const std::string& figure, double ratio, const std::string& reference,
                std::optional<double> atMost);

}  // namespace zth::bench
