// The lock-screen module's reload on a VEXO8.0 theme with its stored 1080 x 1920 lock wallpaper:
// both style pages mirror the style, check the wallpaper and rebuild their previews, and both
// canvases are painted; against painting both canvases as they stand. The goal: at most 2x, since
// the reload does little more than read the wallpaper's header and lay the overlay anew.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/host/resEditUnlockPage.h"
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

using zth::bench::BenchWindow;

// A VEXO8.0 theme made from the template in a working folder, open, with the lock-screen module
// page on it in a window of the program's skin.
struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    CResEditUnlockPage* host = nullptr;

    Fixture() {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo80);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, base / templateFolder, fs::copy_options::recursive);
        // The working folder is the program folder, as for the program, whose skin it links to.
        fs::create_directory_symlink(zth::test::ProgramFolder() + "/skin", base / "skin");
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(base.path());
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
    if (!scene.ready()) {
        state.SkipWithError("the lock-screen module has no previews");
        return;
    }
    for (auto _ : state) {
        scene.reload();
        scene.paintBoth();
    }
}

void BM_paintBothCanvases(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the lock-screen module has no previews");
        return;
    }
    for (auto _ : state)
        scene.paintBoth();
}

BENCHMARK(BM_reloadBothPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintBothCanvases)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_reloadBothPreviews", "BM_paintBothCanvases",
                                       "reload rebuilding both previews against painting both canvases", 2.0}});
}
