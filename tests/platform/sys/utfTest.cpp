// UTF-8 <-> wide conversion: well-formed text both ways, U+FFFD for every ill-formed part.
#include "platform/sys/utf.h"

#include <gtest/gtest.h>

using zth::sys::utf8ToWide;
using zth::sys::wideToUtf8;

namespace {

// Makes bytes readable in comparisons and failure messages, with a space after the last one too.
// The buffer of four holds two digits, the space and the terminating null.
std::string hex(std::string_view bytes) {
    std::string out;
    char digits[4];
    for (const unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", c);
        out += digits;
    }
    return out;
}

constexpr wchar_t R = 0xFFFD;

}  // namespace

TEST(Utf, DecodesWellFormedTextOfEveryLength) {
    struct Case { std::string utf8; std::wstring wide; };
    // One wchar_t holds a whole code point here, so U+1F600 is a single element and not a
    // surrogate pair.
    const Case cases[] = {
        {"", L""},
        {"theme.xml", L"theme.xml"},
        {"\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9"},
        {"\xE4\xB8\xBB\xE9\xA2\x98", L"\u4E3B\u9898"},
        {"\xF0\x9F\x98\x80!", std::wstring{static_cast<wchar_t>(0x1F600), L'!'}},
        {"\xF4\x8F\xBF\xBF", std::wstring{static_cast<wchar_t>(0x10FFFF)}},
        {"\xEF\xBF\xBD", std::wstring{R}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToWide(c.utf8), c.wide) << hex(c.utf8);
        EXPECT_EQ(wideToUtf8(c.wide), c.utf8) << hex(c.utf8);
    }
}

// Each maximal ill-formed part becomes one U+FFFD and decoding resumes right after it.
TEST(Utf, ReplacesEachIllFormedPartOfUtf8) {
    struct Case { std::string utf8; std::wstring wide; };
    // A cut-off sequence that began well is one part, so F0 9F 98 gives one U+FFFD. Where the
    // second byte cannot follow the first, as in E0 80 AF (overlong) or ED A0 80 (a surrogate),
    // the lead byte and the bytes after it are replaced one by one, which gives three.
    const Case cases[] = {
        {"\x80", {R}},
        {"a\xBF" "b", {L'a', R, L'b'}},
        {"a\xC3", {L'a', R}},
        {"\xC3" "a", {R, L'a'}},
        {"\xE4\xB8" "x", {R, L'x'}},
        {"\xF0\x9F\x98", {R}},
        {"\xC0\xAF", {R, R}},
        {"\xE0\x80\xAF", {R, R, R}},
        {"\xED\xA0\x80", {R, R, R}},
        {"\xF4\x90\x80\x80", {R, R, R, R}},
        {"\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
        {"\xFF\xFE", {R, R}},
        {std::string("a\0b", 3), {L'a', L'\0', L'b'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToWide(c.utf8), c.wide) << hex(c.utf8);
}

TEST(Utf, EncodesUnpairedSurrogatesAndOutOfRangeValuesAsReplacement) {
    struct Case { std::wstring wide; std::string utf8; };
    // Even a high and a low surrogate in the right order are not joined: D83D DE00 gives two
    // replacements. The last row walks the edges of the encoded lengths: 7F takes one byte, 80 and
    // 7FF two, 800 and FFFF three, 10000 four.
    const Case cases[] = {
        {{static_cast<wchar_t>(0xD800)}, "\xEF\xBF\xBD"},
        {{L'a', static_cast<wchar_t>(0xDFFF), L'b'}, "a\xEF\xBF\xBD" "b"},
        {{static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{static_cast<wchar_t>(0x110000)}, "\xEF\xBF\xBD"},
        {{static_cast<wchar_t>(-1)}, "\xEF\xBF\xBD"},
        {{static_cast<wchar_t>(0x7F), static_cast<wchar_t>(0x80), static_cast<wchar_t>(0x7FF),
          static_cast<wchar_t>(0x800), static_cast<wchar_t>(0xFFFF), static_cast<wchar_t>(0x10000)},
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(wideToUtf8(c.wide)), hex(c.utf8)) << hex(c.utf8);
}

// A theme folder's name is bytes, not always UTF-8: as wide text it must still name its folder.
// Such names became U+FFFD and so named another folder or none.
TEST(Utf, FileSystemNamesPassThroughWideTextWhole) {
    const std::string names[] = {
        "t\xFF\xFE",
        "res/t\xFF/unlock/layout1.xml",
        "\xC3" "a\xE4\xB8" "x\xF0\x9F\x98",
        "\xED\xA0\x80 \xC0\xAF \xF8\x88\x80\x80\x80",
        "\xE4\xB8\xBB\xE9\xA2\x98/\xC3\xA9t\xC3\xA9",
        "t\xEF\xBF\xBD",
        std::string("a\0b", 3),
    };
    for (const std::string& name : names) {
        const std::wstring wide = zth::sys::pathToWide(name);
        // wideToUtf8 turns an escaped byte such as U+DCFF back into FF, although it replaces other
        // lone surrogates such as U+D800.
        EXPECT_EQ(hex(wideToUtf8(wide)), hex(name));
        // Shown on screen, the text is well-formed UTF-8 whatever the name.
        const std::string shown = zth::sys::wideToDisplayUtf8(wide);
        // An ill-formed part would come back from the round trip as EF BF BD, so unchanged bytes
        // show that the text is well-formed.
        EXPECT_EQ(hex(wideToUtf8(utf8ToWide(shown))), hex(shown));
    }
    // A byte that cannot be decoded is kept as 0xDC00 plus its value, so FF becomes DCFF, while
    // well-formed parts decode as usual.
    EXPECT_EQ(zth::sys::pathToWide("a\xFF" "b"), (std::wstring{L'a', static_cast<wchar_t>(0xDCFF), L'b'}));
    EXPECT_EQ(zth::sys::pathToWide("\xE4\xB8\xBB"), L"\u4E3B");
}
