// Colour texts of the theme and colour numbers (alpha in the top byte, then red, green, blue):
// the plain text conversions, apart from the controls and the theme so that they can be fuzzed on
// their own.
#pragma once

#include <cstdint>
#include <string>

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
