// Running a benchmark executable's benchmarks and printing the ratio of two of them.
#include "bench/support/ratioReporter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace zth::bench {

namespace {

// Runs the registered benchmarks, collects their times per iteration and prints ratios of medians
// against goals. runWithRatios() leads: it sets up the library, builds the fixture, then passes a
// RatioReporter to the run, which fills the reporter's times as results arrive. Ratios can
// therefore be asked for just after the run, and they are printed in the one line format of
// printResult().
constexpr std::string_view kInterleaving = "--benchmark_enable_random_interleaving";

// Reads the command line. Unless it says otherwise, the repetitions of all the benchmarks run in
// a shuffled order, so that a program and its reference share whatever load the machine has
// while they run, instead of one meeting a busy minute that the other misses.
void initialize(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    // Compares the start of the argument, so the flag counts as given with whichever value follows
    // it.
    const bool given = std::any_of(args.begin(), args.end(),
                                   [](const char* arg) { return std::string_view(arg).starts_with(kInterleaving); });
    // Static, so that the text the argument points to outlives this call.
    static std::string interleaved = std::string(kInterleaving) + "=true";
    if (!given)
        args.insert(args.begin() + (argc > 0 ? 1 : 0), interleaved.data());
    // Counted before the closing null is added, as argc leaves out the null that ends argv.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
}

}  // namespace

// With repetitions the library also reports aggregates such as the mean, which the run type
// filters out so they don't count as further runs. The accumulated time covers all iterations of a
// run: 2 s over 1000 iterations is stored as 0.002.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
            _times[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                        static_cast<double>(run.iterations));
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioReporter::medianTime(const std::string& name) const {
    const auto found = _times.find(name);
    if (found == _times.end() || found->second.empty())
        return std::nullopt;
    // Sorts a copy, leaving the stored order alone. Times of 1, 2 and 9 give 2; times of 1, 2, 4
    // and 9 give 3, the mean of the middle two.
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

std::optional<double> RatioReporter::ratio(const std::string& numerator, const std::string& denominator) const {
    const std::optional<double> top = medianTime(numerator);
    const std::optional<double> bottom = medianTime(denominator);
    if (!top || !bottom || *bottom <= 0)
        return std::nullopt;
    return *top / *bottom;
}

void printResult(const std::string& figure, const std::string& value, const std::string& reference,
                 const std::string& goal, bool met) {
    // Without a goal `met` isn't looked at.
    if (goal.empty())
        std::printf("%s: %s against %s (no goal)\n", figure.c_str(), value.c_str(), reference.c_str());
    else
        std::printf("%s: %s against %s (goal: at most %s, %s)\n", figure.c_str(), value.c_str(), reference.c_str(),
                    goal.c_str(), met ? "met" : "missed");
}

namespace {

// "1.5x", or empty for no goal.
std::string ratioGoalText(std::optional<double> atMost) {
    char goal[32] = "";
    if (atMost)
        std::snprintf(goal, sizeof goal, "%gx", *atMost);
    return goal;
}

}  // namespace

void printRatio(const std::string& figure, double ratio, const std::string& reference,
                std::optional<double> atMost) {
    char value[32];
    std::snprintf(value, sizeof value, "%.2fx", ratio);
    // The goal is tested on the unrounded ratio, so 0.304 against 0.3 prints as 0.30x and still
    // counts as missed.
    printResult(figure, value, reference, ratioGoalText(atMost), atMost && ratio <= *atMost);
}

int runWithRatios(int argc, char** argv, const std::function<void()>& prepare, const std::vector<RatioGoal>& goals,
                  const std::function<void(const RatioReporter&)>& after) {
    // The command line is read first and the fixture built next, both before the first benchmark
    // starts.
    initialize(argc, argv);
    prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioGoal& goal : goals) {
        if (const std::optional<double> value = reporter.ratio(goal.numerator, goal.denominator))
            printRatio(goal.figure, *value, goal.reference, goal.atMost);
        else
            printResult(goal.figure, "not measured (a side failed or did not run)", goal.reference,
                        ratioGoalText(goal.atMost), false);
    }
    if (after)
        after(reporter);
    benchmark::Shutdown();
    // The result is 0 for missed goals too; their outcome is in the printed lines.
    return 0;
}

}  // namespace zth::bench
