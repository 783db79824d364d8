// A run of random input on the started program: seeded steps (clicks, clicks on the items of a
// preview, drags, wheel turns, keys, typed text, drop-down choices, dropped files, the pointer
// resting, the clock moved) on the window that has the input,
// every modal loop and dialog answered at random from the same seed, and a watchdog that ends the
// process, naming the seed and the steps, when one step's events and paint do not finish in time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/win/headlessBackend.h"

namespace zth::test {

// What a run is told from the environment: ZTH_RANDOM_SEED (one seed; the default runs the
// first seeds from 1), ZTH_RANDOM_SEEDS (how many seeds each page runs, 1 by default; more for a
// hunt), ZTH_RANDOM_STEPS (steps on each page), ZTH_RANDOM_STEP_SECONDS (how long one step may
// take before the watchdog ends the process) and ZTH_RANDOM_ECHO=1 (every step printed as it starts).
struct RandomRunSettings {
    std::uint32_t firstSeed = 1;
    int seeds = 1;
    int steps = 0;
    double stepSeconds = 0;
    bool echo = false;

    // The settings of the environment over the defaults given.
    static RandomRunSettings fromEnvironment(int defaultSteps, double defaultStepSeconds);
};

// Watches the steps of the runs from a thread of its own: a step still running after its time
// prints the run's title and steps to the error output and aborts the process.
class StepWatchdog {
public:
    StepWatchdog();
    ~StepWatchdog();
    StepWatchdog(const StepWatchdog&) = delete;
    StepWatchdog& operator=(const StepWatchdog&) = delete;

    // A run starts: its title (how to replay it) is printed at once, flushed, so that even a
    // crash leaves it in the log.
    void beginRun(const std::string& title);
    // A step starts, with the time it may take; every step of the run is kept until the next run.
    void beginStep(const std::string& step, double seconds);
    // Whether each step is printed as it starts.
    void setEcho(bool echo) { _echo = echo; }
    // The steps so far end: the watchdog waits for the next.
    void endStep();
    // The run's title and its steps, numbered, as printed on a failure.
    std::string report() const;
    // The last step begun, with its number in the report ("step 12 (click ...)"); what a check
    // between the steps names as the step after which it found a fault.
    std::string lastStep() const;

private:
    void watch();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    bool _stepRunning = false;
    bool _echo = false;
    double _stepSeconds = 0;
    std::chrono::steady_clock::time_point _deadline;
    std::string _title;
    std::vector<std::string> _steps;
    std::thread _thread;
};

// The random input itself. Windows are reached by their handles; a window that is one of the
// program's (a frameless dialog, a message box or the main window) is reached through its paint
// manager's controls, any other (drop-down lists, menus) at random points.
class RandomInput {
public:
    // `files` are the fixture files that open-file dialogs and file drops choose from (all in one
    // folder of the test's own), `saveFolder` where save and folder dialogs may point.
    RandomInput(win::HeadlessBackend& backend, StepWatchdog& watchdog, std::uint32_t seed,
                std::vector<std::wstring> files, std::wstring saveFolder);
    ~RandomInput();
    RandomInput(const RandomInput&) = delete;
    RandomInput& operator=(const RandomInput&) = delete;

    // Controls of these names are left alone (the window's own close button), and those of
    // `navigation` taken only now and then, so that the steps stay mostly on the page they start on.
    void avoid(std::set<std::wstring> names) { _avoided = std::move(names); }
    void navigateRarely(std::set<std::wstring> names) { _navigation = std::move(names); }
    // How long each step from now on may take.
    void setStepSeconds(double seconds) { _stepSeconds = seconds; }

    // One random step on the window (or on a drop-down or menu open over it).
    void step(win::HWND window, duilib::CPaintManagerUI* manager);
    // Whether the last step only looked: it selected on a preview, rested the pointer, turned the
    // wheel over no slider or drop-down, or clicked a button that opens a page; with no text field
    // holding the focus before it (leaving one applies its text) and no dialog or message box in it.
    bool lastStepOnlyLooked() const { return _lastStepLooked; }
    // A named step that is not random (a click that opens the page), watched as the others.
    void scripted(const std::string& what, const std::function<void()>& action);

    std::mt19937& random() { return _random; }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }
    bool chance(int percent) { return below(100) < percent; }
    void begin(const std::string& what);

    // The controls a step may aim at: shown, enabled, inside the window, not avoided.
    std::vector<duilib::CControlUI*> targets(duilib::CPaintManagerUI& manager, win::HWND window);
    win::POINT pointIn(const win::RECT& rect);
    // A point on one of the targets mostly, anywhere in the window otherwise; never on an avoided control.
    win::POINT randomPoint(win::HWND window, duilib::CPaintManagerUI* manager);
    win::POINT anyPoint(win::HWND window, duilib::CPaintManagerUI* manager);
    // A drop-down list, menu or other popup shown over the window: the topmost, shadows aside.
    win::HWND popupOver(win::HWND window) const;

    void chooseFromDropDown(win::HWND window, duilib::CPaintManagerUI& manager);
    // A click on an item of a preview canvas that shows; false when no canvas shows an item.
    bool selectOnPreview(win::HWND window, duilib::CPaintManagerUI& manager);
    // Whether the step from this point only looks, by what lies under it (see lastStepOnlyLooked).
    bool opensPage(duilib::CPaintManagerUI* manager, win::POINT point) const;
    bool scrollsOnly(duilib::CPaintManagerUI* manager, win::POINT point) const;
    bool answerModal(win::HWND window, int idleRound);
    win::HeadlessBackend::DialogAnswer answerDialog(const win::HeadlessBackend::DialogRecord& dialog);

    win::HeadlessBackend& _backend;
    StepWatchdog& _watchdog;
    std::mt19937 _random;
    std::vector<std::wstring> _files;
    std::wstring _saveFolder;
    double _stepSeconds = 10;
    std::set<std::wstring> _avoided;
    std::set<std::wstring> _navigation;
    int _modalDepth = 0;
    int _steps = 0;
    // The dialogs and message boxes answered since the outermost step began.
    int _modalsInStep = 0;
    bool _lastStepLooked = false;
};

}  // namespace zth::test
