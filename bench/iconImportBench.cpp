// Taking 1,000 other apps' icons (photo-like PNGs with alpha, of the size of the template's icons)
// into a default VEXO9.1 theme through addThirdPartyIcons, which stores them on four threads,
// against reading each picture's header and copying it into an empty folder on the same four
// threads. The goal: at most 1.3x. And storing the same 1,000 icons through their file nodes one
// after another on one thread, each picture read whole (PNG chunk CRCs, image data inflated)
// before it is copied, against the same header read and copy on one thread: at most 1.5x; and
// against that whole check done plainly, each icon decoded whole with libpng, then copied: at
// most 1.5x.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/benchTheme.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/takeInReference.h"
#include "model/nodes/fileResNodeFactories.h"
#include "platform/sys/pictureHeader.h"

using zth::bench::BenchTheme;

namespace {

namespace fs = std::filesystem;

constexpr int kIconCount = 1000;
// The threads on which the theme stores a batch of icons.
constexpr std::size_t kImportThreads = 4;

struct Fixture {
    BenchTheme theme{kVersionVexo91};
    std::vector<std::string> icons;
    std::string copies = theme / "copies/";
    // One icon node per icon under a root of its own, storing into stored/icons/.
    ResNode storeRoot{kFlagVexo91 | kFlagBigTheme | kFlagChineseEdition, "store"};
    std::vector<FileResNode*> iconNodes;
    std::string stored = theme / "stored/";
    Fixture() {
        const zth::sys::PixelSize size = zth::sys::readPngSize(theme.folder() + BenchTheme::kSampleIcon);
        fs::create_directories(theme / "drop");
        fs::create_directories(copies);
        storeRoot.setPath(stored);
        for (int i = 0; i < kIconCount; ++i) {
            const std::string name = "com.example.app" + std::to_string(i) + ".png";
            icons.push_back(theme / ("drop/" + name));
            zth::bench::WritePhotoPng(icons.back(), static_cast<int>(size.width), static_cast<int>(size.height), i);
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

// What taking a picture in needs at the least, the icons handed out to `threads` threads as the
// theme hands them out.
void readHeadersAndCopy(benchmark::State& state, std::size_t threads) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.copies);
        zth::bench::ReadHeadersAndCopy(f.icons, f.copies, threads);
    }
}

void BM_readHeaderAndCopy(benchmark::State& state) { readHeadersAndCopy(state, 1); }
void BM_readHeaderAndCopyOnFourThreads(benchmark::State& state) { readHeadersAndCopy(state, kImportThreads); }

// The whole-picture check done plainly: each icon decoded whole with libpng, then copied.
void BM_decodeWholeAndCopy(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        zth::bench::EmptyFolderUntimed(state, f.copies);
        if (!zth::bench::DecodeWholeAndCopy(f.icons, f.copies))
            state.SkipWithError("an icon did not decode");
    }
}

BENCHMARK(BM_addThirdPartyIcons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_storeIconsWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_readHeaderAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_readHeaderAndCopyOnFourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decodeWholeAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_addThirdPartyIcons", "BM_readHeaderAndCopyOnFourThreads",
          "1,000 icons taken in by addThirdPartyIcons on four threads",
          "reading each icon's header and copying it on four threads", 1.3},
         {"BM_storeIconsWhole", "BM_readHeaderAndCopy", "1,000 icons stored whole-checked on one thread",
          "reading each icon's header and copying it on one thread", 1.5},
         {"BM_storeIconsWhole", "BM_decodeWholeAndCopy", "1,000 icons stored whole-checked on one thread",
          "decoding each icon whole with libpng, then copying it, on one thread", 1.5}});
}
