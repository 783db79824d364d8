// A round over the pages of the program, started on the headless backend in a program folder of
// its own with one VEXO9.1 theme on disk: open the theme from the list, show every module page and
// each of its tabs, back to the list; then the same round again. Prints the resident memory at
// each step and the time each module page took to show, the first time and again. The goals: the
// second round ends within 10 MB of the first, and back at the list the program holds at most
// 30 MB more than with the theme open; a page shown again takes at most a tenth of its first show.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "support/tempDir.h"
#include "ui/shellWorkers.h"

namespace fs = std::filesystem;

namespace {

const wchar_t* const kModules[] = {L"ResEditWallpaperBtn", L"ResEditIconBtn",     L"ResEditLauncherBtn",
                                   L"ResEditGobleSetBtn",  L"ResEditContactsBtn", L"ResEditMmsBtn",
                                   L"ResEditSystemuiBtn",  L"ResEditUnlockBtn"};
constexpr int kRounds = 2;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

zth::win::HeadlessBackend& backend() { return *static_cast<zth::win::HeadlessBackend*>(zth::win::CurrentBackend()); }

// Every tab layout below the control, outermost first.
void collectTabs(CControlUI* control, std::vector<CTabLayoutUI*>& tabs) {
    if (auto* tab = dynamic_cast<CTabLayoutUI*>(control))
        tabs.push_back(tab);
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            collectTabs(container->GetItemAt(i), tabs);
}

struct Step {
    std::string what;
    double megabytes;
};

struct Round {
    zth::test::TempDir folder;
    std::unique_ptr<zth::test::ScopedCurrentDir> currentDir;
    std::unique_ptr<zth::test::ScopedProgramFolder> programFolder;
    std::unique_ptr<ProgramRun> run;
    std::vector<Step> steps;
    // Milliseconds each module page took to show, by round.
    std::map<std::wstring, std::vector<double>> shows;

    Round() {
        const fs::path build(zth::test::ProgramFolder());
        fs::copy(build / "skin", folder / "skin", fs::copy_options::recursive);
        for (const char* templateFolder : {"default5.0", "default8.0", "default9.1"})
            fs::create_directory_symlink(build / templateFolder, folder / templateFolder);
        currentDir = std::make_unique<zth::test::ScopedCurrentDir>(folder.path());
        programFolder = std::make_unique<zth::test::ScopedProgramFolder>(folder.path());
        zth::win::StartWindowSystem(std::make_unique<zth::win::HeadlessBackend>());
        // The theme on disk, closed again: the program opens it from its list.
        delete ThemeResource::create("Ocean", kVersionVexo91, false, true, "").release();
    }

    CPaintManagerUI& manager() { return run->mainWindow()->paintManager(); }

    void note(const std::string& what) { steps.push_back({what, residentMegabytes()}); }

    void click(CControlUI* control) {
        if (control == nullptr)
            return;
        const RECT& rc = control->GetPos();
        backend().click(run->mainWindow()->GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        backend().pumpUntilIdle();
    }

    bool start() {
        run = std::make_unique<ProgramRun>(false);
        if (!run->startUp())
            return false;
        backend().pumpUntilIdle();
        note("first window");
        return true;
    }

    bool openTheme() {
        auto* row = dynamic_cast<CContainerUI*>(manager().FindControl(L"history_theme_list_horizontalwhole"));
        auto* card = row != nullptr && row->GetCount() > 0 ? dynamic_cast<CContainerUI*>(row->GetItemAt(0)) : nullptr;
        auto* part = card != nullptr && card->GetCount() > 0 ? dynamic_cast<CContainerUI*>(card->GetItemAt(0)) : nullptr;
        if (part == nullptr || part->GetCount() == 0)
            return false;
        click(part->GetItemAt(0));
        note("theme open");
        return g_currentTheme != nullptr;
    }

    void showModules(int round) {
        for (const wchar_t* module : kModules) {
            const auto started = std::chrono::steady_clock::now();
            click(manager().FindControl(module));
            shows[module].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            auto* modules = dynamic_cast<CTabLayoutUI*>(manager().FindControl(L"TabLayoutModule"));
            std::vector<CTabLayoutUI*> tabs;
            if (modules != nullptr && modules->GetCurSel() >= 0)
                collectTabs(modules->GetItemAt(modules->GetCurSel()), tabs);
            for (CTabLayoutUI* tab : tabs) {
                for (int i = 0; i < tab->GetCount(); ++i) {
                    tab->SelectItem(i);
                    backend().pumpUntilIdle();
                }
                tab->SelectItem(0);
                backend().pumpUntilIdle();
            }
            note("round " + std::to_string(round) + ", " + zth::sys::wideToUtf8(module) + " and its " +
                 std::to_string(tabs.size()) + " tab layouts");
        }
    }

    void backToList(int round) {
        click(manager().FindControl(L"ResPreviewReturn"));
        note("round " + std::to_string(round) + ", back at the list");
    }

    ~Round() {
        JoinShellWorkers();
        run.reset();
    }
};

std::unique_ptr<Round> g_round;

void BM_pageRound(benchmark::State& state) {
    for (auto _ : state) {
        g_round = std::make_unique<Round>();
        if (!g_round->start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        for (int round = 1; round <= kRounds; ++round) {
            if (!g_round->openTheme()) {
                state.SkipWithError("the theme did not open");
                return;
            }
            g_round->showModules(round);
            g_round->backToList(round);
        }
    }
}

BENCHMARK(BM_pageRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

double stepMegabytes(const std::string& what) {
    for (const Step& step : g_round->steps)
        if (step.what == what)
            return step.megabytes;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_round == nullptr || g_round->steps.empty())
        return 1;
    double peak = 0;
    for (const Step& step : g_round->steps) {
        std::printf("%8.1f MB  %s\n", step.megabytes, step.what.c_str());
        peak = std::max(peak, step.megabytes);
    }
    for (const auto& [module, times] : g_round->shows)
        std::printf("%-22s first show %8.1f ms, again %8.1f ms (%.2fx; goal: at most 0.1x)\n",
                    zth::sys::wideToUtf8(module).c_str(), times.front(), times.back(), times.back() / times.front());
    const double first = stepMegabytes("round 1, back at the list");
    const double second = stepMegabytes("round 2, back at the list");
    const double open = stepMegabytes("theme open");
    std::printf("peak %.1f MB, %.1f MB above the first window\n", peak, peak - stepMegabytes("first window"));
    std::printf("second round ends %.1f MB from the first (goal: within 10 MB, %s)\n", second - first,
                std::abs(second - first) <= 10 ? "met" : "missed");
    std::printf("back at the list %.1f MB above the theme open (goal: at most 30 MB, %s)\n", first - open,
                first - open <= 30 ? "met" : "missed");
    g_round.reset();
    return 0;
}
