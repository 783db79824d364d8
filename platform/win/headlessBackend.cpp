// The test backend: scripted answers, a hand-moved clock and injected input.
#include "platform/win/headlessBackend.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"
#include "platform/sys/zassert.h"
#include "platform/win/cursors.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/modalLoop.h"
#include "platform/win/promisedPosts.h"
#include "platform/win/standardControls.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// `__FILE__` and `__LINE__` are expanded here, so every failure reports this same place; only
// `what` tells the cases apart. Callers still have to return a value of their own afterwards.
void fail(const char* what) { assertFailed(what, __FILE__, __LINE__); }

// The longest sleep before a pump looks again at a condition that may change without a call to
// wake().
constexpr std::chrono::milliseconds kDoneCheckInterval{10};

// Cairo hands the PNG over in pieces, so each call appends to the string behind `closure`.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The overload with an error code makes a missing or unreadable path come back as false instead of
// throwing.
bool isRegularFile(const std::wstring& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(sys::wideToUtf8(path)), ec);
}

}  // namespace

HeadlessBackend::HeadlessBackend() {
    _metrics.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
    _metrics.fullScreenClient = {1920, 1017};
    // The time source is a pointer to a member, so the destructor has to take it back before the
    // clock goes away.
    sys::setTimeSource(&_clock);
}

HeadlessBackend::~HeadlessBackend() { sys::setTimeSource(nullptr); }

// Called when a message loop has run out of work. True sends the loop round again; false follows a
// reported failure, or is what the handler for unscripted modal loops answered.
bool HeadlessBackend::waitForWork(HWND modalWindow, int idleRound, std::optional<std::uint64_t> nextTimerDue) {
    // A timer due now waits for this turn alone: nothing to deliver, nothing to wait for.
    if (nextTimerDue && *nextTimerDue <= _clock.tickCount())
        return true;
    if (modalWindow != nullptr) {
        // The handler steps in only while no scripted action is queued. It gets the round number
        // and may be asked again in later rounds, whereas a scripted action has a single round to
        // end its loop.
        if (_unscriptedModal && _modalActions.empty())
            return _unscriptedModal(modalWindow, idleRound);
        // This test comes before the queue is looked at: a loop that outlived its action would
        // otherwise take the action meant for the next modal loop.
        if (idleRound > 0) {
            fail("a modal loop is still running after its scripted action");
            return false;
        }
        if (_modalActions.empty()) {
            fail("a modal loop started with no scripted action");
            return false;
        }
        // The action is taken off the queue before it runs, because it may open a modal loop
        // itself, and that loop must find the next action at the front.
        const std::function<void(HWND)> action = std::move(_modalActions.front());
        _modalActions.pop_front();
        action(modalWindow);
        return true;
    }
    if (!_waitWhenIdle) {
        fail("the message loop is idle and nothing can arrive");
        return false;
    }
    std::unique_lock lock(_wakeMutex);
    // The flag keeps a wake() that came before the wait, so it is not lost. Several wakes before
    // one wait count as one.
    _wakeCondition.wait(lock, [this] { return _woken; });
    _woken = false;
    return true;
}

void HeadlessBackend::wake() {
    {
        std::lock_guard lock(_wakeMutex);
        // Set under the mutex so that a waiter that has just found the flag false, but is not
        // asleep yet, cannot miss the notification.
        _woken = true;
    }
    _wakeCondition.notify_all();
}

// Starts a drag without running a loop: it notes where the cursor and the window are and returns.
// mouseMove() then moves or sizes the window, and the release in button() sends the matching
// WM_EXITSIZEMOVE. The point passed in is not used; the drag starts at `_cursor`.
void HeadlessBackend::beginMoveDrag(HWND hwnd, LRESULT hit, POINT) {
    RECT rect;
    if (!GetWindowRect(hwnd, &rect))
        return;
    _drag = Drag{hwnd, hit, _cursor, rect};
    detail::send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
}

void HeadlessBackend::caretChanged(HWND owner, const RECT& rect) {
    _caretOwner = owner;
    _caretRect = rect;
}

ScreenMetrics HeadlessBackend::screenMetrics() { return _metrics; }

void HeadlessBackend::windowPainted(HWND hwnd, const RECT& rect, cairo_surface_t* part) {
    ++_paintCount;
    if (!_drawsPixels) {
        // Only one bounding rectangle is kept for each window. The first paint inserts its own
        // rectangle, and merging that with itself changes nothing; (0,0,10,10) followed by
        // (20,5,30,15) gives (0,0,30,15).
        RECT& area = _undrawn.try_emplace(hwnd, rect).first->second;
        area = RECT{std::min(area.left, rect.left), std::min(area.top, rect.top), std::max(area.right, rect.right),
                    std::max(area.bottom, rect.bottom)};
        return;
    }
    const detail::Window* record = detail::find(hwnd);
    if (part == nullptr || record == nullptr)
        return;
    // Takes a reference of its own, so the part stays readable after the painter has let go of its
    // reference.
    _lastParts[hwnd] = detail::SurfacePtr(cairo_surface_reference(part));
    // The part replaces what the window showed there, as the desktop puts it on the screen; a
    // window of a new size shows nothing until it paints.
    const int width = std::max(record->client.right - record->client.left, LONG{1});
    const int height = std::max(record->client.bottom - record->client.top, LONG{1});
    const int scale = record->fittedScale;
    Shown& shown = _shown[hwnd];
    // The surface is measured in device pixels: a client area of 300 x 200 at scale 2 needs 600 x
    // 400. A change of size or of scale therefore starts a new surface, and the painted area noted
    // for the old one is dropped with it.
    if (shown.pixels == nullptr || cairo_image_surface_get_width(shown.pixels.get()) != width * scale ||
        cairo_image_surface_get_height(shown.pixels.get()) != height * scale) {
        shown.pixels.reset(detail::scaledSurface(width, height, scale));
        shown.painted.reset();
    }
    cairo_t* cr = cairo_create(shown.pixels.get());
    cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_clip(cr);
    // The part is laid at the client origin, not at the corner of `rect`, so its own coordinates
    // have to be client coordinates already.
    cairo_set_source_surface(cr, part, 0, 0);
    // SOURCE replaces the old pixels, alpha included, where the default operator would blend the
    // two. The clip set above keeps everything outside `rect` as it was.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // With nothing noted since the last takePaintedAreas(), the union starts from `rect` itself.
    // The result is a bounding box and may take in pixels that were not painted.
    const RECT painted = shown.painted.value_or(rect);
    shown.painted = RECT{std::min(painted.left, rect.left), std::min(painted.top, rect.top),
                         std::max(painted.right, rect.right), std::max(painted.bottom, rect.bottom)};
}

// While drawing is off, windowPainted() only collects areas. Turning it on invalidates them so
// that the windows paint them again; the flag is set first, so such a paint goes to the pixels and
// does not touch `_undrawn` during the loop.
void HeadlessBackend::setPixelsDrawn(bool drawn) {
    _drawsPixels = drawn;
    if (!drawn)
        return;
    for (const auto& [hwnd, area] : _undrawn)
        InvalidateRect(hwnd, &area, true);
    _undrawn.clear();
}

// The surface is borrowed: the next part painted for the window replaces it. Null if no part has
// been recorded.
cairo_surface_t* HeadlessBackend::lastPaintedPart(HWND hwnd) const {
    const auto it = _lastParts.find(hwnd);
    return it != _lastParts.end() ? it->second.get() : nullptr;
}

cairo_surface_t* HeadlessBackend::shownPixels(HWND hwnd) const {
    const auto it = _shown.find(hwnd);
    return it != _shown.end() ? it->second.pixels.get() : nullptr;
}

// Each area is cleared as it is read, so the next call reports only what was painted in between.
// The pixels themselves stay.
std::vector<std::pair<HWND, RECT>> HeadlessBackend::takePaintedAreas() {
    std::vector<std::pair<HWND, RECT>> areas;
    for (auto& [hwnd, shown] : _shown) {
        if (shown.painted)
            areas.emplace_back(hwnd, *shown.painted);
        shown.painted.reset();
    }
    return areas;
}

POINT HeadlessBackend::cursorPos() { return _cursor; }

void HeadlessBackend::setCursorPos(POINT point) { _cursor = point; }

// All kinds of dialog share one queue, and only its front counts. If a save answer is in front
// when an open dialog comes, it stays queued and the question goes to the unscripted handler, or
// fails without one. Callers must push their DialogRecord first, because the handler is shown the
// last one.
std::optional<HeadlessBackend::Answer> HeadlessBackend::takeAnswer(DialogKind kind, const char* what) {
    if (_answers.empty() || _answers.front().kind != kind) {
        if (_unscriptedDialog && !_dialogs.empty()) {
            DialogAnswer answer = _unscriptedDialog(_dialogs.back());
            return Answer{kind, std::move(answer.paths), answer.button};
        }
        fail(what);
        return std::nullopt;
    }
    Answer answer = std::move(_answers.front());
    _answers.pop_front();
    return answer;
}

std::optional<OpenFileResult> HeadlessBackend::openFileDialog(const OpenFileRequest& request) {
    DialogRecord record;
    record.kind = DialogKind::OpenFile;
    record.owner = request.owner;
    record.title = request.title;
    record.filters = request.filters;
    record.initialFolder = request.initialFolder;
    record.multiSelect = request.multiSelect;
    _dialogs.push_back(record);
    const auto answer = takeAnswer(DialogKind::OpenFile, "an open-file dialog came with no scripted answer");
    // An answer without paths stands for a cancelled dialog, which is not a failure.
    if (!answer || answer->paths.empty())
        return std::nullopt;
    if (!request.multiSelect && answer->paths.size() > 1) {
        fail("several files scripted for a single-file open dialog");
        return std::nullopt;
    }
    OpenFileResult result;
    for (const std::wstring& path : answer->paths) {
        const std::size_t slash = path.find_last_of(L'/');
        // The folder keeps its slash: "/tmp/a.txt" splits into "/tmp/" and "a.txt". Without a
        // slash, npos + 1 wraps to 0 and the folder is empty; the test below rejects that path.
        const std::wstring folder = path.substr(0, slash + 1);
        // The first file sets the folder, so the comparison is skipped while no name has been
        // stored. One bad path fails the whole answer.
        if (slash == std::wstring::npos || (!result.names.empty() && folder != result.folder) || !isRegularFile(path)) {
            fail("a scripted file is missing or not in the folder of the others");
            return std::nullopt;
        }
        result.folder = folder;
        result.names.push_back(path.substr(slash + 1));
    }
    return result;
}

// The scripted path is returned as it stands: the default extension is recorded but not added, and
// no overwrite question is asked here. An empty path counts as cancelled.
std::optional<std::wstring> HeadlessBackend::saveFileDialog(const SaveFileRequest& request) {
    DialogRecord record;
    record.kind = DialogKind::SaveFile;
    record.owner = request.owner;
    record.title = request.title;
    record.filters = request.filters;
    record.defaultExtension = request.defaultExtension;
    record.initialFolder = request.initialFolder;
    _dialogs.push_back(record);
    const auto answer = takeAnswer(DialogKind::SaveFile, "a save-file dialog came with no scripted answer");
    if (!answer || answer->paths.empty() || answer->paths.front().empty())
        return std::nullopt;
    return answer->paths.front();
}

bool HeadlessBackend::confirmOverwrite(HWND owner, const std::wstring& path) {
    DialogRecord record;
    record.kind = DialogKind::Overwrite;
    record.owner = owner;
    record.text = path;
    _dialogs.push_back(record);
    const auto answer = takeAnswer(DialogKind::Overwrite, "an overwrite question came with no scripted answer");
    // Anything but IDYES, a missing answer included, means the file is not to be replaced.
    return answer && answer->button == IDYES;
}

std::optional<std::wstring> HeadlessBackend::folderDialog(const FolderRequest& request) {
    DialogRecord record;
    record.kind = DialogKind::Folder;
    record.owner = request.owner;
    record.title = request.title;
    record.initialFolder = request.initialFolder;
    _dialogs.push_back(record);
    const auto answer = takeAnswer(DialogKind::Folder, "a folder dialog came with no scripted answer");
    if (!answer || answer->paths.empty() || answer->paths.front().empty())
        return std::nullopt;
    return answer->paths.front();
}

int HeadlessBackend::messageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    DialogRecord record;
    record.kind = DialogKind::MessageBox;
    record.owner = owner;
    record.title = caption;
    record.text = text;
    record.type = type;
    _dialogs.push_back(record);
    const auto answer = takeAnswer(DialogKind::MessageBox, "a message box came with no scripted answer");
    // The scripted button is not compared with the buttons that `type` offers. Without an answer
    // the box counts as cancelled.
    return answer ? answer->button : IDCANCEL;
}

// Records the target and returns the preset result; nothing is opened.
bool HeadlessBackend::shellOpen(HWND, const std::wstring& target) {
    std::lock_guard lock(_recordMutex);
    _shellOpens.push_back(target);
    return _shellOpenResult;
}

void HeadlessBackend::windowCreated(HWND hwnd) {
    // The class name is noted at creation because a destroyed window can no longer be asked for
    // it. A name longer than 255 characters is cut. The mutex is taken only after the call into
    // the layer.
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    std::lock_guard lock(_recordMutex);
    _createdClasses[hwnd] = name;
}

void HeadlessBackend::messageSent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(_recordMutex);
    // Sent and posted messages share one list in the order they were recorded; the last field is
    // false for sent and true for posted.
    _messages.push_back({hwnd, message, wParam, lParam, false});
}

void HeadlessBackend::messagePosted(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(_recordMutex);
    _messages.push_back({hwnd, message, wParam, lParam, true});
}

void HeadlessBackend::setMonitors(const std::vector<MonitorDesc>& monitors) {
    // An empty list is refused and the monitors set before stay in place.
    if (ZASSERT(!monitors.empty()))
        _metrics.monitors = monitors;
}

void HeadlessBackend::setFullScreenClientSize(SIZE size) { _metrics.fullScreenClient = size; }

void HeadlessBackend::setDpi(int dpi) {
    _metrics.dpiX = dpi;
    _metrics.dpiY = dpi;
}

void HeadlessBackend::setScale(int scale) {
    if (ZASSERT(scale >= 1))
        _metrics.scale = scale;
}

// Tells a pump started inside a modal loop that this very loop is ending, so the pump must return
// and let it unwind. Nested loops that end deeper down do not count, and at depth 0, outside any
// modal loop, the answer is always false.
bool HeadlessBackend::modalLoopEnded(int depth) const {
    return depth > 0 && ModalLoopDepth() == depth && InnermostModalLoopEnding();
}

// Moves the clock from timer to timer rather than in one jump, so that handlers run with the clock
// at their due time. From 1000, advancing 250 with a timer every 100 stops at 1100 and 1200, then
// ends at 1250. If the surrounding modal loop ends on the way, the rest of the time is not spent.
void HeadlessBackend::advanceClock(std::uint64_t ms) {
    const int depth = ModalLoopDepth();
    const std::uint64_t target = _clock.tickCount() + ms;
    pumpUntilIdle();
    while (!modalLoopEnded(depth)) {
        const std::optional<std::uint64_t> due = NextTimerDue();
        if (!due || *due > target)
            break;
        // A timer may already be overdue; the unsigned difference would then wrap, so the clock
        // stays where it is.
        if (*due > _clock.tickCount())
            _clock.advance(*due - _clock.tickCount());
        pumpUntilIdle();
    }
    if (!modalLoopEnded(depth)) {
        _clock.advance(target - _clock.tickCount());
        pumpUntilIdle();
    }
}

bool HeadlessBackend::pumpOne() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    // The peek has already removed the quit message, so it is posted again, and false makes the
    // pumps stop as if the queue were empty.
    if (message.message == WM_QUIT) {
        // Left for the message loop that is meant to end.
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void HeadlessBackend::pumpUntilIdle() {
    // Until nothing is left, promised posts (promisedPosts.h) included. Each pump is the desktop's
    // turn: the timers handled in the last one may come again.
    DesktopHadItsTurn();
    const int depth = ModalLoopDepth();
    while (!modalLoopEnded(depth)) {
        // Work on other threads will post: before any message is handled, all of it is done and its
        // posts are queued, so that they are handled together and a window shows the same paints
        // however fast the workers are. Only this thread promises, so none is added until the pump.
        if (PromisedPosts() > 0) {
            std::unique_lock lock(_wakeMutex);
            while (PromisedPosts() > 0) {
                // The count of promised posts may reach zero without a wake(), so the wait is cut
                // short to read it again.
                _wakeCondition.wait_for(lock, kDoneCheckInterval, [this] { return _woken; });
                _woken = false;
            }
        }
        if (!pumpOne())
            return;
    }
}

// `done` is checked before each message, so pumping stops right after the one that fulfils it and
// leaves the rest queued. There is no time limit, and the clock is not advanced here: a condition
// that waits for a later timer needs advanceClock().
void HeadlessBackend::pumpUntil(const std::function<bool()>& done) {
    const int depth = ModalLoopDepth();
    while (!done() && !modalLoopEnded(depth)) {
        if (pumpOne())
            continue;
        // An empty queue ends the desktop's turn. Timers already handled may then come again, so
        // the queue is tried once more before sleeping.
        DesktopHadItsTurn();
        if (pumpOne())
            continue;
        // A worker may change what `done` reads without posting or calling anything: look again
        // now and then.
        std::unique_lock lock(_wakeMutex);
        _wakeCondition.wait_for(lock, kDoneCheckInterval, [this] { return _woken; });
        _woken = false;
    }
}

// Actions are used in the order they were queued, one for each modal loop.
void HeadlessBackend::expectModal(std::function<void(HWND)> action) { _modalActions.push_back(std::move(action)); }

void HeadlessBackend::answerOpenFile(const std::vector<std::wstring>& paths) {
    _answers.push_back({DialogKind::OpenFile, paths});
}

void HeadlessBackend::answerSaveFile(const std::wstring& path) { _answers.push_back({DialogKind::SaveFile, {path}}); }

void HeadlessBackend::answerOverwrite(bool replace) {
    _answers.push_back({DialogKind::Overwrite, {}, replace ? IDYES : IDNO});
}

void HeadlessBackend::answerFolder(const std::wstring& folder) { _answers.push_back({DialogKind::Folder, {folder}}); }

// Both handlers are replaced together. An empty one makes unscripted modal loops or dialogs fail
// again.
void HeadlessBackend::setUnscriptedAnswers(std::function<bool(HWND, int)> modal,
                                           std::function<DialogAnswer(const DialogRecord&)> dialog) {
    _unscriptedModal = std::move(modal);
    _unscriptedDialog = std::move(dialog);
}

void HeadlessBackend::answerMessageBox(int button) { _answers.push_back({DialogKind::MessageBox, {}, button}); }

// Turns client coordinates into screen coordinates. For a window that is gone it reports a
// failure, and the callers then leave the cursor and the drag as they were.
std::optional<POINT> HeadlessBackend::toScreen(HWND hwnd, int x, int y) {
    POINT point{x, y};
    if (!ClientToScreen(hwnd, &point)) {
        fail("input for a window that does not exist");
        return std::nullopt;
    }
    return point;
}

// Works from the rectangle and cursor at the start of the drag, not from the last step, so
// repeated moves do not add up errors. With HTBOTTOMRIGHT, a start at (200,150) and a rectangle of
// (100,50,200,150), moving to (230,140) gives (100,50,230,140). `_drag` must be set.
void HeadlessBackend::dragTo(POINT screen) {
    const LONG dx = screen.x - _drag->start.x;
    const LONG dy = screen.y - _drag->start.y;
    RECT r = _drag->startRect;
    switch (_drag->hit) {
    case HTCAPTION: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
    case HTLEFT: r.left += dx; break;
    case HTRIGHT: r.right += dx; break;
    case HTTOP: r.top += dy; break;
    case HTBOTTOM: r.bottom += dy; break;
    default: break;
    }
    // A corner moves two edges, so each edge is tested against the two corners it belongs to.
    if (_drag->hit == HTTOPLEFT || _drag->hit == HTBOTTOMLEFT)
        r.left += dx;
    if (_drag->hit == HTTOPRIGHT || _drag->hit == HTBOTTOMRIGHT)
        r.right += dx;
    if (_drag->hit == HTTOPLEFT || _drag->hit == HTTOPRIGHT)
        r.top += dy;
    if (_drag->hit == HTBOTTOMLEFT || _drag->hit == HTBOTTOMRIGHT)
        r.bottom += dy;
    // An edge dragged past the opposite one gives size 0, not a negative size.
    SetWindowPos(_drag->hwnd, nullptr, r.left, r.top, std::max(r.right - r.left, LONG{0}),
                 std::max(r.bottom - r.top, LONG{0}), SWP_NOZORDER | SWP_NOACTIVATE);
}

void HeadlessBackend::mouseMove(HWND hwnd, int x, int y) {
    const std::optional<POINT> screen = toScreen(hwnd, x, y);
    if (!screen)
        return;
    _cursor = *screen;
    // During a drag the window is moved instead of being told of the mouse. `x` and `y` count from
    // where the window is now: if its client origin has moved from (100,100) to (120,100), the
    // same x lies 20 pixels further right, and repeating a call drags it on.
    if (_drag && IsWindow(_drag->hwnd))
        dragTo(_cursor);
    else
        DeliverMouseMove(nullptr, _cursor, 0);
    pumpUntilIdle();
}

void HeadlessBackend::button(HWND hwnd, int x, int y, MouseButton which, bool down, bool doubleClick) {
    const std::optional<POINT> screen = toScreen(hwnd, x, y);
    if (!screen)
        return;
    _cursor = *screen;
    if (_drag) {
        // The release ends the drag; the window never sees the button.
        if (!down) {
            // The drag is cleared before WM_EXITSIZEMOVE is sent, so a handler that starts a new
            // drag does not have it wiped out afterwards.
            const HWND dragged = _drag->hwnd;
            _drag.reset();
            detail::send(dragged, WM_EXITSIZEMOVE, 0, 0);
            pumpUntilIdle();
        }
        return;
    }
    // The key state names the button only while it goes down; on release it is 0. Buttons other
    // than the left count as the right one here.
    const WPARAM keys = down ? (which == MouseButton::Left ? MK_LBUTTON : MK_RBUTTON) : 0;
    DeliverMouseButton(nullptr, _cursor, which, down, doubleClick, keys);
    pumpUntilIdle();
}

void HeadlessBackend::mouseDown(HWND hwnd, int x, int y, MouseButton which) { button(hwnd, x, y, which, true, false); }

void HeadlessBackend::mouseUp(HWND hwnd, int x, int y, MouseButton which) { button(hwnd, x, y, which, false, false); }

void HeadlessBackend::click(HWND hwnd, int x, int y, MouseButton which) {
    mouseDown(hwnd, x, y, which);
    // Handling the press may destroy the window, and a release sent to it would then be reported
    // as a failure by toScreen().
    if (IsWindow(hwnd))
        mouseUp(hwnd, x, y, which);
}

void HeadlessBackend::doubleClick(HWND hwnd, int x, int y) {
    click(hwnd, x, y);
    if (!IsWindow(hwnd))
        return;
    // The second press carries the double-click flag, so the sequence is down, up, double-click
    // down, up, with a check after each step that may close the window.
    button(hwnd, x, y, MouseButton::Left, true, true);
    if (IsWindow(hwnd))
        mouseUp(hwnd, x, y);
}

void HeadlessBackend::wheel(HWND hwnd, int x, int y, int delta, bool sideways) {
    const std::optional<POINT> screen = toScreen(hwnd, x, y);
    if (!screen)
        return;
    _cursor = *screen;
    // Shift and Control come from the layer's key state, so a test holds them with keyDown()
    // before turning the wheel.
    const WPARAM keys = (IsKeyDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsKeyDown(VK_CONTROL) ? MK_CONTROL : 0);
    DeliverMouseWheel(nullptr, _cursor, delta, keys, sideways);
    pumpUntilIdle();
}

void HeadlessBackend::mouseLeave() {
    DeliverMouseLeave();
    pumpUntilIdle();
}

void HeadlessBackend::keyDown(HWND hwnd, WPARAM virtualKey) {
    DeliverKey(hwnd, virtualKey, true);
    pumpUntilIdle();
}

void HeadlessBackend::keyUp(HWND hwnd, WPARAM virtualKey) {
    DeliverKey(hwnd, virtualKey, false);
    pumpUntilIdle();
}

void HeadlessBackend::key(HWND hwnd, WPARAM virtualKey) {
    keyDown(hwnd, virtualKey);
    keyUp(hwnd, virtualKey);
}

void HeadlessBackend::chord(HWND hwnd, std::initializer_list<WPARAM> virtualKeys) {
    for (WPARAM virtualKey : virtualKeys)
        keyDown(hwnd, virtualKey);
    // Released in reverse order, so a modifier given first is held throughout: Control, S gives
    // Control down, S down, S up, Control up. The queue is pumped after each step.
    for (auto it = std::rbegin(virtualKeys); it != std::rend(virtualKeys); ++it)
        keyUp(hwnd, *it);
}

void HeadlessBackend::typeText(HWND hwnd, std::wstring_view text) {
    DeliverText(hwnd, text);
    pumpUntilIdle();
}

void HeadlessBackend::pasteText(HWND edit, std::wstring_view text) {
    SetFocus(edit);
    // Selecting from 0 to -1 takes in the whole text, so the replacement below leaves only the new
    // text. The clipboard is not involved.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // A view need not end in a null character, which EM_REPLACESEL relies on, hence the copy.
    const std::wstring replacement(text);
    SendMessageW(edit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(replacement.c_str()));
    pumpUntilIdle();
}

// Only asks whether a drop would be taken at this point and sets the cursor to match; nothing is
// delivered or pumped.
bool HeadlessBackend::dragFilesOver(HWND hwnd, int x, int y) {
    const std::optional<POINT> screen = toScreen(hwnd, x, y);
    if (!screen)
        return false;
    _cursor = *screen;
    const bool accepted = DropTargetAt(nullptr, _cursor) != nullptr;
    _shownCursor = LoadCursorW(nullptr, accepted ? IDC_ARROW : IDC_NO);
    return accepted;
}

bool HeadlessBackend::dropFiles(HWND hwnd, const std::vector<std::wstring>& paths, int x, int y) {
    const std::optional<POINT> screen = toScreen(hwnd, x, y);
    if (!screen)
        return false;
    _cursor = *screen;
    const bool accepted = DeliverDrop(nullptr, paths, _cursor);
    pumpUntilIdle();
    return accepted;
}

void HeadlessBackend::deactivateApp() {
    DeliverAppActivation(false);
    pumpUntilIdle();
}

void HeadlessBackend::activateApp() {
    DeliverAppActivation(true);
    pumpUntilIdle();
}

// Returns a copy, so the caller can go through it without the lock while other messages are being
// recorded.
std::vector<HeadlessBackend::RecordedMessage> HeadlessBackend::messages(UINT message) const {
    std::lock_guard lock(_recordMutex);
    std::vector<RecordedMessage> result;
    std::copy_if(_messages.begin(), _messages.end(), std::back_inserter(result),
                 [message](const RecordedMessage& m) { return m.message == message; });
    return result;
}

// Empty for a window that was not recorded or whose record clearMessages() has dropped.
std::wstring HeadlessBackend::createdClass(HWND hwnd) const {
    std::lock_guard lock(_recordMutex);
    const auto found = _createdClasses.find(hwnd);
    return found == _createdClasses.end() ? std::wstring() : found->second;
}

void HeadlessBackend::clearMessages() {
    std::lock_guard lock(_recordMutex);
    _messages.clear();
    _createdClasses.clear();
}

std::string HeadlessBackend::windowPng(HWND hwnd) {
    // Any paint still pending is done first, so the picture does not show outdated content.
    UpdateWindow(hwnd);
    // A window that keeps no surface is saved as the desktop shows it.
    cairo_surface_t* surface = GetWindowSurface(hwnd);
    if (surface == nullptr)
        surface = shownPixels(hwnd);
    std::string bytes;
    // If writing fails midway, the bytes collected so far are dropped and the result is empty.
    if (surface == nullptr || cairo_surface_write_to_png_stream(surface, appendPng, &bytes) != CAIRO_STATUS_SUCCESS)
        return {};
    return bytes;
}

bool HeadlessBackend::saveWindowPng(HWND hwnd, const std::string& path) {
    const std::string bytes = windowPng(hwnd);
    // With no picture to save, a file already at `path` is left untouched.
    return !bytes.empty() && sys::writeFileAtomically(path, bytes);
}

}  // namespace zth::win
