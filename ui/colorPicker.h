// The colour picker: the desktop's colour dialog with a field for typing the colour in
// hexadecimal, with or without alpha, started from the texts loaded into the picker state.
#pragma once

#include <cstdint>
#include <string>

#include "ui/duiNames.h"

// The control id of the hexadecimal field, clear of the dialog's own ids.
constexpr int kColorPickerHexFieldId = 0x04F0;

// Runs the dialog modally over `owner`. `ok` tells whether it was closed with OK; `digits` gets
// the picked digits (UTF-8) whatever the outcome. The result is those digits as a colour number,
// opaque unless alpha was typed into the field.
std::uint32_t PickColor(bool& ok, std::string& digits, HWND owner = nullptr);
