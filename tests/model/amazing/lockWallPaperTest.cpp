// The lock wallpaper: picture lists per screen height, pruning, change period and list edits.
#include "model/amazing/lockWallPaper.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>

#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

// Checks how a lock wallpaper keeps its src expression and its two picture lists, 1920 first and
// 2160 second, in step. A wallpaper built from a layout element fills both lists from src, while
// one built from a tag starts with empty lists. Pruning cuts the lists to the pictures in a
// folder, and setChangePeriod trims them and rewrites src. Adding or removing a name applies the
// period again once both lists are equally long, so call order decides the expected src.
const char* const kDefaultSrc = "'system.screen_height'+'bg_'+system.time.min2+'.jpg'";

// The element is never inserted into the tree, yet doc owns it and frees it when this function
// returns. The wallpaper must therefore take what it needs in its constructor and keep no pointer
// to the element.
std::unique_ptr<LockWallPaper> wallpaperFrom(const std::string& src) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* element = doc.NewElement("image");
    element->SetAttribute("src", src.c_str());
    element->SetAttribute("h", "system.screen_height");
    return std::make_unique<LockWallPaper>(element);
}

std::vector<std::string> names(const std::string& prefix, int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i)
        list.push_back(prefix + std::to_string(i) + ".jpg");
    return list;
}

// A default wallpaper read from a layout whose picture folder holds `pairs` pictures per screen.
std::unique_ptr<LockWallPaper> wallpaperWithPairs(const TempDir& dir, int pairs) {
    // Makes the folder exist even with zero pairs, so that pruning empties the lists. A missing
    // folder would leave the ten names read from src.
    dir.write("pics/other.txt", "");
    for (int i = 0; i < pairs; ++i) {
        dir.write("pics/bg_" + std::to_string(i) + ".jpg", "1920");
        dir.write("pics/2160_bg_" + std::to_string(i) + ".jpg", "2160");
    }
    std::unique_ptr<LockWallPaper> wallpaper = wallpaperFrom(kDefaultSrc);
    wallpaper->prunePictureLists(dir / "pics/");
    return wallpaper;
}

}  // namespace

TEST(LockWallPaper, FromATagIsTheDefaultFullScreenWallpaper) {
    const LockWallPaper wallpaper("image");
    EXPECT_EQ(wallpaper.getAttrs(), (StringMap{{"h", "system.screen_height"},
                                               {"src", kDefaultSrc},
                                               {"w", "1080"},
                                               {"x", "0"},
                                               {"y", "0"}}));
    EXPECT_TRUE(wallpaper.pictureLists().first.empty());
    EXPECT_TRUE(wallpaper.pictureLists().second.empty());
    EXPECT_EQ(wallpaper.changePeriod(), 1);
}

TEST(LockWallPaper, ReadingFillsOneListPerScreenHeight) {
    const auto wallpaper = wallpaperFrom(kDefaultSrc);
    EXPECT_EQ(wallpaper->pictureLists().first, names("bg_", 10));
    EXPECT_EQ(wallpaper->pictureLists().second, names("2160_bg_", 10));
    // Without the screen height prefix in src both lists get the same names.
    const auto hourly = wallpaperFrom("'w'+system.time.hour2%3+'.jpg'");
    EXPECT_EQ(hourly->pictureLists().first, (std::vector<std::string>{"w0.jpg", "w1.jpg", "w2.jpg"}));
    EXPECT_EQ(hourly->pictureLists().second, hourly->pictureLists().first);
}

TEST(LockWallPaper, PruningKeepsThePicturesPresentInPairs) {
    TempDir dir;
    for (const char* name : {"bg_0.jpg", "bg_1.jpg", "bg_2.jpg", "bg_7.jpg", "2160_bg_0.jpg", "2160_bg_1.jpg",
                             "2160_bg_2.jpg", "2160_bg_3.jpg"})
        dir.write(std::string("pics/") + name, "x");
    auto wallpaper = wallpaperFrom(kDefaultSrc);
    // An empty path or a missing folder prunes nothing, so ten names remain after both calls.
    wallpaper->prunePictureLists("");
    wallpaper->prunePictureLists(dir / "missing/");
    EXPECT_EQ(wallpaper->pictureLists().first.size(), 10u);

    // From the end only: bg_7 stops the 1920 list at eight names, the 2160 list stops at four.
    wallpaper->prunePictureLists(dir / "pics/");
    // Both lists are cut to the shorter length, min(8, 4) = 4, which drops bg_7.jpg although it
    // exists. bg_3.jpg stays although it was not written, because gaps before the last picture
    // found are not looked at.
    EXPECT_EQ(wallpaper->pictureLists().first, names("bg_", 4));
    EXPECT_EQ(wallpaper->pictureLists().second, names("2160_bg_", 4));
}

// The smallest step wins, wherever its term stands in src: min2 counts as 1 minute, min1 as 10 and
// hour2 as 60. A modulus does not change the step, so min1%3 is still 10. A src with no time term,
// or with its name inside a quoted literal, gives -1.
TEST(LockWallPaper, ChangePeriodIsTheQuickestTimeTerm) {
    struct Case { const char* src; int period; };
    const Case cases[] = {
        {kDefaultSrc, 1},
        {"'a'+system.time.hour2+system.time.min1", 10},
        {"system.time.min1+system.time.hour2", 10},
        {"'a'+system.time.hour2", 60},
        {"'a'+system.time.min2%4+system.time.min1", 1},
        {"'a'+system.time.min1%3", 10},
        {"'bg.jpg'", -1},
        {"'system.time.min2'", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        LockWallPaper wallpaper("image");
        wallpaper.setAttr("src", c.src);
        EXPECT_EQ(wallpaper.changePeriod(), c.period) << '"' << c.src << '"';
    }
}

// With 8 pairs and 10 minutes, min1 has six digits, 0 to 5, so two pairs go and src needs no
// modulus. With 3 pairs the digits outnumber the pictures, and %3 wraps them round. A period of 5
// returns 0 but changes neither the lists nor src, and fewer than two pairs return -1.
TEST(LockWallPaper, SetChangePeriodKeepsOnePicturePerStep) {
    struct Case { int pairs; int minutes; int result; size_t kept; const char* src; int period; };
    const Case cases[] = {
        {8, 10, 0, 6, "'system.screen_height'+'bg_'+system.time.min1+'.jpg'", 10},
        {4, 1, 0, 4, "'system.screen_height'+'bg_'+system.time.min2%4+'.jpg'", 1},
        {3, 10, 0, 3, "'system.screen_height'+'bg_'+system.time.min1%3+'.jpg'", 10},
        {10, 60, 0, 10, "'system.screen_height'+'bg_'+system.time.hour2+'.jpg'", 60},
        {8, 60, 0, 8, "'system.screen_height'+'bg_'+system.time.hour2%8+'.jpg'", 60},
        {8, 5, 0, 8, kDefaultSrc, 1},
        {1, 1, -1, 1, kDefaultSrc, 1},
        {0, 10, -1, 0, kDefaultSrc, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        auto wallpaper = wallpaperWithPairs(dir, c.pairs);
        EXPECT_EQ(wallpaper->setChangePeriod(c.minutes), c.result) << c.pairs << " pictures, " << c.minutes;
        EXPECT_EQ(wallpaper->pictureLists().first.size(), c.kept) << c.pairs << " pictures, " << c.minutes;
        EXPECT_EQ(wallpaper->pictureLists().second.size(), c.kept) << c.pairs << " pictures, " << c.minutes;
        EXPECT_EQ(wallpaper->getSrc(), c.src) << c.pairs << " pictures, " << c.minutes;
        EXPECT_EQ(wallpaper->changePeriod(), c.period) << c.pairs << " pictures, " << c.minutes;
    }
}

TEST(LockWallPaper, UnequalListsRefuseAPeriod) {
    TempDir dir;
    auto wallpaper = wallpaperWithPairs(dir, 4);
    // The lists now hold 3 and 4 names, so the period is refused and src and the longer list stay
    // as they were.
    EXPECT_EQ(wallpaper->removeLastPicture(true), "bg_3.jpg");
    EXPECT_EQ(wallpaper->setChangePeriod(10), -1);
    EXPECT_EQ(wallpaper->getSrc(), kDefaultSrc);
    EXPECT_EQ(wallpaper->pictureLists().second.size(), 4u);
}

// An index below the list's size reads a name, an index equal to it appends the next one, and a
// negative or larger index gives an empty string. The list starts empty, so index 1 fails until
// index 0 has been added.
TEST(LockWallPaper, PictureNameReadsOrAppendsOneName) {
    LockWallPaper wallpaper("image");
    EXPECT_EQ(wallpaper.pictureName(1, true), "");
    EXPECT_EQ(wallpaper.pictureName(0, true), "bg_0.jpg");
    EXPECT_EQ(wallpaper.pictureName(0, true), "bg_0.jpg");
    EXPECT_EQ(wallpaper.pictureName(1, true), "bg_1.jpg");
    EXPECT_EQ(wallpaper.pictureName(3, true), "");
    EXPECT_EQ(wallpaper.pictureName(-1, true), "");
    EXPECT_EQ(wallpaper.pictureLists().first, names("bg_", 2));
    EXPECT_EQ(wallpaper.getSrc(), kDefaultSrc);

    EXPECT_EQ(wallpaper.pictureName(0, false), "2160_bg_0.jpg");
    EXPECT_EQ(wallpaper.pictureName(1, false), "2160_bg_1.jpg");
    // Two pairs now: the current period is applied again.
    EXPECT_EQ(wallpaper.getSrc(), "'system.screen_height'+'bg_'+system.time.min2%2+'.jpg'");
    EXPECT_EQ(wallpaper.pictureName(2, false), "2160_bg_2.jpg");
}

TEST(LockWallPaper, RemoveLastPictureReappliesThePeriod) {
    TempDir dir;
    auto wallpaper = wallpaperWithPairs(dir, 4);
    EXPECT_EQ(wallpaper->removeLastPicture(true), "bg_3.jpg");
    // Pruning left src as it was read, and with 3 and 4 names no period is applied. The second
    // removal makes the lists equal at 3 and brings in %3.
    EXPECT_EQ(wallpaper->getSrc(), kDefaultSrc);
    EXPECT_EQ(wallpaper->removeLastPicture(false), "2160_bg_3.jpg");
    EXPECT_EQ(wallpaper->getSrc(), "'system.screen_height'+'bg_'+system.time.min2%3+'.jpg'");

    LockWallPaper empty("image");
    EXPECT_EQ(empty.removeLastPicture(true), "");
}

TEST(LockWallPaper, NamesThatAreNotBareFileNamesAreNeverHandedOut) {
    TempDir dir;
    // A file the unsafe name would reach does not make it a picture.
    dir.write("bg_8.jpg", "outside");
    auto wallpaper = wallpaperFrom("'system.screen_height'+'../bg_'+system.time.min2+'.jpg'");
    // The list keeps the raw name from src; only handing it out is refused. removeLastPicture
    // still drops the entry, 10 to 9, but returns an empty string.
    ASSERT_EQ(wallpaper->pictureLists().first.front(), "../bg_0.jpg");
    EXPECT_EQ(wallpaper->pictureName(0, true), "");
    EXPECT_EQ(wallpaper->removeLastPicture(true), "");
    EXPECT_EQ(wallpaper->pictureLists().first.size(), 9u);

    auto fresh = std::make_unique<LockWallPaper>("image");
    fresh->setAttr("src", "'system.screen_height'+'../bg_'+system.time.min2+'.jpg'");
    EXPECT_EQ(fresh->pictureName(0, true), "");
    EXPECT_TRUE(fresh->pictureLists().first.empty());

    // Pruning skips a missing folder, so this file is needed for the names to be checked at all.
    dir.write("pics/keep.txt", "");
    wallpaper->prunePictureLists(dir / "pics/");
    EXPECT_TRUE(wallpaper->pictureLists().first.empty());
}
