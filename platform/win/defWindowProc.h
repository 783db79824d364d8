// What a window does with a message its own procedure leaves alone.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// - WM_CLOSE destroys the window.
// - WM_SYSCOMMAND: SC_CLOSE sends WM_CLOSE; SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE show the
//   window so; SC_MOVE and SC_SIZE hand a drag of the window or of an edge to the backend.
// - A press on the caption (WM_NCLBUTTONDOWN with HTCAPTION) becomes SC_MOVE, on a border
//   (HTLEFT ... HTBOTTOMRIGHT) SC_SIZE; a double click on the caption of a window with
//   WS_MAXIMIZEBOX maximises it, or restores it when it is maximised.
// - WM_NCHITTEST: HTCLIENT inside the client area, HTCAPTION in the rest of the window,
//   HTNOWHERE outside; WM_NCCALCSIZE keeps the whole window as client area.
// - WM_SETCURSOR goes to a child's parent first and ends there when the parent answers true;
//   otherwise the shape follows the hit-test code in the low word of lParam: the class cursor of
//   the window in wParam over the client area (none: unchanged), IDC_SIZEWE, IDC_SIZENS,
//   IDC_SIZENWSE or IDC_SIZENESW over the borders, IDC_ARROW elsewhere.
// - WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH keep the window's text; WM_PAINT validates.
// - WM_NCCREATE and WM_NCACTIVATE answer 1; anything else 0.
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zth::win
