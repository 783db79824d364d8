// Characters refused in a theme's English and Chinese names.
#include "ui/themeNameRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rows on both sides of the limit fix it: U+0080 passes and U+0081 is refused, and above it
// lone surrogates (0xD800, 0xDFFF) and U+FFFF are refused as well. Each wchar_t is judged alone,
// without its neighbours.
TEST(ThemeNameRules, EnglishNameRefusesPunctuationAndEverythingAboveU0080) {
    struct Case {
        wchar_t c;
        bool forbidden;
    };
    const Case cases[] = {
        {L'a', false},     {L'Z', false},      {L'0', false},      {L' ', false},      {L'-', false},
        {L'_', false},     {L'.', false},      {L',', false},      {L';', false},      {L'`', false},
        {L'\u0080', false}, {L':', true},      {L'\\', true},      {L'/', true},       {L'"', true},
        {L'\'', true},     {L'~', true},       {L'|', true},       {L']', true},       {L'\u0081', true},
        {L'\u00B7', true}, {L'\u4E2D', true},  {static_cast<wchar_t>(0xD800), true},  {static_cast<wchar_t>(0xDFFF), true},  {L'\uFF1A', true},
        {L'\uFFFF', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsForbiddenEnglishNameChar(c.c), c.forbidden) << "U+" << std::hex << static_cast<int>(c.c);
}

// This is a list of characters and not a range: U+0081 and the surrogate 0xD83D pass, and U+2018
// is refused while its closing partner U+2019 passes.
TEST(ThemeNameRules, ChineseNameRefusesItsSetOnly) {
    struct Case {
        wchar_t c;
        bool forbidden;
    };
    const Case cases[] = {
        {L'\u4E2D', false}, {L' ', false},      {L':', false},      {L'a', false},      {L'9', false},
        {L'-', false},      {L'\u0081', false}, {static_cast<wchar_t>(0xD83D), false}, {L'.', true},       {L'\uFF1A', true},
        {L'\u3002', true},  {L'\u3001', true},  {L'\uFF0C', true},  {L'\u2026', true},  {L'\u201C', true},
        {L'\u201D', true},  {L'\u2018', true},  {L'\u2019', false}, {L'\u00B7', true},  {L'\uFFE5', true},
        {L'\u300A', true},  {L'\u300B', true},  {L'\uFF01', true},  {L'\uFF08', true},  {L'\uFF09', true},
        {L'\uFF1F', true},  {L'\uFF1B', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsForbiddenChineseNameChar(c.c), c.forbidden) << "U+" << std::hex << static_cast<int>(c.c);
}

// Every ASCII member is refused by both tests except the colon and the full stop, which differ.
TEST(ThemeNameRules, BothTestsShareTheAsciiSetExceptColonAndFullStop) {
    const std::wstring shared = L"~!@#$%^&*()|<>?/+=\"'{}[]\\";
    for (wchar_t c : shared) {
        EXPECT_TRUE(IsForbiddenEnglishNameChar(c)) << static_cast<char>(c);
        EXPECT_TRUE(IsForbiddenChineseNameChar(c)) << static_cast<char>(c);
    }
    int refusedByEnglish = 0;
    int refusedByChinese = 0;
    // Each answer adds 0 or 1, so the sums show that no other ASCII character is refused. The
    // shared string has 25 different characters, and each total must be 26: the one extra is the
    // colon for the English name and the full stop for the Chinese name. A new ASCII member must
    // go into that string, and only once, or the totals no longer agree.
    for (wchar_t c = 1; c < 128; ++c) {
        refusedByEnglish += IsForbiddenEnglishNameChar(c);
        refusedByChinese += IsForbiddenChineseNameChar(c);
    }
    EXPECT_EQ(refusedByEnglish, static_cast<int>(shared.size()) + 1);
    EXPECT_EQ(refusedByChinese, static_cast<int>(shared.size()) + 1);
}

}  // namespace
