// The icon preview grid: where each arrangement puts the icons, and how they look on a canvas.
#include "modules/global_icons/iconGridLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "modules/global_icons/iconNameTables.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/resourceDisplayNames.h"
#include "ui/themePicturePaths.h"

namespace zth::test {
namespace {

// Checks how the icon grid turns a version, a language and an arrangement into icon and label
// places, and what it then puts on a canvas. The geometry tests give the grid no canvas and read
// its cells; the canvas tests hand it a preview and look the drawn items up by icon name. A grid
// is set up with setMode and then filled by arrange, and some metrics outlive an arrange call, so
// the order of calls on one grid matters. Entries made here carry just a name, icon0.png,
// icon1.png and so on.
std::vector<IconGridEntry> entriesNamed(int count) {
    std::vector<IconGridEntry> entries(count);
    for (int i = 0; i < count; ++i)
        entries[i].name = "icon" + std::to_string(i) + ".png";
    return entries;
}

// Keeps the case table short; the test turns it into pairs, which can be compared and printed.
struct Placed {
    int x;
    int y;
};

// Edge cases of the geometry, no canvas: the grid only lays out.
TEST(IconGridLayout, PlacesIconsInRowsAndTheDockRow) {
    struct Case {
        const char* what;
        int version;
        int language;
        int arrangement;
        int count;
        std::vector<Placed> expected;
    };
    // With the dock on, the last four of more than four entries go to the bottom row: sixteen give
    // three rows of four and the dock, five give one icon and the dock. Columns are 264 apart
    // there (74, 338, 602, 866). The compact arrangements 5 and 6 have no dock and wrap after
    // three or two icons.
    const Case cases[] = {
        {"eight on VEXO5.0: one row and the dock",
         0,
         0,
         0,
         8,
         {{74, 119}, {338, 119}, {602, 119}, {866, 119}, {74, 1618}, {338, 1618}, {602, 1618}, {866, 1618}}},
        {"sixteen on VEXO9.1, Chinese, second top",
         2,
         0,
         1,
         16,
         {{71, 947},
          {335, 947},
          {599, 947},
          {863, 947},
          {71, 1226},
          {335, 1226},
          {599, 1226},
          {863, 1226},
          {71, 1505},
          {335, 1505},
          {599, 1505},
          {863, 1505},
          {71, 1844},
          {335, 1844},
          {599, 1844},
          {863, 1844}}},
        {"English second top on VEXO9.1", 2, 1, 1, 5, {{71, 1220}, {71, 1844}, {335, 1844}, {599, 1844}, {863, 1844}}},
        {"four entries: no dock row", 1, 0, 0, 4, {{74, 119}, {338, 119}, {602, 119}, {866, 119}}},
        {"six in three columns on VEXO9.1",
         2,
         0,
         5,
         6,
         {{49, 49}, {205, 49}, {361, 49}, {49, 193}, {205, 193}, {361, 193}}},
        {"three columns on VEXO8.0", 1, 0, 5, 4, {{49, 55}, {204, 55}, {359, 55}, {49, 191}}},
        {"two columns", 2, 0, 6, 4, {{96, 96}, {372, 96}, {96, 372}, {372, 372}}},
        {"none", 2, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        // A new grid for each case, because the compact metrics of one arrangement would otherwise
        // reach into the next.
        IconGridLayout grid(nullptr);
        grid.setMode(c.version, c.language);
        grid.arrange(c.arrangement, entriesNamed(c.count));
        std::vector<std::pair<int, int>> placed;
        for (const IconGridCell& cell : grid.cells())
            placed.emplace_back(cell.iconX, cell.iconY);
        std::vector<std::pair<int, int>> expected;
        for (const Placed& p : c.expected)
            expected.emplace_back(p.x, p.y);
        EXPECT_EQ(placed, expected) << c.what;
    }
}

TEST(IconGridLayout, LabelsFollowTheIconOnlyWhereTheDockRowIsOn) {
    IconGridLayout grid(nullptr);
    grid.setMode(2, 0);
    // Five entries, so that one is left above the dock: the front cell is that icon, not a dock
    // icon.
    grid.arrange(IconGridLayout::kLabelledSecondTop, entriesNamed(5));
    const IconGridCell& first = grid.cells().front();
    EXPECT_EQ(first.iconSize, 146);
    EXPECT_EQ(first.labelX, 71);
    // Top of the icon, its size and a gap of 22: the label starts at 1115.
    EXPECT_EQ(first.labelY, 947 + 146 + 22);
    EXPECT_EQ(first.labelHeight, 35);
    grid.arrange(IconGridLayout::kThreeColumns, entriesNamed(2));
    EXPECT_EQ(grid.cells().front().labelHeight, 0);
    EXPECT_EQ(grid.cells().front().labelY, 0);
    // The compact metrics stay until the next mode.
    grid.arrange(IconGridLayout::kLabelled, entriesNamed(1));
    EXPECT_EQ(grid.cells().front().iconSize, 99);
    // The same version and language as before, yet the call is needed: it brings the icon size
    // back from 99 to 146.
    grid.setMode(2, 0);
    grid.arrange(IconGridLayout::kLabelled, entriesNamed(1));
    EXPECT_EQ(grid.cells().front().iconSize, 146);
}

class IconGridCanvasTest : public PageTest {
protected:
    // The canvas item of the icon, null when the grid drew none.
    CDrawItem* drawn(const std::string& name) { return canvas.findItem(name); }
    CDrawPreview canvas{1080, 1920, false};
};

TEST_F(IconGridCanvasTest, DockIconsGoUnlabelledButTheCameraOnOlderVersions) {
    useLanguage(1);
    const std::string settings = "com.android.settings.png";
    // Settings comes first and is the one icon above the dock; the other four fill the dock row,
    // camera and browser among them.
    std::vector<IconGridEntry> entries;
    for (const char* name :
         {settings.c_str(), "com.android.contacts.png", kMakerCameraIcon, "com.android.chrome.png", kMakerBrowserIcon})
        entries.push_back({name, "", "", 0xFF112233});
    struct Case {
        int version;
        std::wstring camera;
    };
    // The display name is looked up after the language is set, so it is the English one that the
    // older version's label must equal.
    const Case cases[] = {{1, GetResourceDisplayName(kMakerCameraIcon)}, {2, L""}};
    // An empty name would make both cases expect the same and hide the difference between the
    // versions.
    ASSERT_FALSE(cases[0].camera.empty());
    for (const Case& c : cases) {
        // The canvas outlives the grid, so items of the previous version would otherwise still be
        // found by name.
        canvas.removeAllItems();
        IconGridLayout grid(&canvas);
        grid.setMode(c.version, 1);
        grid.arrange(IconGridLayout::kLabelled, entries);
        ASSERT_NE(drawn(settings), nullptr);
        EXPECT_EQ(drawn(settings)->getText(), L"Settings") << c.version;
        EXPECT_EQ(drawn("com.android.contacts.png")->getText(), L"") << c.version;
        EXPECT_EQ(drawn("com.android.chrome.png")->getText(), L"") << c.version;
        EXPECT_EQ(drawn(kMakerBrowserIcon)->getText(), L"") << c.version;
        EXPECT_EQ(drawn(kMakerCameraIcon)->getText(), c.camera) << c.version;
        EXPECT_EQ(drawn(settings)->getTextColor(), 0xFF112233u);
        EXPECT_TRUE(drawn(settings)->isFixed());
    }
}

TEST_F(IconGridCanvasTest, LabelFontFollowsTheLanguage) {
    struct Case {
        int language;
        int size;
        int face;
    };
    const Case cases[] = {{1, 7, 1}, {0, 8, 0}};
    for (const Case& c : cases) {
        canvas.removeAllItems();
        IconGridLayout grid(&canvas);
        grid.setMode(2, c.language);
        grid.arrange(IconGridLayout::kLabelledSecondTop, {{"com.android.settings.png"}});
        CDrawItem* item = drawn("com.android.settings.png");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getFontSize(), c.size) << c.language;
        EXPECT_EQ(item->getFontFace(), c.face) << c.language;
    }
}

TEST_F(IconGridCanvasTest, MissingPictureIsDrawnFromTheMissingPictureFile) {
    // The content is no picture, so what counts here is that the file exists.
    const std::string present = writeProgramFile("icons/present.png", "not decoded here");
    IconGridLayout grid(&canvas);
    // No mode is set, as places do not matter here. A path without a file and an empty path must
    // end at the same missing-picture file, while the icon keeps its own name on the canvas.
    grid.arrange(IconGridLayout::kThreeColumns,
                 {{"present.png", present}, {"gone.png", programFolder() + "icons/gone.png"}, {"empty.png", ""}});
    EXPECT_EQ(drawn("present.png")->getImagePath(), sys::utf8ToWide(present));
    EXPECT_EQ(drawn("gone.png")->getImagePath(), GetMissingPicturePath());
    EXPECT_EQ(drawn("empty.png")->getImagePath(), GetMissingPicturePath());
    EXPECT_NE(GetMissingPicturePath().find(L"missdefault.png"), std::wstring::npos);
}

}  // namespace
}  // namespace zth::test
