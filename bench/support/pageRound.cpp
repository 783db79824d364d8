// The round over the pages, its program folder and its report.
#include "bench/support/pageRound.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "bench/support/ratioReporter.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "ui/shellWorkers.h"

namespace fs = std::filesystem;

namespace zth::bench {
namespace {

// Drives the program through its pages by clicking controls and letting it settle, and records
// resident memory per step and time and decodes per show. start() has to succeed before run(),
// which opens the theme, shows the modules below in this order, visits their tabs and returns to
// the list. The steps are kept under text labels, which print() uses to find the memory figures it
// compares. The times and decodes are kept by button name in the order of the shows, so print()
// finds a given round's show by its index.
const wchar_t* const kModules[] = {L"ResEditWallpaperBtn", L"ResEditIconBtn",     L"ResEditLauncherBtn",
                                   L"ResEditGobleSetBtn",  L"ResEditContactsBtn", L"ResEditMmsBtn",
                                   L"ResEditSystemuiBtn",  L"ResEditUnlockBtn"};

// Every tab layout below the control, outermost first.
void collectTabs(CControlUI* control, std::vector<CTabLayoutUI*>& tabs) {
    // The tab layout is added before its children are searched, which gives the outermost-first
    // order. The two casts are tested independently, so layouts nested in a tab layout are found
    // too; a null control fails both and adds nothing.
    if (auto* tab = dynamic_cast<CTabLayoutUI*>(control))
        tabs.push_back(tab);
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            collectTabs(container->GetItemAt(i), tabs);
}

}  // namespace

// The first two numbers of statm are the total and the resident size in pages. With pages of 4096
// bytes, 51200 resident pages give 200 MiB. If the file can't be read the result is 0.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

RoundFolder::RoundFolder() {
    const fs::path build(test::ProgramFolder());
    // The skin is copied, so changes to it stay in this folder, while the templates are links,
    // through which a write would reach the build's own files.
    fs::copy(build / "skin", _folder / "skin", fs::copy_options::recursive);
    for (const char* templateFolder : {"default5.0", "default8.0", "default9.1"})
        fs::create_directory_symlink(build / templateFolder, _folder / templateFolder);
    // Both must point at the new folder before the theme is created below.
    _currentDir = std::make_unique<test::ScopedCurrentDir>(_folder.path());
    _programFolder = std::make_unique<test::ScopedProgramFolder>(_folder.path());
    // The theme on disk, closed again: the program opens it from its list.
    delete ThemeResource::create("Ocean", kVersionVexo91, false, true, "").release();
}

// Members go in reverse order of declaration: the program folder and the current folder are given
// up before the temporary folder itself is destroyed.
RoundFolder::~RoundFolder() = default;

PageRound::PageRound(std::function<void(CMainFrameWnd&, CControlUI*)> click, std::function<void()> settle)
    : _click(std::move(click)), _settle(std::move(settle)) {}

PageRound::~PageRound() {
    // The workers are joined before the program is destroyed, so none of them can still be using
    // it.
    JoinShellWorkers();
    _run.reset();
}

std::unique_ptr<PageRound> PageRound::headless() {
    // The window system has to run before a click or a settle is made, as both look up the current
    // backend when called and cast it to the headless one without a check.
    win::StartWindowSystem(std::make_unique<win::HeadlessBackend>());
    const auto backend = [] { return static_cast<win::HeadlessBackend*>(win::CurrentBackend()); };
    return std::make_unique<PageRound>(
        [backend](CMainFrameWnd& window, CControlUI* control) {
            // A control spanning 100 to 180 across and 40 to 60 down is clicked at 140, 50.
            const RECT& rc = control->GetPos();
            backend()->click(window.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        },
        [backend] { backend()->pumpUntilIdle(); });
}

void PageRound::setShowHooks(ShowHook before, ShowHook after) {
    _beforeShow = std::move(before);
    _afterShow = std::move(after);
}

void PageRound::note(const std::string& what) { _steps.push_back({what, residentMegabytes()}); }

// Returns after the program has settled, which is why timing this call times the whole show. It
// needs the main window, so start() comes first; a null control is neither clicked nor waited for.
void PageRound::click(CControlUI* control) {
    if (control == nullptr)
        return;
    _click(*_run->mainWindow(), control);
    _settle();
}

bool PageRound::start() {
    _run = std::make_unique<ProgramRun>(false);
    if (!_run->startUp())
        return false;
    _settle();
    // print() looks this label up for the memory above the first window.
    note("first window");
    return true;
}

bool PageRound::run(int rounds, std::string& error, int visits) {
    // Kept for print(), which needs it to tell where the second round begins among a page's times.
    _visits = visits;
    for (int round = 1; round <= rounds; ++round) {
        if (!openTheme()) {
            error = "the theme did not open";
            return false;
        }
        // A visit goes through all the modules, so with two visits a page's second show comes
        // after the other pages have been shown, not straight after its first.
        for (int visit = 0; visit < visits; ++visit)
            showModules(round);
        backToList(round);
    }
    return true;
}

bool PageRound::openTheme() {
    CPaintManagerUI& manager = _run->mainWindow()->paintManager();
    // The theme to open is reached through the first card of the list's row and that card's first
    // part. A missing or empty level leaves `part` null or without children, which run() reports
    // as an error.
    auto* row = dynamic_cast<CContainerUI*>(manager.FindControl(L"history_theme_list_horizontalwhole"));
    auto* card = row != nullptr && row->GetCount() > 0 ? dynamic_cast<CContainerUI*>(row->GetItemAt(0)) : nullptr;
    auto* part = card != nullptr && card->GetCount() > 0 ? dynamic_cast<CContainerUI*>(card->GetItemAt(0)) : nullptr;
    if (part == nullptr || part->GetCount() == 0)
        return false;
    click(part->GetItemAt(0));
    note("theme open");
    // Read before a module button is clicked, so it is the tab the theme itself opened with;
    // shownByOpen() compares against it.
    if (auto* modules = dynamic_cast<CTabLayoutUI*>(manager.FindControl(L"TabLayoutModule")))
        _openedTab = modules->GetCurSel();
    return g_currentTheme != nullptr;
}

void PageRound::showModules(int round) {
    CPaintManagerUI& manager = _run->mainWindow()->paintManager();
    for (const wchar_t* module : kModules) {
        // The hook runs before the decode count and the clock are read, so its own work is in
        // neither figure.
        if (_beforeShow)
            _beforeShow(module, round);
        const std::uint64_t decodes = gdiplus::PictureCache::instance().decodeCount();
        const auto started = std::chrono::steady_clock::now();
        click(manager.FindControl(module));
        _shows[module].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        _decodes[module].push_back(gdiplus::PictureCache::instance().decodeCount() - decodes);
        if (_afterShow)
            _afterShow(module, round);
        auto* modules = dynamic_cast<CTabLayoutUI*>(manager.FindControl(L"TabLayoutModule"));
        // Remembers which tab this button leads to, for shownByOpen().
        if (modules != nullptr)
            _tabs[module] = modules->GetCurSel();
        std::vector<CTabLayoutUI*> tabs;
        if (modules != nullptr && modules->GetCurSel() >= 0)
            collectTabs(modules->GetItemAt(modules->GetCurSel()), tabs);
        // Selecting a tab and settling lets its content load, so the memory noted below includes
        // it. Going back to the first tab leaves the layout there for the page's next show. None
        // of this is in the show's time.
        for (CTabLayoutUI* tab : tabs) {
            for (int i = 0; i < tab->GetCount(); ++i) {
                tab->SelectItem(i);
                _settle();
            }
            tab->SelectItem(0);
            _settle();
        }
        note("round " + std::to_string(round) + ", " + sys::wideToUtf8(module) + " and its " +
             std::to_string(tabs.size()) + " tab layouts");
    }
}

void PageRound::backToList(int round) {
    click(_run->mainWindow()->paintManager().FindControl(L"ThemesBtn"));
    note("round " + std::to_string(round) + ", back at the list");
}

bool PageRound::shownByOpen(const std::wstring& module) const {
    const auto tab = _tabs.find(module);
    // Both indexes can be -1 when no tab was seen; the test for 0 or more keeps two unknown tabs
    // from counting as the same page.
    return tab != _tabs.end() && tab->second >= 0 && tab->second == _openedTab;
}

double PageRound::stepMegabytes(const std::string& what) const {
    // The first match wins: "theme open" is noted in each round, and the first round's figure is
    // returned.
    for (const Step& step : _steps)
        if (step.what == what)
            return step.megabytes;
    return 0;
}

double PageRound::peakMegabytes() const {
    double peak = 0;
    for (const Step& step : _steps)
        peak = std::max(peak, step.megabytes);
    return peak;
}

void PageRound::print() const {
    for (const Step& step : _steps)
        std::printf("%8.1f MiB  %s\n", step.megabytes, step.what.c_str());
    const double peak = peakMegabytes();
    // With two rounds of two visits a page has four times: index 0 is its first show, 1 its second
    // with the theme open, and 2 its first in round two. After a single round there is no index 2,
    // and the last time stands in.
    for (const auto& [module, times] : _shows) {
        const std::string name = sys::wideToUtf8(module);
        // The first show of each round, and with more visits the second show of the first round.
        const double reopened = times.size() > static_cast<std::size_t>(_visits) ? times[_visits] : times.back();
        const std::vector<std::uint64_t>& decodes = _decodes.at(module);
        std::printf("%-22s first show %8.1f ms, again after the theme was opened again %8.1f ms", name.c_str(),
                    times.front(), reopened);
        if (_visits > 1)
            std::printf(", again with the theme open %8.1f ms", times[1]);
        // The pictures each show decoded, in the order shown.
        std::printf("; decodes:");
        for (const std::uint64_t count : decodes)
            std::printf(" %llu", static_cast<unsigned long long>(count));
        std::printf("\n");
        // A first show of 400 ms and a later one of 36 ms give 0.09x, within the goal of a tenth.
        printRatio(name + " shown again after the theme was opened again", reopened / times.front(), "its first show", 0.1);
        if (_visits > 1)
            printRatio(name + " second show with the theme open", times[1] / times.front(),
                       shownByOpen(module) ? "its first show (a show again: the theme's open showed it)"
                                           : "its first show",
                       shownByOpen(module) ? std::nullopt : std::optional<double>(0.1));
    }
    // These labels must match the text given to note() letter for letter, as an unknown one reads
    // as 0 instead of failing.
    const double first = stepMegabytes("round 1, back at the list");
    const double second = stepMegabytes("round 2, back at the list");
    const double open = stepMegabytes("theme open");
    std::printf("peak %.1f MiB, %.1f MiB above the first window\n", peak, peak - stepMegabytes("first window"));
    char value[32];
    std::snprintf(value, sizeof value, "%.1f MiB", std::abs(second - first));
    // The distance counts in both directions: going from 205 to 212 MiB meets the goal, and going
    // from 207 to 195 misses it.
    printResult("memory back at the list after the second round, either way", value, "after the first round",
                "10 MiB", std::abs(second - first) <= 10);
    std::snprintf(value, sizeof value, "%+.1f MiB", first - open);
    // The sign is kept here: 250 MiB at the list against 230 with the theme open prints +20.0 MiB,
    // and a drop in memory meets the goal as well.
    printResult("memory back at the list after the first round", value, "with the theme open", "+30 MiB",
                first - open <= 30);
}

}  // namespace zth::bench
