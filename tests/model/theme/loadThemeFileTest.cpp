// Taking a theme's files into their nodes while the tree is built: the same results whether or not
// a folder walk opens the files by name in their folders.
#include "model/theme/loadThemeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "model/nodes/fileResNodeFactories.h"
#include "model/nodes/resNode.h"
#include "model/utils/resultCodes.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

constexpr uint32_t kVexo91Theme = kFlagVexo91 | kFlagChineseEdition | kFlagBigTheme;

struct Loaded {
    int32_t result;
    std::string value;
    bool operator==(const Loaded&) const = default;
};

// An icon node "icons/[name]" under a fresh root over `folder`, loaded from there.
Loaded load(const std::string& folder, const std::string& name) {
    ResNode root(kVexo91Theme, "theme");
    root.setPath(folder);
    FileResNode* icon = makeIconNode(name, "icons/", true);
    root.addChild(icon);
    const int32_t result = loadThemeFile(icon);
    return {result, icon->value()};
}

}  // namespace

TEST(LoadThemeFile, AWalkFindsWhatThePathsFind) {
    struct Case {
        const char* label;
        const char* name;
        std::optional<std::string> bytes;  // no file when empty
        mode_t mode;
        int32_t expected;
    };
    const Case cases[] = {
        {"taken", "a.png", pngHeader(192, 192), 0644, 0},
        {"missing", "b.png", std::nullopt, 0644, kResultFileMissing},
        {"wrong size", "c.png", pngHeader(100, 100), 0644, kResultPixelSize},
        // Taken, and named as what it is: a read-only file is not a missing one.
        {"no write permission", "d.png", pngHeader(192, 192), 0444, kResultFileNotWritable},
        {"empty", "e.png", std::string(), 0644, kResultFileSize},
    };
    TempDir dir;
    const std::string folder = dir / "theme/";
    for (const Case& c : cases) {
        if (!c.bytes)
            continue;
        const std::string path = dir.write(std::string("theme/icons/") + c.name, *c.bytes);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0) << c.label;
    }
    for (const Case& c : cases) {
        const Loaded byPath = load(folder, c.name);
        EXPECT_EQ(byPath.result, c.expected) << c.label;
        const ThemeFolderWalk walk;
        // Twice in one walk: the second time from the folder the first one opened.
        EXPECT_EQ(load(folder, c.name), byPath) << c.label;
        EXPECT_EQ(load(folder, c.name), byPath) << c.label;
    }
}

// A folder missing when the walk first looks is looked for again: one made meanwhile is found.
TEST(LoadThemeFile, AWalkFindsAFolderMadeWhileItLasts) {
    TempDir dir;
    const std::string folder = dir / "theme/";
    const ThemeFolderWalk walk;
    EXPECT_EQ(load(folder, "a.png").result, kResultFileMissing);
    dir.write("theme/icons/a.png", pngHeader(192, 192));
    EXPECT_EQ(load(folder, "a.png"), (Loaded{0, folder + "icons/a.png"}));
}

// Nested walks: the inner one ends without closing what the outer one still uses.
TEST(LoadThemeFile, NestedWalksEachKeepTheirFolders) {
    TempDir dir;
    const std::string folder = dir / "theme/";
    dir.write("theme/icons/a.png", pngHeader(192, 192));
    const ThemeFolderWalk outer;
    EXPECT_EQ(load(folder, "a.png").result, 0);
    {
        const ThemeFolderWalk inner;
        EXPECT_EQ(load(folder, "a.png").result, 0);
    }
    EXPECT_EQ(load(folder, "a.png").result, 0);
    EXPECT_GE(ThemeFolderWalk::folderFd(folder + "icons/"), 0);
}
