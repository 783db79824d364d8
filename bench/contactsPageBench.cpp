// A reload of the contacts module page as a designer brings it (the main window's reload, then the
// event loop run until it is idle, which repaints the dialler tab the reload changed), against a
// paint of the whole window alone, on a VEXO8.0 theme. The goal: at most 2x the paint, since the
// reload re-reads values and hands over pictures that the picture cache already holds decoded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "model/theme/themeResource.h"
#include "modules/contacts/resEditContactsPage.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/gdi.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "support/buildFolders.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;

using zth::bench::BenchWindow;

// A VEXO8.0 theme made from the template in a working folder, open, and the contacts module page
// on it in a window of the program's skin, reloaded once.
struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    HWND hwnd = nullptr;
    CResEditContactsPage* page = nullptr;

    Fixture() {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo80);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, base / templateFolder, fs::copy_options::recursive);
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        g_currentTheme = ThemeResource::create("bench", kVersionVexo80, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        hwnd = window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1200, 820);
        page = new CResEditContactsPage(&window.manager());
        window.manager().AttachDialog(page);
        pump();
        reload();
    }

    static void pump() { static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend())->pumpUntilIdle(); }
    void reload() { window.manager().SendNotify(nullptr, kNotifyReloadDataMsg); }
    // The whole client area painted now, as a WM_PAINT does it.
    void paint() {
        zth::win::InvalidateRect(hwnd, nullptr, false);
        zth::win::UpdateWindow(hwnd);
    }
    bool ready() const {
        return g_currentTheme != nullptr && page->moduleTab() != nullptr && page->moduleTab()->GetCurSel() == 0;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reloadAndPaintDialler(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the contacts page shows no dialler");
        return;
    }
    for (auto _ : state) {
        scene.reload();
        scene.pump();
    }
}

void BM_paintDialler(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the contacts page shows no dialler");
        return;
    }
    for (auto _ : state)
        scene.paint();
}

BENCHMARK(BM_reloadAndPaintDialler)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paintDialler)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_reloadAndPaintDialler", "BM_paintDialler",
                                       "contacts page reload with its pump and repaint",
                                       "a paint of the whole window", 2.0}});
}
