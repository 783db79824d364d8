// The global settings' cover with all four boxes checked on a VEXO8.0 theme (the colours and
// pictures of {"contacts","commonSetting"} copied to the launcher, messaging, notification-panel,
// phone, recorder and telecom copies, and their colour files committed), with the event loop run
// until it is idle, against `cp` of the same files into six empty folders. The goal: at most 3x
// the copy, since the cover does little more than copy the files and write seven small colour
// files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "bench/support/takeInReference.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditGoblePage.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/messageBoxScript.h"
#include "support/runCommand.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "support/buildFolders.h"

namespace {

namespace fs = std::filesystem;
using namespace zth::duilib;

constexpr const wchar_t* kBoxes[] = {L"ResGlobalSettingCover_launcher", L"ResGlobalSettingCover_mms",
                                     L"ResGlobalSettingCover_systemui", L"ResGlobalSettingCover_contacts"};
// The modules whose common settings the four boxes cover.
constexpr int kTargets = 6;

using zth::bench::BenchWindow;

// A VEXO8.0 theme made from the template in a working folder, open, with the global settings
// module page on it in a window of the program's skin.
struct Fixture {
    zth::test::TempDir base;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    BenchWindow window;
    CResEditGoblePage* page = nullptr;
    // What `cp` copies: the global pictures and colour file, into one folder per target.
    std::vector<std::string> copySources;
    std::vector<std::string> copyTargets;

    Fixture() {
        const std::string templateFolder = ThemeResource::defaultTemplateFolder(kVersionVexo80);
        fs::copy(zth::test::ProgramFolder() + "/" + templateFolder, base / templateFolder, fs::copy_options::recursive);
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(base.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(zth::test::ProgramFolder() + "/");
        g_currentTheme = ThemeResource::create("bench", kVersionVexo80, false, true, "").release();
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        LoadLanguageIni();
        LoadKeyIni();
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1200, 820);
        page = new CResEditGoblePage(&window.manager());
        window.manager().AttachDialog(page);
        pump();
        window.manager().SendNotify(nullptr, kNotifyReloadDataMsg);
        pump();
        for (const auto& [name, path] : g_currentTheme->getChildren({"contacts", "commonSetting", "image"}))
            copySources.push_back(fs::absolute(path).string());
        for (const auto& entry : fs::recursive_directory_iterator(base / "res/bench/com.android.contacts"))
            if (entry.is_regular_file() && entry.path().filename() == "theme.xml" &&
                entry.path().parent_path().filename() == "framework-res-zrext")
                copySources.push_back(entry.path().string());
        for (int target = 0; target < kTargets; ++target) {
            copyTargets.push_back(base / ("copies/" + std::to_string(target)));
            fs::create_directories(copyTargets.back());
        }
    }

    static zth::win::HeadlessBackend& backend() {
        return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend());
    }
    static void pump() { backend().pumpUntilIdle(); }
    CCheckBoxUI* box(const wchar_t* name) {
        return dynamic_cast<CCheckBoxUI*>(window.manager().FindControl(name));
    }
    bool ready() {
        for (const wchar_t* name : kBoxes)
            if (box(name) == nullptr)
                return false;
        return g_currentTheme != nullptr && copySources.size() > 1;
    }
    // Every box checked, the cover button clicked and its confirmation answered with OK; whether
    // every box was cleared.
    bool cover() {
        for (const wchar_t* name : kBoxes)
            box(name)->SetCheck(true);
        backend().expectModal([](HWND dialog) { zth::test::pressMessageBoxOk(backend(), dialog); });
        window.manager().SendNotify(window.manager().FindControl(L"ResGlobalSettingCover_makesure"), DUI_MSGTYPE_CLICK);
        pump();
        for (const wchar_t* name : kBoxes)
            if (box(name)->IsSelected())
                return false;
        return true;
    }
    bool copy() {
        for (const std::string& target : copyTargets) {
            std::vector<std::string> arguments{"cp"};
            arguments.insert(arguments.end(), copySources.begin(), copySources.end());
            arguments.push_back(target);
            if (zth::test::runCommand(arguments) != 0)
                return false;
        }
        return true;
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_coverAllFourBoxes(benchmark::State& state) {
    Fixture& scene = fixture();
    if (!scene.ready()) {
        state.SkipWithError("the global settings page has no cover");
        return;
    }
    for (auto _ : state)
        if (!scene.cover()) {
            state.SkipWithError("the cover left a box checked");
            return;
        }
}

void BM_cpSameFiles(benchmark::State& state) {
    Fixture& scene = fixture();
    for (auto _ : state) {
        for (const std::string& target : scene.copyTargets)
            zth::bench::EmptyFolderUntimed(state, target);
        if (!scene.copy()) {
            state.SkipWithError("cp failed");
            return;
        }
    }
}

BENCHMARK(BM_coverAllFourBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_cpSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_coverAllFourBoxes", "BM_cpSameFiles",
                                       "global settings cover with all four boxes",
                                       "cp of the same files into six empty folders", 3.0}});
}
