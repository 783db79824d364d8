// The program's own runs on a real X display. ShellSmokeTest gives each test a fresh program folder
// with the skin and the program's icon; EndToEndSmokeTest adds the theme templates and plays a designer's session with
// real pointer and keys: its steps run from a timer (UserScript), so that they go on while a dialog
// or the desktop's chooser runs a loop of its own, and the sessions share the steps of a new theme
// and of the export and the close. Each step may leave a screenshot, PREFIX-NN-what.png.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/programRun.h"
#include "model/theme/themeResource.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/winTypes.h"
#include "tests/gui/gtkDialog.h"
#include "tests/gui/smokeWindow.h"
#include "tests/support/scopedEnv.h"
#include "tests/support/tempDir.h"

namespace zth::duilib {
class CControlUI;
class CPaintManagerUI;
}  // namespace zth::duilib

namespace zth::win::test {

class ShellSmokeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    zth::test::TempDir folder;
    zth::test::ScopedProgramFolder program{folder.path()};
    zth::test::ScopedCurrentDir current{folder.path()};
    zth::test::TempDir lockFolder;
    zth::test::ScopedEnv runtimeFolder{"XDG_RUNTIME_DIR", lockFolder.path().c_str()};
    GtkBackend* backend = nullptr;
    // Only its timers are used: it stays out of sight.
    std::unique_ptr<SmokeWindow> deadline;
};

// A user's steps, one after the other. Each step waits until the screen shows what it needs, lets
// the desktop paint for a moment, takes a screenshot when it has a name for one, and acts.
class UserScript {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        // The window whose rectangle the screenshot shows, and its file; no file, no shot.
        std::function<HWND()> shotOf;
        std::string shot;
        std::function<void()> act;
    };

    // The tick of the timer: 20 ms; a step that waits longer than 30 s fails the script.
    static constexpr UINT kTickMs = 20;
    static constexpr int kWaitTicks = 1500;
    // Ticks a step stays ready before it acts: for the desktop to show the newest pixels before a
    // screenshot, and for the window to lay out what the action clicks.
    static constexpr int kShotSettleTicks = 4;
    static constexpr int kSettleTicks = 2;

    explicit UserScript(std::vector<Step> steps) : _steps(std::move(steps)) {}

    bool finished() const { return _next == _steps.size(); }
    const std::string& failure() const { return _failure; }

    // One tick; after a failure it closes whatever dialog is up so that the loops can end.
    void tick();

    // The program's dialogs and the desktop's chooser closed, then the main window.
    std::function<void()> rescue;

private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
    int _waited = 0;
    int _settled = 0;
    std::string _failure;
};

std::string readFile(const std::string& path);

class EndToEndSmokeTest : public ShellSmokeTest {
protected:
    // The templates a new theme is made from; the program in English.
    void SetUp() override;
    void TearDown() override;

    // Starts the program; its main window shows when the steps are played.
    void startProgram();
    // Plays the steps on the program's loop until the main window is gone, checks that every step
    // ran, and shuts the program down.
    void playSteps();

    bool mapped(HWND hwnd) const;
    // Where the desktop shows the window with its window manager's frame.
    GdkRectangle frameOf(HWND hwnd) const;
    // The shown window of one of the program's window classes; null when there is none.
    HWND shown(const wchar_t* windowClass) const;
    // The same once the desktop shows it where the program has it, so that a click through the
    // desktop's own input reaches it: a window manager may map a window a while after the program
    // showed it, and the click would go to the window under it.
    HWND inPlace(const wchar_t* windowClass) const;
    // The paint manager of the main window, of one of the program's dialogs or of the
    // video-wallpaper window.
    duilib::CPaintManagerUI& managerOf(HWND hwnd) const;
    static void clickOn(HWND hwnd, duilib::CControlUI* control);
    // An edit emptied and clicked into, ready for the keys.
    static void clickIntoEmptied(HWND hwnd, duilib::CControlUI* edit);
    // Where several controls of the main window share a name (the buttons of both start pages),
    // the one shown.
    duilib::CControlUI* named(const wchar_t* name) const;
    // A control of the main window that is shown and laid out, so that a click reaches it.
    bool showing(const wchar_t* name) const;
    // The page a tab layout of the main window shows; -1 when there is no such layout.
    int shownTab(const wchar_t* tabLayout) const;
    // A click on the named control of the main window, as a step's action.
    std::function<void()> clickNamed(const wchar_t* name);

    // The next step, its screenshot (of the main window's rectangle, with what lies over it) named
    // after `shot` and numbered, or none for null.
    void step(const char* what, std::function<bool()> ready, const char* shot, std::function<void()> act);
    // Empties and clicks into an edit of the dialog, then types into it once it has the focus.
    void typeInto(const char* what, std::function<HWND()> dialog, std::function<duilib::CControlUI*()> edit,
                  const char* keys, const wchar_t* text);

    // From the start page to the editing side of a new theme "ocean" ("ocean blue") of the version
    // (VEXO9.1 unless another is chosen in the dialog), where `then` acts.
    void newThemeSteps(std::function<void()> then, int version = kVersionVexo91);
    // From the lock-screen module, which the step before opens, to its amazing style switched on
    // (screenshots "lock-screen" and "amazing"), where `then` acts.
    void amazingStyleSteps(std::function<void()> then);
    // From the export dialog, which the step before opens, to the package "ocean.zth" in `folder`
    // (ending with '/'), then the close of the program.
    void exportAndCloseSteps(const std::string& folder);
    // The close button, which the step before clicks, and the question before the program closes.
    void closeSteps();

    std::string shotPrefix = "e2e";
    std::unique_ptr<ProgramRun> run;
    HWND main = nullptr;
    duilib::CPaintManagerUI* manager = nullptr;

private:
    std::vector<UserScript::Step> _steps;
    int _shots = 0;
    HWND _newDialog = nullptr;
    HWND _exportDialog = nullptr;
    duilib::CControlUI* _focusTarget = nullptr;
};

}  // namespace zth::win::test
