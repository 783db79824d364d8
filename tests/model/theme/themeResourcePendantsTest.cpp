// The amazing lock-screen node of a theme the manager opened: its pendant, clock, text, smart-icon
// and lock-wallpaper operations, the switch stored in the side file, and the layout written when
// the manager commits the node.
#include "model/theme/themeResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/amazingFixtures.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"

using zth::test::clockXml;
using zth::test::layoutXml;
using zth::test::TempDir;

namespace {

// Side-file types of a big Chinese theme.
constexpr const char* kVexo80Type = "1342177282";
// In hex the two types are 0x50000002 and 0x50000004: the same leading digit for a big Chinese
// theme, with a different low bit for the version.
constexpr const char* kVexo91Type = "1342177284";

// res/t/ with the layout and the side file config/t_config.txt.
void writeTheme(const TempDir& dir, const std::string& type, const std::string& body,
                const std::string& sideFileMore = "") {
    // The layout sits inside the theme folder, while the side file sits next to res/ and carries
    // the theme name "t" in its own name. Both have to be there before the theme is opened.
    dir.write("res/t/unlock/layout-hdpi/layout1.xml", layoutXml(body));
    // The extra text is appended as it stands, so a caller passes whole lines with their own line
    // ends.
    dir.write("config/t_config.txt", "type=" + type + "\r\n" + sideFileMore);
}

}  // namespace

TEST(ThemeResourcePendants, PendantAddedToTheOpenedThemeIsWrittenBeforeTheClock) {
    TempDir dir;
    writeTheme(dir, kVexo80Type, clockXml());
    TempDir designer;
    // The picture lies in a second temporary folder, outside the theme, so a src that later points
    // into the theme shows that the file was taken over.
    const std::string star = designer.write("star.png", "star");
    {
        // This manager lives in its own block and is destroyed before the theme is opened again.
        // The checks after the block therefore see what reached the disk, not values still in
        // memory.
        auto theme = ThemeResource::open("t", true, dir.path());
        ASSERT_NE(theme, nullptr);
        // The answer is the index of the new pendant rather than a plain success code: 0 for the
        // first, 1 for the second.
        EXPECT_EQ(theme->amazing()->addPendant({{"src", star}, {"name", "star"}, {"x", "100"}, {"y", "1700"}}), 0);
        EXPECT_EQ(theme->amazing()->addPendant({{"name", "moon"}, {"src", star}, {"x", "50"}}), 1);
        // Pendant 1 is tied to the name "star", which is the name given to pendant 0 above;
        // pendantsMovedBy finds it again by that name after the reopen.
        EXPECT_EQ(theme->amazing()->bindPendantMove(1, true, false, "star"), 0);
        EXPECT_EQ(theme->amazing()->setPendantVisibility(1, "system.press"), 0);
        ASSERT_TRUE(theme->commit({"unlock", "amazing"}));
    }
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->pendantCount(), 2);
    const StringMap first = theme->amazing()->pendantAt(0);
    EXPECT_EQ(first.at("y"), "1700");
    // The src that went in was the designer's path. What comes back is the theme's own copy in
    // drawable-hdpi, under the same file name.
    EXPECT_EQ(first.at("src"), dir / "res/t/unlock/drawable-hdpi/star.png");
    EXPECT_EQ(theme->amazing()->pendantsMovedBy("star"), std::vector<int32_t>{1});
    EXPECT_EQ(theme->amazing()->pendantsVisibleWhen("system.press"), std::vector<int32_t>{1});
    // Pendant 0 was given no visibility, and such a pendant is found under "true".
    EXPECT_EQ(theme->amazing()->pendantsVisibleWhen("true"), std::vector<int32_t>{0});
    EXPECT_EQ(theme->amazing()->pendantsMatching({{"name", "star"}}), std::vector<int32_t>{0});
    // The clock came from the fixture and was not touched, so its x must survive the rewriting of
    // the layout around it.
    EXPECT_EQ(theme->amazing()->clockElement(kClockHour1).at("x"), "10");
    const std::string layout = TempDir::read(dir / "res/t/unlock/layout-hdpi/layout1.xml");
    // A smaller offset means an earlier place in the file. The pendant added last is compared, so
    // the one before it cannot hide a pendant appended after the clock.
    EXPECT_LT(layout.find("moon"), layout.find("system.time.hour1")) << layout;
    // Deleting shifts the later pendants down: "moon" was at index 1 and answers at index 0
    // afterwards.
    EXPECT_EQ(theme->amazing()->deletePendant(0), 0);
    EXPECT_EQ(theme->amazing()->pendantSummary(0).at("name"), "moon");
}

TEST(ThemeResourcePendants, StoredLockWallpaperSwitchCreatesTheWallpaperOnOpen) {
    TempDir dir;
    writeTheme(dir, kVexo80Type, clockXml(), "lock wallpaper=true\r\n");
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->amazing()->isLockWallpaperEnabled());
    // The wallpaper made on opening has no pictures yet and starts with period 1. It is not
    // counted as a pendant, as the next check shows.
    EXPECT_EQ(theme->amazing()->wallpaperChangePeriod(), 1);
    EXPECT_EQ(theme->amazing()->pendantCount(), 0);

    // Two pictures per screen allow a period; a refused one is ignored.
    TempDir designer;
    const std::string source = designer.write("bg.jpg", "bg");
    // The period needs two pictures in both lists. In the first pass the 1920 list has one picture
    // when 60 is tried; in the second pass it has two, but the 2160 list has one. Both tries leave
    // the period at 1, and the same call after the loop succeeds.
    for (bool list1920 : {true, false}) {
        EXPECT_NE(theme->amazing()->wallpaperImagePath(0, source, list1920), "");
        theme->amazing()->setWallpaperChangePeriod(60);
        EXPECT_EQ(theme->amazing()->wallpaperChangePeriod(), 1);
        EXPECT_NE(theme->amazing()->wallpaperImagePath(1, source, list1920), "");
    }
    theme->amazing()->setWallpaperChangePeriod(60);
    EXPECT_EQ(theme->amazing()->wallpaperChangePeriod(), 60);
    std::vector<std::string> list1920;
    std::vector<std::string> list2160;
    theme->amazing()->wallpaperImages(list1920, list2160);
    EXPECT_EQ(list1920.size(), 2u);
    EXPECT_EQ(list2160.size(), 2u);
    // Two rounds of one removal per list take away all four pictures. The period then reads -1
    // because there is no wallpaper left to ask, while the switch itself stays on.
    for (int n = 0; n < 2; ++n) {
        theme->amazing()->removeLockWallpaperPicture(true);
        theme->amazing()->removeLockWallpaperPicture(false);
    }
    EXPECT_EQ(theme->amazing()->wallpaperChangePeriod(), -1) << "the wallpaper went with its last picture";
    EXPECT_TRUE(theme->amazing()->isLockWallpaperEnabled());
}

TEST(ThemeResourcePendants, ClockTextsChargeAndSmartIconOfTheOpenedTheme) {
    TempDir dir;
    // The layout gets an empty body, so the clock and text elements used below are not supplied by
    // the test's own XML.
    writeTheme(dir, kVexo91Type, "");
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->clockImageFiles().size(), 11u);
    EXPECT_EQ(theme->amazing()->setClockElement(kClockColon, {{"x", "220"}}), 0);
    EXPECT_EQ(theme->amazing()->clockElement(kClockColon).at("x"), "220");
    TempDir designer;
    const std::string picture = designer.write("p.png", "p");
    EXPECT_EQ(theme->amazing()->setClockPicture(10, picture), 0);
    // Under the unread-messages text (y 860 to 940), not over it.
    EXPECT_EQ(theme->amazing()->textElementFor("system.call.text").at("y"), "system.screen_height-1220");
    // The first read answers an expression and this second read of the same element a number: with
    // a screen height of 2160, 2160 - 1220 = 940, the lower edge of the text above it.
    EXPECT_EQ(theme->amazing()->textElementFor("system.call.text").at("y"), "940");
    EXPECT_EQ(theme->amazing()->setTextAttribute("system.call.text", "size", "16"), 0);
    EXPECT_EQ(theme->amazing()->setTextAttributes("system.call.text", {{"color", "#ff0000"}}), 0);
    EXPECT_EQ(theme->amazing()->textElementFor("system.call.text").at("color"), "#ff0000");
    EXPECT_EQ(theme->amazing()->setChargeImage(0, {{"src", picture}}), 0);
    // The charge picture is copied like a pendant's: the src reads back as the file p.png inside
    // the theme, not as the path that was passed in.
    EXPECT_EQ(theme->amazing()->chargeImageAt(0).at("src"), dir / "res/t/unlock/drawable-hdpi/p.png");
    EXPECT_EQ(theme->amazing()->setSmartIconAttribute("y", "300"), 0);
    EXPECT_EQ(theme->amazing()->smartIconAttribute("y"), "300");
    theme->amazing()->setLockWallpaperEnabled(true);
    EXPECT_TRUE(theme->amazing()->isLockWallpaperEnabled());
}

// A commit that failed is kept until one of the same path writes: commitUnsaved writes it once
// more and answers the paths that fail again, so the theme's save can say what is not on the disk.
TEST(ThemeResourcePendants, AFailedCommitIsWrittenAgainByCommitUnsaved) {
    TempDir dir;
    writeTheme(dir, kVexo80Type, clockXml());
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    const NodePath amazing{"unlock", "amazing"};
    const std::string layout = dir / "res/t/unlock/layout-hdpi/layout1.xml";
    // No commit has failed yet, so there is nothing to write again and the answer is empty.
    EXPECT_TRUE(theme->commitUnsaved().empty());
    ASSERT_TRUE(std::filesystem::remove(layout));
    // A folder with the layout's name blocks the write whatever rights the test runs with, which
    // taking away write permission would not do for the superuser.
    ASSERT_TRUE(std::filesystem::create_directory(layout));
    EXPECT_FALSE(theme->commit(amazing));
    // The folder still stands in the way, so the second try fails as well. The path is answered
    // and stays kept for the next call.
    EXPECT_EQ(theme->commitUnsaved(), std::vector<NodePath>{amazing});
    // The blocking folder is empty, which is what lets this plain remove take it away; the kept
    // commit can then be written by the next line.
    ASSERT_TRUE(std::filesystem::remove(layout));
    EXPECT_TRUE(theme->commitUnsaved().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(layout));
    EXPECT_TRUE(theme->commitUnsaved().empty()) << "written once, the path is no longer kept";
}

// A read-back after a failed write gives the layout the files held when last written, whether
// they still read, are gone, or a folder stands in the file's place: never an empty layout.
TEST(ThemeResourcePendants, AReadBackGivesTheLayoutLastWrittenAlsoWhenItsFileCannotBeRead) {
    const std::string layoutFile = "res/t/unlock/layout-hdpi/layout1.xml";
    for (const char* fileAfter : {"kept", "gone", "folder"}) {
        SCOPED_TRACE(fileAfter);
        TempDir dir;
        writeTheme(dir, kVexo80Type, clockXml());
        TempDir designer;
        const std::string star = designer.write("star.png", "star");
        auto theme = ThemeResource::open("t", true, dir.path());
        ASSERT_NE(theme, nullptr);
        ASSERT_EQ(theme->amazing()->addPendant({{"src", star}, {"name", "star"}, {"x", "100"}}), 0);
        ASSERT_TRUE(theme->commit({"unlock", "amazing"}));
        // This second pendant is never committed. It stands for the change whose write failed, and
        // the read-back has to drop it.
        ASSERT_EQ(theme->amazing()->addPendant({{"src", star}, {"name", "moon"}, {"x", "50"}}), 1);
        // The "folder" case passes through both conditions: the file must be gone before a folder
        // can be created under its name.
        if (std::string(fileAfter) != "kept")
            std::filesystem::remove(dir / layoutFile);
        if (std::string(fileAfter) == "folder")
            std::filesystem::create_directory(dir / layoutFile);
        theme->rereadAmazing();
        // One pendant means that "moon" was dropped and "star" kept. An empty layout would give 0,
        // and an untouched one 2.
        ASSERT_EQ(theme->amazing()->pendantCount(), 1);
        EXPECT_EQ(theme->amazing()->pendantAt(0).at("name"), "star");
        EXPECT_EQ(theme->amazing()->pendantAt(0).at("x"), "100");
        EXPECT_EQ(theme->amazing()->clockElement(kClockHour1).at("x"), "10");
    }
}
