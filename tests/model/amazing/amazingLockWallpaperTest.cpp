// The amazing lock screen's lock wallpaper through its node: change period, picture lists as paths,
// pictures stored and removed, and the element dropped with its last picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/amazingFixtures.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::TempDir;

namespace {

// A node with a new lock wallpaper holding the given number of pictures in each list.
void addPictures(AmazingUnlockNode& node, const std::string& source, int count1920, int count2160) {
    // Creates the element even when both counts are 0, which the row without pictures in the
    // period test needs. Each loop then passes the current length of its list as the index, so
    // each call appends. A failed ASSERT in here leaves just this helper, and the calling test
    // goes on.
    node.setLockWallpaperEnabled(true);
    for (int n = 0; n < count1920; ++n)
        ASSERT_NE(node.wallpaperImagePath(n, source, true), "");
    for (int n = 0; n < count2160; ++n)
        ASSERT_NE(node.wallpaperImagePath(n, source, false), "");
}

}  // namespace

TEST(AmazingLockWallpaper, ChangePeriodNeedsTwoPicturesOnEachScreen) {
    TempDir designer;
    const std::string source = designer.write("bg.jpg", "background");
    struct Case {
        int count1920;
        int count2160;
        int32_t minutes;
        int32_t result;
        int32_t period;
        size_t kept;
    };
    // A refused row leaves the period at 1 and the pictures as they were. 3/2 is refused although
    // each list has two pictures, while 3/3 is accepted. With 8/8 a period of 10 keeps 6 pictures,
    // as many as there are ten-minute steps in an hour, and a period of 60 keeps all 8.
    const Case cases[] = {
        {0, 0, 10, -1, 1, 0},  {1, 1, 10, -1, 1, 1},  {3, 2, 10, -1, 1, 3},  {3, 3, 10, 0, 10, 3},
        {3, 3, 60, 0, 60, 3},  {2, 2, 1, 0, 1, 2},    {8, 8, 10, 0, 10, 6},  {8, 8, 60, 0, 60, 8},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, "");
        addPictures(*theme.node, source, c.count1920, c.count2160);
        const std::string what = std::to_string(c.count1920) + "/" + std::to_string(c.count2160) + " pictures, " +
                                 std::to_string(c.minutes) + " minutes";
        EXPECT_EQ(theme.node->setWallpaperChangePeriod(c.minutes), c.result) << what;
        EXPECT_EQ(theme.node->wallpaperChangePeriod(), c.period) << what;
        std::vector<std::string> list1920;
        std::vector<std::string> list2160;
        theme.node->wallpaperImages(list1920, list2160);
        EXPECT_EQ(list1920.size(), c.kept) << what;
    }

    // Without the element both calls give -1, unlike an element with no pictures, whose period
    // reads as 1.
    AmazingTheme none(kVexo80Theme, "");
    EXPECT_EQ(none.node->wallpaperChangePeriod(), -1);
    EXPECT_EQ(none.node->setWallpaperChangePeriod(10), -1);
    // Filled beforehand to show that the call leaves its output alone when there is no wallpaper,
    // instead of clearing it.
    std::vector<std::string> untouched{"kept"};
    none.node->wallpaperImages(untouched, untouched);
    EXPECT_EQ(untouched, std::vector<std::string>{"kept"});
}

TEST(AmazingLockWallpaper, PicturesAreStoredUnderTheNextName) {
    TempDir designer;
    const std::string source = designer.write("bg.jpg", "background");
    AmazingTheme theme(kVexo80Theme, "");
    AmazingUnlockNode& node = *theme.node;
    // An index equal to the length of the chosen list appends. Each list counts for itself: index
    // 1 fails on the empty 2160 list, while index 1 on the 1920 list works once bg_0.jpg is there.
    EXPECT_EQ(node.wallpaperImagePath(0, source, true), theme.picturePath("bg_0.jpg"));
    EXPECT_NE(Access::lockWallpaper(node), nullptr) << "created on first use";
    EXPECT_EQ(node.wallpaperImagePath(1, source, false), "") << "beyond the end of the list";
    EXPECT_EQ(node.wallpaperImagePath(0, source, false), theme.picturePath("2160_bg_0.jpg"));
    EXPECT_EQ(node.wallpaperImagePath(1, source, true), theme.picturePath("bg_1.jpg"));
    EXPECT_EQ(node.wallpaperImagePath(5, source, true), "");
    EXPECT_EQ(node.wallpaperImagePath(-1, source, true), "");
    // Three pictures were stored, so the refused indexes left no files behind.
    EXPECT_EQ(listFiles(theme.picturePath("")).size(), 3u);
    EXPECT_EQ(TempDir::read(theme.picturePath("bg_1.jpg")), "background");
    // Index 0 is already taken here, so this tries to replace a picture from a source that does
    // not exist. The lists read below still hold their entries, so the failure removes nothing.
    EXPECT_EQ(node.wallpaperImagePath(0, designer / "none.jpg", true), "") << "a failed copy";

    std::vector<std::string> list1920;
    std::vector<std::string> list2160;
    node.wallpaperImages(list1920, list2160);
    EXPECT_EQ(list1920, (std::vector<std::string>{theme.picturePath("bg_0.jpg"), theme.picturePath("bg_1.jpg")}));
    EXPECT_EQ(list2160, std::vector<std::string>{theme.picturePath("2160_bg_0.jpg")});
}

TEST(AmazingLockWallpaper, RemovingTheLastPictureDropsTheElement) {
    TempDir designer;
    const std::string source = designer.write("bg.jpg", "background");
    AmazingTheme theme(kVexo80Theme, "");
    AmazingUnlockNode& node = *theme.node;
    addPictures(node, source, 2, 1);

    // Pictures go from the end of the list, bg_1.jpg before bg_0.jpg, and the flag picks the 1920
    // list. The element stays as long as either list holds a picture.
    node.removeLockWallpaperPicture(true);
    EXPECT_FALSE(fileExists(theme.picturePath("bg_1.jpg")));
    EXPECT_NE(Access::lockWallpaper(node), nullptr);
    node.removeLockWallpaperPicture(true);
    EXPECT_FALSE(fileExists(theme.picturePath("bg_0.jpg")));
    EXPECT_NE(Access::lockWallpaper(node), nullptr) << "the 2160 picture is still there";
    node.removeLockWallpaperPicture(false);
    EXPECT_EQ(Access::lockWallpaper(node), nullptr);
    EXPECT_TRUE(Access::elements(node).empty());
    EXPECT_TRUE(listFiles(theme.picturePath("")).empty());
    // Called once more with no element left: it has to do nothing.
    node.removeLockWallpaperPicture(false);
    EXPECT_EQ(node.wallpaperChangePeriod(), -1);
}

// A lock wallpaper read from a layout may name pictures outside the picture folder: such a name
// is never deleted.
TEST(AmazingLockWallpaper, RemovalDeletesOnlyBareNamesInThePictureFolder) {
    // The picture folder lies two levels below the theme's root, so ../../victim9.jpg leads to the
    // file written there next. The expression stands for the digits 0 to 9, which makes 9 the last
    // name and the first one a removal would reach.
    AmazingTheme theme(kVexo80Theme, "<image src=\"'../../victim'+system.time.min2+'.jpg'\" x=\"0\" y=\"0\" "
                                     "w=\"1080\" h=\"system.screen_height\"/>\n");
    // If the expression were not taken for a lock wallpaper, the removal would have nothing to
    // work on and the checks below would prove nothing.
    ASSERT_NE(Access::lockWallpaper(*theme.node), nullptr);
    const std::string victim = theme.dir.write("victim9.jpg", "not a picture of the lock screen");
    theme.writePicture("kept.png");
    theme.node->removeLockWallpaperPicture(true);
    EXPECT_TRUE(fileExists(victim));
    EXPECT_EQ(Access::lockWallpaper(*theme.node), nullptr) << "none of its pictures is in the folder";
    EXPECT_TRUE(fileExists(theme.picturePath("kept.png")));
}
