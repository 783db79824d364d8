// Taking 1,000 other apps' icons into a default VEXO9.1 theme through addThirdPartyIcons against
// reading each picture's header and copying it. The goal: at most 1.3x.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"

using zth::bench::BenchTheme;

namespace {

namespace fs = std::filesystem;

constexpr int kIconCount = 1000;

struct Fixture {
    BenchTheme theme{kVersionVexo91};
    std::vector<std::string> icons;
    std::string copies = theme / "copies/";
    Fixture() {
        const std::string sample = theme.folder() + BenchTheme::kSampleIcon;
        fs::create_directories(theme / "drop");
        fs::create_directories(copies);
        for (int i = 0; i < kIconCount; ++i) {
            icons.push_back(theme / ("drop/com.example.app" + std::to_string(i) + ".png"));
            fs::copy_file(sample, icons.back());
        }
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_addThirdPartyIcons(benchmark::State& state) {
    Fixture& f = fixture();
    ThemeResource* theme = f.theme.theme();
    if (theme == nullptr) {
        state.SkipWithError("no theme");
        return;
    }
    for (auto _ : state) {
        // Each round adds the icons to a theme that has none of them.
        state.PauseTiming();
        theme->clearThirdPartyIcons();
        state.ResumeTiming();
        const ResultMap results = theme->addThirdPartyIcons(f.icons);
        if (results.size() != f.icons.size() || results.begin()->second != 0) {
            state.SkipWithError("an icon was refused");
            break;
        }
    }
}

// What taking a picture in needs at the least: its header read, its bytes copied.
void BM_readHeaderAndCopy(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(f.copies);
        fs::create_directories(f.copies);
        state.ResumeTiming();
        for (const std::string& icon : f.icons) {
            char header[24];
            const int fd = ::open(icon.c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(fd >= 0 && ::read(fd, header, sizeof header) == sizeof header);
            ::close(fd);
            fs::copy_file(icon, f.copies + fs::path(icon).filename().string());
        }
    }
}

BENCHMARK(BM_addThirdPartyIcons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_readHeaderAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_addThirdPartyIcons", "BM_readHeaderAndCopy", "addThirdPartyIcons / (header read + copy)", 1.3}});
}
