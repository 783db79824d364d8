// Display texts of picture file names and the clock texts of a lock-screen preview.
#include "ui/resourceDisplayNames.h"

#include <gtest/gtest.h>

#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace {

// A program folder with the skin files the test writes.
class ResourceDisplayNamesTest : public zth::test::PageTest {
protected:
    // Writes both files before loading, since the loaders read them from the program folder, and
    // selects language 0, the one Chinese.ini serves. A test may call it again: the files are
    // rewritten and loaded anew.
    void load(const std::string& keyIni, const std::string& chineseIni) {
        writeProgramFile("skin/ZRThemeDesign/Key.ini", keyIni);
        writeProgramFile("skin/ZRThemeDesign/Chinese.ini", chineseIni);
        SetLanguageIndex(0);
        ASSERT_TRUE(LoadKeyIni());
        ASSERT_TRUE(LoadLanguageIni());
    }

    // Takes the member clock out of use while it still exists, before the base fixture tears down.
    void TearDown() override {
        zth::sys::setTimeSource(nullptr);
        PageTest::TearDown();
    }

    // Outlives the test body, so the clock in use never points at a destroyed one.
    zth::sys::ManualTimeSource clock;
};

// Empty tables give no file name a text, so both forms must be built from the name itself.
TEST_F(ResourceDisplayNamesTest, NamesWithoutATextAreShortenedFromTheFileName) {
    load("", "");
    struct Case {
        std::string fileName;
        const wchar_t* name;
        const wchar_t* shortName;
    };
    // Both forms drop a final lower-case ".png" unless it is the whole name, and cut at 13
    // characters, not bytes. The name keeps only the part after the last dot; the short form keeps
    // the front and gets "..." even when nothing was cut. So "com.example.clock.png" gives "clock"
    // and "com.example.c...". With a trailing dot, the part before it is the name: "a.b." gives
    // "b".
    const Case cases[] = {
        {"abcdefghijklmnop.png", L"abcdefghijklm", L"abcdefghijklm..."},
        {"abcdefghijklm.png", L"abcdefghijklm", L"abcdefghijklm..."},
        {"abcdefghijkl.png", L"abcdefghijkl", L"abcdefghijkl..."},
        {"com.example.clock.png", L"clock", L"com.example.c..."},
        {"icon.png", L"icon", L"icon..."},
        {"ab.png", L"ab", L"ab..."},
        {"icon.9.png", L"9", L"icon.9..."},
        {"a.png.png", L"png", L"a.png..."},
        {"x..png", L"", L"x...."},
        {".png", L"png", L".png..."},
        {"clock", L"clock", L"clock..."},
        {"com.example.clock", L"clock", L"com.example.c..."},
        {"name.", L"name", L"name...."},
        {"a.b.", L"b", L"a.b...."},
        {"icon.PNG", L"PNG", L"icon.PNG..."},
        {"com.example.abcdefghijklmnop", L"abcdefghijklm", L"com.example.a..."},
        {"", L"", L"..."},
        {"时钟图标.png", L"时钟图标", L"时钟图标..."},
        {"一二三四五六七八九十一二三四.png", L"一二三四五六七八九十一二三", L"一二三四五六七八九十一二三..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetResourceDisplayName(c.fileName), c.name) << c.fileName;
        EXPECT_EQ(GetResourceDisplayNameShort(c.fileName), c.shortName) << c.fileName;
    }
}

TEST_F(ResourceDisplayNamesTest, TheKeyMapTextWinsWholeInBothForms) {
    // The lookup has two steps, file name to key and key to text. The clock's text has 15
    // characters, past the cut of 13, and still comes out whole without dots. kNoText has no text,
    // so icon.png falls back to its file name.
    load("com.example.clock.png=kClockName\nicon.png=kNoText\n", "kClockName=一个很长很长很长很长的时钟名字\n");
    EXPECT_EQ(GetResourceDisplayName("com.example.clock.png"), L"一个很长很长很长很长的时钟名字");
    EXPECT_EQ(GetResourceDisplayNameShort("com.example.clock.png"), L"一个很长很长很长很长的时钟名字");
    EXPECT_EQ(GetResourceDisplayName("icon.png"), L"icon");
    EXPECT_EQ(GetResourceDisplayNameShort("icon.png"), L"icon...");
}

TEST_F(ResourceDisplayNamesTest, ClockTextsComeFromTheLocalTimeAndTheLanguage) {
    // The field before the hour is 0 in every case, yet 31 December expects week3, so the weekday
    // follows from the date. Missing month and day names leave bare digits, "0303". Percent signs
    // in a text must come out as written, never be read as a format.
    struct Case {
        zth::sys::CalendarTime local;
        std::string language;
        const wchar_t* date;
        const wchar_t* weekday;
        const wchar_t* time;
    };
    // 3 March 2024 is a Sunday, 31 December 2025 a Wednesday.
    const Case cases[] = {
        {{2024, 3, 3, 0, 9, 5, 0, 0}, "monthname=M\ndatename=D\nweek0=Sun\n", L"03M03D", L"Sun", L"09:05"},
        {{2025, 12, 31, 0, 23, 59, 59, 0},
         "monthname=月\ndatename=日\nweek3=星期三\n",
         L"12月31日",
         L"星期三",
         L"23:59"},
        {{2024, 3, 3, 0, 0, 0, 0, 0}, "week1=Mon\n", L"0303", L"unchanged", L"00:00"},
        {{2024, 3, 3, 0, 9, 5, 0, 0},
         "monthname=%s%n%d\ndatename=%ls\nweek0=%d%%\n",
         L"03%s%n%d03%ls",
         L"%d%%",
         L"09:05"},
    };
    clock.setUtcOffsetMinutes(480);
    // Installed by pointer, so the times set in the loop below reach the formatter.
    zth::sys::setTimeSource(&clock);
    for (const Case& c : cases) {
        load("", c.language);
        clock.setLocalTime(c.local);
        // Set afresh for each case, so a text left alone can be told from one that was cleared:
        // without week0 the weekday stays "unchanged".
        std::wstring date = L"unchanged";
        std::wstring weekday = L"unchanged";
        std::wstring time = L"unchanged";
        FormatPreviewClockTexts(date, weekday, time);
        EXPECT_EQ(date, c.date) << c.language;
        EXPECT_EQ(weekday, c.weekday) << c.language;
        EXPECT_EQ(time, c.time) << c.language;
    }
}

}  // namespace
