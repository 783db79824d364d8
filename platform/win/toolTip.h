// The tooltip control: a small top-level window that shows a text near the pointer, above every
// other window and transparent to the mouse, sized to its text with the lines wrapped at a
// greatest width.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

inline constexpr const wchar_t* TOOLTIPS_CLASS = L"tooltips_class32";

// lParam: the greatest width of the text in pixels (-1 or 0: no limit); returns the previous one.
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;

// The styles of a tooltip window: a top-level popup that stays on top, never takes the focus or
// a task bar button, and lets the mouse through to what lies beneath.
constexpr DWORD TOOLTIP_STYLE = WS_POPUP;
constexpr DWORD TOOLTIP_EX_STYLE =
    WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE;

// Where a tip of `size` goes for the pointer at `pointer` (screen coordinates): `below` pixels
// under the pointer, its left edge at the pointer's x; left of the pointer where it would pass the
// right edge of the work area, above the pointer where it would pass the bottom; and never beyond
// the work area's left or top edge.
POINT ToolTipPosition(POINT pointer, SIZE size, int below, const RECT& workArea);

// The window's text (WM_SETTEXT) is the tip; each change of the text or of the width sizes the
// window to fit it. Registers the class; the window system does it when it starts.
void RegisterToolTipClass();

}  // namespace zth::win
