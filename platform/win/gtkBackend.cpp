// The GTK backend: the layer's loop on the GLib main context, and the desktop's windows,
// dialogs and screen behind the Backend interface.
#include "platform/win/gtkBackend.h"

#include <X11/Xlib.h>

#include <climits>
#include <mutex>

#include "platform/sys/utf.h"
#include "platform/win/cursors.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gtkDialogs.h"
#include "platform/win/gtkScreen.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

GdkWindowEdge edgeOf(LRESULT hit) {
    switch (hit) {
        case HTLEFT:
            return GDK_WINDOW_EDGE_WEST;
        case HTRIGHT:
            return GDK_WINDOW_EDGE_EAST;
        case HTTOP:
            return GDK_WINDOW_EDGE_NORTH;
        case HTTOPLEFT:
            return GDK_WINDOW_EDGE_NORTH_WEST;
        case HTTOPRIGHT:
            return GDK_WINDOW_EDGE_NORTH_EAST;
        case HTBOTTOM:
            return GDK_WINDOW_EDGE_SOUTH;
        case HTBOTTOMLEFT:
            return GDK_WINDOW_EDGE_SOUTH_WEST;
        default:
            return GDK_WINDOW_EDGE_SOUTH_EAST;
    }
}

GdkSeat* defaultSeat() {
    GdkDisplay* display = gdk_display_get_default();
    return display ? gdk_display_get_default_seat(display) : nullptr;
}

// Takes the next message in [first, last] (0, 0: any) unless it is WM_QUIT, which is left for
// the layer's own loop; false when there is none.
bool dispatchNext(UINT first, UINT last) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, first, last, PM_NOREMOVE) || message.message == WM_QUIT)
        return false;
    PeekMessageW(&message, nullptr, first, last, PM_REMOVE);
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace

struct GtkBackend::QueueSource {
    GSource source;
    GtkBackend* backend;
};

std::unique_ptr<GtkBackend> GtkBackend::create() {
    // Before GDK opens a display, and once: GDK keeps the text for the life of the process.
    static std::once_flag x11Only;
    std::call_once(x11Only, [] { gdk_set_allowed_backends("x11"); });
    if (!gtk_init_check(nullptr, nullptr))
        return nullptr;
    return std::unique_ptr<GtkBackend>(new GtkBackend);
}

GtkBackend::GtkBackend() {
    static GSourceFuncs functions = {prepare, check, dispatch, nullptr, nullptr, nullptr};
    _source = g_source_new(&functions, sizeof(QueueSource));
    reinterpret_cast<QueueSource*>(_source)->backend = this;
    // Below the desktop's input, layout and redraw: a turn of the main context handles those
    // first, so that a due timer never keeps a painted window from reaching the screen.
    g_source_set_priority(_source, kQueuePriority);
    g_source_attach(_source, nullptr);
    gdk_window_add_filter(nullptr, onXEvent, this);
    // A change of the work area (a panel shown or moved) comes as an event of the root window.
    if (GdkScreen* screen = gdk_screen_get_default()) {
        GdkWindow* root = gdk_screen_get_root_window(screen);
        gdk_window_set_events(root, static_cast<GdkEventMask>(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    }
}

GdkFilterReturn GtkBackend::onXEvent(GdkXEvent* xevent, GdkEvent*, gpointer data) {
    auto* self = static_cast<GtkBackend*>(data);
    const XEvent* event = static_cast<const XEvent*>(xevent);
    ++self->_xEvents;
    ::Window moved = None;
    switch (event->type) {
        case ConfigureNotify: moved = event->xconfigure.window; break;
        case MapNotify: moved = event->xmap.window; break;
        case ReparentNotify: moved = event->xreparent.window; break;
        default: return GDK_FILTER_CONTINUE;
    }
    // The window manager moved, raised or reframed one of the program's windows: the companions
    // go back directly below their owners, which a raised window may have come between (the
    // main window raised by a click while a dialog is up). A companion's own restack is ours.
    for (const auto& [hwnd, window] : self->_windows) {
        if (!window->holds(moved))
            continue;
        if (window->companion())
            break;
        if (event->type == ReparentNotify) {
            window->forgetFrame();
            window->frame();
        }
        self->stackCompanions();
        break;
    }
    return GDK_FILTER_CONTINUE;
}

void GtkBackend::stackCompanions() {
    for (const auto& [hwnd, window] : _windows) {
        if (!window->companion())
            continue;
        if (GtkTopLevel* owner = topLevel(GetWindow(hwnd, GW_OWNER)))
            window->stackBelow(*owner);
    }
}

GtkBackend::~GtkBackend() {
    gdk_window_remove_filter(nullptr, onXEvent, this);
    g_source_destroy(_source);
    g_source_unref(_source);
    if (_input.focusCheck != 0)
        g_source_remove(_input.focusCheck);
    if (_grabbed)
        gdk_seat_ungrab(defaultSeat());
    _windows.clear();
    if (_cursor != nullptr)
        g_object_unref(_cursor);
}

bool GtkBackend::hasWork(gint* timeout) {
    *timeout = -1;
    if (_woken.load()) {
        *timeout = 0;
        return true;
    }
    if (!detail::running())
        return false;
    const std::optional<std::uint64_t> due = detail::nextTimerDue();
    if (!due)
        return false;
    const std::uint64_t now = detail::now();
    if (*due <= now) {
        *timeout = 0;
        return true;
    }
    *timeout = static_cast<gint>(std::min<std::uint64_t>(*due - now, INT_MAX));
    return false;
}

gboolean GtkBackend::prepare(GSource* source, gint* timeout) {
    return reinterpret_cast<QueueSource*>(source)->backend->hasWork(timeout);
}

gboolean GtkBackend::check(GSource* source) {
    gint timeout;
    return reinterpret_cast<QueueSource*>(source)->backend->hasWork(&timeout);
}

gboolean GtkBackend::dispatch(GSource* source, GSourceFunc, gpointer) {
    GtkBackend* self = reinterpret_cast<QueueSource*>(source)->backend;
    self->_woken.store(false);
    if (!self->_waiting && detail::running())
        self->drain();
    return G_SOURCE_CONTINUE;
}

void GtkBackend::drain() {
    // The other loop's turn came in between: each timer comes once more in this round.
    DesktopHadItsTurn();
    while (dispatchNext(0, 0)) {
    }
    // A quit message waits for the layer's loop; paints and due timers go on meanwhile, so that a
    // due timer does not keep this source ready.
    while (dispatchNext(WM_PAINT, WM_PAINT) || dispatchNext(WM_TIMER, WM_TIMER)) {
    }
}

bool GtkBackend::waitForWork(HWND, int, std::optional<std::uint64_t>) {
    presentActive();
    const bool outer = _waiting;
    _waiting = true;
    g_main_context_iteration(nullptr, true);
    _waiting = outer;
    return true;
}

void GtkBackend::wake() {
    _woken.store(true);
    g_main_context_wakeup(nullptr);
}

void GtkBackend::presentActive() {
    const HWND active = GetActiveWindow();
    if (active == _presented && !_input.focusRefused)
        return;
    _input.focusRefused = false;
    _presented = active;
    if (GtkTopLevel* window = topLevel(active))
        window->present();
}

GtkTopLevel* GtkBackend::topLevel(HWND hwnd) const {
    const auto it = _windows.find(detail::topLevelOf(hwnd));
    return it == _windows.end() ? nullptr : it->second.get();
}

GtkWindow* GtkBackend::gtkWindow(HWND hwnd) const {
    const GtkTopLevel* window = topLevel(hwnd);
    return window ? window->window() : nullptr;
}

void GtkBackend::windowCreated(HWND hwnd) {
    const detail::Window* record = detail::find(hwnd);
    if (record == nullptr || record->parent != nullptr)
        return;
    auto window = std::make_unique<GtkTopLevel>(hwnd, _input, _programId);
    GtkTopLevel& created = *window;
    _windows[hwnd] = std::move(window);
    created.apply(ChangeTitle | ChangeStyle | ChangePosition | ChangeSize | ChangeRegion, gtkWindow(record->owner));
    applyCursor(created);
}

void GtkBackend::cursorChanged(HCURSOR cursor) {
    if (_cursor != nullptr)
        g_object_unref(_cursor);
    _cursor = nullptr;
    if (cursor == nullptr)
        _cursor = gdk_cursor_new_for_display(gdk_display_get_default(), GDK_BLANK_CURSOR);
    else if (const char* name = CursorThemeName(cursor))
        _cursor = gdk_cursor_new_from_name(gdk_display_get_default(), name);
    for (const auto& [hwnd, window] : _windows)
        applyCursor(*window);
}

void GtkBackend::applyCursor(const GtkTopLevel& window) const {
    if (GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window.window())))
        gdk_window_set_cursor(gdkWindow, _cursor);
}

void GtkBackend::windowDestroyed(HWND hwnd) {
    if (_input.dragging == hwnd) {
        _input.dragging = nullptr;
        _input.moveStart.forget();
    }
    _windows.erase(hwnd);
}

void GtkBackend::windowChanged(HWND hwnd, unsigned changes) {
    const auto it = _windows.find(hwnd);
    if (it == _windows.end())
        return;
    GtkTopLevel& window = *it->second;
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    window.apply(changes, gtkWindow(owner));
    if ((changes & (ChangeVisibility | ChangeZOrder)) != 0)
        stackCompanions();
}

void GtkBackend::windowPainted(HWND hwnd, const RECT& rect, cairo_surface_t* part) {
    const auto it = _windows.find(hwnd);
    if (it != _windows.end())
        it->second->painted(rect, part);
}

void GtkBackend::captureChanged(HWND newCapture) {
    GdkSeat* seat = defaultSeat();
    if (_grabbed) {
        gdk_seat_ungrab(seat);
        _grabbed = false;
    }
    // While a window holds the capture, presses outside the program's windows reach it too.
    const GtkTopLevel* window = topLevel(newCapture);
    GdkWindow* gdkWindow = window ? gtk_widget_get_window(GTK_WIDGET(window->window())) : nullptr;
    if (seat == nullptr || gdkWindow == nullptr || !gdk_window_is_visible(gdkWindow))
        return;
    _grabbed = gdk_seat_grab(seat, gdkWindow, GDK_SEAT_CAPABILITY_ALL_POINTING, true, nullptr, nullptr, nullptr,
                             nullptr) == GDK_GRAB_SUCCESS;
}

void GtkBackend::caretChanged(HWND owner, const RECT& rect) {
    GtkTopLevel* window = topLevel(owner);
    RECT windowRect;
    POINT origin{0, 0};
    if (window == nullptr || !GetWindowRect(detail::topLevelOf(owner), &windowRect) || !ClientToScreen(owner, &origin))
        return;
    const LONG dx = origin.x - windowRect.left;
    const LONG dy = origin.y - windowRect.top;
    window->input().setCaret({rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy});
}

void GtkBackend::beginMoveDrag(HWND hwnd, LRESULT hit, POINT screenPoint) {
    GtkTopLevel* window = topLevel(hwnd);
    GdkWindow* gdkWindow = window ? gtk_widget_get_window(GTK_WIDGET(window->window())) : nullptr;
    GdkSeat* seat = defaultSeat();
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (gdkWindow == nullptr || pointer == nullptr)
        return;
    // The press that asked for the drag may have been released by the time it is handled.
    GdkModifierType state = static_cast<GdkModifierType>(0);
    gdk_device_get_state(pointer, gdkWindow, nullptr, &state);
    if ((state & GDK_BUTTON1_MASK) == 0)
        return;
    const HWND top = detail::topLevelOf(hwnd);
    _input.dragging = top;
    detail::send(top, WM_ENTERSIZEMOVE, 0, 0);
    if (hit != HTCAPTION) {
        gtk_window_begin_resize_drag(window->window(), edgeOf(hit), 1, screenPoint.x, screenPoint.y,
                                     _input.lastPressTime);
        return;
    }
    // A move waits for the pointer to leave the press behind, which it may have done already
    // while the press waited in the queue.
    _input.moveStart.press(screenPoint);
    gint x = 0;
    gint y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    if (GtkTopLevel* moved = topLevel(top))
        moved->input().followCaptionPress({x, y}, true, _input.lastPressTime);
}

void GtkBackend::programIdentity(const std::wstring& id, const std::vector<std::wstring>& iconFiles) {
    _programId = sys::wideToUtf8(id);
    GList* icons = nullptr;
    for (const std::wstring& file : iconFiles) {
        if (GdkPixbuf* icon = gdk_pixbuf_new_from_file(sys::wideToUtf8(file).c_str(), nullptr))
            icons = g_list_append(icons, icon);
    }
    gtk_window_set_default_icon_list(icons);
    g_list_free_full(icons, g_object_unref);
}

bool GtkBackend::supportsLayeredWindows() {
    GdkScreen* screen = gdk_screen_get_default();
    return screen != nullptr && gdk_screen_get_rgba_visual(screen) != nullptr && gdk_screen_is_composited(screen);
}

ScreenMetrics GtkBackend::screenMetrics() {
    if (!_metrics || _metrics->first != _xEvents)
        _metrics.emplace(_xEvents, GtkScreenMetrics());
    return _metrics->second;
}

int GtkBackend::displayScale() {
    return GtkDisplayScale();
}

POINT GtkBackend::cursorPos() {
    return GtkPointerPosition();
}

void GtkBackend::setCursorPos(POINT point) {
    GtkWarpPointer(point);
}

std::optional<OpenFileResult> GtkBackend::openFileDialog(const OpenFileRequest& request) {
    return GtkOpenFileDialog(request, gtkWindow(request.owner));
}

std::optional<std::wstring> GtkBackend::saveFileDialog(const SaveFileRequest& request) {
    return GtkSaveFileDialog(request, gtkWindow(request.owner));
}

bool GtkBackend::confirmOverwrite(HWND owner, const std::wstring& path) {
    return GtkConfirmOverwrite(gtkWindow(owner), path);
}

std::optional<std::wstring> GtkBackend::folderDialog(const FolderRequest& request) {
    return GtkFolderDialog(request, gtkWindow(request.owner));
}

int GtkBackend::messageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    return GtkMessageBox(gtkWindow(owner), text, caption, type);
}

bool GtkBackend::shellOpen(HWND, const std::wstring& target) {
    return GtkShellOpen(target);
}

void GtkBackend::setClipboardText(const std::wstring& text) {
    const std::string utf8 = sys::wideToUtf8(text);
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), static_cast<gint>(utf8.size()));
}

std::optional<std::wstring> GtkBackend::clipboardText() {
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (text == nullptr)
        return std::nullopt;
    std::wstring wide = sys::utf8ToWide(text);
    g_free(text);
    return wide;
}

}  // namespace zth::win
