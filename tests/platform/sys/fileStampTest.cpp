// File stamps tell the states of a file apart without reading it.
#include "platform/sys/fileStamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/tempDir.h"

namespace {

using zth::sys::StampOfFile;
using zth::sys::StampText;

TEST(FileStamp, OnlyARegularFileHasOne) {
    zth::test::TempDir dir;
    const std::string file = dir.write("a.png", "1234");
    std::filesystem::create_directories(dir / "folder");
    EXPECT_TRUE(StampOfFile(file).has_value());
    EXPECT_EQ(StampOfFile(file)->size, 4);
    // A folder exists but has no stamp, just like a missing file and an empty path. The text form
    // shows all three as a dash, so it needs no separate check.
    for (const std::string& path : {dir / "folder", dir / "missing.png", std::string()}) {
        EXPECT_FALSE(StampOfFile(path).has_value()) << path;
        EXPECT_EQ(StampText(path), "-") << path;
    }
}

// A picture written over in place or replaced by a rename has another stamp.
TEST(FileStamp, AFileWrittenOverOrReplacedHasAnotherStamp) {
    zth::test::TempDir dir;
    const std::string file = dir.write("a.png", "1234");
    const auto before = StampOfFile(file);
    const std::string text = StampText(file);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(StampOfFile(file), before) << "looking changes nothing";

    // One byte longer than before, so the stamps differ by size even if both writes fall within
    // the same tick of the file clock.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "12345";
    const auto rewritten = StampOfFile(file);
    EXPECT_NE(rewritten, before) << "written again in place";

    // The same bytes and size as the first version, so neither can tell them apart. Both files
    // exist together until the rename, which guarantees different inodes.
    const std::string other = dir.write("b.png", "1234");
    std::filesystem::rename(other, file);
    EXPECT_NE(StampOfFile(file)->inode, rewritten->inode) << "replaced by a rename";
    EXPECT_NE(StampText(file), text);
}

}  // namespace
