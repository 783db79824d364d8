// Taking 1,000 other apps' icons into a default VEXO9.1 theme through addThirdPartyIcons against
// reading each picture's header and copying it. The goal: at most 1.3x. And storing the same 1,000
// icons through their file nodes, which read each picture whole (PNG chunk CRCs, image data
// inflated) before copying it, against the same header read and copy: at most 1.5x.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"
#include "model/nodes/fileResNodeFactories.h"

using zth::bench::BenchTheme;

namespace {

namespace fs = std::filesystem;

constexpr int kIconCount = 1000;

struct Fixture {
    BenchTheme theme{kVersionVexo91};
    std::vector<std::string> icons;
    std::string copies = theme / "copies/";
    // One icon node per icon under a root of its own, storing into stored/icons/.
    ResNode storeRoot{kFlagVexo91 | kFlagBigTheme | kFlagChineseEdition, "store"};
    std::vector<FileResNode*> iconNodes;
    std::string stored = theme / "stored/";
    Fixture() {
        const std::string sample = theme.folder() + BenchTheme::kSampleIcon;
        fs::create_directories(theme / "drop");
        fs::create_directories(copies);
        storeRoot.setPath(stored);
        for (int i = 0; i < kIconCount; ++i) {
            const std::string name = "com.example.app" + std::to_string(i) + ".png";
            icons.push_back(theme / ("drop/" + name));
            fs::copy_file(sample, icons.back());
            iconNodes.push_back(static_cast<FileResNode*>(storeRoot.addChild(makeIconNode(name, "icons/", false))));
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

void BM_storeIconsWhole(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(f.stored);
        fs::create_directories(f.stored + "icons/");
        state.ResumeTiming();
        for (std::size_t i = 0; i < f.icons.size(); ++i) {
            if (f.iconNodes[i]->setValue(f.icons[i]) != 0) {
                state.SkipWithError("an icon was refused");
                return;
            }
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
BENCHMARK(BM_storeIconsWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_readHeaderAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_addThirdPartyIcons", "BM_readHeaderAndCopy", "addThirdPartyIcons / (header read + copy)", 1.3},
         {"BM_storeIconsWhole", "BM_readHeaderAndCopy", "1,000 icons stored whole-checked / (header read + copy)",
          1.5}});
}
