// The window layer's own records: windows, classes, the message queue, timers, modal loops and
// the focus, capture and activation state. Internal to platform/win; callers use the calls.
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/backend.h"
#include "platform/win/winTypes.h"

namespace zth::win::detail {

struct WindowClass {
    std::wstring name;
    UINT style = 0;
    HCURSOR cursor = nullptr;
    WNDPROC proc = nullptr;
    ATOM atom = 0;
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A rectangle, or a rectangle with corners rounded by an ellipse of the given size.
struct RegionShape {
    RECT bounds;
    int ellipseWidth = 0;
    int ellipseHeight = 0;

    bool contains(int x, int y) const;
};

struct Window {
    HWND handle = nullptr;
    std::wstring className;
    UINT classStyle = 0;
    // The class cursor, shown over the client area by DefWindowProcW.
    HCURSOR classCursor = nullptr;
    std::wstring title;
    DWORD style = 0;
    DWORD exStyle = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    // The parent of a child window (WS_CHILD); null for a top-level window.
    HWND parent = nullptr;
    // The owner of a top-level window.
    HWND owner = nullptr;
    // Screen coordinates for a top-level window, the parent's client coordinates for a child.
    RECT rect;
    // The client area inside the window, relative to the window's top-left corner.
    RECT client;
    // Where a maximised or minimised window goes back to.
    RECT normalRect;
    bool restoreToMaximized = false;
    // Children, topmost first.
    std::vector<HWND> children;
    std::map<std::wstring, HANDLE> props;
    // The part of the client area waiting for WM_PAINT.
    std::optional<RECT> invalid;
    // The drawing surface of a top-level window, the size of its client area in logical pixels
    // at the display's scale (its device scale); children draw into their top-level window's
    // surface. Null for a window that keeps none (see Backend::keepsWindowSurfaces).
    SurfacePtr surface;
    // The client size and the display scale the top-level window was last fitted to.
    SIZE fittedSize;
    int fittedScale = 1;
    std::optional<RegionShape> region;
    bool trackLeave = false;
    bool destroying = false;
};

// A call that a worker wants run on the UI thread.
struct Invocation {
    std::function<void()> function;
    std::promise<bool> done;
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    std::uint64_t due = 0;
    std::uint64_t sequence = 0;
    // Taken since the desktop's last turn: it waits for the next one before it is taken again.
    bool waitsForTurn = false;
};

// A TME_HOVER request: WM_MOUSEHOVER once the pointer has rested over the window until `due`.
struct HoverRequest {
    HWND hwnd = nullptr;
    UINT time = 0;
    std::uint64_t due = 0;
};

struct ModalFrame {
    HWND hwnd = nullptr;
    bool ended = false;
    INT_PTR code = 0;
};

// A dropped file list, kept whole until the WM_DROPFILES that carries it has been handled.
struct Drop {
    std::vector<std::wstring> paths;
    POINT point;
    bool inClient = true;
};

struct State {
    std::unique_ptr<Backend> backend;
    std::thread::id uiThread;

    // UI thread only.
    std::map<HWND, std::unique_ptr<Window>> windows;
    // Top-level windows, topmost first.
    std::vector<HWND> topLevelOrder;
    std::vector<WindowClass> classes;
    ATOM nextAtom = 0xC000;
    std::vector<Timer> timers;
    std::uint64_t timerSequence = 0;
    std::vector<ModalFrame*> modalFrames;
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND caretOwner = nullptr;
    // Client coordinates of the caret's owner.
    RECT caretRect;
    POINT lastMessagePos;
    // The window the pointer was last over, for WM_MOUSELEAVE.
    HWND hover = nullptr;
    std::optional<HoverRequest> hoverRequest;
    // The shape SetCursor last gave the pointer.
    HCURSOR cursor = nullptr;
    std::map<HDROP, Drop> drops;
    // The virtual keys held down, as their WM_KEYDOWN and WM_KEYUP were delivered.
    std::set<WPARAM> keysDown;

    // Read by other threads: which windows exist, with their class and title.
    struct DirectoryEntry {
        std::wstring className;
        std::wstring title;
        bool topLevel = true;
    };
    mutable std::mutex directoryMutex;
    std::map<HWND, DirectoryEntry> directory;

    // The posted-message queue, filled from any thread.
    std::mutex queueMutex;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<Invocation>> invocations;
    bool quitPosted = false;
    int quitCode = 0;
    // Cursor position of the latest input, for messages posted without one.
    std::atomic<std::int64_t> lastCursor{0};
};

// The running window system; a failed ZASSERT when none runs.
State& state();
bool running();
bool onUiThread();
Backend& backend();

// The window's record, or null when the handle is unknown or was destroyed.
Window* find(HWND hwnd);
// A fresh handle value, never reused.
HWND newWindowHandle();

// Calls the window's procedure (no recording, no thread switch); 0 for a vanished window.
LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Puts a message into the queue and wakes the UI thread. Any thread.
void enqueue(const MSG& message);

// Milliseconds of the program's clock.
std::uint64_t now();

// The top-level window that holds `hwnd` (itself for a top-level window).
HWND topLevelOf(HWND hwnd);
// The window's rectangle in screen coordinates.
RECT screenRect(const Window& window);
// The client area's top-left corner in screen coordinates.
POINT clientOrigin(const Window& window);
// The client area's top-left corner relative to its top-level window's client area.
POINT originInTopLevel(const Window& window);

void setDirectoryTitle(HWND hwnd, const std::wstring& title);

std::int64_t packPoint(POINT point);
POINT unpackPoint(std::int64_t packed);

// Asks the window for its client area (WM_NCCALCSIZE) and resizes its surface to match.
void measureClient(HWND hwnd);
// WM_SIZE and WM_MOVE with the window's current client size and position.
void sendSizeAndMove(HWND hwnd);
// Drops the window's timers and its hover request.
void forgetTimersOf(HWND hwnd);
// Clears focus, activation and capture held by the window or its children, without messages.
void forgetFocusOf(HWND hwnd);
// The next message for the filter (hwnd null and range 0, 0 take any): posted messages first,
// then WM_QUIT, then WM_PAINT for an invalid visible window, then WM_TIMER for a due timer
// (or WM_MOUSEHOVER).
// Calls that workers asked the UI thread to run are run first.
bool takeMessage(MSG* message, HWND filter, UINT first, UINT last, bool remove);
bool messageMatches(const MSG& message, HWND filter, UINT first, UINT last);
// A message loop's wait for the desktop (Backend::waitForWork) when no message is there to take;
// afterwards the timers may be taken again (DesktopHadItsTurn). `idleRound` counts the waits that
// found nothing due, which a timer waiting for the desktop's turn is not. False when nothing can
// ever arrive.
bool waitForDesktop(HWND modalWindow, int& idleRound);
// The earliest due timer matching the filter, as WM_TIMER; when taken it is due again one
// period later, and is not taken again before the desktop's next turn (DesktopHadItsTurn). A due
// hover request counts as a timer and comes as WM_MOUSEHOVER.
bool takeDueTimer(MSG* message, HWND filter, UINT first, UINT last, bool remove);
std::optional<std::uint64_t> nextTimerDue();

// The deepest visible child of `hwnd` under a screen point; `hwnd` itself when none is there.
HWND deepestChildAt(HWND hwnd, POINT screen);

// A transparent surface of width x height logical pixels drawn at `scale` device pixels each.
cairo_surface_t* scaledSurface(int width, int height, int scale);
// Whether the top-level window keeps a surface of its client area between paints.
bool keepsSurface(const Window& window);
// Makes the top-level window's surface the size of its client area at the display's scale; a
// new surface starts transparent and wholly invalid. A window that keeps no surface is made
// wholly invalid when its size changes.
void fitSurface(Window& window);

}  // namespace zth::win::detail
