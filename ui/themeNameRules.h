// Which characters a theme's English name (its folder and package name) and its Chinese name
// ("title-cn") may hold. Callers trim the name and refuse it when any code unit is forbidden.
#pragma once

#include <cstddef>

// The longest English and Chinese names, in characters.
inline constexpr std::size_t kEnglishNameLimit = 32;
inline constexpr std::size_t kChineseNameLimit = 16;

// True for the punctuation an English name must not hold and for every code unit of 129 or above.
bool IsForbiddenEnglishNameChar(wchar_t c);
// True for the punctuation a Chinese name must not hold; letters, digits, blanks, Chinese
// characters and the ASCII colon pass, the full stop does not.
bool IsForbiddenChineseNameChar(wchar_t c);
