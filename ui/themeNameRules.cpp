// Theme name character sets.
#include "ui/themeNameRules.h"

#include <algorithm>
#include <array>

namespace {

// Punctuation shared by both names: ASCII symbols that break paths, markup or the package's
// property files, and their full-width and CJK counterparts a Chinese keyboard types.
constexpr std::array<wchar_t, 42> kSharedForbidden = {
    L'~',     L'!',     L'@',     L'#',     L'$',     L'%',     L'^',     L'&',     L'*',     L'(',     L')',
    L'|',     L'<',     L'>',     L'?',     L'/',     L'+',     L'=',     L'"',     L'\'',    L'{',     L'}',
    L'[',     L']',     L'\\',    L'\uFFE5', L'\u300B', L'\u300A', L'\u3002', L'\u3001', L'\uFF0C', L'\u2026',
    L'\u201C', L'\u201D', L'\uFF01', L'\uFF08', L'\uFF09', L'\uFF1F', L'\uFF1B', L'\u2018', L'\uFF1A', L'\u00B7',
};

bool isShared(wchar_t c) { return std::find(kSharedForbidden.begin(), kSharedForbidden.end(), c) != kSharedForbidden.end(); }

}  // namespace

bool IsForbiddenEnglishNameChar(wchar_t c) { return c >= 129 || c == L':' || isShared(c); }

bool IsForbiddenChineseNameChar(wchar_t c) { return c == L'.' || isShared(c); }
