// The program's run from start to end: the single-instance guard, the crash reports, the program
// folder as current directory, the main window sized to the screen and its message loop, and the
// shutdown that stops the workers before the windows and the theme go.
#pragma once

#include <memory>

#include "platform/sys/singleInstanceLock.h"

class CMainFrameWnd;

// The name that one running copy of the program holds.
inline constexpr const char* kSingleInstanceName = "REVIRuravor";
inline constexpr const wchar_t* kMainWindowName = L"zthTool";
// The id the desktop knows the program's windows by (their X class), which its desktop entry
// (zthTool.desktop) names, and the name of its icon there.
inline constexpr const wchar_t* kProgramId = L"zthTool";
// The sizes of the program's icon in the program folder (icons/hicolor/NxN/apps/zthTool.png).
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The main window's size from the screen's full-screen client size: a width of 1280 or more gives
// 1280, of 1024 or less 1024, any between stays; a height below 768 gives 740, 768 stays, above
// 768 gives 775.
void ClampMainWindowSize(int& width, int& height);

// The steps of one run on the window system that runs already: startUp, runLoop, shutDown.
class ProgramRun {
public:
    // `writeCrashReports` false keeps the process's own handlers of fatal signals (tests).
    explicit ProgramRun(bool writeCrashReports = true);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Takes the single-instance name, prepares the program folder and shows the main window. False
    // when the program is to end at once: another copy runs (the designer is told so in a message
    // box), or the main window cannot be made.
    bool startUp();
    // Handles messages until the main window is destroyed.
    void runLoop();
    // Joins the workers, destroys the main window with every page, closes the open theme (which
    // writes its side file), gives the single-instance name back and stops the adb server when
    // this run started it. The exit code: 0.
    int shutDown();

    // The main window from startUp until shutDown; null otherwise.
    CMainFrameWnd* mainWindow() const { return _mainWindow.get(); }

private:
    bool _writeCrashReports;
    zth::sys::SingleInstanceLock _lock;
    std::unique_ptr<CMainFrameWnd> _mainWindow;
};
