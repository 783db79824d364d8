// Where windows are and how they show: showing and hiding, maximising, minimising and restoring,
// position, size and z-order, the window and client rectangles, and coordinate conversion.
// UI thread only.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// Returns whether the window was visible before. WM_SHOWWINDOW goes to the window when its
// visibility changes; maximising and minimising send WM_GETMINMAXINFO (maximise only) and WM_SIZE
// with SIZE_MAXIMIZED or SIZE_MINIMIZED. A minimised window lies at (-32000, -32000); restoring it
// brings back the maximised or normal placement it had before. SW_SHOWNA and SW_SHOWNOACTIVATE
// leave the active window as it is; the other show commands activate the window.
bool ShowWindow(HWND hwnd, int command);
// The window and all its parents have WS_VISIBLE.
bool IsWindowVisible(HWND hwnd);
bool IsZoomed(HWND hwnd);
bool IsIconic(HWND hwnd);

// `insertAfter` is HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling to go below.
// A new size is measured with WM_NCCALCSIZE and reported with WM_SIZE, a new position with
// WM_MOVE; SWP_FRAMECHANGED measures the client area again even when the size stays.
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);

// Screen coordinates.
bool GetWindowRect(HWND hwnd, RECT* rect);
// Always at (0, 0): the size of the client area.
bool GetClientRect(HWND hwnd, RECT* rect);
bool ClientToScreen(HWND hwnd, POINT* point);
bool ScreenToClient(HWND hwnd, POINT* point);

// The deepest visible window under a screen point (a window's region counts), or null. Layered
// windows with WS_EX_TRANSPARENT (shadows, overlays) are passed through.
HWND WindowFromPoint(POINT point);

}  // namespace zth::win
