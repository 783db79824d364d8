// Resource suffixes, file size limits and package names.
#include "editkit/pictures/fileChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/utils/textUtils.h"
#include "support/tempDir.h"

namespace {

using zth::test::TempDir;

// Despite its name, IsNinePatchName returns the suffix to use, not a yes or no. Letter case is
// ignored and the returned suffix is in lower case.
TEST(NinePatchName, OnlyANinePatchEndingAfterABaseNameKeepsItsDoubleEnding) {
    struct Case {
        const char* name;
        const wchar_t* suffix;
    };
    // The base name needs two characters: ab.9.png keeps .9.png, a.9.png falls back to .png. The
    // marker need not end the name, as ab.9.png.bak shows, and other endings, even .jpg, give
    // .png.
    const Case cases[] = {
        {"btn_bg.9.png", L".9.png"}, {"BTN.9.PNG", L".9.png"}, {"ab.9.png", L".9.png"},
        {"ab.9.png.bak", L".9.png"},  {"btn_bg.png", L".png"},  {".9.png", L".png"},
        {"a.9.png", L".png"},        {"btn.9.jpg", L".png"},   {"", L".png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNinePatchName(c.name), c.suffix) << c.name;
}

TEST(FileSizeKB, ASizeRoundedToTheNearestKilobyteIsComparedWithTheLimit) {
    TempDir folder;
    std::filesystem::create_directories(folder / "folder");
    struct Case {
        const char* file;
        long bytes;  // -1: not written
        int limitKB;
        int expected;
    };
    // 300 KB is 307200 bytes. With 511 more the size rounds down to 300 and passes with 1; with
    // 512 more it rounds up to 301 and gives -2. A file that cannot be measured gives -1 even
    // under the limit of -5, so that result comes before the comparison.
    const Case cases[] = {
        {"at.bin", 307711, 300, 1},   {"over.bin", 307712, 300, -2}, {"empty.bin", 0, 0, 1},
        {"half.bin", 511, 0, 1},      {"half+.bin", 512, 0, -2},     {"missing.bin", -1, 300, -1},
        {"missing0.bin", -1, -5, -1}, {"folder", -1, 300, -1},
    };
    for (const Case& c : cases) {
        if (c.bytes >= 0)
            folder.write(c.file, std::string(static_cast<std::size_t>(c.bytes), 'x'));
        const std::wstring path = Utf8ToWstring(folder / c.file);
        EXPECT_EQ(CheckFileSizeKB(path.c_str(), c.limitKB), c.expected) << c.file;
    }
    EXPECT_EQ(CheckFileSizeKB(nullptr, 300), -1);
}

TEST(PackageName, ALetterThenLettersDigitsAndDotsEachFollowedByALetter) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The letter rule applies again after each dot, so com.1a and a trailing dot fail. Letters are
    // ASCII only: the escaped UTF-8 bytes are refused.
    const Case cases[] = {
        {"com.a1", true},  {"Com.Video", true}, {"a", true},       {"com.vexo.theme2", true},
        {"1com", false},   {"com_a", false},    {"com..a", false}, {"com.1a", false},
        {"com.", false},   {".com", false},     {"", false},       {"com.\xE4\xB8\xAD", false},
        {"c\xC3\xA9", false}, {"com a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidPackageName(c.text), c.valid) << c.text;
    EXPECT_FALSE(IsValidPackageName(nullptr));
}

}  // namespace
