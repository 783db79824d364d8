// Colour numbers (alpha in the top byte, then red, green, blue) on the controls: the blend over
// white that swatches show, and loading the colour picker's start texts from a stored colour.
// The text conversions (colorTexts.h) come with it.
#pragma once

#include <cstdint>
#include <string>

#include "model/nodes/resNode.h"
#include "ui/colorTexts.h"
#include "ui/duiNames.h"

// The warning of a page whose colour the theme took but whose colour file could not be written.
inline constexpr const wchar_t* kColorWriteFailedKey = L"kColorList_write_failed";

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
