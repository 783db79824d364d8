// Bringing a designer's picture into the amazing lock screen's picture folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazingFixtures.h"

using zth::test::AmazingTheme;
using zth::test::TempDir;

namespace {

// A file of the given size without writing its bytes.
std::string fileOfSize(const TempDir& dir, const std::string& relative, uint64_t size) {
    const std::string path = dir.write(relative, "");
    // Extending the empty file with resize_file gives it the wanted length without a buffer, and
    // the added bytes read as zeros. The 1048576-byte cases need nothing more, since just the size
    // matters there.
    std::filesystem::resize_file(path, size);
    return path;
}

}  // namespace

TEST(AmazingPictureImport, ResultCodes) {
    TempDir designer;
    struct Case {
        const char* what;
        std::string src;
        int32_t result;
        std::string storedName;
    };
    // The rows also fix which check wins. An empty file with a non-ASCII name gives -5, not -20,
    // so the name is judged before the size. The size limit is inclusive: 1048576 bytes pass and
    // 1048577 fail.
    const Case cases[] = {
        {"missing file", designer / "none.png", -2, ""},
        {"name outside printable ASCII, even empty", fileOfSize(designer, "st\xC3\xA4r.png", 0), -5, ""},
        {"control character in the name", fileOfSize(designer, "a\tb.png", 10), -5, ""},
        {"empty file", fileOfSize(designer, "empty.png", 0), -20, ""},
        {"a folder", designer / "sub/", -20, ""},
        {"exactly the limit", fileOfSize(designer, "big.png", 1048576), 0, "big.png"},
        {"one byte over", fileOfSize(designer, "huge.png", 1048577), -20, ""},
        {"backslashes as separators", designer.path() + "win\\dow.png", 0, "dow.png"},
    };
    // The table holds only path strings, so the last file and the folder can be created after it,
    // as long as they exist before the loop. The file lies at win/dow.png while the row spells it
    // with a backslash, so the import succeeds only if the separator is converted.
    fileOfSize(designer, "win/dow.png", 5);
    std::filesystem::create_directories(designer / "sub");
    for (const Case& c : cases) {
        // A fresh theme for each row starts without a picture folder, which lets the failing rows
        // check that the folder was not even created.
        AmazingTheme theme(kVexo80Theme, "");
        StringMap attrs{{"src", c.src}, {"x", "1"}};
        EXPECT_EQ(theme.node->importPicture(attrs), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(attrs.at("src"), c.storedName) << c.what;
            EXPECT_TRUE(std::filesystem::exists(theme.picturePath(c.storedName))) << c.what;
        } else {
            EXPECT_EQ(attrs.at("src"), c.src) << c.what;
            EXPECT_FALSE(std::filesystem::exists(theme.dir / "unlock/drawable-hdpi")) << c.what;
        }
    }
}

TEST(AmazingPictureImport, MapWithoutSrcIsLeftAlone) {
    AmazingTheme theme(kVexo80Theme, "");
    StringMap attrs{{"x", "1"}};
    EXPECT_EQ(theme.node->importPicture(attrs), 0);
    EXPECT_EQ(attrs, (StringMap{{"x", "1"}}));
}

TEST(AmazingPictureImport, FailedCopyLeavesSrcAsItWas) {
    AmazingTheme theme(kVexo80Theme, "");
    // A plain file occupies the folder's name, so the picture folder cannot be created and the
    // copy has nowhere to go.
    theme.dir.write("unlock/drawable-hdpi", "a file where the picture folder belongs");
    TempDir designer;
    StringMap attrs{{"src", designer.write("star.png", "star")}};
    EXPECT_EQ(theme.node->importPicture(attrs), -3);
    EXPECT_EQ(attrs.at("src"), designer / "star.png");
}

TEST(AmazingPictureImport, AnotherPictureOfTheSameNameIsNeverReplaced) {
    AmazingTheme theme(kVexo80Theme, "");
    theme.writePicture("number_1.png", "clock digit");
    theme.writePicture("number_1_1.png", "another pendant");
    TempDir designer;
    struct Case {
        const char* what;
        std::string bytes;
        std::string storedName;
    };
    // The wanted name number_1.png and the first alternative number_1_1.png are both taken by
    // other bytes, so "pendant" lands in number_1_2.png. A candidate that already holds the same
    // bytes is reused instead of adding another copy.
    const Case cases[] = {
        {"a pendant named like a clock digit", "pendant", "number_1_2.png"},
        {"the same pendant again", "pendant", "number_1_2.png"},
        {"the clock digit's own picture", "clock digit", "number_1.png"},
        {"a picture equal to a renamed one", "another pendant", "number_1_1.png"},
    };
    // The rows share one theme and depend on their order: the second finds the file that the first
    // one stored.
    for (const Case& c : cases) {
        StringMap attrs{{"src", designer.write("pendants/number_1.png", c.bytes)}};
        ASSERT_EQ(theme.node->importPicture(attrs), 0) << c.what;
        EXPECT_EQ(attrs.at("src"), c.storedName) << c.what;
        EXPECT_EQ(TempDir::read(theme.picturePath(c.storedName)), c.bytes) << c.what;
    }
    EXPECT_EQ(TempDir::read(theme.picturePath("number_1.png")), "clock digit");
    EXPECT_EQ(TempDir::read(theme.picturePath("number_1_1.png")), "another pendant");

    // Importing a file that already lies in the picture folder shortens src to its bare name and
    // must leave the bytes intact, although source and destination are the same file.
    StringMap stored{{"src", theme.picturePath("number_1.png")}};
    EXPECT_EQ(theme.node->importPicture(stored), 0);
    EXPECT_EQ(stored.at("src"), "number_1.png");
    EXPECT_EQ(TempDir::read(theme.picturePath("number_1.png")), "clock digit");
}
