// Conversion between UTF-8 text and wide text (UTF-32 in std::wstring). Both directions accept
// any input and never throw: what cannot be converted becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace zth::sys {

// Each maximal ill-formed part of the input (a stray continuation byte, a cut-off sequence, an
// overlong form, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD.
std::wstring utf8ToWide(std::string_view text);

// Lone surrogates (U+D800 to U+DFFF) and values above U+10FFFF become "\xEF\xBF\xBD" (U+FFFD).
std::string wideToUtf8(std::wstring_view text);

}  // namespace zth::sys
