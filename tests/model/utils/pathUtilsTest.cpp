// Program folder, paths resolved against it, file names and folder-tree removal.
#include "model/utils/pathUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/utils/textUtils.h"
#include "support/tempDir.h"

namespace fs = std::filesystem;
using zth::test::TempDir;

// Covers the path helpers, the textual ones with tables of inputs and the folder removal with real
// files and links. The resolving test builds its expected paths from GetModuleDir, so it relies on
// this first test, which compares that folder with the one behind /proc/self/exe.
TEST(GetModuleDir, IsTheExecutablesFolderWithATrailingSlash) {
    const std::string expected = fs::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(GetModuleDir(), Utf8ToWstring(expected));
    EXPECT_EQ(GetModuleDirectory(), GetModuleDir());
}

TEST(ResolveModulePath, PutsTheProgramFolderBeforeDotPaths) {
    const std::wstring folder = GetModuleDir();
    struct Case {
        std::wstring path;
        std::wstring expected;
    };
    // A path is rewritten only if it holds "./" once backslashes count as slashes: "a.\b" becomes
    // "a./b", loses the "./" and gets the folder in front, giving "ab" there. A path without it
    // comes back untouched, backslashes included.
    const Case cases[] = {
        {L"./skin/a.png", folder + L"skin/a.png"},
        {L".\\skin\\ZRThemeDesign\\a.png", folder + L"skin/ZRThemeDesign/a.png"},
        {L"skin/./a.png", folder + L"skin/a.png"},
        {L"./res/t/./unlock/x.png", folder + L"res/t/unlock/x.png"},
        {L"a.\\b", folder + L"ab"},
        // Every "./" goes, so a parent step cannot climb out of the program folder.
        {L"../x.png", folder + L".x.png"},
        {L"/usr/share/x.png", L"/usr/share/x.png"},
        {L"skin\\a.png", L"skin\\a.png"},
        {L"C:\\x\\y.png", L"C:\\x\\y.png"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveModulePath(c.path), c.expected) << WstringToUtf8(c.path);
}

TEST(GetFileNameW, TakesThePartAfterTheLastSeparator) {
    struct Case {
        std::wstring path, expected;
    };
    // Both kinds of slash separate, whichever comes last; a path that ends in one has an empty
    // file name.
    const Case cases[] = {
        {L"", L""},
        {L"a/b/c.png", L"c.png"},
        {L"a\\b\\c.9.png", L"c.9.png"},
        {L"a\\b/c", L"c"},
        {L"c.png", L"c.png"},
        {L"dir/", L""},
        {L"/\u56FE\u7247.jpg", L"\u56FE\u7247.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileNameW(c.path), c.expected) << WstringToUtf8(c.path);
}

TEST(DeleteDirectoryTree, RemovesTheWholeTreeButNoLinkTarget) {
    TempDir dir;
    dir.write("outside/keep.txt", "keep");
    dir.write("tree/a.txt", "a");
    dir.write("tree/sub/deeper/b.txt", "b");
    dir.write("tree/\xE5\x9B\xBE\xE7\x89\x87/c.png", "c");
    fs::create_directories(dir / "tree/empty");
    // Following this link would delete keep.txt, so the removal has to take away the link itself.
    fs::create_directory_symlink(dir / "outside", dir / "tree/sub/linkToFolder");
    fs::create_symlink(dir / "outside/keep.txt", dir / "tree/linkToFile");

    EXPECT_EQ(DeleteDirectoryTree(Utf8ToWstring(dir / "tree")), 0);
    // symlink_status does not follow links, so even a dangling link left at this path would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "tree")));
    EXPECT_EQ(TempDir::read(dir / "outside/keep.txt"), "keep");
}

TEST(DeleteDirectoryTree, RefusesWhatIsNotAListableFolder) {
    TempDir dir;
    const std::string file = dir.write("file.txt", "x");
    dir.write("target/keep.txt", "keep");
    fs::create_directory_symlink(dir / "target", dir / "link");
    // A link to a folder is refused when it is the path itself, unlike the links inside a tree,
    // which are removed with it.
    const std::wstring cases[] = {L"", Utf8ToWstring(dir / "missing"), Utf8ToWstring(file), Utf8ToWstring(dir / "link")};
    for (const std::wstring& path : cases)
        EXPECT_EQ(DeleteDirectoryTree(path), -1) << WstringToUtf8(path);
    EXPECT_EQ(TempDir::read(file), "x");
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(TempDir::read(dir / "target/keep.txt"), "keep");
}
