// What the window layer asks of the desktop it runs on. One backend is chosen when the window
// system starts: the GTK one for real windows, the headless one for tests. The layer keeps every
// window's state itself (rectangles, styles, the message queue, timers, modal loops) and tells the
// backend what changed; the backend feeds input back through input.h.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/dialogs.h"
#include "platform/win/winTypes.h"

namespace zth::win {

struct MonitorDesc {
    RECT monitor;
    RECT work;
    bool primary = false;
    bool operator==(const MonitorDesc&) const = default;
};

struct ScreenMetrics {
    // At least one monitor; the primary one first.
    std::vector<MonitorDesc> monitors;
    // The client area a full-screen window would get on the primary monitor.
    SIZE fullScreenClient;
    // The font resolution per logical inch; every size above is in logical pixels.
    int dpiX = 96;
    int dpiY = 96;
    // Device pixels per logical pixel (2 on a display scaled to 200%): windows are laid out in
    // logical pixels and drawn at this scale.
    int scale = 1;
};

// What changed about a window, for Backend::windowChanged.
enum WindowChange : unsigned {
    ChangeVisibility = 1u << 0,
    ChangePosition = 1u << 1,
    ChangeSize = 1u << 2,
    ChangeZOrder = 1u << 3,
    ChangeStyle = 1u << 4,
    ChangeRegion = 1u << 5,
    ChangeTitle = 1u << 6,
    ChangeEnabled = 1u << 7,
    // A modal loop of the window began or ended.
    ChangeModal = 1u << 8,
};

class Backend {
public:
    virtual ~Backend() = default;

    // The UI thread has nothing to do. Block until wake() is called, input arrives, or the tick
    // count (zth::sys::timeSource) reaches `nextTimerDue`. `modalWindow` is the window whose modal
    // loop waits (null in a plain message loop) and `idleRound` counts how often this loop was idle
    // before. Return false when nothing can ever arrive: the loop then gives up.
    virtual bool waitForWork(HWND modalWindow, int idleRound, std::optional<std::uint64_t> nextTimerDue) = 0;
    // Ends a waitForWork early. Called from any thread.
    virtual void wake() = 0;

    virtual void windowCreated(HWND) {}
    // The window is about to go; its record still exists.
    virtual void windowDestroyed(HWND) {}
    // `changes` is a set of WindowChange bits.
    virtual void windowChanged(HWND, unsigned /*changes*/) {}
    // Whether top-level windows keep a surface of their whole client area between paints. A
    // backend that reads the pixels back whenever it likes keeps them (the headless one saves
    // them); one whose desktop asks for the pixels when it shows them keeps none: a window then
    // paints into a surface of the painted area alone, made for that paint and handed over with
    // windowPainted, and the desktop has the window paint again whatever it shows anew. Layered
    // windows keep theirs either way: their pixels come from UpdateLayeredWindow, not from WM_PAINT.
    virtual bool keepsWindowSurfaces() const { return true; }
    // Whether paints draw pixels (true by default). While false, a paint runs as ever (layout,
    // the controls' paint code, windowPainted with the area) on a clip that takes no pixel.
    virtual bool drawsPixels() const { return true; }
    // New pixels of a top-level window (client coordinates of it): in its own surface, or in
    // `part` (drawn at client coordinates, covering the rectangle) when it keeps none.
    virtual void windowPainted(HWND, const RECT&, cairo_surface_t* /*part*/) {}
    virtual void captureChanged(HWND /*newCapture*/) {}
    // SetCursor gave the pointer a new shape (see cursors.h; null hides it).
    virtual void cursorChanged(HCURSOR) {}
    // Where text is being typed (client coordinates of `owner`), for the input method; a null
    // owner when the caret is gone.
    virtual void caretChanged(HWND /*owner*/, const RECT& /*rect*/) {}
    // The window procedure let a press on the caption or on a border through: the user drags the
    // window (hit == HTCAPTION) or one of its edges until the button is released.
    virtual void beginMoveDrag(HWND, LRESULT /*hit*/, POINT /*screenPoint*/) {}

    // The program's id and icon for the windows made from now on (SetProgramIdentity).
    virtual void programIdentity(const std::wstring& /*id*/, const std::vector<std::wstring>& /*iconFiles*/) {}

    // Whether the desktop shows layered windows with per-pixel alpha (it needs a compositor).
    virtual bool supportsLayeredWindows() { return false; }

    virtual ScreenMetrics screenMetrics() = 0;
    // The scale of the display's pixels alone, asked for at every picture drawn: without the
    // monitors' work areas, which the desktop may have to be asked for.
    virtual int displayScale() { return screenMetrics().scale; }
    virtual POINT cursorPos() = 0;
    virtual void setCursorPos(POINT) {}

    virtual std::optional<OpenFileResult> openFileDialog(const OpenFileRequest&) = 0;
    // The path as the user chose it; the layer adds the default extension and asks about overwriting.
    virtual std::optional<std::wstring> saveFileDialog(const SaveFileRequest&) = 0;
    virtual bool confirmOverwrite(HWND owner, const std::wstring& path) = 0;
    virtual std::optional<std::wstring> folderDialog(const FolderRequest&) = 0;
    virtual int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) = 0;
    // Hands the target to the desktop's opener; false when the opener cannot be started.
    virtual bool shellOpen(HWND owner, const std::wstring& target) = 0;

    // The desktop's clipboard, for text.
    virtual void setClipboardText(const std::wstring& text) = 0;
    virtual std::optional<std::wstring> clipboardText() = 0;

    // A call of SendMessageW or PostMessageW (not the layer's own messages). PostMessageW may call
    // it from any thread.
    virtual void messageSent(HWND, UINT, WPARAM, LPARAM) {}
    virtual void messagePosted(HWND, UINT, WPARAM, LPARAM) {}
};

}  // namespace zth::win
