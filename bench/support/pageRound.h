// A round over the pages of the program in a program folder of its own with one VEXO9.1 theme on
// disk: start, open the theme from the list, show every module page and each of its tabs, back to
// the list; then the same round again. It notes the resident memory at each step and the time
// each module page took to show, and prints them beside the goals: the second round ends within
// 10 MB of the first, back at the list the program holds at most 30 MB more than with the theme
// open, a page shown again takes at most a tenth of its first show. The window system it runs on
// (headless, or the desktop's) is the caller's: it is given how to click and how to let the
// program settle.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/tempDir.h"
#include "ui/duiNames.h"

class CMainFrameWnd;
class ProgramRun;

namespace zth::bench {

// The process's resident memory.
double residentMegabytes();

// The program folder of a round: the build's skin and templates, and the theme "Ocean" on disk,
// closed again. The program and the current folder point at it while it lives.
class RoundFolder {
public:
    RoundFolder();
    ~RoundFolder();
    const std::string& path() const { return _folder.path(); }

private:
    test::TempDir _folder;
    std::unique_ptr<test::ScopedCurrentDir> _currentDir;
    std::unique_ptr<test::ScopedProgramFolder> _programFolder;
};

class PageRound {
public:
    // `click` presses a control of the main window; `settle` runs the loop until the program is
    // idle. The program folder is a RoundFolder's.
    PageRound(std::function<void(CMainFrameWnd&, CControlUI*)> click, std::function<void()> settle);
    ~PageRound();

    // A round on the headless window system, started for it: a click presses the centre of the
    // control, settling runs the loop until it is idle.
    static std::unique_ptr<PageRound> headless();

    // Starts the program and shows its first window; false when it did not start.
    bool start();
    // Called around each module page's show, before its tabs are visited, with the module's button
    // name and the round: `before` as the button is about to be clicked, `after` once the page
    // shows (its time taken). Neither is timed.
    using ShowHook = std::function<void(const std::wstring& module, int round)>;
    void setShowHooks(ShowHook before, ShowHook after);
    // The rounds, each showing every module page `visits` times before going back to the list;
    // false, with `error` set, when a step could not be taken.
    bool run(int rounds, std::string& error, int visits = 1);
    // The steps with their memory, each page's shows with the pictures each decoded, and the goals
    // with their outcome: a page shown again after the theme was closed and opened again, and with
    // more visits a page shown again while the theme stays open (the page that the theme's open
    // shows without a goal, as its first show is a show again).
    void print() const;
    // The memory noted at the step; 0 when there is none.
    double stepMegabytes(const std::string& what) const;
    // The most memory noted at a step.
    double peakMegabytes() const;
    bool empty() const { return _steps.empty(); }
    // Milliseconds each module page took to show, in the order shown, by its button name.
    const std::map<std::wstring, std::vector<double>>& shows() const { return _shows; }
    // Whether the module's page is the one the theme shows as it opens.
    bool shownByOpen(const std::wstring& module) const;

    // The running program; null before start.
    ProgramRun* program() const { return _run.get(); }

private:
    struct Step {
        std::string what;
        double megabytes;
    };

    void note(const std::string& what);
    void click(CControlUI* control);
    bool openTheme();
    void showModules(int round);
    void backToList(int round);

    std::function<void(CMainFrameWnd&, CControlUI*)> _click;
    std::function<void()> _settle;
    ShowHook _beforeShow;
    ShowHook _afterShow;
    std::unique_ptr<ProgramRun> _run;
    std::vector<Step> _steps;
    // Milliseconds each module page took to show, by round and visit.
    std::map<std::wstring, std::vector<double>> _shows;
    // The pictures the picture cache decoded during each of those shows.
    std::map<std::wstring, std::vector<std::uint64_t>> _decodes;
    int _visits = 1;
    // The module tab shown as the theme opened, and the tab each module's button shows.
    int _openedTab = -1;
    std::map<std::wstring, int> _tabs;
};

}  // namespace zth::bench
