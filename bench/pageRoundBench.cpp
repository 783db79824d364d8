// The round over the pages (support/pageRound.h) on the headless backend: clicks go in as the
// window layer's pointer input, and the program settles when its queue is empty. Prints the
// resident memory at each step, each module page's first and second show, and the goals.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/pageRound.h"

namespace {

constexpr int kRounds = 2;

std::unique_ptr<zth::bench::RoundFolder> g_folder;
std::unique_ptr<zth::bench::PageRound> g_round;

void BM_pageRound(benchmark::State& state) {
    for (auto _ : state) {
        g_round.reset();
        g_folder = std::make_unique<zth::bench::RoundFolder>();
        g_round = zth::bench::PageRound::headless();
        std::string error;
        if (!g_round->start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        if (!g_round->run(kRounds, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

BENCHMARK(BM_pageRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool ran = g_round != nullptr && !g_round->empty();
    if (ran)
        g_round->print();
    // Ended here, also after a failed start: past main they would outlive the program's own state.
    g_round.reset();
    g_folder.reset();
    return ran ? 0 : 1;
}
