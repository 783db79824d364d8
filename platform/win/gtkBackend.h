// The backend for the desktop: every top-level window of the layer is a real undecorated
// GtkWindow on GTK's X11 backend (absolute placement of menus and dialogs needs X11). The layer's
// queue, timers and waking run through the GLib main context, so they keep running while a GTK
// dialog runs its own loop.
#pragma once

#include <gtk/gtk.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/backend.h"
#include "platform/win/gtkInput.h"
#include "platform/win/gtkWindows.h"

namespace zth::win {

class GtkBackend final : public Backend {
public:
    // Starts GTK on its X11 backend on the calling thread, the UI thread to be; null when no X
    // display can be opened.
    static std::unique_ptr<GtkBackend> create();
    ~GtkBackend() override;
    GtkBackend(const GtkBackend&) = delete;
    GtkBackend& operator=(const GtkBackend&) = delete;

    bool waitForWork(HWND modalWindow, int idleRound, std::optional<std::uint64_t> nextTimerDue) override;
    void wake() override;

    void windowCreated(HWND hwnd) override;
    void windowDestroyed(HWND hwnd) override;
    void windowChanged(HWND hwnd, unsigned changes) override;
    // The desktop asks for a window's pixels when it shows them: windows keep no surface.
    bool keepsWindowSurfaces() const override { return false; }
    void windowPainted(HWND hwnd, const RECT& rect, cairo_surface_t* part) override;
    void captureChanged(HWND newCapture) override;
    // The pointer takes the shape over every window of the program: it is over one at a time.
    void cursorChanged(HCURSOR cursor) override;
    void caretChanged(HWND owner, const RECT& rect) override;
    // A size drag begins at once; a move once the pointer has gone past the drag threshold, so
    // that a click or a double click on the caption stays the program's.
    void beginMoveDrag(HWND hwnd, LRESULT hit, POINT screenPoint) override;
    // The id becomes the X class (WM_CLASS) of the windows made afterwards; the icon is GTK's
    // default for every window (_NET_WM_ICON).
    void programIdentity(const std::wstring& id, const std::vector<std::wstring>& iconFiles) override;

    // Only where the screen has an RGBA visual and a compositor blends it.
    bool supportsLayeredWindows() override;
    ScreenMetrics screenMetrics() override;
    int displayScale() override;
    POINT cursorPos() override;
    void setCursorPos(POINT point) override;

    std::optional<OpenFileResult> openFileDialog(const OpenFileRequest& request) override;
    std::optional<std::wstring> saveFileDialog(const SaveFileRequest& request) override;
    bool confirmOverwrite(HWND owner, const std::wstring& path) override;
    std::optional<std::wstring> folderDialog(const FolderRequest& request) override;
    int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) override;
    bool shellOpen(HWND owner, const std::wstring& target) override;
    void setClipboardText(const std::wstring& text) override;
    std::optional<std::wstring> clipboardText() override;

    // The GtkWindow of a top-level window (of the top-level window that holds a child); null
    // for an unknown window. For tests that look at the real window.
    GtkWindow* gtkWindow(HWND hwnd) const;

private:
    struct QueueSource;

    GtkBackend();
    static gboolean prepare(GSource* source, gint* timeout);
    static gboolean check(GSource* source);
    static gboolean dispatch(GSource* source, GSourceFunc, gpointer);
    // Whether the layer has work: woken, or a timer due (else the wait until the next one).
    bool hasWork(gint* timeout);
    // Handles the layer's messages while a loop other than the layer's runs (a GTK dialog's).
    void drain();
    // Hands the keyboard focus to the window that the layer made active.
    void presentActive();
    GtkTopLevel* topLevel(HWND hwnd) const;
    // Keeps the companions of the desktop's windows (their shadows) directly below them: the
    // X events of the windows' frames, and the stacking itself.
    static GdkFilterReturn onXEvent(GdkXEvent* xevent, GdkEvent*, gpointer self);
    void stackCompanions();
    void applyCursor(const GtkTopLevel& window) const;

    // The layer's source runs after GDK's redraw (GDK_PRIORITY_REDRAW, G_PRIORITY_HIGH_IDLE + 20).
    static constexpr int kQueuePriority = G_PRIORITY_HIGH_IDLE + 30;

    GtkInputShared _input;
    std::map<HWND, std::unique_ptr<GtkTopLevel>> _windows;
    GSource* _source = nullptr;
    std::atomic<bool> _woken{false};
    // Inside waitForWork: the layer's own loop takes the messages.
    bool _waiting = false;
    HWND _presented = nullptr;
    bool _grabbed = false;
    // The shape SetCursor gave the pointer; null for the desktop's default.
    GdkCursor* _cursor = nullptr;
    // The program's id (UTF-8); empty for GTK's own class.
    std::string _programId;
    // The events the display server sent so far, and the screen as it was read after the last of
    // them: monitors, work areas and resolution change only with an event (of the root window's
    // properties, of the monitors, of the settings), while reading them takes round trips.
    std::uint64_t _xEvents = 0;
    std::optional<std::pair<std::uint64_t, ScreenMetrics>> _metrics;
};

}  // namespace zth::win
