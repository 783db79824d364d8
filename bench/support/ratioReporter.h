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

private:
    std::optional<double> medianTime(const std::string& name) const;

    std::map<std::string, std::vector<double>> _times;
};

// One ratio that a benchmark program prints with its goal.
struct RatioGoal {
    std::string numerator;
    std::string denominator;
    // What is compared, as the printed line starts.
    std::string what;
    // The largest ratio that meets the goal.
    double atMost;
};

// The whole of a benchmark's main(): reads the command line, calls `prepare` (so that building the
// fixture is timed by no benchmark), runs the benchmarks and hands the ratio of `numerator` to
// `denominator` to `print` when there is one.
int runWithRatio(int argc, char** argv, const std::function<void()>& prepare, const std::string& numerator,
                 const std::string& denominator, const std::function<void(double ratio)>& print);

// As above for several ratios, each printed as "what: 0.93x (goal: at most 1.0x, met)"; `after`
// runs once the ratios are printed, for figures that are no times (sizes of what was written).
int runWithRatios(int argc, char** argv, const std::function<void()>& prepare, const std::vector<RatioGoal>& goals,
                  const std::function<void()>& after = {});

// Prints one measured ratio against its goal in the form above.
void printRatio(const std::string& what, double ratio, double atMost);

}  // namespace zth::bench
