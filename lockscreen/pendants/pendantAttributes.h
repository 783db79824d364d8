// Reading and writing single attributes of a lock-screen element's attribute map, with the rule
// that lets a "y" stand relative to the screen height, and the file title of a picture path.
#pragma once

#include <string>

#include "model/utils/stringMap.h"

// The leading integer of a text: blanks skipped, an optional sign and decimal digits; 0 for none.
// A number beyond the int range is held at its end.
int LeadingInt(const std::string& text);
// The leading decimal number of a text (sign, digits, point, exponent); 0 for none.
float LeadingFloat(const std::string& text);

// A "y" value in pixels: a text holding "system.screen_height" counts from the open theme's
// screen height (2160 on VEXO9.1, else 1920, also without a theme) plus the leading integer of
// what follows the name; any other text is its leading integer.
int EvaluateScreenHeightExpression(const std::string& text);

// Reads a present, non-empty attribute into `out` and answers true; otherwise `out` is left as it
// was. An int "y" goes through EvaluateScreenHeightExpression.
bool GetPendantIntAttr(const StringMap* attrs, std::string key, int& out);
bool GetPendantFloatAttr(const StringMap* attrs, std::string key, float& out);
bool GetPendantStringAttr(const StringMap* attrs, std::string key, std::wstring& out);

// Adds the key with the value ("%d" for an int) and answers true; a key already present keeps
// its value and the answer is false.
bool SetPendantIntAttr(StringMap* attrs, std::string key, int value);
bool SetPendantStringAttr(StringMap* attrs, std::string key, const std::wstring& value);

// The text between the last '/' (or, without one, the last '\') and the last '.'; empty when the
// path has no folder, no extension, or its only dot stands in a folder name.
std::wstring getFileTitle(const std::wstring& path);
