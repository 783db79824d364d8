// Monitors, metrics and the pointer from GDK.
#include "platform/win/gtkScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zth::win {

namespace {

// Takes the desktop's state afresh on each call and stores none of it between calls.
// GtkScreenMetrics gathers raw monitor rectangles and the font resolution, then hands them to
// ScreenMetricsFromMonitors, which asks GDK nothing and settles order, defaults and rounding. The
// pointer functions find their device through the default seat and do without it when there is no
// display. GtkManagerMaximises goes past GDK to Xlib and reads window manager properties straight
// from the server.
RECT toRect(const GdkRectangle& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

GdkDevice* pointer() {
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

// The values of a 32-bit property of an X window (windows, atoms); none when it is not set or the
// window is gone.
std::vector<unsigned long> propertyValues(::Display* display, ::Window window, const char* name, Atom type) {
    std::vector<unsigned long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 1024 values come back; the first False leaves the
    // atom to be created if unknown, the second keeps the property in place.
    const int status = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                                          &actualType, &format, &count, &after, &data);
    // Success alone is not enough: a property that is missing or of another type also returns
    // Success, with a different actual type.
    if (status == Success && actualType == type && format == 32 && data != nullptr) {
        // Xlib delivers format 32 items as C longs, eight bytes each on 64-bit Linux, hence the
        // element type.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    // Xlib can hand back a buffer even for an empty property, so freeing it does not depend on the
    // checks above.
    if (data != nullptr)
        XFree(data);
    return values;
}

}  // namespace

ScreenMetrics ScreenMetricsFromMonitors(std::vector<MonitorDesc> monitors, double dpi, int scale) {
    ScreenMetrics metrics;
    // Guarantees one element, which front() below relies on.
    if (monitors.empty())
        monitors.push_back({});
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const MonitorDesc& m) { return m.primary; });
    if (primary == monitors.end())
        primary = monitors.begin();
    // Brings the primary forward and keeps the others in order: A, B, C with C primary becomes C,
    // A, B.
    std::rotate(monitors.begin(), primary, primary + 1);
    // Leaves exactly one flag set, whether none or several came in.
    for (MonitorDesc& monitor : monitors)
        monitor.primary = false;
    monitors.front().primary = true;
    const RECT& work = monitors.front().work;
    // A 1920 by 1040 work area gives 1920 by 1017; a work area lower than the caption gives height
    // 0.
    metrics.fullScreenClient = {work.right - work.left, std::max(work.bottom - work.top - kCaptionHeight, LONG{0})};
    metrics.monitors = std::move(monitors);
    // GDK reports -1 when no resolution is set, which becomes 96 here.
    const int rounded = dpi > 0 ? static_cast<int>(std::lround(dpi)) : 96;
    metrics.dpiX = rounded;
    metrics.dpiY = rounded;
    metrics.scale = std::max(scale, 1);
    return metrics;
}

ScreenMetrics GtkScreenMetrics() {
    std::vector<MonitorDesc> monitors;
    GdkDisplay* display = gdk_display_get_default();
    const int count = display ? gdk_display_get_n_monitors(display) : 0;
    GdkMonitor* primary = display ? gdk_display_get_primary_monitor(display) : nullptr;
    for (int i = 0; i < count; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        GdkRectangle geometry;
        GdkRectangle work;
        gdk_monitor_get_geometry(monitor, &geometry);
        gdk_monitor_get_workarea(monitor, &work);
        monitors.push_back({toRect(geometry), toRect(work), monitor == primary});
    }
    GdkScreen* screen = gdk_screen_get_default();
    return ScreenMetricsFromMonitors(std::move(monitors), screen ? gdk_screen_get_resolution(screen) : 0,
                                     GtkDisplayScale());
}

int GtkDisplayScale() {
    // On X11 every monitor has the display's one scale.
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* first = display != nullptr && gdk_display_get_n_monitors(display) > 0
                            ? gdk_display_get_monitor(display, 0)
                            : nullptr;
    return first != nullptr ? std::max(gdk_monitor_get_scale_factor(first), 1) : 1;
}

POINT GtkPointerPosition() {
    gint x = 0;
    gint y = 0;
    if (GdkDevice* device = pointer())
        gdk_device_get_position(device, nullptr, &x, &y);
    return {x, y};
}

void GtkWarpPointer(POINT point) {
    if (GdkDevice* device = pointer())
        gdk_device_warp(device, gdk_screen_get_default(), point.x, point.y);
}

bool GtkManagerMaximises() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display))
        return false;
    ::Display* xDisplay = gdk_x11_display_get_xdisplay(display);
    const ::Window root = gdk_x11_get_default_root_xwindow();
    // A running manager names a window of its own on the root, which names itself; a manager
    // that ended leaves the root's name of a window that is gone.
    gdk_x11_display_error_trap_push(display);
    const std::vector<unsigned long> check = propertyValues(xDisplay, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // The window named by the root must name itself: if the root holds 0x400001, that window's
    // property must hold 0x400001 too. The trap is needed because reading from a destroyed window
    // raises an X error, which would otherwise end the program.
    const bool running =
        check.size() == 1 &&
        propertyValues(xDisplay, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
    gdk_x11_display_error_trap_pop_ignored(display);
    if (!running)
        return false;
    const Atom maximised = XInternAtom(xDisplay, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    for (const unsigned long atom : propertyValues(xDisplay, root, "_NET_SUPPORTED", XA_ATOM))
        if (atom == maximised)
            return true;
    return false;
}

}  // namespace zth::win
