// The small native controls that dialogs of this layer are made of, as child windows whose
// parent hears of them through WM_COMMAND: "EDIT" (a single line of text), "BUTTON" (a push
// button) and "STATIC" (a label that lets mouse input through to its parent).
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// Edit control messages.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_REPLACESEL = 0x00C2;
// Button control message.
constexpr UINT BM_CLICK = 0x00F5;

// The edit control tells its parent of every change of its text, by the user or by
// SetWindowTextW: WM_COMMAND with EN_UPDATE and then EN_CHANGE (and EN_SETFOCUS, EN_KILLFOCUS),
// wParam MAKEWPARAM(control id, code), lParam the control. It takes printable WM_CHAR at the
// caret, VK_BACK and VK_DELETE, VK_LEFT, VK_RIGHT, VK_HOME and VK_END, Ctrl+A (select all, shown
// while it has the focus), Ctrl+Z (back to the text and selection before the user's last change,
// one change a press; a text set by the program starts afresh), and the focus on a press, which
// puts the caret at the end of the text. VK_TAB, VK_RETURN and VK_ESCAPE go on to the
// parent as its own WM_KEYDOWN, for a dialog to move the focus or close.
// EM_SETSEL (start, end; -1 for the end of the text), EM_GETSEL (start in the low, end in the high
// word) and EM_REPLACESEL (lParam: the new text) work on its selection.
//
// The button sends WM_COMMAND with BN_CLICKED when it is released over itself after a press, on
// VK_SPACE or VK_RETURN, and on BM_CLICK; VK_TAB and VK_ESCAPE go on to the parent.
// Edits and buttons show in their frame whether they have the focus.
//
// Edits and buttons are white; a label shows the face colour of the dialogs it stands in. Each
// paints its whole rectangle: the desktop shows a child's paint in place of the parent's pixels.
constexpr COLORREF kDialogFaceColour = RGB(0xF0, 0xF0, 0xF0);
//
// Registers the three classes; the window system does it when it starts.
void RegisterStandardControls();

// Whether one of the three controls shows its whole text as it paints it (true for any other
// window), for checks of a dialog's layout.
bool StandardControlTextFits(HWND control);

}  // namespace zth::win
