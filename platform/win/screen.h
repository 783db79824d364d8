// The screen as the backend reports it: monitors with their work areas, screen metrics and the
// mouse cursor. UI thread only.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// SM_CXSCREEN and SM_CYSCREEN: the primary monitor's size; SM_CXFULLSCREEN and SM_CYFULLSCREEN:
// the client area of a full-screen window on the primary monitor; in logical pixels. 0 for any
// other index.
int GetSystemMetrics(int index);
// Device pixels per logical pixel: 1, or 2 on a display scaled to 200%; 1 when no window
// system runs. Every size and coordinate of the layer is in logical pixels.
int GetDisplayScale();

// The monitor that holds the most of the rectangle (the point, the window); when none holds any,
// null, the primary monitor or the nearest one as `flags` says.
HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
bool GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);

// Screen coordinates.
bool GetCursorPos(POINT* point);
bool SetCursorPos(int x, int y);

}  // namespace zth::win
