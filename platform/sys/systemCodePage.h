// The code page of the system's language, as the language choice reads it: 936 where the user's
// locale is Chinese, the UTF-8 code page everywhere else.
#pragma once

#include <optional>

namespace zth::sys {

inline constexpr unsigned kChineseCodePage = 936;
inline constexpr unsigned kUtf8CodePage = 65001;

// From the locale that governs text (the first of LC_ALL, LC_CTYPE and LANG that is set and not
// empty): kChineseCodePage for one starting with "zh", kUtf8CodePage otherwise.
unsigned GetACP();

// Makes GetACP answer `codePage` instead of reading the locale, for tests; nothing gives the
// locale back. Returns the override that was in force.
std::optional<unsigned> overrideSystemCodePage(std::optional<unsigned> codePage);

}  // namespace zth::sys
