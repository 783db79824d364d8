// A reload of the start side's theme list over 30 themes, with the event loop run until it is idle
// (what the reload queued and the repaint it brings), against one walk of the same theme folders
// that reads every file's write time. The goal: at most 1.5x the walk, since every
// "Notify_ReloadDataMsg" from any page reloads the list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/resPreviewHistoryList.h"
#include "app/shellPages.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/tempDir.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "support/buildFolders.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;

constexpr int kThemes = 30;

using zth::bench::BenchWindow;

// 30 themes made from the VEXO9.1 template under res/ of a working folder, and the list over them
// in a window of the program's skin.
struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    CResPreviewHistoryList* list = nullptr;

    Fixture() {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo91);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, base / templateFolder, fs::copy_options::recursive);
        for (int i = 0; i < kThemes; ++i)
            ThemeResource::create("theme" + std::to_string(i), kVersionVexo91, false, true, base.path());
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        InstallShellPages();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1400, 600);
        CDialogBuilderCallbackEx factory;
        factory.setOwner(&window.manager());
        CDialogBuilder builder;
        CControlUI* root =
            builder.Create(L"<history_theme_res_list name=\"list\"/>", nullptr, &factory, &window.manager());
        window.manager().AttachDialog(root);
        static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend())->pumpUntilIdle();
        list = dynamic_cast<CResPreviewHistoryList*>(root);
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_reloadHistoryList(benchmark::State& state) {
    CResPreviewHistoryList* list = fixture().list;
    if (list == nullptr || list->records().size() != kThemes) {
        state.SkipWithError("the list shows no themes");
        return;
    }
    for (auto _ : state) {
        list->reload();
        static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend())->pumpUntilIdle();
    }
}

void BM_walkThemeFolders(benchmark::State& state) {
    // The model's own walk, the one the list needs at the least.
    const std::string& base = fixture().base.path();
    for (auto _ : state)
        for (int i = 0; i < kThemes; ++i)
            benchmark::DoNotOptimize(ThemeResource::lastModifiedTime("theme" + std::to_string(i), base));
}

BENCHMARK(BM_reloadHistoryList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_walkThemeFolders)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_reloadHistoryList", "BM_walkThemeFolders",
                                       "theme list reload over 30 themes with its pump and repaint",
                                       "one walk of their folders reading every write time", 1.5}});
}
