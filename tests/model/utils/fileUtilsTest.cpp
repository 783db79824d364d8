// Path texts, files and folder trees, key=value files and XML documents on disk.
#include "model/utils/fileUtils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "platform/sys/atomicFile.h"
#include "platform/sys/fileChanges.h"
#include "support/fileSizeLimit.h"
#include "support/tempDir.h"

namespace fs = std::filesystem;
using zth::test::TempDir;

namespace {

// Every file and folder below root, relative to it, folders with a trailing '/'.
std::set<std::string> treeOf(const std::string& root) {
    std::set<std::string> paths;
    // The iterator does not descend into links to folders, so a link appears as one entry and
    // nothing behind it is listed.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        // is_directory() follows links and would answer true for a link to a folder, so the
        // symlink test keeps such a link without the trailing '/'.
        paths.insert(entry.is_directory() && !entry.is_symlink() ? relative + "/" : relative);
    }
    return paths;
}

// Sets access and write time alike, in whole seconds, on a file or a folder; a link is itself
// changed, not its target. A failed ASSERT leaves just this helper, so the calling test records
// the failure but runs on.
void setWriteTime(const std::string& path, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

}  // namespace

TEST(FileUtils, PathTexts) {
    struct Case { const char* path; const char* name; const char* stem; const char* extension; const char* parent; };
    // The name starts after the last '/' or '\', but the parent is cut at '/' alone: "a/b\c" has
    // the name "c" and the parent "a". The extension runs from the last dot of the whole path, so
    // a dot in a folder name counts when the file name has none, as in "my.theme/readme".
    const Case cases[] = {
        {"res/icons/phone.png", "phone.png", "phone", ".png", "res/icons"},
        {"a\\b/c\\d.txt", "d.txt", "d", ".txt", "a\\b"},
        {"a/b\\c", "c", "c", "", "a"},
        {"folder/", "", "", "", "folder"},
        {"my.theme/readme", "readme", "readme", ".theme/readme", "my.theme"},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz", ""},
        {"noext", "noext", "noext", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(fileStemOf(c.path), c.stem) << c.path;
        EXPECT_EQ(fileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(parentDirOf(c.path), c.parent) << c.path;
    }
}

TEST(FileUtils, CharacterClassTests) {
    struct Case { std::string text; bool printable; bool digits; };
    // The empty text counts as printable but not as digits. Space and '~' are the two ends of the
    // printable range; tab, 0x7F and the bytes of a UTF-8 letter lie outside it. A sign is no
    // digit.
    const Case cases[] = {
        {"", true, false},          {"0123456789", true, true}, {"12a", true, false},
        {" ~", true, false},        {"a\tb", false, false},     {"\x7F", false, false},
        {"\xC3\xA9", false, false}, {"-1", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPrintableAscii(c.text), c.printable) << c.text;
        EXPECT_EQ(isAllDigits(c.text), c.digits) << c.text;
    }
    // Just the part after the last slash is judged: the same three bytes pass as a folder name and
    // fail as a file name.
    EXPECT_TRUE(isPrintableAsciiFileName("\xE4\xB8\xBB/icon.png"));
    EXPECT_FALSE(isPrintableAsciiFileName("icons/\xE4\xB8\xBB.png"));
}

// A read-only file fails the read-and-write test also when the tests run as root.
TEST(FileUtils, ExistenceAccessAndSize) {
    TempDir dir;
    const std::string writable = dir.write("rw.txt", "12345");
    const std::string readOnly = dir.write("ro.txt", "abc");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::chmod((dir / "folder").c_str(), 0555), 0);

    struct Case { std::string path; bool exists; bool readWrite; uint64_t size; };
    // Mode 0444 makes fileExists false for a file, while a folder passes even with mode 0555. Size
    // 0 is the answer for a folder as well as for a missing path, so the size alone cannot tell
    // whether something is there.
    const Case cases[] = {
        {writable, true, true, 5},   {readOnly, true, false, 3},         {dir / "folder", true, true, 0},
        {dir / "folder/", true, true, 0}, {dir / "missing", false, false, 0}, {"", false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pathExists(c.path), c.exists) << c.path;
        EXPECT_EQ(fileExists(c.path), c.readWrite) << c.path;
        EXPECT_EQ(fileSize(c.path), c.size) << c.path;
    }
}

// One opening of a candidate answers as fileExists and fileSize do, and its copy makes the
// target's folder only when it is missing.
TEST(FileUtils, CandidateFileAnswersAsTheSeparateTests) {
    TempDir dir;
    const std::string writable = dir.write("rw.txt", "12345");
    const std::string readOnly = dir.write("ro.txt", "abc");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    fs::create_directory(dir / "folder");
    for (const std::string& path : {writable, readOnly, dir / "folder", dir / "missing", std::string()}) {
        const CandidateFile file(path);
        // The expected answers come from the separate functions rather than from a table, so the
        // two ways of asking cannot drift apart unnoticed.
        EXPECT_EQ(file.exists(), fileExists(path)) << path;
        EXPECT_EQ(file.size(), fileSize(path)) << path;
    }

    const CandidateFile file(writable);
    // The target's folder is passed beside the target; here both "made" and "made/here" are
    // missing and have to be created.
    EXPECT_EQ(file.copyTo(dir / "made/here/copy.txt", dir / "made/here/"), CandidateFile::CopyResult::copied);
    EXPECT_EQ(TempDir::read(dir / "made/here/copy.txt"), "12345");
    // A second copy from the same opening starts again at the first byte.
    EXPECT_EQ(file.copyTo(dir / "made/again.txt", dir / "made/"), CandidateFile::CopyResult::copied);
    EXPECT_EQ(TempDir::read(dir / "made/again.txt"), "12345");
    // rw.txt is a regular file, so no folder can be made below it; this has a result of its own,
    // apart from a copy that fails once its folder is there.
    EXPECT_EQ(file.copyTo(dir / "rw.txt/under/x.txt", dir / "rw.txt/under/"), CandidateFile::CopyResult::folderNotMade);
    fs::create_directories(dir / "made/folder.txt");
    // The folder "made" exists, but the target's name is taken by a folder, which a file cannot
    // replace.
    EXPECT_EQ(file.copyTo(dir / "made/folder.txt", dir / "made/"), CandidateFile::CopyResult::failed);
    EXPECT_EQ(CandidateFile(readOnly).copyTo(dir / "ro-copy.txt", dir.path()), CandidateFile::CopyResult::failed);
}

TEST(FileUtils, MakeDirsCreatesEveryFolderAlongThePath) {
    TempDir dir;
    // The table's paths are relative, so the current folder has to be the temporary one for treeOf
    // to see what they make.
    zth::test::ScopedCurrentDir here(dir.path());
    dir.write("file", "x");
    struct Case { std::string path; bool result; std::set<std::string> tree; };
    // An empty path succeeds and makes nothing, the last folder is made with or without a closing
    // slash, and a doubled slash counts as one. A backslash is an ordinary character of the name
    // here, unlike in fileNameOf. A regular file in the way makes the call fail.
    const Case cases[] = {
        {"", true, {}},
        {"a/b/c/", true, {"a/", "a/b/", "a/b/c/"}},
        {"a/b/c", true, {"a/", "a/b/", "a/b/c/"}},
        {"x//y", true, {"x/", "x/y/"}},
        {"back\\slash/", true, {"back\\slash/"}},
        {"file/sub/", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeDirs(c.path), c.result) << c.path;
        std::set<std::string> tree = treeOf(dir.path());
        tree.erase("file");
        EXPECT_EQ(tree, c.tree) << c.path;
        // Clears the folders before the next case, or "a/b/c" would find those of "a/b/c/" and
        // prove nothing. The set is sorted, so "a/" goes first with its contents; remove_all on
        // the paths already gone is no error.
        for (const std::string& made : tree)
            fs::remove_all(dir / made);
    }
    EXPECT_TRUE(makeDirs(dir / "abs/olute"));
    EXPECT_TRUE(fs::is_directory(dir / "abs/olute"));
}

TEST(FileUtils, MakeParentDirNeedsASlash) {
    TempDir dir;
    zth::test::ScopedCurrentDir here(dir.path());
    // Without a slash the path names no parent, and that is reported as failure rather than as
    // nothing to do.
    EXPECT_FALSE(makeParentDir("bare.txt"));
    EXPECT_TRUE(makeParentDir("p/q/file.txt"));
    EXPECT_EQ(treeOf(dir.path()), (std::set<std::string>{"p/", "p/q/"}));
}

TEST(FileUtils, CopyFileCopiesWholeAndReplaces) {
    TempDir dir;
    // One MiB and three bytes is no multiple of a usual buffer size, so the copy has to handle a
    // short last block.
    std::string contents(1024 * 1024 + 3, '\0');
    // The first term repeats every 256 bytes; the second changes every 512, so neighbouring blocks
    // differ and a block lost or written twice shows up.
    for (size_t i = 0; i < contents.size(); ++i)
        contents[i] = static_cast<char>((i * 31) ^ (i >> 9));
    const std::string source = dir.write("src.bin", contents);
    ASSERT_TRUE(copyFile(source, dir / "made/on/the/way.bin"));
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(TempDir::read(dir / "made/on/the/way.bin") == contents);

    // Three bytes replace more than a million: any of the old contents left behind the new ones
    // would show in the comparison.
    const std::string shortSource = dir.write("short.txt", "new");
    ASSERT_TRUE(copyFile(shortSource, dir / "src.bin"));
    EXPECT_EQ(TempDir::read(dir / "src.bin"), "new");
}

// Copies made while the thread writes scratch (the export's work folder) may share the source's
// data; replacing such a copy, which always makes a new file, leaves the source as it was. Other
// copies are files of their own.
TEST(FileUtils, ScratchCopiesShareTheSourcesDataOthersDoNot) {
    TempDir dir;
    const std::string source = dir.write("theme/a.png", "picture");
    // Two names with the same inode number are one file, as both lie in the same temporary folder.
    // A failed stat gives 0.
    const auto inode = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    ASSERT_TRUE(copyFile(source, dir / "own/a.png"));
    EXPECT_NE(inode(dir / "own/a.png"), inode(source));
    {
        // The scratch mode lasts as long as this object, so the copy to "own" above was made
        // outside it.
        const zth::sys::ScratchWrites scratch;
        ASSERT_TRUE(copyFile(source, dir / "work/made/a.png"));
        EXPECT_EQ(inode(dir / "work/made/a.png"), inode(source));
        // Writing in place would change the source too, since both names lead to one inode. The
        // replacement gives this name a new file and leaves the old inode to the source.
        ASSERT_TRUE(zth::sys::writeFileAtomically(dir / "work/made/a.png", "changed"));
    }
    EXPECT_EQ(TempDir::read(dir / "work/made/a.png"), "changed");
    EXPECT_EQ(TempDir::read(source), "picture");
    EXPECT_EQ(TempDir::read(dir / "own/a.png"), "picture");
}

TEST(FileUtils, CopyFileOntoItself) {
    TempDir dir;
    const std::string path = dir.write("sub/same.txt", "keep me");
    EXPECT_TRUE(copyFile(path, path));
    // A different text for the same file must not empty it before reading.
    EXPECT_TRUE(copyFile(path, dir / "sub/./same.txt"));
    EXPECT_EQ(TempDir::read(path), "keep me");
}

// A source must be a regular file that passes the read-and-write test, and a target needs a slash
// in its path. The refused copies to out.txt must not leave even an empty file there.
TEST(FileUtils, CopyFileRefusals) {
    TempDir dir;
    const std::string readOnly = dir.write("ro.txt", "abc");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string source = dir.write("src.txt", "abc");
    EXPECT_FALSE(copyFile(readOnly, dir / "out.txt"));
    EXPECT_FALSE(copyFile(dir / "missing.txt", dir / "out.txt"));
    EXPECT_FALSE(copyFile(source, "bare-name.txt"));
    EXPECT_FALSE(copyFile(dir.path(), dir / "out.txt"));
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
    // Every write to this device fails for lack of space. The check after it makes sure that the
    // device was not replaced by a regular file, which a copy renamed over its target could do
    // when run as root.
    EXPECT_FALSE(copyFile(source, "/dev/full"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A copy that runs out of space leaves the old target as it was and no partial file.
TEST(FileUtils, CopyFileOntoFullDiskLeavesNoPartialFile) {
    TempDir dir;
    const std::string source = dir.write("big.bin", std::string(512 * 1024, 'z'));
    const std::string existing = dir.write("existing.bin", "old");
    {
        // The source has 512 KiB and the limit is 100 KiB, so the write breaks off part way. The
        // limit ends with this block, before the results are read back.
        zth::test::ScopedFileSizeLimit limit(100 * 1024);
        EXPECT_FALSE(copyFile(source, dir / "fresh.bin"));
        EXPECT_FALSE(copyFile(source, existing));
    }
    EXPECT_EQ(TempDir::read(existing), "old");
    // The whole tree is compared, so a temporary file left under another name would be noticed as
    // well.
    EXPECT_EQ(treeOf(dir.path()), (std::set<std::string>{"big.bin", "existing.bin"}));
}

// Files of unlock_amazing and unlock_slide meet in one "unlock" folder with their sub-folders
// kept. A folder named unlock_magazine is left out at the top and deeper down, and a folder
// without files is not made in the copy.
TEST(FileUtils, CopyFolderMergesUnlockStylesAndLeavesMagazineOut) {
    TempDir dir;
    dir.write("tpl/description.xml", "d");
    dir.write("tpl/icons/res/drawable/a.png", "a");
    dir.write("tpl/unlock_amazing/manifest.xml", "amazing");
    dir.write("tpl/unlock_amazing/drawable-hdpi/clock.png", "clock");
    dir.write("tpl/unlock_slide/theme.xml", "slide");
    dir.write("tpl/unlock_magazine/magazine.xml", "m");
    dir.write("tpl/icons/unlock_magazine/deep.txt", "m");
    fs::create_directories(dir / "tpl/emptyFolder/inner");
    // The target comes first and the source second, the reverse of copyFile.
    copyFolder(dir / "theme/", dir / "tpl/");
    const std::set<std::string> expected = {
        "description.xml", "icons/", "icons/res/", "icons/res/drawable/", "icons/res/drawable/a.png",
        "unlock/", "unlock/manifest.xml", "unlock/drawable-hdpi/", "unlock/drawable-hdpi/clock.png",
        "unlock/theme.xml",
    };
    EXPECT_EQ(treeOf(dir / "theme/"), expected);
    EXPECT_EQ(TempDir::read(dir / "theme/unlock/drawable-hdpi/clock.png"), "clock");
}

// Templates may be installed read-only. Root passes every permission test, so the test looks at
// what the copy does instead: it never opens a template file for writing, and every copy gets the
// user's write permission whatever the template file's mode.
TEST(FileUtils, CopyFolderOnlyReadsTheTemplateAndMakesWritableCopies) {
    TempDir dir;
    const std::string readOnly = dir.write("tpl/icons/ro.png", "ro");
    const std::string ownerOnly = dir.write("tpl/unlock_amazing/owner.xml", "owner");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(ownerOnly.c_str(), 0400), 0);

    // Non-blocking, so that the read below returns at once with an error instead of hanging when
    // the copy caused no event.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watches have to be in place before the copy. Closing a file reports whether it had been
    // open for writing, which shows the kind of opening even when nothing was written.
    for (const std::string& file : {readOnly, ownerOnly})
        ASSERT_GE(::inotify_add_watch(watch, file.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MODIFY), 0);

    EXPECT_TRUE(copyFolder(dir / "theme/", dir / "tpl/"));

    // The events are read through a cast pointer, so the byte buffer needs the alignment of the
    // structure.
    alignas(inotify_event) char events[4096];
    const ssize_t length = ::read(watch, events, sizeof events);
    ::close(watch);
    int reads = 0;
    // Events vary in length: each is the fixed header plus len bytes of name. After a failed read
    // the length is -1, the loop does not run, and the count of reads below fails the test.
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        EXPECT_EQ(event->mask & (IN_CLOSE_WRITE | IN_MODIFY), 0u) << "a template file was opened for writing";
        reads += (event->mask & IN_CLOSE_NOWRITE) != 0 ? 1 : 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    // One close per template file. Without this count the test would also pass if the copy had not
    // touched the watched files.
    EXPECT_EQ(reads, 2);

    struct Case { const char* copy; const char* contents; };
    for (const Case& c : {Case{"theme/icons/ro.png", "ro"}, Case{"theme/unlock/owner.xml", "owner"}}) {
        EXPECT_EQ(TempDir::read(dir / c.copy), c.contents) << c.copy;
        struct stat st {};
        ASSERT_EQ(::stat((dir / c.copy).c_str(), &st), 0) << c.copy;
        // The sources have modes 0444 and 0400, so a copy that took over the mode would lack this
        // bit.
        EXPECT_NE(st.st_mode & S_IWUSR, 0u) << c.copy;
    }
}

TEST(FileUtils, CopyFolderAcceptsBackslashesInTheSource) {
    TempDir dir;
    dir.write("tpl/sub/f.txt", "f");
    // On Linux "tpl\sub\" would be a single odd name; the listing proves that copyFolder reads its
    // backslashes as slashes.
    copyFolder(dir / "out/", dir / "tpl\\sub\\");
    EXPECT_EQ(treeOf(dir / "out/"), std::set<std::string>{"f.txt"});
}

TEST(FileUtils, RemoveDirRemovesTreeButNeverFollowsLinks) {
    TempDir dir;
    dir.write("outside/precious.txt", "p");
    dir.write("theme/a/b/c.txt", "c");
    dir.write("theme/top.txt", "t");
    fs::create_directories(dir / "theme/empty");
    // Three links lead out of the tree: to a folder from inside, to a file from inside, and one
    // that is itself the path to remove. In each case the link has to go and its target stay.
    fs::create_directory_symlink(dir / "outside", dir / "theme/a/linkToFolder");
    fs::create_symlink(dir / "outside/precious.txt", dir / "theme/linkToFile");
    fs::create_directory_symlink(dir / "outside", dir / "linkAtTop");

    EXPECT_TRUE(removeDir(dir / "theme/"));
    EXPECT_FALSE(fs::exists(dir / "theme"));
    // With the closing slash the system would resolve the path to the linked folder, so the link
    // itself must be addressed without it.
    EXPECT_TRUE(removeDir(dir / "linkAtTop/"));
    // symlink_status asks about the link; a plain exists() would follow it and answer for the
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "linkAtTop")));
    EXPECT_EQ(treeOf(dir.path()), (std::set<std::string>{"outside/", "outside/precious.txt"}));
}

// Caches of file contents (the decoded pictures) look at their files again after any of these.
TEST(FileUtils, WritingCopyingAndRemovingAreNotedAsFileChanges) {
    TempDir dir;
    const std::string source = dir.write("a.txt", "a");
    dir.write("folder/b.txt", "b");
    // The order matters: the second case removes the file that the first one made.
    const struct {
        const char* name;
        std::function<bool()> change;
    } cases[] = {
        {"copy", [&] { return copyFile(source, dir / "copy.txt"); }},
        {"remove file", [&] { return removeFile(dir / "copy.txt"); }},
        {"remove folder", [&] { return removeDir(dir / "folder/"); }},
    };
    for (const auto& c : cases) {
        const std::uint64_t before = zth::sys::fileChangeCount();
        ASSERT_TRUE(c.change()) << c.name;
        // Growth is enough; a single operation may be counted more than once.
        EXPECT_GT(zth::sys::fileChangeCount(), before) << c.name;
    }
}

TEST(FileUtils, RemoveDirOfWhatIsNoFolder) {
    TempDir dir;
    const std::string file = dir.write("file.txt", "f");
    // A path where nothing exists counts as removed, also when a regular file stands in the middle
    // of it. An existing file is refused and kept.
    EXPECT_TRUE(removeDir(dir / "missing/"));
    EXPECT_TRUE(removeDir(dir / "file.txt/below/"));
    EXPECT_FALSE(removeDir(file));
    EXPECT_TRUE(fs::exists(file));
    // Should the empty path ever be taken for the current folder, the loss would be confined to
    // this temporary one.
    zth::test::ScopedCurrentDir here(dir.path());
    EXPECT_FALSE(removeDir(""));
    EXPECT_TRUE(fs::exists(file));
}

TEST(FileUtils, ListingsSplitFoldersFromFiles) {
    TempDir dir;
    dir.write("res/b.png", "");
    dir.write("res/a.xml", "");
    dir.write("res/sub1/x", "");
    fs::create_directories(dir / "res/sub2");
    fs::create_directory_symlink(dir / "res/sub2", dir / "res/link");
    std::vector<std::string> folders;
    std::vector<std::string> files;
    // The expected lists keep the order in which the system returns the entries, and the vectors
    // are compared in order, so the listings must not sort. A link to a folder is listed among the
    // files.
    for (const auto& entry : fs::directory_iterator(dir / "res"))
        (entry.is_directory() && !entry.is_symlink() ? folders : files).push_back(entry.path().filename());
    for (const std::string& folder : {dir / "res", dir / "res/"}) {
        EXPECT_EQ(listFolders(folder), folders) << folder;
        EXPECT_EQ(listFiles(folder), files) << folder;
    }
    EXPECT_TRUE(listFolders(dir / "missing").empty());
    EXPECT_TRUE(listFiles(dir / "res/b.png").empty());
}

TEST(FileUtils, LatestWriteTimeIsTheNewestFileAtAnyDepth) {
    TempDir dir;
    setWriteTime(dir.write("t/a.txt", ""), 1000);
    setWriteTime(dir.write("t/sub/deeper/b.txt", ""), 5000);
    setWriteTime(dir.write("t/sub/c.txt", ""), 3000);
    fs::create_directories(dir / "t/emptyButNew");
    // Folder times are set last, because creating an entry inside a folder renews its write time.
    // At 9000 they are newer than every file, yet the answer is 5000, from the deepest file;
    // without any file it is 0.
    setWriteTime(dir / "t/emptyButNew", 9000);
    setWriteTime(dir / "t/sub", 9000);
    EXPECT_EQ(latestWriteTime(dir / "t/"), 5000);
    EXPECT_EQ(latestWriteTime(dir / "t/emptyButNew/"), 0);
    EXPECT_EQ(latestWriteTime(dir / "missing/"), 0);
}

TEST(FileUtils, ReadKeyValueFilePassesOverWhatIsNoEntry) {
    TempDir dir;
    const std::string text =
        "# comment=ignored\r\n"
        "\r\n"
        "\n"
        "no equals sign\n"
        "emptyCrLf=\r\n"
        "emptyLf=\n"
        "b=1\r\n"
        "a=x=y\n"
        "=valueOfEmptyKey\n"
        " spaced = kept \r\n"
        "dup=first\n"
        "dup=second\r\n"
        "last=noLineEnd";
    // A line is split at its first '=', so "a=x=y" gives "x=y". Spaces are kept, and the carriage
    // return goes with the line end. Comment lines, lines without '=' and entries with an empty
    // value are dropped, an empty key is kept, and the later of two equal keys wins.
    const StringMap expected = {
        {"a", "x=y"},           {"b", "1"},        {"", "valueOfEmptyKey"},
        {" spaced ", " kept "}, {"dup", "second"}, {"last", "noLineEnd"},
    };
    EXPECT_EQ(readKeyValueFile(dir.write("side.txt", text)), expected);
    EXPECT_TRUE(readKeyValueFile(dir / "missing.txt").empty());
}

TEST(FileUtils, KeyValueFileIsWrittenSortedWithCrLfAndReadsBack) {
    TempDir dir;
    const std::string path = dir / "config_theme.txt";
    // Keys are sorted by byte value, so "Alpha" comes before "alpha".
    const StringMap map = {{"zeta", "1"}, {"Alpha", "v=w"}, {"alpha", "\xE4\xB8\xBB"}, {"mid", "a b"}};
    ASSERT_TRUE(writeKeyValueFile(map, path));
    EXPECT_EQ(TempDir::read(path), "Alpha=v=w\r\nalpha=\xE4\xB8\xBB\r\nmid=a b\r\nzeta=1\r\n");
    EXPECT_EQ(readKeyValueFile(path), map);

    // Such a pair does not survive the round trip: the writer puts down "empty=", and the reader
    // passes over a key without a value.
    ASSERT_TRUE(writeKeyValueFile({{"empty", ""}, {"k", "v"}}, path));
    EXPECT_EQ(TempDir::read(path), "empty=\r\nk=v\r\n");
    EXPECT_EQ(readKeyValueFile(path), (StringMap{{"k", "v"}}));

    // Unlike copyFile, the writer does not create a missing folder.
    EXPECT_FALSE(writeKeyValueFile(map, dir / "missing/folder.txt"));
}

TEST(FileUtils, SaveXmlPrintsIndentedWithCrLf) {
    TempDir dir;
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    tinyxml2::XMLElement* root = document.NewElement("theme");
    root->SetAttribute("version", "9.1");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* colour = root->InsertNewChildElement("color");
    colour->SetAttribute("name", "accent");
    colour->SetText("#007dff");
    root->InsertNewChildElement("group")->InsertNewChildElement("empty");

    const std::string path = dir / "theme.xml";
    ASSERT_TRUE(saveXml(&document, path));
    // Pins the exact bytes: four spaces per level, a text element on one line, an empty element in
    // its short form, and a carriage return before each newline, the last one included.
    EXPECT_EQ(TempDir::read(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<theme version=\"9.1\">\r\n"
              "    <color name=\"accent\">#007dff</color>\r\n"
              "    <group>\r\n"
              "        <empty/>\r\n"
              "    </group>\r\n"
              "</theme>\r\n");

    tinyxml2::XMLDocument reloaded;
    ASSERT_TRUE(loadXml(&reloaded, path));
    EXPECT_STREQ(reloaded.FirstChildElement("theme")->FirstChildElement("color")->GetText(), "#007dff");
    // No document, no path and a missing folder are each reported as false; the folder is not
    // created.
    EXPECT_FALSE(saveXml(nullptr, path));
    EXPECT_FALSE(saveXml(&document, ""));
    EXPECT_FALSE(saveXml(&document, dir / "missing/theme.xml"));
}

TEST(FileUtils, LoadXmlRefusals) {
    TempDir dir;
    tinyxml2::XMLDocument document;
    const std::string good = dir.write("good.xml", "<a/>");
    EXPECT_FALSE(loadXml(nullptr, good));
    EXPECT_FALSE(loadXml(&document, ""));
    EXPECT_FALSE(loadXml(&document, dir / "missing.xml"));
    // A wrong nesting of tags and a file without any content both count as failures, as does the
    // path of a folder.
    EXPECT_FALSE(loadXml(&document, dir.write("broken.xml", "<a><b></a>")));
    EXPECT_FALSE(loadXml(&document, dir.write("empty.xml", "")));
    EXPECT_FALSE(loadXml(&document, dir.path()));

    // A file beyond the size bound is refused before it is parsed.
    const std::string huge = dir.write("huge.xml", "<a/>");
    // The bound is 16 MiB, 16777216 bytes, and the file is one byte longer. It is extended with
    // zero bytes after a complete "<a/>", so its beginning would parse and the refusal comes from
    // the size.
    fs::resize_file(huge, (uint64_t{16} << 20) + 1);
    EXPECT_FALSE(loadXml(&document, huge));
    // The same document object has been through the failed loads above and must still be usable.
    EXPECT_TRUE(loadXml(&document, good));
}
