// The random steps, the random answers of modal loops and dialogs, and the step watchdog.
#include "randomInput/randomInputRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "editkit/canvas/drawPreview.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/windowWnd.h"
#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/modalLoop.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/waitWindowScript.h"
#include "ui/shadowWindow.h"
#include "ui/zFramelessWindow.h"

namespace zth::test {

namespace {

using duilib::CControlUI;
using duilib::CPaintManagerUI;
using win::HWND;
using win::POINT;
using win::RECT;

// Plays random input into the program's windows and stops the process when a step hangs.
// RandomInput draws its steps from a generator started with the run's seed, names each to the
// StepWatchdog and only then sends its events through the headless backend and pumps until idle.
// Modal loops and dialogs that open meanwhile are answered by callbacks the constructor registers;
// these can call step again, so _modalDepth tracks the nesting. The watchdog's thread shares the
// step list and the deadline with the stepping thread under _mutex.
double numberFromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    char* end = nullptr;
    const double number = std::strtod(value, &end);
    // Text after the number is ignored, so 12x gives 12; zero, a negative number or plain text
    // gives the fallback.
    return end != value && number > 0 ? number : fallback;
}

// The paint manager of one of the program's windows; null for any other.
CPaintManagerUI* managerOf(HWND window) {
    // The user data must hold a CWindowWnd or nothing: dynamic_cast gives null for null, but
    // otherwise it reads the object's type and must not meet some other pointer.
    auto* object = reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA));
    if (auto* frameless = dynamic_cast<ZFramelessWindow*>(object))
        return &frameless->paintManager();
    return nullptr;
}

std::string className(HWND window) {
    wchar_t name[128] = {};
    win::GetClassNameW(window, name, 128);
    return sys::wideToUtf8(name);
}

std::string describe(const CControlUI* control) {
    const RECT& rc = control->GetPos();
    std::ostringstream out;
    out << sys::wideToUtf8(control->GetClass()) << " '" << sys::wideToUtf8(control->GetName().str()) << "' ["
        << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << "]";
    return out.str();
}

std::string at(POINT point) { return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")"; }

// The point and the control under it, as a developer looks for it.
std::string at(POINT point, CPaintManagerUI* manager) {
    CControlUI* under = manager != nullptr ? manager->FindControl(point) : nullptr;
    return at(point) + (under != nullptr ? " on " + describe(under) : "");
}

// Keys a designer presses on a page: moving, confirming, leaving, deleting, digits and letters.
constexpr win::WPARAM kKeys[] = {win::VK_TAB,  win::VK_RETURN, win::VK_ESCAPE, win::VK_LEFT,  win::VK_RIGHT,
                                 win::VK_UP,   win::VK_DOWN,   win::VK_DELETE, win::VK_BACK,  win::VK_HOME,
                                 win::VK_END,  win::VK_PRIOR,  win::VK_NEXT,   win::VK_SPACE, '0',
                                 '7',          'A',            'Z',            win::VK_F4,    win::VK_APPS};
// Texts typed into whatever has the focus: numbers in and past every range, words, nothing much.
const wchar_t* const kTexts[] = {L"0",     L"22",    L"180000",       L"-1",         L"999999999999", L"720",
                                 L"abc",   L"中文字", L" ",            L"1e9",        L"%s%n",         L"../x",
                                 L"12.5",  L"-0",    L"2147483648",   L"#FF00FF00",  L"\t",           L"00000000000000000000"};

}  // namespace

RandomRunSettings RandomRunSettings::fromEnvironment(int defaultSteps, double defaultStepSeconds) {
    RandomRunSettings settings;
    // 0 stands for not given, so without a positive seed firstSeed keeps its own default.
    const double seed = numberFromEnvironment("ZTH_RANDOM_SEED", 0);
    if (seed > 0)
        settings.firstSeed = static_cast<std::uint32_t>(seed);
    // The cast cuts off a fraction, so 2.9 means 2 seeds; a 0 cannot ask for no seeds, it gives
    // the default 1.
    settings.seeds = static_cast<int>(numberFromEnvironment("ZTH_RANDOM_SEEDS", 1));
    settings.steps = static_cast<int>(numberFromEnvironment("ZTH_RANDOM_STEPS", defaultSteps));
    settings.stepSeconds = numberFromEnvironment("ZTH_RANDOM_STEP_SECONDS", defaultStepSeconds);
    settings.echo = numberFromEnvironment("ZTH_RANDOM_ECHO", 0) > 0;
    return settings;
}

// --- The watchdog ---

StepWatchdog::StepWatchdog() : _thread([this] { watch(); }) {}

// The flag is set under the lock and the thread joined before the members go away, since watch
// uses them until it returns. It tests _stopping first, so a step still marked as running no
// longer aborts the process.
StepWatchdog::~StepWatchdog() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

// Starts a fresh list, so steps are numbered from 1 again, and drops a step still marked as
// running. The title is flushed at once to be on stderr even if the run dies.
void StepWatchdog::beginRun(const std::string& title) {
    {
        std::lock_guard lock(_mutex);
        _title = title;
        _steps.clear();
        _stepRunning = false;
    }
    std::fprintf(stderr, "%s\n", title.c_str());
    std::fflush(stderr);
}

// Each step sets a new deadline, and one begun inside a modal loop thereby replaces that of the
// step around it. The deadline uses the steady clock, which runs in real time, not the backend's
// clock that advanceClock moves.
void StepWatchdog::beginStep(const std::string& step, double seconds) {
    std::lock_guard lock(_mutex);
    _steps.push_back(step);
    _stepRunning = true;
    _stepSeconds = seconds;
    if (_echo) {
        std::fprintf(stderr, "  %zu. %s\n", _steps.size(), step.c_str());
        std::fflush(stderr);
    }
    _deadline = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

void StepWatchdog::endStep() {
    std::lock_guard lock(_mutex);
    _stepRunning = false;
}

// watch writes the same list by itself: it already holds _mutex, so calling this from there would
// lock it twice.
std::string StepWatchdog::report() const {
    std::lock_guard lock(_mutex);
    std::string text = _title + "\n";
    for (std::size_t i = 0; i < _steps.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + _steps[i] + "\n";
    return text;
}

std::string StepWatchdog::lastStep() const {
    std::lock_guard lock(_mutex);
    if (_steps.empty())
        return "the start";
    return "step " + std::to_string(_steps.size()) + " (" + _steps.back() + ")";
}

// Runs on the watchdog's own thread and looks at the deadline about every 100 ms, so an overrun is
// noticed slightly late. wait_for releases the lock while it sleeps, which lets the steps be
// recorded meanwhile.
void StepWatchdog::watch() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        _wake.wait_for(lock, std::chrono::milliseconds(100));
        if (_stopping || !_stepRunning || std::chrono::steady_clock::now() < _deadline)
            continue;
        std::string text = "the last step's events and paint did not finish within " +
                           std::to_string(static_cast<int>(_stepSeconds)) + " s\n" + _title + "\n";
        for (std::size_t i = 0; i < _steps.size(); ++i)
            text += "  " + std::to_string(i + 1) + ". " + _steps[i] + "\n";
        std::fprintf(stderr, "%s", text.c_str());
        std::fflush(stderr);
        // The stuck thread cannot be made to return from here, so the whole process is ended.
        // abort runs no destructors and need not flush streams, hence the flush before it.
        std::abort();
    }
}

// --- The input ---

RandomInput::RandomInput(win::HeadlessBackend& backend, StepWatchdog& watchdog, std::uint32_t seed,
                         std::vector<std::wstring> files, std::wstring saveFolder)
    : _backend(backend), _watchdog(watchdog), _random(seed), _files(std::move(files)), _saveFolder(std::move(saveFolder)) {
    // Both callbacks capture this, so the object must stay where it is while they are registered,
    // and the destructor takes them back.
    _backend.setUnscriptedAnswers([this](HWND window, int idleRound) { return answerModal(window, idleRound); },
                                  [this](const win::HeadlessBackend::DialogRecord& dialog) {
                                      return answerDialog(dialog);
                                  });
}

RandomInput::~RandomInput() { _backend.setUnscriptedAnswers({}, {}); }

// Has to come before the step's events, so that a hang is charged to this step. Two spaces for
// each open modal show the nesting in the report.
void RandomInput::begin(const std::string& what) {
    ++_steps;
    _watchdog.beginStep(std::string(static_cast<std::size_t>(_modalDepth) * 2, ' ') + what, _stepSeconds);
}

void RandomInput::scripted(const std::string& what, const std::function<void()>& action) {
    _lastStepLooked = false;
    begin(what);
    action();
    _backend.pumpUntilIdle();
    if (_modalDepth == 0)
        _watchdog.endStep();
}

// Lists the controls a point may be drawn on, in tree order: visible, enabled, at least partly
// inside the client area and not avoided. Use the pointers before sending events, which may
// destroy the controls.
std::vector<CControlUI*> RandomInput::targets(CPaintManagerUI& manager, HWND window) {
    RECT client;
    win::GetClientRect(window, &client);
    // Drawn once for the whole walk: in about 5 of 100 calls navigation controls count as targets,
    // otherwise they are left out.
    const bool navigate = chance(5);
    std::vector<CControlUI*> found;
    std::function<void(CControlUI*)> walk = [&](CControlUI* control) {
        if (control == nullptr || !control->IsVisible())
            return;
        const std::wstring name = control->GetName().str();
        // Leaving here skips the children as well, so one avoided container hides everything in
        // it. A disabled control further down is itself left out, but its children are still
        // visited.
        if (_avoided.contains(name) || (!navigate && _navigation.contains(name)))
            return;
        const RECT& rc = control->GetPos();
        const bool shows = rc.right > rc.left && rc.bottom > rc.top && rc.left < client.right && rc.top < client.bottom &&
                           rc.right > 0 && rc.bottom > 0;
        if (shows && control->IsEnabled())
            found.push_back(control);
        // A combo's items are in its drop-down list, not where it stands.
        if (control->GetInterface(L"Combo") != nullptr)
            return;
        if (auto* container = dynamic_cast<duilib::CContainerUI*>(control))
            for (int i = 0; i < container->GetCount(); ++i)
                walk(container->GetItemAt(i));
    };
    walk(manager.GetRoot());
    return found;
}

POINT RandomInput::pointIn(const RECT& rect) {
    // At least 1, so that an empty rectangle still gives a point: with left = right = 10 the x is
    // 10. Otherwise the right and bottom edges are excluded.
    const int width = std::max(1, static_cast<int>(rect.right - rect.left));
    const int height = std::max(1, static_cast<int>(rect.bottom - rect.top));
    return POINT{rect.left + below(width), rect.top + below(height)};
}

POINT RandomInput::randomPoint(HWND window, CPaintManagerUI* manager) {
    // Points on avoided controls are drawn again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const POINT p = anyPoint(window, manager);
        CControlUI* under = manager != nullptr ? manager->FindControl(p) : nullptr;
        if (under == nullptr || !_avoided.contains(under->GetName().str()))
            return p;
    }
    return POINT{0, 0};
}

POINT RandomInput::anyPoint(HWND window, CPaintManagerUI* manager) {
    RECT client;
    win::GetClientRect(window, &client);
    // Most points are aimed at a control, the rest fall anywhere in the client area. The latter is
    // also used without a manager or when no target is found.
    if (manager != nullptr && chance(80)) {
        const std::vector<CControlUI*> found = targets(*manager, window);
        if (!found.empty()) {
            RECT rc = found[below(static_cast<int>(found.size()))]->GetPos();
            // A control may reach past the window: one from 700 to 900 in a client 800 wide is cut
            // to 700 to 800, so the point falls inside the window.
            rc.left = std::max(rc.left, client.left);
            rc.top = std::max(rc.top, client.top);
            rc.right = std::min(rc.right, client.right);
            rc.bottom = std::min(rc.bottom, client.bottom);
            if (rc.right > rc.left && rc.bottom > rc.top)
                return pointIn(rc);
        }
    }
    return pointIn(client);
}

// Walks up the z-order from the window and keeps the last match, so the topmost one wins if a menu
// has opened another. Disabled windows and shadows are passed over; null means nothing usable lies
// above.
HWND RandomInput::popupOver(HWND window) const {
    HWND popup = nullptr;
    for (HWND above = win::GetWindow(window, win::GW_HWNDPREV); above != nullptr;
         above = win::GetWindow(above, win::GW_HWNDPREV))
        if (win::IsWindowVisible(above) && win::IsWindowEnabled(above) &&
            className(above) != sys::wideToUtf8(OrbisLib::CShadowWindow::ClassName))
            popup = above;
    return popup;
}

bool RandomInput::opensPage(CPaintManagerUI* manager, POINT point) const {
    CControlUI* under = manager != nullptr ? manager->FindControl(point) : nullptr;
    return under != nullptr && _navigation.contains(under->GetName().str());
}

// Turning the wheel over a slider or combo can change its value, so such a point, also on a child
// of one, does not count as mere scrolling. Without a manager or a control there the answer is
// true.
bool RandomInput::scrollsOnly(CPaintManagerUI* manager, POINT point) const {
    for (CControlUI* under = manager != nullptr ? manager->FindControl(point) : nullptr; under != nullptr;
         under = under->GetParent())
        if (under->GetInterface(L"Slider") != nullptr || under->GetInterface(L"Combo") != nullptr)
            return false;
    return true;
}

// Returns false before any step has begun when no canvas shows or 16 draws hit no item; step then
// rests the pointer instead.
bool RandomInput::selectOnPreview(HWND window, CPaintManagerUI& manager) {
    std::vector<CDrawPreview*> canvases;
    for (CControlUI* control : targets(manager, window))
        if (auto* canvas = dynamic_cast<CDrawPreview*>(control))
            canvases.push_back(canvas);
    if (canvases.empty())
        return false;
    CDrawPreview* canvas = canvases[below(static_cast<int>(canvases.size()))];
    // Points of the canvas drawn until one falls on an item.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const POINT p = pointIn(canvas->GetPos());
        const CDrawItem* item = canvas->hitTest(p.x, p.y);
        if (item == nullptr)
            continue;
        const std::string name = canvas->getItemName(item);
        begin(className(window) + " select on the preview " + sys::wideToUtf8(canvas->GetName().str()) + " at " +
              at(p) + (name.empty() ? std::string(" an item") : " the item '" + name + "'"));
        _backend.mouseMove(window, p.x, p.y);
        // The move may lead to the window being closed, so it is checked again before the click;
        // step does the same between its mouse events.
        if (win::IsWindow(window))
            _backend.click(window, p.x, p.y);
        return true;
    }
    return false;
}

void RandomInput::step(HWND window, CPaintManagerUI* manager) {
    if (!win::IsWindow(window))
        return;
    // Steps taken inside a modal loop run within a call of the outer step, so only the outermost
    // may reset these members and later judge the step.
    const bool outermost = _modalDepth == 0;
    if (outermost) {
        _modalsInStep = 0;
        _lastStepLooked = false;
    }
    CControlUI* focus = manager != nullptr ? manager->GetFocus() : nullptr;
    // Read before any input, since the step itself may move the focus. A step begun with a text
    // field focused is not counted as merely looking.
    const bool typing = focus != nullptr && (focus->GetInterface(L"Edit") != nullptr ||
                                             focus->GetInterface(L"RichEdit") != nullptr);
    bool looks = false;
    // A drop-down list or menu open over the window (a dialog's shadow takes no input) takes most of the steps, as it takes the
    // designer's attention.
    if (const HWND popup = popupOver(window); popup != nullptr && chance(60)) {
        // Window and manager change together, because points are looked up in the manager in that
        // window's coordinates. A popup without a manager gets points anywhere in its client area.
        window = popup;
        manager = managerOf(popup);
    }
    const std::string where = className(window) + " ";
    // One draw out of 100 picks the action: 0 to 32 clicks, 33 to 35 tries the preview, 36 to 40
    // double-clicks, 41 to 52 drags, 53 to 59 turns the wheel and so on. A branch whose condition
    // fails passes its share on: without a manager, 80 to 89 drops files, or moves the clock if
    // there are none.
    const int kind = below(100);
    if (kind < 33) {
        const POINT p = randomPoint(window, manager);
        const bool right = chance(8);
        looks = !right && opensPage(manager, p);
        begin(where + (right ? "right-click " : "click ") + at(p, manager));
        _backend.mouseMove(window, p.x, p.y);
        if (win::IsWindow(window))
            _backend.click(window, p.x, p.y, right ? win::MouseButton::Right : win::MouseButton::Left);
    } else if (kind < 36 && manager != nullptr && selectOnPreview(window, *manager)) {
        looks = true;
    } else if (kind < 36 || kind >= 97) {
        // The pointer rests on a point, long enough for what shows on hovering.
        const POINT p = randomPoint(window, manager);
        looks = true;
        begin(where + "rest the pointer at " + at(p, manager));
        _backend.mouseMove(window, p.x, p.y);
        _backend.advanceClock(600);
    } else if (kind < 41) {
        const POINT p = randomPoint(window, manager);
        begin(where + "double-click " + at(p, manager));
        _backend.mouseMove(window, p.x, p.y);
        if (win::IsWindow(window))
            _backend.doubleClick(window, p.x, p.y);
    } else if (kind < 53) {
        const POINT from = randomPoint(window, manager);
        POINT to = randomPoint(window, manager);
        // Half the drags stay close: below(81) - 40 lies between -40 and 40 on each axis. The end
        // is not held inside the window.
        if (chance(50)) {
            // Short drags: a nudge of what lies under the pointer.
            to = POINT{from.x + below(81) - 40, from.y + below(81) - 40};
        }
        begin(where + "drag " + at(from, manager) + " to " + at(to));
        _backend.mouseMove(window, from.x, from.y);
        if (win::IsWindow(window))
            _backend.mouseDown(window, from.x, from.y);
        // One to four moves in equal parts, the last one exactly at the end point: from 100 to 200
        // in 4 moves gives 125, 150, 175 and 200.
        const int moves = 1 + below(4);
        for (int i = 1; i <= moves && win::IsWindow(window); ++i)
            _backend.mouseMove(window, from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
        if (win::IsWindow(window))
            _backend.mouseUp(window, to.x, to.y);
    } else if (kind < 60) {
        const POINT p = randomPoint(window, manager);
        const int delta = (chance(50) ? 120 : -120) * (1 + below(3));
        looks = scrollsOnly(manager, p);
        begin(where + "wheel " + std::to_string(delta) + " at " + at(p, manager));
        _backend.mouseMove(window, p.x, p.y);
        if (win::IsWindow(window))
            _backend.wheel(window, p.x, p.y, delta);
    } else if (kind < 71) {
        const win::WPARAM key = kKeys[below(static_cast<int>(std::size(kKeys)))];
        if (chance(15)) {
            const win::WPARAM letter = "ACVXZ"[below(5)];
            begin(where + "Ctrl+" + std::string(1, static_cast<char>(letter)));
            _backend.chord(window, {win::VK_CONTROL, letter});
        } else {
            begin(where + "key " + std::to_string(key));
            _backend.key(window, key);
        }
    } else if (kind < 80) {
        const std::wstring text = kTexts[below(static_cast<int>(std::size(kTexts)))];
        begin(where + "type \"" + sys::wideToUtf8(text) + "\"");
        _backend.typeText(window, text);
    } else if (kind < 90 && manager != nullptr) {
        chooseFromDropDown(window, *manager);
    } else if (kind < 93 && !_files.empty()) {
        const POINT p = randomPoint(window, manager);
        std::vector<std::wstring> dropped{_files[below(static_cast<int>(_files.size()))]};
        if (chance(30))
            dropped.push_back(_files[below(static_cast<int>(_files.size()))]);
        begin(where + "drop " + std::to_string(dropped.size()) + " file(s), the first " +
              sys::wideToUtf8(dropped.front()) + ", at " + at(p));
        _backend.dropFiles(window, dropped, p.x, p.y);
    } else if (kind < 97) {
        const std::uint64_t ms = std::vector<std::uint64_t>{16, 100, 500, 1500}[below(4)];
        begin("the clock moves " + std::to_string(ms) + " ms");
        _backend.advanceClock(ms);
    }
    // Posted messages and repaints belong to the step that caused them, so they run before its
    // deadline is lifted.
    _backend.pumpUntilIdle();
    if (outermost)
        _lastStepLooked = looks && !typing && _modalsInStep == 0;
    // A step inside a modal loop leaves its time running on for the step around it.
    if (_modalDepth == 0)
        _watchdog.endStep();
}

void RandomInput::chooseFromDropDown(HWND window, CPaintManagerUI& manager) {
    std::vector<duilib::CComboUI*> combos;
    for (CControlUI* control : targets(manager, window))
        if (auto* combo = static_cast<duilib::CComboUI*>(control->GetInterface(L"Combo")))
            combos.push_back(combo);
    if (combos.empty()) {
        const POINT p = randomPoint(window, &manager);
        begin(className(window) + " click (no drop-down shows) " + at(p, &manager));
        _backend.click(window, p.x, p.y);
        return;
    }
    duilib::CComboUI* combo = combos[below(static_cast<int>(combos.size()))];
    const POINT p = pointIn(combo->GetPos());
    begin(className(window) + " open the drop-down " + describe(combo) + " at " + at(p));
    _backend.mouseMove(window, p.x, p.y);
    _backend.click(window, p.x, p.y);
    // The combo may be gone once its window opens: only its list's window is read from here on.
    const HWND list = popupOver(window);
    if (list == nullptr || !win::IsWindow(list))
        return;
    RECT client;
    win::GetClientRect(list, &client);
    const POINT choice = pointIn(client);
    // Choosing is a step of its own with its own deadline, so a hang tells opening apart from
    // choosing.
    begin(className(list) + " choose at " + at(choice));
    _backend.mouseMove(list, choice.x, choice.y);
    if (win::IsWindow(list))
        _backend.click(list, choice.x, choice.y);
}

// Answers a modal loop that has no scripted action: round 0 gives the answer, and later rounds
// come when the loop is idle but still running. Returning false gives the loop up.
bool RandomInput::answerModal(HWND window, int idleRound) {
    if (idleRound > 0) {
        // The window stayed after its answer: asked to close, then with Escape; after that the
        // loop is ended as failed.
        if (idleRound == 1 && win::IsWindow(window)) {
            begin("the modal " + className(window) + " still shows: WM_CLOSE");
            win::PostMessageW(window, win::WM_CLOSE, 0, 0);
            return true;
        }
        if (idleRound == 2 && win::IsWindow(window)) {
            begin("the modal " + className(window) + " still shows: Escape");
            _backend.key(window, win::VK_ESCAPE);
            return true;
        }
        ADD_FAILURE() << "a modal " << className(window) << " did not close on WM_CLOSE or Escape";
        return false;
    }
    ++_modalsInStep;
    // A wait window takes no random steps, so it is answered before _modalDepth is raised.
    if (waitWindowOf(window) != nullptr) {
        begin("the wait window runs its work out");
        runWaitWindowOut(_backend);
        return true;
    }
    ++_modalDepth;
    if (messageBoxOf(window) != nullptr) {
        ShownMessageBox shown;
        readMessageBox(window, shown);
        const int answer = below(shown.cancelShown ? 4 : 3);
        const char* names[] = {"OK", "close", "Escape", "Cancel"};
        begin(std::string("message box \"") + sys::wideToUtf8(shown.text).substr(0, 80) + "\": " + names[answer]);
        if (answer == 0)
            pressMessageBoxOk(_backend, window);
        else if (answer == 1)
            pressMessageBoxButton(_backend, window, L"btnClose");
        else if (answer == 2)
            _backend.key(window, win::VK_ESCAPE);
        else
            pressMessageBoxCancel(_backend, window);
    } else {
        // Another dialog: a few steps in it, deeper dialogs answered alike, then it is closed
        // by its own close button or by the window system.
        begin("modal " + className(window) + " opens");
        // The depth already counts this modal, so at the fourth level a dialog gets no steps and
        // is just closed; this bounds how deep random dialogs can open one another.
        const int steps = _modalDepth > 3 ? 0 : below(6);
        for (int i = 0; i < steps && win::IsWindow(window) && !win::InnermostModalLoopEnding(); ++i)
            step(window, managerOf(window));
        if (win::IsWindow(window) && !win::InnermostModalLoopEnding()) {
            begin("modal " + className(window) + " closes");
            CPaintManagerUI* manager = managerOf(window);
            CControlUI* close = manager != nullptr ? manager->FindControl(L"btnClose") : nullptr;
            if (close != nullptr && close->IsVisible() && chance(50)) {
                const POINT p = pointIn(close->GetPos());
                _backend.click(window, p.x, p.y);
            } else {
                win::PostMessageW(window, win::WM_CLOSE, 0, 0);
            }
        }
    }
    // Balances the increment above; otherwise step would take itself for nested from then on and
    // never end its watchdog time.
    --_modalDepth;
    return true;
}

win::HeadlessBackend::DialogAnswer RandomInput::answerDialog(const win::HeadlessBackend::DialogRecord& dialog) {
    using Kind = win::HeadlessBackend::DialogKind;
    ++_modalsInStep;
    // An answer left without paths means a file or folder dialog was cancelled.
    win::HeadlessBackend::DialogAnswer answer;
    std::string what;
    switch (dialog.kind) {
        case Kind::OpenFile:
            if (!_files.empty() && chance(70)) {
                const int count = dialog.multiSelect ? 1 + below(5) : 1;
                for (int i = 0; i < count; ++i)
                    answer.paths.push_back(_files[below(static_cast<int>(_files.size()))]);
                what = "open-file dialog: " + std::to_string(count) + " file(s), the first " +
                       sys::wideToUtf8(answer.paths.front());
            } else {
                what = "open-file dialog: cancelled";
            }
            break;
        case Kind::SaveFile:
            if (chance(60)) {
                // Only three names are used, so later saves can meet existing files. The name is
                // joined on without a separator, so _saveFolder has to end with one.
                answer.paths.push_back(_saveFolder + L"out" + std::to_wstring(below(3)) + L"." + dialog.defaultExtension);
                what = "save dialog: " + sys::wideToUtf8(answer.paths.front());
            } else {
                what = "save dialog: cancelled";
            }
            break;
        case Kind::Folder:
            if (chance(60))
                answer.paths.push_back(_saveFolder);
            what = answer.paths.empty() ? "folder dialog: cancelled" : "folder dialog: " + sys::wideToUtf8(_saveFolder);
            break;
        case Kind::Overwrite:
            answer.button = chance(50) ? win::IDYES : win::IDNO;
            what = std::string("overwrite question: ") + (answer.button == win::IDYES ? "yes" : "no");
            break;
        case Kind::MessageBox: {
            const int buttons[] = {win::IDOK, win::IDCANCEL, win::IDYES, win::IDNO};
            answer.button = buttons[below(4)];
            what = "system message box: " + std::to_string(answer.button);
            break;
        }
    }
    // Goes to the watchdog directly and not through begin, so the answer is listed and timed but
    // not counted in _steps.
    _watchdog.beginStep(std::string(static_cast<std::size_t>(_modalDepth) * 2, ' ') + "  " + what, _stepSeconds);
    return answer;
}

}  // namespace zth::test
