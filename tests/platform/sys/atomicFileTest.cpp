// Replacing a file whole or not at all.
#include "platform/sys/atomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "support/fileSizeLimit.h"
#include "support/tempDir.h"

namespace fs = std::filesystem;
using zth::test::TempDir;

namespace {

// A set makes the comparison independent of the order in which the directory is listed. Subfolders
// are named but not entered, and hidden files count, so a leftover temporary would show.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(AtomicFile, CreatesAndReplacesWithoutLeavingTemporaries) {
    TempDir dir;
    const std::string path = dir / "side.txt";
    // The first call creates the file and the later ones replace it with ever shorter contents, so
    // a tail left from the longer version would be seen. Empty contents must give an empty file,
    // not a failure.
    ASSERT_TRUE(zth::sys::writeFileAtomically(path, "first version, long"));
    EXPECT_EQ(TempDir::read(path), "first version, long");
    ASSERT_TRUE(zth::sys::writeFileAtomically(path, "second"));
    EXPECT_EQ(TempDir::read(path), "second");
    ASSERT_TRUE(zth::sys::writeFileAtomically(path, ""));
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"side.txt"});
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissions) {
    TempDir dir;
    const std::string path = dir.write("kept.txt", "old");
    // chmod sets the mode exactly, whatever the umask, which gives the test a known mode to find
    // again after the replacement.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(zth::sys::writeFileAtomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A new file gets the permissions of any new file, the process umask applied.
TEST(AtomicFile, NewFileGetsTheUmasksPermissions) {
    TempDir dir;
    // With this umask the usual 0666 of a new file becomes 0666 & ~027 = 0640. The umask belongs
    // to the whole process, so it is put back before the assertions, which could leave the test
    // early.
    const mode_t previous = ::umask(027);
    const bool written = zth::sys::writeFileAtomically(dir / "new.txt", "new");
    const bool copied = zth::sys::copyFileAtomically(dir / "new.txt", dir / "copy.txt");
    ::umask(previous);
    ASSERT_TRUE(written && copied);
    for (const char* name : {"new.txt", "copy.txt"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    }
}

TEST(AtomicFile, RefusesTargetsThatAreNotPlainFiles) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    // In turn: no name, a folder, a folder with a trailing slash, a file in a folder that does not
    // exist, and a device.
    const std::string cases[] = {"", dir / "folder", dir / "folder/", dir / "missing/x.txt", "/dev/null"};
    for (const std::string& path : cases) {
        EXPECT_FALSE(zth::sys::writeFileAtomically(path, "x")) << path;
        // The source can be read, so a refusal here is due to the target.
        EXPECT_FALSE(zth::sys::copyFileAtomically("/proc/self/status", path)) << path;
    }
    // Replacing by rename would put a plain file in place of the device, so its type is checked as
    // well as the return values.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

// A write that fails part-way (here at the file size limit, as on a full disk) leaves the old
// file as it was and no temporary behind, for both the buffer write and the copy.
TEST(AtomicFile, FailedWriteLeavesOldFileWhole) {
    TempDir dir;
    const std::string target = dir.write("target.bin", "old contents");
    const std::string big(256 * 1024, 'b');
    // The source is four times the limit and is written before the limit applies; inside the block
    // below it could not be created.
    const std::string source = dir.write("source.bin", big);
    {
        // The limit holds for this block only, so the checks that follow run under normal
        // conditions.
        zth::test::ScopedFileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(zth::sys::writeFileAtomically(target, big));
        EXPECT_FALSE(zth::sys::copyFileAtomically(source, target));
    }
    EXPECT_EQ(TempDir::read(target), "old contents");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"target.bin", "source.bin"}));
}

TEST(AtomicFile, UncommittedFileLeavesNothing) {
    TempDir dir;
    const std::string target = dir.write("target.txt", "old");
    {
        // The inner block destroys the object with half of the contents written and nothing
        // committed, so the checks after it see what the destructor leaves behind.
        zth::sys::AtomicFile file(target);
        ASSERT_TRUE(file.isOpen());
        ASSERT_TRUE(file.write("half"));
    }
    EXPECT_EQ(TempDir::read(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"target.txt"});
}

// Files without a size (those of /proc) are copied by reading them; large files whole.
TEST(AtomicFile, CopiesFilesOfEverySize) {
    TempDir dir;
    // The extra 17 bytes keep the size from being a multiple of a usual buffer size, so the last,
    // partly filled block is tested too.
    std::string large(3 * 1024 * 1024 + 17, '\0');
    // The pattern repeats every 251 bytes, a prime, and so does not line up with blocks of a power
    // of two: a block lost, doubled or swapped changes the contents.
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7919 % 251);
    const std::string sources[] = {dir.write("empty", ""), dir.write("large", large), "/proc/self/cmdline"};
    for (const std::string& source : sources) {
        // Each round copies to the same target, so the short /proc contents replace the large file
        // and must leave nothing of it.
        const std::string target = dir / "copy";
        ASSERT_TRUE(zth::sys::copyFileAtomically(source, target)) << source;
        const std::string copied = TempDir::read(target);
        EXPECT_EQ(copied.size(), TempDir::read(source).size()) << source;
        // Compared as a plain condition, so that a mismatch does not print megabytes of contents.
        EXPECT_TRUE(copied == TempDir::read(source)) << source;
    }
    EXPECT_FALSE(zth::sys::copyFileAtomically(dir / "missing", dir / "copy2"));
    EXPECT_FALSE(fs::exists(dir / "copy2"));
}

// A tree unpacked without flushing is flushed whole; a link in it is passed over, not followed.
TEST(FlushTree, FlushesEveryFileAndFolderOfATree) {
    TempDir dir;
    dir.write("tree/a.xml", "a");
    dir.write("tree/icons/res/b.png", "b");
    fs::create_directories(dir / "tree/empty");
    // The link points to nothing, so following it would fail; the success expected for the tree
    // shows that it is passed over.
    fs::create_symlink(dir / "missing", dir / "tree/icons/dangling");
    struct Case {
        std::string folder;
        bool flushed;
    };
    const Case cases[] = {
        {dir / "tree", true}, {dir / "tree/", true}, {dir / "tree/empty", true},
        {dir / "missing", false}, {dir / "tree/a.xml", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zth::sys::flushTree(c.folder), c.flushed) << c.folder;
    // Cleared first, so that ENOENT can only have been set after this point.
    errno = 0;
    EXPECT_FALSE(zth::sys::flushTree(dir / "missing"));
    EXPECT_EQ(errno, ENOENT);
}
