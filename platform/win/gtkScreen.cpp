// Monitors, metrics and the pointer from GDK.
#include "platform/win/gtkScreen.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace zth::win {

namespace {

RECT toRect(const GdkRectangle& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

GdkDevice* pointer() {
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

}  // namespace

ScreenMetrics ScreenMetricsFromMonitors(std::vector<MonitorDesc> monitors, double dpi, int scale) {
    ScreenMetrics metrics;
    if (monitors.empty())
        monitors.push_back({});
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const MonitorDesc& m) { return m.primary; });
    if (primary == monitors.end())
        primary = monitors.begin();
    std::rotate(monitors.begin(), primary, primary + 1);
    for (MonitorDesc& monitor : monitors)
        monitor.primary = false;
    monitors.front().primary = true;
    const RECT& work = monitors.front().work;
    metrics.fullScreenClient = {work.right - work.left, std::max(work.bottom - work.top - kCaptionHeight, LONG{0})};
    metrics.monitors = std::move(monitors);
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

}  // namespace zth::win
