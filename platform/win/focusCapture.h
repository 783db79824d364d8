// Which window is active, has the keyboard focus, holds the mouse capture, and takes input at
// all. UI thread only.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// Activates a top-level window (a child's top-level window for a child): WM_NCACTIVATE and
// WM_ACTIVATE go to the window losing activation and to the one gaining it, and the focus moves
// into the new window unless it is there already. Null deactivates. A disabled window is refused
// (null). Returns the window active before.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
bool SetForegroundWindow(HWND hwnd);

// WM_KILLFOCUS to the old focus window, WM_SETFOCUS to the new one; activates the new one's
// top-level window. A window that is disabled, or whose parent is, is refused (null). Returns the
// previous focus window.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Returns whether the window was disabled before. WM_ENABLE goes to the window when the state
// changes; a disabled window loses the focus and gets no mouse or key input.
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);

// While a window holds the capture, all mouse input goes to it wherever the pointer is. The
// window losing the capture gets WM_CAPTURECHANGED. Returns the previous holder.
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();

// The text caret: where the focus window's text is being typed, in its client coordinates. It
// tells an input method where to show what is being composed. One caret exists at a time; the
// bitmap is not drawn (windows draw their own caret).
bool CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
bool SetCaretPos(int x, int y);
bool GetCaretPos(POINT* point);
bool DestroyCaret();

// The desktop's hover time: how long the pointer rests before WM_MOUSEHOVER, in milliseconds.
constexpr UINT MOUSE_HOVER_TIME = 400;

// TME_LEAVE asks for one WM_MOUSELEAVE when the pointer next leaves the window. TME_HOVER asks
// for one WM_MOUSEHOVER (client point in lParam) once the pointer has rested over the window for
// the hover time; any move of the pointer over it starts the wait anew, leaving the window drops
// the request, and one window at a time holds such a request. TME_CANCEL with either withdraws it.
bool TrackMouseEvent(TRACKMOUSEEVENT* track);

}  // namespace zth::win
