// Conversion between UTF-8 text and wide text (UTF-32 in std::wstring). Both directions accept
// any input and never throw: what cannot be converted becomes U+FFFD. File-system names are
// bytes, not always UTF-8: pathToWide carries them into wide text whole, and wideToUtf8 gives
// the same bytes back, so a path can pass through the pages' wide text and still name its file.
#pragma once

#include <string>
#include <string_view>

namespace zth::sys {

// Each maximal ill-formed part of the input (a stray continuation byte, a cut-off sequence, an
// overlong form, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD.
std::wstring utf8ToWide(std::string_view text);

// A file-system name (a path) as wide text: as utf8ToWide for well-formed UTF-8, while each byte
// of an ill-formed part becomes U+DC00 + the byte (U+DC80 to U+DCFF); on screen each shows as
// U+FFFD (wideToDisplayUtf8).
std::wstring pathToWide(std::string_view name);

// U+DC80 to U+DCFF become the bytes 0x80 to 0xFF that pathToWide carries in them; other lone
// surrogates (U+D800 to U+DFFF) and values above U+10FFFF become "\xEF\xBF\xBD" (U+FFFD).
std::string wideToUtf8(std::wstring_view text);

// Text for the screen, which takes only well-formed UTF-8: as wideToUtf8, except that a byte that
// pathToWide carries shows as U+FFFD.
std::string wideToDisplayUtf8(std::wstring_view text);

}  // namespace zth::sys
