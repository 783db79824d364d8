// Colour texts of the theme and colour numbers (alpha in the top byte, then red, green, blue):
// conversions, the blend over white that swatches show, and loading the colour picker's start
// texts from a stored colour.
#pragma once

#include <cstdint>
#include <string>

#include "model/nodes/resNode.h"
#include "ui/duiNames.h"

// The warning of a page whose colour the theme took but whose colour file could not be written.
inline constexpr const wchar_t* kColorWriteFailedKey = L"kColorList_write_failed";

// "#" and eight lower-case digits, alpha first.
std::string ColorToText(std::uint32_t colour);
// Drops everything up to the first "#" (or, without one, the first "0x") from `text` and reads
// the leading hexadecimal digits of the rest; a rest of one to six characters is opaque.
std::uint32_t TextToColor(std::string& text);
// "#" and the digits; seven digits get a "0" in front to make a full alpha byte.
std::string ToHashColorText(const std::string& digits);
// True when the text, without its prefix, has seven or eight characters and its alpha part is
// "0" or "00".
bool IsTransparentColorText(const std::string& text);
// The colour blended over white, as red, green, blue with a zero top byte.
std::uint32_t FlattenColorOnWhite(std::uint32_t colour);
// Paints the control's background with the colour as it looks over white.
void ShowColorOnControl(CControlUI* control, std::uint32_t colour);

// The picker's start texts from the open theme's value of a colour resource; nothing without a
// theme.
void LoadColorForPicker(const NodePath& path, const std::string& name);
// The picker's start texts from a colour in hand; `storedText` (prefix included) longer than six
// characters gives a start text with alpha.
void LoadColorValueForPicker(std::uint32_t colour, const std::string& storedText);
