// INI files read and written with the private-profile behaviour the program's settings rely on:
// "[section]" lines, "key=value" lines, defaults for what is missing, edits that keep the rest.
//
// The file is UTF-8 (a leading byte-order mark is skipped) with LF or CR LF line ends. Each line is
// trimmed of blanks and tabs; a line starting with ';' is a comment; "[name]" opens a section (text
// after the ']' is ignored); any other line with a '=' is an entry whose key is the trimmed text
// before the first '=' and whose value is the trimmed text after it; other lines are ignored.
// Section names and keys compare without regard to ASCII letter case. When a key occurs more than
// once in the sections of one name, the first occurrence counts, for reading and for writing.
// Quotes around a value are part of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zth::sys {

// The key's value, or `defaultValue` when the file cannot be read or has no such section or key.
std::string readProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

// Sets the key's value. A missing file is created (its folder is not), a missing section is added at
// the end, a missing key is added after the section's last entry; every other line, comments and
// blank lines included, stays as it was, and so do the file's line ends (CR LF in a new file). The
// file is replaced whole. False, with the file untouched, when it exists but cannot be read or
// written, or when a name or the value would not read back as given: an empty section or key, a
// line break or NUL anywhere, a ']' in the section, a '=' in the key, a key starting with '[' or ';'.
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// The wide-text entry points (wide text is UTF-32 here). GetPrivateProfileStringW copies the value,
// or `defaultValue` (none = empty), into `out` and always ends it with a NUL: a text longer than
// size - 1 characters is cut to its first size - 1, so that at most size - 1 characters come back.
// Returns the number of characters copied, NUL not counted; 0 and nothing written when `out` is
// null or size is 0. Listing sections or keys (a null section or key) is not offered.
std::uint32_t GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue,
                                       wchar_t* out, std::uint32_t size, const wchar_t* path);
// As writeProfileString. Deleting a key or section (a null value or key) is not offered.
bool WritePrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                const wchar_t* path);

}  // namespace zth::sys
