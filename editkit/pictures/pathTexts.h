// The program folder as the pages form paths from it, and text conversions that refuse input too
// long for the fixed-size buffer it is copied into.
#pragma once

#include <string>

// The folder of the executable, with '/' separators and a trailing '/'.
std::wstring GetProgramFolderPath();
// The same folder as 8-bit text for command lines.
std::string GetModuleFilePathAnsi();

// The conversion, or an empty text when the input holds `limit` bytes or more.
std::wstring Utf8ToWstringLimited(const std::string& text, int limit);
std::wstring AnsiToWstringLimited(const std::string& text, int limit);
// The conversion, or an empty text when the input holds `limit` characters or more.
std::string WstringToUtf8Limited(const std::wstring& text, int limit);
