// The colour dialog: a modal window with the 16 custom colours to click, a preview, and red,
// green and blue edit fields (ids COLOR_RED, COLOR_GREEN, COLOR_BLUE), closed with OK or Cancel.
// A hook procedure sees the dialog's messages first and may add controls of its own.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_ENABLEHOOK = 0x00000010;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

constexpr int COLOR_RED = 706;
constexpr int COLOR_GREEN = 707;
constexpr int COLOR_BLUE = 708;

// Sees every message of the dialog before the dialog does (WM_INITDIALOG with lParam the
// CHOOSECOLORW, WM_COMMAND from the controls, WM_LBUTTONDOWN, WM_DESTROY, ...); a result other
// than 0 keeps the dialog from handling the message.
using LPCCHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSECOLORW {
    HWND hwndOwner = nullptr;
    // In: the colour to start with (with CC_RGBINIT). Out: the colour chosen.
    COLORREF rgbResult = 0;
    // 16 colours shown for a click.
    COLORREF* lpCustColors = nullptr;
    DWORD Flags = 0;
    LPARAM lCustData = 0;
    LPCCHOOKPROC lpfnHook = nullptr;
};

// Runs the dialog modally over its owner. The fields are filled from the start colour before
// the hook gets WM_INITDIALOG, so the hook hears of those changes too. True when the user closed
// it with OK; rgbResult is then the colour of the red, green and blue fields (each read as a
// decimal number and kept within 0 to 255).
bool ChooseColorW(CHOOSECOLORW* choose);

// Where custom colour `index` (0 to 15) lies in the dialog, in client coordinates: a click there
// puts that colour into the fields.
RECT ColorDialogSwatchRect(int index);

}  // namespace zth::win
