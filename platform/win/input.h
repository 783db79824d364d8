// Input as a backend reports it, routed the way the window procedures expect: to the window
// holding the capture, else to the deepest enabled window under the pointer after asking it for
// its hit test (HTCLIENT gives client messages, the caption and borders non-client ones,
// HTTRANSPARENT passes it to the parent), keys and text to the focus window. The messages are posted, with the pointer position of the event.
// UI thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win/winTypes.h"

namespace zth::win {

enum class MouseButton { Left, Right };

// `top` is the top-level window the event came from, or null to take the window under the point.
// Unless a window holds the capture, the window under the pointer is first sent WM_SETCURSOR
// (wParam the window, lParam the hit-test code in the low and WM_MOUSEMOVE in the high word).
void DeliverMouseMove(HWND top, POINT screen, WPARAM keys);
// A press is preceded, unless a window holds the capture, by WM_SETCURSOR to the window under
// the pointer with the hit-test code and, in the high word, the press's client message
// (WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK ...), wherever it lands.
// A second press soon after the first is a double click: WM_LBUTTONDBLCLK for windows whose
// class has CS_DBLCLKS (a plain press for others), always WM_NCLBUTTONDBLCLK outside the client
// area. A press activates the window's top-level window.
void DeliverMouseButton(HWND top, POINT screen, MouseButton button, bool down, bool doubleClick, WPARAM keys);
// The wheel turned: WM_MOUSEWHEEL, `delta` in WHEEL_DELTA steps, positive away from the user; or,
// `sideways`, the horizontal wheel (a tilt, a sideways swipe): WM_MOUSEHWHEEL, positive to the
// right. lParam carries the screen point.
void DeliverMouseWheel(HWND top, POINT screen, int delta, WPARAM keys, bool sideways = false);
// The pointer left the program's windows: WM_MOUSELEAVE to the window that asked for it.
void DeliverMouseLeave();
// WM_KEYDOWN or WM_KEYUP with the virtual key, to the focus window when it lies in the
// top-level window of `top` (any window of it), else to that top-level window.
void DeliverKey(HWND top, WPARAM virtualKey, bool down);
// Whether the key's WM_KEYDOWN was delivered and its WM_KEYUP not yet (VK_SHIFT, VK_CONTROL ...
// for the modifiers of other keys). The program losing the user's attention lets every key go.
bool IsKeyDown(WPARAM virtualKey);
// Text as an input method commits it: one WM_CHAR per character.
void DeliverText(HWND top, std::wstring_view text);
// The window that takes files dropped at a screen point: the one under it that accepts files
// (WS_EX_ACCEPTFILES) or its nearest parent that does, in an enabled top-level window; null when
// none does, and a file drag there shows the refusing cursor.
HWND DropTargetAt(HWND top, POINT screen);
// Files dropped at a screen point: WM_DROPFILES goes to the window under it that accepts files
// (WS_EX_ACCEPTFILES), or to its nearest parent that does. False when none accepts them.
bool DeliverDrop(HWND top, const std::vector<std::wstring>& paths, POINT screen);
// The program gained or lost the user's attention: WM_ACTIVATEAPP to every top-level window;
// losing it also deactivates the active window.
void DeliverAppActivation(bool active);

}  // namespace zth::win
