// The controls that dialogs built in code instead of from a layout file share: sizes and padding
// in one call, rows, spacers, radio options with the skin's pictures, and pictures named by their
// place in the program folder.
#pragma once

#include <string>

#include "ui/duiNames.h"

// The face of every font the program's own windows name.
inline constexpr const wchar_t* kFontFace = L"微软雅黑";

// The image text of a picture given relative to the program folder.
std::wstring ProgramPicture(const wchar_t* relativePath);

// Fixed width and height where above 0, and the padding.
void SetControlSize(CControlUI* control, int width, int height, RECT padding);

// A full-width row of the height, white unless `white` is false.
CHorizontalLayoutUI* MakeRow(int height, RECT padding, bool white = true);

// Empty space of the width in a row.
CControlUI* MakeSpacer(int width);

// A 15 x 15 radio option of the group with the skin's radio pictures.
COptionUI* MakeRadioOption(const wchar_t* name, const wchar_t* group, RECT padding);

// The text font of the dialogs whose window is sized by ZBaseDialog::setDialogSize (index and
// size of kFontFace), and the colours of their texts.
inline constexpr int kDialogTextFont = 10;
inline constexpr int kDialogTextFontSize = 14;
inline constexpr DWORD kDialogTextColor = 0xFF333333;
inline constexpr DWORD kDialogBackground = 0xFFFFFFFF;

// A text of such a dialog (a CLabelUI or CTextUI) in its font and text colour on white, aligned as
// `align` says and showing `text` where they are not null.
template <class Label>
Label* MakeDialogText(const wchar_t* name, int width, int height, RECT padding, const wchar_t* align,
                      const wchar_t* text = nullptr) {
    auto* control = new Label;
    if (name != nullptr)
        control->SetName(name);
    SetControlSize(control, width, height, padding);
    if (align != nullptr)
        control->SetAttribute(L"align", align);
    if (text != nullptr)
        control->SetText(text);
    control->SetFont(kDialogTextFont);
    control->SetTextColor(kDialogTextColor);
    control->SetBkColor(kDialogBackground);
    return control;
}

// An edit field of such a dialog, 30 high: a light grey border, blue while it has the focus, and
// the dialog's text font.
CEditUI* MakeDialogEdit(int width, RECT padding);
