// The screen as the desktop reports it through GDK: monitors with their work areas, the client
// area of a full-screen window, the font resolution, the pointer, and whether a window manager
// maximises windows.
#pragma once

#include <vector>

#include "platform/win/backend.h"

namespace zth::win {

// Height of a window caption on the desktop the program was made for, at 96 dots per inch: a
// full-screen window's client area is the work area less one caption.
constexpr int kCaptionHeight = 23;

// Orders the monitors primary first (the first one when none is primary) and derives the
// full-screen client area from the primary work area. `dpi` at or below 0 means 96; `scale`
// below 1 means 1.
ScreenMetrics ScreenMetricsFromMonitors(std::vector<MonitorDesc> monitors, double dpi, int scale = 1);

// The default display's monitors in logical pixels, with the primary one's scale; one empty
// monitor when GDK reports none.
ScreenMetrics GtkScreenMetrics();
// The scale of GtkScreenMetrics() alone, read without a round trip to the display server.
int GtkDisplayScale();

POINT GtkPointerPosition();
void GtkWarpPointer(POINT point);

// Whether a window manager runs on the default screen that maximises windows when asked (the
// extended window manager hints); none runs on a bare X server. Asked of the X server each time:
// GDK's own answer may be several seconds old.
bool GtkManagerMaximises();

}  // namespace zth::win
