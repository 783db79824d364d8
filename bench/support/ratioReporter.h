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

// Keeps each benchmark's wall time per iteration while the console shows the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The time of `numerator` as a multiple of that of `denominator`; none when either failed or
    // did not run, or the denominator took no time.
    std::optional<double> ratio(const std::string& numerator, const std::string& denominator) const;

private:
    std::map<std::string, double> _times;
};

// The whole of a benchmark's main(): reads the command line, calls `prepare` (so that building the
// fixture is timed by no benchmark), runs the benchmarks and hands the ratio of `numerator` to
// `denominator` to `print` when there is one.
int runWithRatio(int argc, char** argv, const std::function<void()>& prepare, const std::string& numerator,
                 const std::string& denominator, const std::function<void(double ratio)>& print);

}  // namespace zth::bench
