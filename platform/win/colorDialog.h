// The colour dialog, always fully open: the basic and the custom colours to click, a
// hue-saturation field and a lightness bar to drag in, hue, saturation, luminosity, red, green
// and blue fields kept in step, a sample of the colour, "add to custom colours", OK and Cancel,
// under a caption by which it is dragged. Tab moves through the fields and buttons, Return is OK
// and Escape Cancel. A hook procedure sees the dialog's messages first and may add controls of
// its own.
#pragma once

#include <string>

#include "platform/win/winTypes.h"

namespace zth::win {

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_ENABLEHOOK = 0x00000010;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

// The dialog's controls.
constexpr int COLOR_HUE = 703;
constexpr int COLOR_SAT = 704;
constexpr int COLOR_LUM = 705;
constexpr int COLOR_RED = 706;
constexpr int COLOR_GREEN = 707;
constexpr int COLOR_BLUE = 708;
constexpr int COLOR_ADD = 712;

// Sees every message of the dialog before the dialog does (WM_INITDIALOG with lParam the
// CHOOSECOLORW, WM_COMMAND from the controls, WM_LBUTTONDOWN, WM_DESTROY, ...); a result other
// than 0 keeps the dialog from handling the message.
using LPCCHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// The dialog's words, in the caller's language.
struct ColorDialogTexts {
    std::wstring title = L"Colour";
    std::wstring basicColours = L"Basic colours:";
    std::wstring customColours = L"Custom colours:";
    std::wstring hue = L"Hue:";
    std::wstring sat = L"Sat:";
    std::wstring lum = L"Lum:";
    std::wstring red = L"Red:";
    std::wstring green = L"Green:";
    std::wstring blue = L"Blue:";
    std::wstring sample = L"Colour";
    std::wstring addToCustom = L"Add to custom colours";
    std::wstring ok = L"OK";
    std::wstring cancel = L"Cancel";
};

struct CHOOSECOLORW {
    HWND hwndOwner = nullptr;
    // In: the colour to start with (with CC_RGBINIT). Out: the colour chosen.
    COLORREF rgbResult = 0;
    // The 16 custom colours: shown for a click, and filled by "add to custom colours".
    COLORREF* lpCustColors = nullptr;
    DWORD Flags = 0;
    LPARAM lCustData = 0;
    LPCCHOOKPROC lpfnHook = nullptr;
    // The words to show; null shows the English ones.
    const ColorDialogTexts* lpTexts = nullptr;
};

// Runs the dialog modally over its owner. The fields are filled from the start colour before
// the hook gets WM_INITDIALOG, so the hook hears of those changes too. True when the user closed
// it with OK; rgbResult is then the colour of the red, green and blue fields (each read as a
// decimal number and kept within 0 to 255).
//
// A click on a colour box, or in the field or the bar (live while the button is held), sets the
// fields; a custom box clicked is also the one that "add to custom colours" fills next. After
// each addition the next box follows; where that is stays for the program's run and starts at
// the second box, since callers show their start colour in the first.
bool ChooseColorW(CHOOSECOLORW* choose);

}  // namespace zth::win
