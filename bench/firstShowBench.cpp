// Each module page's first show against decoding whole, one after another on one core, the
// pictures that show opened, measured in the same run (support/firstShowReference.h); and its
// second show, with the theme still open and every other module page shown in between, against
// its first. The round over the pages (support/pageRound.h) runs once on the headless backend,
// showing every module page twice.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/firstShowReference.h"
#include "bench/support/pageRound.h"
#include "bench/support/ratioReporter.h"
#include "editkit/simple/imagePointTable.h"
#include "platform/sys/utf.h"

namespace {

// Each module page is shown twice with the theme open: its first show and its second.
constexpr int kVisits = 2;
constexpr double kSecondShowGoal = 0.1;

std::unique_ptr<zth::bench::RoundFolder> g_folder;
std::unique_ptr<zth::bench::PageRound> g_round;
std::unique_ptr<zth::bench::FirstShowReference> g_reference;

void BM_firstShows(benchmark::State& state) {
    for (auto _ : state) {
        g_round.reset();
        g_reference.reset();
        // The folder of a repetition before goes first: it gives back the program folder it took.
        // The colour points scanned then are forgotten, as by a program started anew.
        g_folder.reset();
        g_imagePointTable.clear();
        g_folder = std::make_unique<zth::bench::RoundFolder>();
        g_round = zth::bench::PageRound::headless();
        g_reference = std::make_unique<zth::bench::FirstShowReference>(g_folder->path());
        g_reference->hook(*g_round);
        std::string error;
        if (!g_round->start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        if (!g_round->run(1, error, kVisits)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

BENCHMARK(BM_firstShows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void printShows() {
    g_reference->print(*g_round);
    for (const auto& [module, times] : g_round->shows())
        zth::bench::printRatio(zth::sys::wideToUtf8(module) + " second show", times.back() / times.front(),
                               "its first show", kSecondShowGoal);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool ran = g_round != nullptr && !g_round->empty();
    if (ran)
        printShows();
    // Ended here, also after a failed start: past main they would outlive the program's own state.
    g_round.reset();
    g_reference.reset();
    g_folder.reset();
    return ran ? 0 : 1;
}
