// The program folder texts and the conversions that refuse over-long input.
#include "editkit/pictures/pathTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "model/utils/textUtils.h"
#include "support/tempDir.h"

namespace {

using zth::test::ScopedProgramFolder;
using zth::test::TempDir;

// The limit works like a buffer size that must also hold a terminator: a text is converted only
// while its length is strictly below it. So 259 units pass a limit of 260, and 260 units come back
// empty, not cut short.
TEST(LimitedConversions, InputOfTheLimitOrLongerGivesAnEmptyText) {
    struct Case {
        std::size_t length;
        int limit;
        bool converted;
    };
    const Case cases[] = {
        {259, 260, true}, {260, 260, false}, {261, 260, false}, {7, 8, true}, {8, 8, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        const std::string narrow(c.length, 'a');
        const std::wstring wide(c.length, L'a');
        EXPECT_EQ(Utf8ToWstringLimited(narrow, c.limit), c.converted ? wide : L"") << c.length << "/" << c.limit;
        EXPECT_EQ(AnsiToWstringLimited(narrow, c.limit), c.converted ? wide : L"") << c.length << "/" << c.limit;
        EXPECT_EQ(WstringToUtf8Limited(wide, c.limit), c.converted ? narrow : "") << c.length << "/" << c.limit;
    }
}

TEST(LimitedConversions, TheNarrowLimitCountsBytesAndTheWideOneCharacters) {
    // Utf8ToWstringLimited measures its input, so six bytes need a limit of 7 although only two
    // characters come out. WstringToUtf8Limited measures two characters, so 3 is enough although
    // the result is six bytes long.
    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87";  // two characters, six bytes
    EXPECT_EQ(Utf8ToWstringLimited(chinese, 6), L"");
    EXPECT_EQ(Utf8ToWstringLimited(chinese, 7), L"\u4E2D\u6587");
    EXPECT_EQ(WstringToUtf8Limited(L"\u4E2D\u6587", 3), chinese);
    EXPECT_EQ(WstringToUtf8Limited(L"\u4E2D\u6587", 2), "");
}

TEST(ProgramFolderPath, TheExecutablesFolderWithATrailingSlashInBothForms) {
    TempDir folder;
    const std::string program = folder.write("\xE7\xA8\x8B\xE5\xBA\x8F/x", "");
    // Dropping the final x from the written file's path leaves its folder with the trailing slash.
    const std::string programFolder = program.substr(0, program.size() - 1);
    const ScopedProgramFolder scoped(programFolder);
    EXPECT_EQ(GetModuleFilePathAnsi(), programFolder);
    const std::wstring wide = GetProgramFolderPath();
    EXPECT_EQ(wide, Utf8ToWstring(programFolder));
    // The expected ending is spelled as wide characters, so this check does not depend on
    // Utf8ToWstring as the one above does.
    EXPECT_TRUE(wide.ends_with(L"/\u7A0B\u5E8F/")) << programFolder;
}

}  // namespace
