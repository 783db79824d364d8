// The lock-screen module's reload on a VEXO8.0 theme with its stored 1080 x 1920 lock wallpaper:
// both style pages mirror the style, check the wallpaper and rebuild their previews, and both
// canvases are painted; against painting both canvases as they stand. The goal: at most 2x, since
// the reload does little more than read the wallpaper's header and lay the overlay anew.
// The video style page's reload on a VEXO9.1 theme: the page and its text and clock page rebuild
// the preview with its overlay, texts and clock, the reserved areas are checked, and the canvas is
// painted; against painting that canvas as it stands. The goal: at most 2x.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "bench/support/benchProgramFolder.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "lockscreen/host/unlockStylePages.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/gdi.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;

constexpr RECT kCanvasRect{0, 0, 285, 506};
constexpr RECT kNineCanvasRect{0, 0, 252, 506};

using zth::bench::BenchWindow;

// A theme made from the template of each version in a working folder, one of them open, with the
// lock-screen module page on it in a window of the program's skin.
struct Fixture {
    // The working folder is the program folder, as for the program.
    zth::bench::BenchProgramFolder base{kVersionVexo80, kVersionVexo91};
    BenchWindow window;
    CResEditUnlockPage* host = nullptr;
    int version = kVersionVexo80;

    Fixture() {
        g_currentTheme = ThemeResource::create("bench", kVersionVexo80, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1100, 760);
        host = new CResEditUnlockPage(&window.manager());
        window.manager().AttachDialog(host);
        SetLanguagePaintManager(&window.manager());
        pump();
        reload();
    }

    static zth::win::HeadlessBackend& backend() {
        return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
    }
    static void pump() { backend().pumpUntilIdle(); }
    bool ready() const {
        return g_currentTheme != nullptr && host->slidePage() != nullptr && host->slidePage()->canvas() != nullptr &&
               host->magazinePage()->canvas() != nullptr && !host->slidePage()->canvas()->backgroundPicture().empty();
    }
    void reload() {
        window.manager().SendNotify(nullptr, kNotifyReloadDataMsg);
        pump();
    }
    // The theme of the version open and the module reloaded, unless it is open already.
    void use(int wanted) {
        if (wanted == version)
            return;
        delete g_currentTheme;
        g_currentTheme = ThemeResource::create("bench" + std::to_string(wanted), wanted, false, true, "").release();
        version = wanted;
        reload();
    }
    CResEditVideoUnlock* video() const { return host->videoPage(); }
    bool videoReady() const {
        return g_currentTheme != nullptr && video() != nullptr && video()->preview() != nullptr &&
               video()->textPage() != nullptr;
    }
    // The reload as these pages receive it from the main window, the others of the module left out.
    static void reloadPages(std::initializer_list<ZLayoutPage*> pages) {
        TNotifyUI msg;
        msg.sType = kNotifyReloadDataMsg;
        for (ZLayoutPage* page : pages)
            page->Notify(msg);
    }
    void reloadStylePages() { reloadPages({host->slidePage(), host->magazinePage()}); }
    void reloadVideo() { reloadPages({video(), video()->textPage()}); }
    void paintVideo() {
        const HWND hwnd = window.GetHWND();
        const HDC dc = zth::win::GetWindowDC(hwnd);
        video()->preview()->paintBuffer(dc, kNineCanvasRect);
        zth::win::ReleaseDC(hwnd, dc);
    }
    void paintBoth() {
        const HWND hwnd = window.GetHWND();
        const HDC dc = zth::win::GetWindowDC(hwnd);
        host->slidePage()->canvas()->paintBuffer(dc, kCanvasRect);
        host->magazinePage()->canvas()->paintBuffer(dc, kCanvasRect);
        zth::win::ReleaseDC(hwnd, dc);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reloadBothPreviews(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo80);
    if (!scene.ready()) {
        state.SkipWithError("the lock-screen module has no previews");
        return;
    }
    for (auto _ : state) {
        scene.reloadStylePages();
        scene.paintBoth();
    }
}

void BM_paintBothCanvases(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo80);
    if (!scene.ready()) {
        state.SkipWithError("the lock-screen module has no previews");
        return;
    }
    for (auto _ : state)
        scene.paintBoth();
}

void BM_reloadVideoPage(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo91);
    if (!scene.videoReady()) {
        state.SkipWithError("the video style page has no preview");
        return;
    }
    for (auto _ : state) {
        scene.reloadVideo();
        scene.paintVideo();
    }
}

void BM_paintVideoCanvas(benchmark::State& state) {
    Fixture& scene = fixture();
    scene.use(kVersionVexo91);
    if (!scene.videoReady()) {
        state.SkipWithError("the video style page has no preview");
        return;
    }
    for (auto _ : state)
        scene.paintVideo();
}

BENCHMARK(BM_reloadBothPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintBothCanvases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_reloadVideoPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintVideoCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_reloadBothPreviews", "BM_paintBothCanvases",
                                       "reload rebuilding both previews against painting both canvases", 2.0},
                                      {"BM_reloadVideoPage", "BM_paintVideoCanvas",
                                       "video page's reload with its texts, clock and area check against painting "
                                       "its canvas",
                                       2.0}});
}
