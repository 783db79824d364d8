// Text conversion, text helpers and time texts.
#include "model/utils/textUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/sys/timeSource.h"

namespace {

// Makes a manual clock the one in use for the scope.
class ScopedClock {
public:
    // The address handed over points into this object, so it must not outlive it. The destructor
    // body runs before the member is destroyed, which means the pointer is replaced while the
    // clock still exists, even when a failed check ends the test early.
    ScopedClock() { zth::sys::setTimeSource(&clock); }
    ~ScopedClock() { zth::sys::setTimeSource(nullptr); }
    // A copy would hold a second clock that was never put in use, and its destructor would take
    // the first one out of use too early.
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    zth::sys::ManualTimeSource clock;
};

// Shows text as hex bytes for failure messages, because many rows hold bytes that a terminal
// cannot print. "\xC3\xA9" becomes "c3 a9 ". The loop variable is unsigned so that a byte above
// 0x7F is not sign-extended into "ffffffc3".
std::string bytes(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x ", c);
        shown += hex;
    }
    return shown;
}

// One wide character, U+FFFD. The rows below add it once for each replacement they expect.
const std::wstring kReplacement(1, wchar_t(0xFFFD));

}  // namespace

// Text that converts both ways without loss, through every converter of each direction.
TEST(TextConversion, ConvertsValidTextBothWaysThroughEveryForm) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    // The rows go through each UTF-8 length from one to four bytes. The last one joins U+FFFF, the
    // highest character of three bytes, and U+10FFFF, the highest code point there is.
    const Case cases[] = {
        {"", L""},
        {"theme.xml", L"theme.xml"},
        {"\xE4\xB8\xBB\xE9\xA2\x98", L"\u4E3B\u9898"},
        {"\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80 \xF0\xA0\x80\x80", L"\U0001F600 \U00020000"},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", L"\uFFFF\U0010FFFF"},
    };
    for (const Case& c : cases) {
        // The checks below do not print the row, so the trace adds its bytes to each failure.
        SCOPED_TRACE(bytes(c.utf8));
        EXPECT_EQ(Utf8ToWstring(c.utf8), c.wide);
        EXPECT_EQ(Utf8ToWide(c.utf8.c_str()), c.wide);
        // The Ansi converters get the same UTF-8 input and must give the same result, so these
        // tests fix "Ansi" text to be UTF-8.
        EXPECT_EQ(AnsiToWstring(c.utf8), c.wide);
        EXPECT_EQ(AnsiToWide(c.utf8.c_str()), c.wide);
        // The target starts with other text, so a converter that appends, or that returns early on
        // the empty row and leaves "old" behind, fails. Empty input counts as success and gives 1.
        std::wstring wide = L"old";
        EXPECT_EQ(Utf8ToWideInto(c.utf8, wide), 1);
        EXPECT_EQ(wide, c.wide);
        wide = L"old";
        EXPECT_EQ(Utf8PtrToWideInto(c.utf8.c_str(), wide), 1);
        EXPECT_EQ(wide, c.wide);
        wide = L"old";
        EXPECT_EQ(AnsiToWideInto(c.utf8, wide), 1);
        EXPECT_EQ(wide, c.wide);
        wide = L"old";
        EXPECT_EQ(AnsiPtrToWideInto(c.utf8.c_str(), wide), 1);
        EXPECT_EQ(wide, c.wide);

        EXPECT_EQ(WstringToUtf8(c.wide), c.utf8);
        EXPECT_EQ(WideToUtf8(c.wide.c_str()), c.utf8);
        EXPECT_EQ(WstringToAnsi(c.wide), c.utf8);
        EXPECT_EQ(WideToAnsi(c.wide.c_str()), c.utf8);
        std::string narrow = "old";
        EXPECT_EQ(WideToUtf8Into(c.wide, narrow), 1);
        EXPECT_EQ(narrow, c.utf8);
        narrow = "old";
        EXPECT_EQ(WidePtrToUtf8Into(c.wide.c_str(), narrow), 1);
        EXPECT_EQ(narrow, c.utf8);
        narrow = "old";
        // This form goes from narrow to narrow, and valid text must come out byte for byte as it
        // went in.
        EXPECT_EQ(Utf8PtrToAnsiInto(c.utf8.c_str(), narrow), 1);
        EXPECT_EQ(narrow, c.utf8);
    }
}

TEST(TextConversion, ReplacesInvalidUtf8WithoutThrowing) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    // A sequence cut short becomes one replacement for all its bytes together: E4 B8, two bytes of
    // three, gives one, and so does F0 9F 98. Bytes that cannot start a sequence are replaced one
    // by one, so FE FF gives two.
    const Case cases[] = {
        {"\xFF", kReplacement},
        {"a\xC3", L"a" + kReplacement},
        {"\xE4\xB8", kReplacement},
        {"\x80x", kReplacement + L"x"},
        {"\xF0\x9F\x98", kReplacement},
        {"ok\xFE\xFFok", L"ok" + kReplacement + kReplacement + L"ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(bytes(c.utf8));
        EXPECT_EQ(Utf8ToWstring(c.utf8), c.wide);
        EXPECT_EQ(AnsiToWstring(c.utf8), c.wide);
        std::string ansi;
        // Invalid input still returns 1. The output is the repaired text encoded again, so "a\xC3"
        // becomes "a\xEF\xBF\xBD".
        EXPECT_EQ(Utf8PtrToAnsiInto(c.utf8.c_str(), ansi), 1);
        EXPECT_EQ(ansi, WstringToUtf8(c.wide));
    }
    // In order: an encoded surrogate (U+D800), an overlong form of '/', and a value just past
    // U+10FFFF. How many replacements each gives is left open; there must be at least one, and
    // nothing else may appear beside them.
    for (const char* invalid : {"\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"}) {
        const std::wstring wide = Utf8ToWstring(invalid);
        EXPECT_FALSE(wide.empty()) << bytes(invalid);
        EXPECT_EQ(wide.find_first_not_of(kReplacement), std::wstring::npos) << bytes(invalid);
    }
}

TEST(TextConversion, WritesUnencodableWideCharactersAsTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    // The first two values are the ends of the surrogate range and the third is one past the last
    // code point. That third row needs a wchar_t wider than 16 bits, since a narrower one would
    // cut 0x110000 down to 0.
    const Case cases[] = {
        {std::wstring(1, wchar_t(0xD800)), replacement},
        {L"a" + std::wstring(1, wchar_t(0xDFFF)) + L"b", "a" + replacement + "b"},
        {std::wstring(1, wchar_t(0x110000)), replacement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WstringToUtf8(c.wide), c.utf8) << bytes(c.utf8);
        EXPECT_EQ(WstringToAnsi(c.wide), c.utf8) << bytes(c.utf8);
    }
}

TEST(TextConversion, MissingPointersGiveEmptyTextOrZero) {
    EXPECT_EQ(Utf8ToWide(nullptr), L"");
    EXPECT_EQ(AnsiToWide(nullptr), L"");
    EXPECT_EQ(WideToUtf8(nullptr), "");
    EXPECT_EQ(WideToAnsi(nullptr), "");
    // With a null source the Into forms return 0 and leave the target alone, unlike empty text,
    // which returns 1 and clears it. One target serves both calls, so a change by either shows up.
    std::wstring wide = L"kept";
    EXPECT_EQ(Utf8PtrToWideInto(nullptr, wide), 0);
    EXPECT_EQ(AnsiPtrToWideInto(nullptr, wide), 0);
    EXPECT_EQ(wide, L"kept");
    std::string narrow = "kept";
    EXPECT_EQ(WidePtrToUtf8Into(nullptr, narrow), 0);
    EXPECT_EQ(Utf8PtrToAnsiInto(nullptr, narrow), 0);
    EXPECT_EQ(narrow, "kept");
}

TEST(TextConversion, NarrowIntoFormsStopAtTheFirstNulByte) {
    // The length is given because a plain literal would end at the inner NUL. The Into forms cut
    // these five bytes to "ab", while Utf8ToWstring converts all five.
    const std::string text("ab\0cd", 5);
    std::wstring wide;
    Utf8ToWideInto(text, wide);
    EXPECT_EQ(wide, L"ab");
    AnsiToWideInto(text, wide);
    EXPECT_EQ(wide, L"ab");
    EXPECT_EQ(Utf8ToWstring(text), std::wstring(L"ab\0cd", 5));
}

TEST(ReplaceAllW, ReplacesLeftToRightWithoutOverlapOrRescanning) {
    struct Case {
        std::wstring text, search, replacement, expected;
    };
    // In "aaa" the match at 0 uses up two characters and the search resumes at 2, where a single
    // "a" is left, hence "ba". The row "b" to "bb" would never end if inserted text were searched
    // again. An empty search text changes nothing.
    const Case cases[] = {
        {L"a\\b\\c", L"\\", L"/", L"a/b/c"},
        {L"aaa", L"aa", L"b", L"ba"},
        {L"abc", L"b", L"bb", L"abbc"},
        {L"xyx", L"x", L"", L"y"},
        {L"./a/./b", L"./", L"", L"a/b"},
        {L"abc", L"", L"x", L"abc"},
        {L"", L"a", L"x", L""},
        {L"abc", L"abcd", L"x", L"abc"},
    };
    for (const Case& c : cases) {
        std::wstring text = c.text;
        ReplaceAllW(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected) << WstringToUtf8(c.text) << " / " << WstringToUtf8(c.search);
    }
}

TEST(EndsWith, LooksAtTheLastOccurrenceOnly) {
    struct Case {
        std::wstring text, ending;
        bool expected;
    };
    // In "abcabc" the first match is not at the end, so a search from the front would wrongly say
    // no. The comparison respects case, and an empty ending matches.
    const Case cases[] = {
        {L"abcabc", L"abc", true},  {L"abcab", L"abc", false}, {L"ab", L"abc", false},
        {L"", L"a", false},         {L"abc", L"", true},       {L"x.9.png", L".png", true},
        {L"x.PNG", L".png", false}, {L"png", L"png", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndsWith(c.text, c.ending), c.expected) << WstringToUtf8(c.text) << " / " << WstringToUtf8(c.ending);
}

TEST(ToLower, ChangesOnlyAsciiLetters) {
    // '@' and '[' are the direct neighbours of 'A' and 'Z', so a range that is off by one would
    // change them. The bytes above 0x7F are UTF-8 for two accented letters and must stay as they
    // are, or the text would break.
    std::string narrow = "AbC-Z@[\xC3\x84\xC3\xA4]";
    EXPECT_TRUE(ToLowerA(narrow));
    EXPECT_EQ(narrow, "abc-z@[\xC3\x84\xC3\xA4]");
    std::wstring wide = L"ADB.EXE \u00C4\u0130\U0001F600Z";
    EXPECT_TRUE(ToLowerW(wide));
    EXPECT_EQ(wide, L"adb.exe \u00C4\u0130\U0001F600z");
}

TEST(TrimBothA, TrimsBlanksAndNulButKeepsLineEnds) {
    struct Case {
        std::string text, expected;
    };
    // A carriage return stops the trimming, so " \r " keeps it and loses only the spaces around
    // it. Rows with a NUL give their length, as the literal would otherwise end there.
    const Case cases[] = {
        {"  a b  ", "a b"},
        {"    ", ""},
        {"", ""},
        {"a\r", "a\r"},
        {"\na\n", "\na\n"},
        {std::string("\t\f\va\0", 5), "a"},
        {std::string("\0 x \0", 5), "x"},
        {" \r ", "\r"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        TrimBothA(text);
        EXPECT_EQ(text, c.expected) << bytes(c.text);
    }
}

TEST(TrimString, TrimsSpacesTabsAndCarriageReturnsOnly) {
    struct Case {
        std::wstring text, expected;
    };
    // The set differs from that of TrimBothA: a carriage return goes here, while form feed,
    // vertical tab and the ideographic space U+3000 stay.
    const Case cases[] = {
        {L"  a b  ", L"a b"},
        {L"\t\r a\t\r ", L"a"},
        {L" \t\r ", L""},
        {L"", L""},
        {L"\na\n", L"\na\n"},
        {L"\f\va\u3000", L"\f\va\u3000"},
        {L"x", L"x"},
        {L" \u4E3B\u9898 ", L"\u4E3B\u9898"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimString(c.text), c.expected) << WstringToUtf8(c.text);
}

TEST(FormatString, FormatsIntoTextOfExactlyTheNeededLength) {
    std::wstring out = L"old";
    EXPECT_EQ(FormatString(out, L"%d-%ls-%s", 7, L"\u4E3B", "ab"), 1);
    EXPECT_EQ(out, L"7-\u4E3B-ab");
    // A width of 5000 makes a long result, and the final '1' shows that its end was not cut off.
    EXPECT_EQ(FormatString(out, L"%5000d", 1), 1);
    EXPECT_EQ(out.size(), 5000u);
    EXPECT_EQ(out.back(), L'1');
    // An empty format succeeds with empty text, whereas a null format returns 0 and keeps the old
    // text.
    EXPECT_EQ(FormatString(out, L""), 1);
    EXPECT_EQ(out, L"");
    out = L"kept";
    EXPECT_EQ(FormatString(out, nullptr), 0);
    EXPECT_EQ(out, L"kept");
}

// One table for both forms: the wide form gets the same cases converted.
TEST(SubString, ReturnsTheTextBetweenTheMarks) {
    struct Case {
        std::string text, begin, end;
        std::size_t start;
        std::string expected;
    };
    // Starting at 1 passes over the mark at 0, so the second pair is found, yet a mark that begins
    // exactly at 1 still counts. The end mark is looked for behind the begin mark; otherwise
    // "|a|b|" would find the same bar twice. A start beyond the text gives empty text.
    const Case cases[] = {
        {"<a>x</a>", "<a>", "</a>", 0, "x"},
        {"<a></a>", "<a>", "</a>", 0, ""},
        {"<a>1</a><a>2</a>", "<a>", "</a>", 1, "2"},
        {"x<a>1</a>", "<a>", "</a>", 1, "1"},
        {"<a>1</a>", "<b>", "</a>", 0, ""},
        {"<a>1", "<a>", "</a>", 0, ""},
        {"</a><a>1", "<a>", "</a>", 0, ""},
        {"|a|b|", "|", "|", 0, "a"},
        {"<a>x</a>", "<a>", "</a>", 50, ""},
        {"key=\xE4\xB8\xBB;", "key=", ";", 0, "\xE4\xB8\xBB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SubString(c.text, c.begin, c.end, c.start), c.expected) << c.text << " from " << c.start;
        // The start counts bytes in one form and wide characters in the other. The same number
        // fits both because the only row with non-ASCII text starts at 0.
        EXPECT_EQ(SubString(Utf8ToWstring(c.text), Utf8ToWstring(c.begin), Utf8ToWstring(c.end), c.start),
                  Utf8ToWstring(c.expected))
            << c.text << " from " << c.start;
    }
}

TEST(MemsetChecked, FillsWithinTheTargetAndReportsEachCase) {
    struct Case {
        bool nullTarget;
        std::size_t targetSize;
        std::size_t count;
        int expected;
        const char* after;
    };
    // A count above the size fills the whole target and returns 162. A size of 0 or above 2^31 - 1
    // returns 34 and writes nothing. The size is judged before the pointer, so a null target gives
    // 22 only when its size is acceptable.
    const Case cases[] = {
        {false, 8, 3, 0, "aaa....."},
        {false, 8, 8, 0, "aaaaaaaa"},
        {false, 8, 0, 0, "........"},
        {false, 4, 6, 162, "aaaa...."},
        {false, 0, 1, 34, "........"},
        {false, std::size_t(1) << 31, 1, 34, "........"},
        {false, (std::size_t(1) << 31) - 1, 2, 0, "aa......"},
        {true, 8, 1, 22, "........"},
        {true, 0, 1, 34, "........"},
    };
    for (const Case& c : cases) {
        // Eight dots and a terminator. No row fills more than eight bytes, even where a far larger
        // size is claimed, so the terminator survives for the string comparison.
        char buffer[9] = "........";
        void* target = c.nullTarget ? nullptr : buffer;
        EXPECT_EQ(MemsetChecked(target, c.targetSize, 'a', c.count), c.expected) << c.targetSize << " " << c.count;
        EXPECT_STREQ(buffer, c.after) << c.targetSize << " " << c.count;
    }
}

TEST(LocalTimeText, PadsEveryFieldToItsWidth) {
    struct Case {
        zth::sys::CalendarTime time;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {{.year = 2024, .month = 3, .day = 9, .hour = 7, .minute = 5, .second = 3}, L"2024-03-09 07:05:03"},
        {{.year = 1999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59}, L"1999-12-31 23:59:59"},
        {{.year = 2026, .month = 1, .day = 1, .hour = 0, .minute = 0, .second = 0}, L"2026-01-01 00:00:00"},
    };
    ScopedClock clock;
    // The zone is eight hours from UTC, yet the expected texts are the local times as set, so a
    // text built from UTC would fail.
    clock.clock.setUtcOffsetMinutes(480);
    for (const Case& c : cases) {
        clock.clock.setLocalTime(c.time);
        EXPECT_EQ(LocalTimeText(), c.expected);
    }
}

TEST(Utc8TimeText, IsUtcPlusEightHoursWhateverTheLocalZone) {
    struct Case {
        int utcHour, utcMinute;
        const wchar_t* expected;
    };
    // From 16:00 UTC on, the sum passes midnight and must wrap: 20:30 gives 28:30, shown as 04:30.
    const Case cases[] = {
        {0, 0, L"08:00"}, {1, 7, L"09:07"}, {15, 59, L"23:59"}, {16, 0, L"00:00"}, {20, 30, L"04:30"},
    };
    ScopedClock clock;
    // The local zone lies five hours behind UTC, so a text taken from local time would show 19:00
    // instead of 08:00 in the first row.
    clock.clock.setUtcOffsetMinutes(-300);
    for (const Case& c : cases) {
        const zth::sys::CalendarTime utc{.year = 2024, .month = 2, .day = 29, .hour = c.utcHour, .minute = c.utcMinute};
        clock.clock.setUtcEpochMs(zth::sys::epochMsFromCalendar(utc));
        EXPECT_EQ(Utc8TimeText(), c.expected) << c.utcHour << ":" << c.utcMinute;
    }
}
