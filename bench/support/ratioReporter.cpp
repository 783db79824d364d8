// Running a benchmark executable's benchmarks and printing the ratio of two of them.
#include "bench/support/ratioReporter.h"

namespace zth::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (!run.error_occurred && run.iterations > 0)
            _times[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioReporter::ratio(const std::string& numerator, const std::string& denominator) const {
    const auto top = _times.find(numerator);
    const auto bottom = _times.find(denominator);
    if (top == _times.end() || bottom == _times.end() || bottom->second <= 0)
        return std::nullopt;
    return top->second / bottom->second;
}

int runWithRatio(int argc, char** argv, const std::function<void()>& prepare, const std::string& numerator,
                 const std::string& denominator, const std::function<void(double ratio)>& print) {
    benchmark::Initialize(&argc, argv);
    prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const std::optional<double> value = reporter.ratio(numerator, denominator))
        print(*value);
    benchmark::Shutdown();
    return 0;
}

}  // namespace zth::bench
