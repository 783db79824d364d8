// The plain rules around the desktop's dialogs: case-blind filters, the open dialog's answer and
// the message box's button.
#include "platform/win/gtkDialogs.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include "platform/sys/utf.h"

#include "tests/support/tempDir.h"

namespace zth::win::test {
namespace {

// Each ASCII letter becomes a bracket pair of both cases, while digits, dots, stars and characters
// such as 图 pass through unchanged. An empty pattern stays empty.
TEST(GtkDialogs, FilterPatternsMatchLettersOfEitherCase) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"*.png", "*.[pP][nN][gG]"}, {"*.9.png", "*.9.[pP][nN][gG]"}, {"*.*", "*.*"},
        {"*.mp4", "*.[mM][pP]4"},    {"图*.jpg", "图*.[jJ][pP][gG]"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaseInsensitivePattern(c.pattern), c.expected) << c.pattern;
    // The chooser matches names with shell patterns.
    const std::string pattern = CaseInsensitivePattern("*.png");
    // With no flags fnmatch is case-sensitive and returns 0 for a match, so only the brackets let
    // "B.PNG" through.
    for (const char* name : {"a.png", "B.PNG", "c.Png"})
        EXPECT_EQ(fnmatch(pattern.c_str(), name, 0), 0) << name;
    EXPECT_NE(fnmatch(pattern.c_str(), "d.pngx", 0), 0);
}

// The first path that names an existing file fixes the folder; files from other folders, missing
// files and folders themselves are dropped.
TEST(GtkDialogs, TheOpenAnswerIsOneFolderWithTheNamesOfExistingFiles) {
    zth::test::TempDir dir;
    const std::string a = dir.write("pics/a.png", "a");
    const std::string b = dir.write("pics/b 主.png", "b");
    const std::string other = dir.write("other/c.png", "c");
    const std::string missing = dir / "pics/missing.png";
    const std::string folder = dir / "pics";

    // Here a.png fixes the folder as pics, so c.png is left out although it comes before the
    // second picture, and the names keep their order.
    const auto result = OpenResultFromPaths({a, missing, other, b, folder});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->folder, sys::utf8ToWide(dir / "pics/"));
    EXPECT_EQ(result->names, (std::vector<std::wstring>{L"a.png", L"b 主.png"}));

    EXPECT_FALSE(OpenResultFromPaths({}));
    // Paths were given, but none is an existing file, so there is no answer, just as for an empty
    // list.
    EXPECT_FALSE(OpenResultFromPaths({missing, folder}));
    // A missing file must not fix the folder: the answer comes from the second path alone.
    const auto fromMissingFirst = OpenResultFromPaths({missing, other});
    ASSERT_TRUE(fromMissingFirst);
    EXPECT_EQ(fromMissingFirst->paths(), (std::vector<std::wstring>{sys::utf8ToWide(other)}));
}

TEST(GtkDialogs, AMessageBoxReturnsItsButtonAndClosingCountsAsItsCancelChoice) {
    struct Case {
        UINT type;
        int response;
        int expected;
    };
    // Closing the box gives the button that refuses: Cancel where there is one, No for a yes-no
    // box, and OK when it is the only button. Icon flags in the type must not change this.
    const Case cases[] = {
        {MB_OK, GTK_RESPONSE_OK, IDOK},
        {MB_OK, GTK_RESPONSE_DELETE_EVENT, IDOK},
        {MB_OKCANCEL, GTK_RESPONSE_CANCEL, IDCANCEL},
        {MB_OKCANCEL | MB_ICONWARNING, GTK_RESPONSE_DELETE_EVENT, IDCANCEL},
        {MB_YESNO, GTK_RESPONSE_YES, IDYES},
        {MB_YESNO | MB_ICONWARNING, GTK_RESPONSE_NO, IDNO},
        {MB_YESNO, GTK_RESPONSE_DELETE_EVENT, IDNO},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxResult(c.type, c.response), c.expected) << c.type << " " << c.response;
}

// The desktop's chooser at GTK's own size (1096 x 822) on a 1366 x 768 screen with a panel, and
// smaller dialogs near the edges: inside the work area, over the owner where there is room.
TEST(GtkDialogs, ADialogIsFittedInsideTheWorkAreaOverItsOwner) {
    struct Case {
        const char* what;
        SIZE wanted;
        std::optional<RECT> owner;
        RECT work;
        RECT expected;
    };
    // The size is first cut to the work area, then centred over the owner or, without one, the
    // work area, then pushed inside. In the third case the centre 1283 less 300 gives 983, which
    // would end at 1583, so the left edge moves to 1366 - 600 = 766.
    const Case cases[] = {
        {"taller than the screen", {1096, 822}, RECT{43, 0, 1323, 728}, {0, 0, 1366, 728}, {135, 0, 1231, 728}},
        {"over its owner", {400, 300}, RECT{100, 100, 700, 500}, {0, 0, 1366, 728}, {200, 150, 600, 450}},
        {"owner near the right edge", {600, 300}, RECT{1200, 100, 1366, 400}, {0, 0, 1366, 728}, {766, 100, 1366, 400}},
        {"no owner", {600, 400}, std::nullopt, {0, 32, 1920, 1080}, {660, 356, 1260, 756}},
        {"a second monitor", {800, 900}, RECT{1366, 0, 2646, 720}, {1366, 0, 2646, 720}, {1606, 0, 2406, 720}},
    };
    for (const Case& c : cases) {
        const RECT got = FitDialogToWorkArea(c.wanted, c.owner, c.work);
        EXPECT_TRUE(got.left == c.expected.left && got.top == c.expected.top && got.right == c.expected.right &&
                    got.bottom == c.expected.bottom)
            << c.what << ": " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
}

}  // namespace
}  // namespace zth::win::test
