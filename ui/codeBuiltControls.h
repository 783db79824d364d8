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
