// Top-level windows as undecorated GtkWindows.
#include "platform/win/gtkWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sys/utf.h"
#include "platform/win/backend.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkScreen.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/xPutImage.h"
#include "platform/win/xStacking.h"

namespace zth::win {

namespace {

LONG width(const RECT& r) {
    return r.right - r.left;
}
LONG height(const RECT& r) {
    return r.bottom - r.top;
}

// The region of the draw's clip (widget coordinates) in the window's client coordinates, within
// the client area.
cairo_region_t* clipInClient(cairo_t* cr, const detail::Window& record) {
    const cairo_rectangle_int_t client{0, 0, static_cast<int>(width(record.client)),
                                       static_cast<int>(height(record.client))};
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_region_t* region = cairo_region_create();
    if (clip->status != CAIRO_STATUS_SUCCESS) {
        cairo_region_union_rectangle(region, &client);
    } else {
        for (int i = 0; i < clip->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clip->rectangles[i];
            const int left = static_cast<int>(std::floor(r.x)) - record.client.left;
            const int top = static_cast<int>(std::floor(r.y)) - record.client.top;
            const int right = static_cast<int>(std::ceil(r.x + r.width)) - record.client.left;
            const int bottom = static_cast<int>(std::ceil(r.y + r.height)) - record.client.top;
            const cairo_rectangle_int_t rect{left, top, right - left, bottom - top};
            cairo_region_union_rectangle(region, &rect);
        }
    }
    cairo_rectangle_list_destroy(clip);
    cairo_region_intersect_rectangle(region, &client);
    return region;
}

cairo_rectangle_int_t toCairo(const RECT& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(width(r)), static_cast<int>(height(r))};
}

bool contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool sameScale(cairo_surface_t* a, cairo_surface_t* b) {
    double ax = 1;
    double ay = 1;
    double bx = 1;
    double by = 1;
    cairo_surface_get_device_scale(a, &ax, &ay);
    cairo_surface_get_device_scale(b, &bx, &by);
    return ax == bx && ay == by;
}

// Puts the pixels of `rect` (client coordinates) of the part `from` in place of those of `onto`.
void copyInto(cairo_surface_t* onto, cairo_surface_t* from, const RECT& rect) {
    cairo_t* cr = cairo_create(onto);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_rectangle(cr, rect.left, rect.top, width(rect), height(rect));
    cairo_fill(cr);
    cairo_destroy(cr);
}

// The visual a top-level window is drawn in: with per-pixel transparency where a compositor
// blends it, else the X screen's own. GDK's system visual may be one it picked for GL; on an X
// server without a compositor (Xvfb), the screen shows nothing of what is drawn in a second
// top-level window of that visual, which stays black.
GdkVisual* drawingVisual(GdkScreen* screen) {
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen); rgba && gdk_screen_is_composited(screen))
        return rgba;
    if (!GDK_IS_X11_SCREEN(screen))
        return nullptr;
    const Visual* own = DefaultVisualOfScreen(gdk_x11_screen_get_xscreen(screen));
    return gdk_x11_screen_lookup_visual(screen, XVisualIDFromVisual(const_cast<Visual*>(own)));
}

// A layered window transparent to input (a dialog's shadow, a tooltip): the pointer passes
// through it to what lies beneath, as WindowFromPoint sees it.
constexpr DWORD kClickThroughStyle = WS_EX_LAYERED | WS_EX_TRANSPARENT;

bool clickThrough(const detail::Window& record) {
    return (record.exStyle & kClickThroughStyle) == kClickThroughStyle;
}

// A window that never becomes active (a tooltip) or takes no input (a shadow) is a popup: the
// desktop neither decorates, places, stacks nor focuses it, and puts no frame around it that
// would catch the pointer.
GtkWindowType windowTypeOf(HWND hwnd) {
    const detail::Window* record = detail::find(hwnd);
    const bool popup = record != nullptr && ((record->exStyle & WS_EX_NOACTIVATE) != 0 || clickThrough(*record));
    return popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL;
}

// The time a window manager weighs an activation by against the user's work in other programs:
// that of the user's latest press or key in the program, or of its start as the launcher passed
// it, or else the X server's time now. Never 0, which a window manager takes for a faulty
// client's and may refuse the keyboard for.
guint32 activationTime(GdkWindow* window) {
    GdkDisplay* display = gdk_window_get_display(window);
    if (!GDK_IS_X11_DISPLAY(display))
        return GDK_CURRENT_TIME;
    const guint32 userTime = gdk_x11_display_get_user_time(display);
    return userTime != GDK_CURRENT_TIME ? userTime : gdk_x11_get_server_time(window);
}

}  // namespace

std::vector<RECT> ShapeRectangles(const detail::RegionShape& shape) {
    std::vector<RECT> rows;
    const RECT& b = shape.bounds;
    for (LONG y = b.top; y < b.bottom; ++y) {
        // The corners are the only places where a row is shorter, so each scan stops soon.
        LONG left = b.left;
        while (left < b.right && !shape.contains(left, y))
            ++left;
        LONG right = b.right;
        while (right > left && !shape.contains(right - 1, y))
            --right;
        if (right <= left)
            continue;
        if (!rows.empty() && rows.back().bottom == y && rows.back().left == left && rows.back().right == right)
            rows.back().bottom = y + 1;
        else
            rows.push_back({left, y, right, y + 1});
    }
    return rows;
}

GtkTopLevel::GtkTopLevel(HWND hwnd, GtkInputShared& shared, const std::string& programId)
    : _hwnd(hwnd), _shared(shared), _window(gtk_window_new(windowTypeOf(hwnd))) {
    // Per-pixel transparency where a compositor blends it; elsewhere the shape cuts the corners.
    if (GdkVisual* visual = drawingVisual(gtk_widget_get_screen(_window)))
        gtk_widget_set_visual(_window, visual);
    gtk_window_set_decorated(window(), false);
    // The layer's rectangle is the window's own: a window manager's border, where it draws one,
    // lies outside it rather than pushing the window in.
    gtk_window_set_gravity(window(), GDK_GRAVITY_STATIC);
    gtk_widget_set_app_paintable(_window, true);
    gtk_window_set_focus_on_map(window(), false);
    g_signal_connect(_window, "draw", G_CALLBACK(onDraw), this);
    g_signal_connect(_window, "configure-event", G_CALLBACK(onConfigure), this);
    g_signal_connect(_window, "window-state-event", G_CALLBACK(onWindowState), this);
    g_signal_connect(_window, "delete-event", G_CALLBACK(onDelete), this);
    g_signal_connect(_window, "map-event", G_CALLBACK(onMap), this);
    _input = std::make_unique<GtkWindowInput>(hwnd, _window, shared);
    // The X server's time is read from a change of one of the window's properties.
    gtk_widget_add_events(_window, GDK_PROPERTY_CHANGE_MASK);
    gtk_widget_realize(_window);
    // Before the window is shown: the window manager reads the class as it maps the window.
    if (GdkWindow* gdkWindow = gtk_widget_get_window(_window); !programId.empty() && GDK_IS_X11_WINDOW(gdkWindow)) {
        XClassHint hint{const_cast<char*>(programId.c_str()), const_cast<char*>(programId.c_str())};
        XSetClassHint(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow), &hint);
    }
}

GtkTopLevel::~GtkTopLevel() {
    if (_follow != 0)
        g_source_remove(_follow);
    _input.reset();
    g_signal_handlers_disconnect_by_data(_window, this);
    gtk_widget_destroy(_window);
}

void GtkTopLevel::apply(unsigned changes, GtkWindow* owner) {
    const detail::Window* record = detail::find(_hwnd);
    if (record == nullptr)
        return;
    if ((changes & ChangeTitle) != 0) {
        // A window without a title of its own is listed under the program's name.
        const std::string title = sys::wideToDisplayUtf8(record->title);
        const char* application = g_get_application_name();
        gtk_window_set_title(window(), title.empty() && application != nullptr ? application : title.c_str());
    }
    if ((changes & (ChangeStyle | ChangeZOrder | ChangeEnabled)) != 0)
        applyStyle(owner);
    if ((changes & ChangeModal) != 0)
        applyModal();
    if ((changes & (ChangePosition | ChangeSize | ChangeVisibility)) != 0)
        applyPlacement();
    if ((changes & (ChangeRegion | ChangeSize)) != 0)
        applyShape();
    if ((changes & ChangeVisibility) != 0)
        applyVisibility();
    // A companion is stacked against its owner by the backend.
    if ((changes & ChangeZOrder) != 0 && !companion())
        applyZOrder();
}

bool GtkTopLevel::companion() const {
    const detail::Window* record = detail::find(_hwnd);
    // A topmost one (a tooltip) stays above every window instead.
    return record != nullptr && record->owner != nullptr && clickThrough(*record) &&
           (record->exStyle & WS_EX_TOPMOST) == 0;
}

unsigned long GtkTopLevel::frame() {
    GdkWindow* gdkWindow = gtk_widget_get_window(_window);
    if (_frame == None && gdkWindow != nullptr && gtk_widget_get_mapped(_window)) {
        _frame = XTopFrameOf(gdkWindow);
        // The window's own X window has GDK's events already; a frame has none of ours yet.
        if (_frame != GDK_WINDOW_XID(gdkWindow))
            XWatchStacking(_frame);
    }
    return _frame;
}

bool GtkTopLevel::holds(unsigned long xWindow) const {
    GdkWindow* gdkWindow = gtk_widget_get_window(_window);
    return xWindow != None && (xWindow == _frame || (gdkWindow != nullptr && xWindow == GDK_WINDOW_XID(gdkWindow)));
}

void GtkTopLevel::stackBelow(GtkTopLevel& owner) {
    if (!gtk_widget_get_mapped(_window))
        return;
    if (const ::Window sibling = owner.frame(); sibling != None)
        XStackDirectlyBelow(gtk_widget_get_window(_window), sibling);
}

void GtkTopLevel::applyModal() {
    GdkWindow* gdkWindow = gtk_widget_get_window(_window);
    if (gdkWindow == nullptr)
        return;
    const auto& frames = detail::state().modalFrames;
    const bool modal = std::any_of(frames.begin(), frames.end(),
                                   [this](const detail::ModalFrame* frame) { return frame->hwnd == _hwnd; });
    // Only the window manager's hint: GTK's own modality would grab the program's input.
    gdk_window_set_modal_hint(gdkWindow, modal);
}

void GtkTopLevel::painted(const RECT& rect, cairo_surface_t* part) {
    const detail::Window* record = detail::find(_hwnd);
    if (record == nullptr)
        return;
    if (part != nullptr) {
        // A hidden window paints anew when it shows.
        if (!gtk_widget_get_visible(_window))
            return;
        // What a newer part covers whole is never drawn.
        std::erase_if(_parts, [&](const Part& older) { return contains(rect, older.rect); });
        // Within the newest part still to be drawn, it goes onto that one: the desktop is sent the
        // pixels once (a page's later paints of its cells fall within the window the page painted).
        if (!_parts.empty() && contains(_parts.back().rect, rect) && sameScale(_parts.back().pixels.get(), part)) {
            if (_parts.back().pixels.get() != part)
                copyInto(_parts.back().pixels.get(), part, rect);
        } else {
            // Painted while drawing, it is drawn now; what the draw leaves out is asked for after it.
            _parts.push_back({rect, detail::SurfacePtr(cairo_surface_reference(part)), !_drawing});
        }
        if (_drawing)
            return;
    }
    gtk_widget_queue_draw_area(_window, rect.left + record->client.left, rect.top + record->client.top, width(rect),
                               height(rect));
}

void GtkTopLevel::present() {
    if (gtk_widget_get_visible(_window))
        gtk_window_present_with_time(window(), activationTime(gtk_widget_get_window(_window)));
}

void GtkTopLevel::applyStyle(GtkWindow* owner) {
    const detail::Window* record = detail::find(_hwnd);
    const bool tool = (record->exStyle & WS_EX_TOOLWINDOW) != 0;
    const bool app = (record->exStyle & WS_EX_APPWINDOW) != 0;
    const bool throughput = clickThrough(*record);
    if (!gtk_widget_get_mapped(_window)) {
        GdkWindowTypeHint hint = GDK_WINDOW_TYPE_HINT_NORMAL;
        if (tool)
            hint = GDK_WINDOW_TYPE_HINT_UTILITY;
        else if (owner != nullptr)
            hint = GDK_WINDOW_TYPE_HINT_DIALOG;
        gtk_window_set_type_hint(window(), hint);
    }
    // Only the program's main window (asking for it) and plain top-level windows are listed in
    // a task bar; owned, tool and popup windows (dialogs, menus, drop-downs) never are.
    const bool skip = !app && (tool || owner != nullptr || (record->style & WS_POPUP) != 0);
    gtk_window_set_skip_taskbar_hint(window(), skip);
    gtk_window_set_skip_pager_hint(window(), skip);
    // The desktop stacks a window it manages above its owner; one it does not manage (a shadow)
    // is stacked by the program.
    gtk_window_set_transient_for(window(), throughput ? nullptr : owner);
    gtk_window_set_keep_above(window(), (record->exStyle & WS_EX_TOPMOST) != 0);
    gtk_window_set_accept_focus(window(), !throughput && (record->style & WS_DISABLED) == 0);
    if (throughput) {
        cairo_region_t* nothing = cairo_region_create();
        gtk_widget_input_shape_combine_region(_window, nothing);
        cairo_region_destroy(nothing);
    } else {
        gtk_widget_input_shape_combine_region(_window, nullptr);
    }
}

void GtkTopLevel::applyPlacement() {
    const detail::Window* record = detail::find(_hwnd);
    if ((record->style & WS_MINIMIZE) != 0) {
        if ((record->style & WS_VISIBLE) != 0 && !_iconified)
            gtk_window_iconify(window());
        return;
    }
    if (_iconified)
        gtk_window_deiconify(window());
    const bool maximised = (record->style & WS_MAXIMIZE) != 0;
    if (maximised && GtkManagerMaximises()) {
        // The window manager sizes a maximised window (to the work area, its own way); the
        // placement it reports is followed. A window it shows full-screen stays so. Without a
        // window manager (a bare X server) the window takes the maximised rectangle itself.
        if (!_managerMaximised && !_fullscreen)
            gtk_window_maximize(window());
        return;
    }
    if (!maximised) {
        // Its own placement comes back only once the window manager no longer holds it.
        if (_fullscreen)
            gtk_window_unfullscreen(window());
        if (_managerMaximised)
            gtk_window_unmaximize(window());
    }
    const RECT target = record->rect;
    if (_placed && *_placed == target)
        return;
    _placed = target;
    const int w = std::max(width(target), LONG{1});
    const int h = std::max(height(target), LONG{1});
    GdkWindow* shown = gtk_widget_get_mapped(_window) ? gtk_widget_get_window(_window) : nullptr;
    if (shown == nullptr) {
        // Where the window manager puts the window as it maps it.
        gtk_window_move(window(), target.left, target.top);
        gtk_window_resize(window(), w, h);
        return;
    }
    // Place and size in one request: a window manager that keeps windows on the screen would
    // push a window moved before it is sized (as GTK asks) by its old size.
    gdk_window_move_resize(shown, target.left, target.top, w, h);
}

void GtkTopLevel::applyVisibility() {
    const detail::Window* record = detail::find(_hwnd);
    const bool visible = (record->style & WS_VISIBLE) != 0;
    if (visible == static_cast<bool>(gtk_widget_get_visible(_window)))
        return;
    if (visible) {
        gtk_widget_show(_window);
        return;
    }
    gtk_widget_hide(_window);
    _parts.clear();
    // A window shown again is placed afresh.
    _placed.reset();
}

void GtkTopLevel::applyShape() {
    const detail::Window* record = detail::find(_hwnd);
    if (!record->region) {
        gtk_widget_shape_combine_region(_window, nullptr);
        return;
    }
    cairo_region_t* region = cairo_region_create();
    for (const RECT& r : ShapeRectangles(*record->region)) {
        const cairo_rectangle_int_t rect{r.left, r.top, width(r), height(r)};
        cairo_region_union_rectangle(region, &rect);
    }
    gtk_widget_shape_combine_region(_window, region);
    cairo_region_destroy(region);
}

void GtkTopLevel::applyZOrder() {
    GdkWindow* gdkWindow = gtk_widget_get_window(_window);
    if (gdkWindow == nullptr || !gtk_widget_get_mapped(_window))
        return;
    const std::vector<HWND>& order = detail::state().topLevelOrder;
    const auto it = std::find(order.begin(), order.end(), _hwnd);
    if (it == order.end())
        return;
    const auto topmost = [](HWND other) { return (detail::find(other)->exStyle & WS_EX_TOPMOST) != 0; };
    // First of its band: above every window, or above every window that is not topmost.
    if (it == order.begin() || (topmost(*(it - 1)) && !topmost(_hwnd)))
        gdk_window_raise(gdkWindow);
    else if (it + 1 == order.end())
        gdk_window_lower(gdkWindow);
}

bool GtkTopLevel::paintMissing(const cairo_region_t* clip) {
    cairo_region_t* missing = cairo_region_copy(clip);
    for (const Part& part : _parts) {
        const cairo_rectangle_int_t rect = toCairo(part.rect);
        cairo_region_subtract_rectangle(missing, &rect);
    }
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(missing, &extents);
    const bool painting = !cairo_region_is_empty(missing);
    cairo_region_destroy(missing);
    if (!painting)
        return false;
    const HWND hwnd = _hwnd;
    const RECT area{extents.x, extents.y, extents.x + extents.width, extents.y + extents.height};
    InvalidateRect(hwnd, &area, true);
    _drawing = true;
    UpdateWindow(hwnd);
    // A window ended by its paint took this object with it.
    if (detail::find(hwnd) != nullptr)
        _drawing = false;
    return true;
}

void GtkTopLevel::drawParts(cairo_t* cr, const detail::Window& record, const cairo_region_t* clip) {
    for (const Part& part : _parts) {
        // Without cairo's upload, which keeps a shared-memory segment the size of the largest part.
        if (PutImageOnXTarget(cr, part.pixels.get(), part.rect.left + record.client.left,
                              part.rect.top + record.client.top))
            continue;
        cairo_save(cr);
        cairo_rectangle(cr, part.rect.left + record.client.left, part.rect.top + record.client.top, width(part.rect),
                        height(part.rect));
        cairo_clip(cr);
        cairo_set_source_surface(cr, part.pixels.get(), record.client.left, record.client.top);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The pixels the desktop can show: the client area within the window's shape.
    cairo_region_t* visible = gdk_window_get_visible_region(gtk_widget_get_window(_window));
    cairo_region_translate(visible, -record.client.left, -record.client.top);
    std::erase_if(_parts, [&](Part& part) {
        const cairo_rectangle_int_t rect = toCairo(part.rect);
        cairo_region_t* left = cairo_region_create_rectangle(&rect);
        cairo_region_intersect(left, visible);
        cairo_region_subtract(left, clip);
        const bool drawn = cairo_region_is_empty(left);
        if (!drawn && !part.asked) {
            cairo_rectangle_int_t extents;
            cairo_region_get_extents(left, &extents);
            gtk_widget_queue_draw_area(_window, extents.x + record.client.left, extents.y + record.client.top,
                                       extents.width, extents.height);
            part.asked = true;
        }
        cairo_region_destroy(left);
        return drawn;
    });
    cairo_region_destroy(visible);
}

gboolean GtkTopLevel::onDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* self = static_cast<GtkTopLevel*>(data);
    const HWND hwnd = self->_hwnd;
    const detail::Window* record = detail::find(hwnd);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (record != nullptr && record->surface == nullptr) {
        cairo_region_t* clip = clipInClient(cr, *record);
        // The window's paint may end it, and this record with it.
        if (self->paintMissing(clip))
            record = detail::find(hwnd);
        if (record != nullptr) {
            cairo_set_source_rgba(cr, 0, 0, 0, 0);
            cairo_paint(cr);
            self->drawParts(cr, *record, clip);
        }
        cairo_region_destroy(clip);
        return true;
    }
    if (record == nullptr) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
    } else {
        // Outside the surface (the non-client part) the source is transparent.
        cairo_surface_flush(record->surface.get());
        cairo_set_source_surface(cr, record->surface.get(), record->client.left, record->client.top);
    }
    cairo_paint(cr);
    return true;
}

gboolean GtkTopLevel::onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
    auto* self = static_cast<GtkTopLevel*>(data);
    // The window manager's own moves, sizes, maximising and full screen, and its answers to the
    // window's requests (which it may place otherwise than asked): the report is the window's
    // real place, which drawing and hit-testing go by. It is followed after the events that came
    // with it, so that a state change reported with it is known first.
    self->_reported = RECT{event->x, event->y, event->x + event->width, event->y + event->height};
    // During the user's move or size drag the window follows at once: it is in place when the
    // drag ends.
    if (self->_shared.dragging == self->_hwnd) {
        if (self->_follow != 0)
            g_source_remove(self->_follow);
        followReport(self);
        return false;
    }
    if (self->_follow == 0)
        self->_follow = g_idle_add_full(G_PRIORITY_HIGH_IDLE, followReport, self, nullptr);
    return false;
}

gboolean GtkTopLevel::followReport(gpointer data) {
    auto* self = static_cast<GtkTopLevel*>(data);
    self->_follow = 0;
    const detail::Window* record = detail::find(self->_hwnd);
    const std::optional<RECT> reported = std::exchange(self->_reported, std::nullopt);
    if (record == nullptr || !reported || (record->style & WS_MINIMIZE) != 0 || self->_iconified)
        return G_SOURCE_REMOVE;
    const RECT actual = *reported;
    self->_placed = actual;
    if (!(actual == record->rect))
        SetWindowPos(self->_hwnd, nullptr, actual.left, actual.top, width(actual), height(actual),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    return G_SOURCE_REMOVE;
}

gboolean GtkTopLevel::onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    auto* self = static_cast<GtkTopLevel*>(data);
    const HWND hwnd = self->_hwnd;
    const GdkWindowState state = event->new_window_state;
    self->_iconified = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    self->_managerMaximised = (state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    self->_fullscreen = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    // The desktop minimised or brought back the window (from its task bar, say).
    if ((event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) != 0 && self->_iconified != static_cast<bool>(IsIconic(hwnd)))
        ShowWindow(hwnd, self->_iconified ? SW_MINIMIZE : SW_RESTORE);
    constexpr GdkWindowState zoomStates =
        static_cast<GdkWindowState>(GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN);
    if ((event->changed_mask & zoomStates) == 0 || self->_iconified || !IsWindow(hwnd))
        return false;
    // The window manager maximised the window, showed it full screen or restored it (by its keys
    // or its own choice at start): the window hears it as the command its own button gives, so
    // that what it shows follows. A window that refuses is given back its own state.
    const bool zoomed = (state & zoomStates) != 0;
    if (zoomed != static_cast<bool>(IsZoomed(hwnd)))
        SendMessageW(hwnd, WM_SYSCOMMAND, zoomed ? SC_MAXIMIZE : SC_RESTORE, 0);
    if (detail::find(hwnd) != nullptr && zoomed != static_cast<bool>(IsZoomed(hwnd)))
        self->applyPlacement();
    return false;
}

gboolean GtkTopLevel::onMap(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<GtkTopLevel*>(data);
    // The window manager hears of a state only from a window it has mapped: a modal loop that
    // began before is told again.
    self->applyModal();
    // Its frame's restacks reach the program from now on: a shadow that a raise of this window
    // came over goes back below its own dialog.
    self->frame();
    return false;
}

gboolean GtkTopLevel::onDelete(GtkWidget*, GdkEvent*, gpointer data) {
    // The desktop's close button or key: the window decides, as with its own close button.
    PostMessageW(static_cast<GtkTopLevel*>(data)->_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

}  // namespace zth::win
