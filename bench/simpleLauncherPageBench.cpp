// The launcher simple page of a default VEXO9.1 theme: choosing the module (its three samples
// built) and the first paint of its previews, cold (the picture cache emptied before each choice
// and what the run keeps of the sample pictures' states made stale, as after the theme was
// opened), against decoding each picture they draw at the size the sample shows it and drawing it
// there on a canvas of the size the sample shows, also from an empty picture cache (goal: at most
// 1.5x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchTheme.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/sampleScreens.h"
#include "editkit/simple/imagePointTable.h"
#include "modules/launcher_wallpaper_systemui/simpleLauncherPage.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zFlowView.h"
#include "support/buildFolders.h"

namespace {

using namespace zth::duilib;
using zth::bench::BenchTheme;

using zth::bench::BenchWindow;

// The page beside the launcher's module button in a window, over a default theme.
struct Fixture {
    BenchTheme theme{kVersionVexo91};
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    zth::win::HeadlessBackend* backend = nullptr;
    CSimpleLauncherPage* page = nullptr;
    std::vector<zth::bench::SampleScreen> samples;

    Fixture() {
        g_currentTheme = theme.theme();
        if (g_currentTheme == nullptr)
            return;
        g_bigThemeMode = true;
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        // The recorded colour points, as the editing page loads them at its start (else every run
        // would scan the sample pictures again and append their points to the file once more).
        LoadImageInfoDesc();
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        backend = owned.get();
        zth::win::StartWindowSystem(std::move(owned));
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1280, 720);
        auto* root = new CVerticalLayoutUI;
        auto* moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditLauncherBtn");
        moduleButton->SetFixedHeight(1);
        moduleButton->Selected(true);
        root->Add(moduleButton);
        page = new CSimpleLauncherPage(&window.manager());
        page->setPreviewViewSize(180, 400);
        page->setPreviewSize(1080, 2160);
        root->Add(page);
        window.manager().AttachDialog(root);
        backend->pumpUntilIdle();
        choose();
        // What the previews drew: the reference draws the same pictures at the same places.
        samples = zth::bench::ShownSamples(*page->previewGrid(), 1080, 2160);
    }

    // As the module page does for a VEXO9.1 theme; the queued refresh rebuilds and paints the grid.
    void choose() {
        page->selectModuleKey("launcher");
        window.manager().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_chooseAndPaintLauncherPage(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.page == nullptr || f.samples.size() != 3) {
        state.SkipWithError("no page");
        return;
    }
    const std::uint64_t decodesBefore = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state) {
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        const bool forgotten = zth::bench::ForgetPictureStates(f.samples);
        state.ResumeTiming();
        if (!forgotten) {
            state.SkipWithError("the sample pictures could not be restamped");
            break;
        }
        f.choose();
    }
    state.counters["samples"] = static_cast<double>(f.samples.size());
    // Pictures decoded per choice, each file at the sizes it shows.
    state.counters["decodes"] = benchmark::Counter(
        static_cast<double>(zth::gdiplus::PictureCache::instance().decodeCount() - decodesBefore),
        benchmark::Counter::kAvgIterations);
}

void BM_decodeAndDrawSamplePictures(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::uint64_t decodesBefore = zth::gdiplus::PictureCache::instance().decodeCount();
    for (auto _ : state) {
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        state.ResumeTiming();
        zth::bench::DecodeAndDrawShown(f.samples);
    }
    state.counters["decodes"] = benchmark::Counter(
        static_cast<double>(zth::gdiplus::PictureCache::instance().decodeCount() - decodesBefore),
        benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_chooseAndPaintLauncherPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_decodeAndDrawSamplePictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_chooseAndPaintLauncherPage", "BM_decodeAndDrawSamplePictures",
          "launcher simple page chosen and its three previews first painted (cold)",
          "decoding their pictures at the size shown and drawing them (cold)", 1.5}});
}
