// Opening a default VEXO9.1 theme against reading every file of its folder whole; and opening a
// VEXO9.1 theme with a designer's photo-like pictures and ten times as many of them (photo-like
// icons added) against opening the same theme without the added ones. The goals: at most 2.0x the
// reading, at most 11x the time for 10x the pictures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"

using zth::bench::BenchTheme;

namespace {

constexpr int kPictureFactor = 10;

struct Fixture {
    BenchTheme theme{kVersionVexo91};
    BenchTheme designers{kVersionVexo91, 1, true};
    BenchTheme many{kVersionVexo91, kPictureFactor, true};
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void openTheme(benchmark::State& state, const BenchTheme& theme) {
    if (theme.theme() == nullptr) {
        state.SkipWithError("no theme");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<ThemeResource> opened = ThemeResource::open(theme.name(), true, theme.base());
        if (!opened) {
            state.SkipWithError("open failed");
            break;
        }
        // The side file that the manager writes when it goes is no part of opening.
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
}

// Every file below the folder read whole, in the file system's order.
size_t readEveryFile(const std::string& folder) {
    size_t total = 0;
    std::vector<char> buffer(1 << 16);
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            total += static_cast<size_t>(n);
        ::close(fd);
    }
    return total;
}

void BM_openTheme(benchmark::State& state) { openTheme(state, fixture().theme); }
void BM_openDesignersTheme(benchmark::State& state) { openTheme(state, fixture().designers); }
void BM_openTheme10xPictures(benchmark::State& state) { openTheme(state, fixture().many); }

void BM_readEveryFile(benchmark::State& state) {
    const std::string folder = fixture().theme.folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(readEveryFile(folder));
}

BENCHMARK(BM_openTheme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_readEveryFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_openDesignersTheme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_openTheme10xPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_openTheme", "BM_readEveryFile", "opening a default VEXO9.1 theme",
                                       "reading every file of its folder whole", 2.0},
                                      {"BM_openTheme10xPictures", "BM_openDesignersTheme",
                                       "opening a VEXO9.1 theme with 10x a designer's pictures",
                                       "opening the same theme with its own pictures alone", 11.0}});
}
