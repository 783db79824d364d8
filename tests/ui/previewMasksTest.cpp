// The mask and charging items that the wallpaper previews lay on a recording canvas, over
// generated wallpapers light or dark in their top strip.
#include "ui/previewMasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wallpaperFixtures.h"

namespace {

using namespace zth::test::wallpaper;
using Names = std::vector<std::string>;

TEST(PreviewMasks, EachLockScreenStyleHasItsItemAndMaskName) {
    struct Case {
        bool video;
        int showType;
        const char* name;
    };
    // Styles outside 1 to 3 share one fallback name, negative ones included, whereas a video has
    // its own name whatever the style. The strings are compared exactly, so their spelling
    // matters.
    const Case cases[] = {
        {false, 1, "Slide_Unlock_Type"},  {false, 2, "Magazine_Unlock_Type"}, {false, 3, "Change_Unlock_Type"},
        {false, 0, "Unknow_Show_Type"},   {false, 4, "Unknow_Show_Type"},     {false, -1, "Unknow_Show_Type"},
        {true, 1, "Video_Unlock_Type"},   {true, 4, "Video_Unlock_Type"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetShowTypeItemName(c.video, c.showType), c.name) << c.video << " " << c.showType;
        // The mask's name is the item's name with a suffix, so both can be on one canvas without
        // replacing each other.
        EXPECT_EQ(GetShowTypeMaskName(c.video, c.showType), std::string(c.name) + "_MaskType");
    }
}

// An open VEXO9.1 theme, shared by the suite's tests, whose stored wallpapers are light or dark in
// their top 60 rows only.
class MaskItems : public ::testing::Test {
protected:
    // Opened once for the suite, so the wallpapers a test stores are still there for the next one.
    // Each test therefore calls wallpapers() before it relies on them.
    static void SetUpTestSuite() { _theme = new WallpaperTheme(kVersionVexo91); }
    // The theme must not outlive the suite: PreviewMasksWithoutTheme asserts that none is open.
    static void TearDownTestSuite() {
        delete _theme;
        _theme = nullptr;
    }
    // Stops each test if the theme did not open, before anything is written to its wallpapers.
    void SetUp() override { ASSERT_TRUE(*_theme); }

    // The rest of the wallpaper, as large as the strip, has the other colour, so only the strip
    // can decide.
    static void wallpapers(bool lightTop) {
        // Both screens get the same picture, so a difference between home and lock screen comes
        // from the arguments and not from the wallpaper.
        for (const bool home : {true, false}) {
            const zth::gdiplus::ARGB top = lightTop ? kWhite : kBlack;
            const zth::gdiplus::ARGB rest = lightTop ? kBlack : kWhite;
            // The whole 1080 x 120 picture is filled with `rest`, then rows 0 to 59 are painted
            // over with `top`. Judged as a whole, the light and dark variants would be equally
            // bright.
            writePicture(_theme->wallpaperValue(home), 1080, 120, rest, {{0, 0, 1080, 60, top}});
        }
    }

    static WallpaperTheme* _theme;
};

WallpaperTheme* MaskItems::_theme = nullptr;

TEST_F(MaskItems, ALightTopStripGetsTheScreensMask) {
    struct Case {
        bool lightTop;
        bool home;
        bool noHomeMask;
        const wchar_t* mask;  // null: none
        int maskBottom;
    };
    // The home screen's mask reaches down to 100, the lock screen's to 350. A dark strip gets none
    // on either screen, and the flag removes only the home screen's.
    const Case cases[] = {
        {true, true, false, L"./skin/ZRThemeDesign/launcher.png", 100},
        {true, true, true, nullptr, 0},
        {true, false, false, L"./skin/ZRThemeDesign/unlock.png", 350},
        {true, false, true, L"./skin/ZRThemeDesign/unlock.png", 350},  // the flag is the home screen's
        {false, true, false, nullptr, 0},
        {false, false, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        wallpapers(c.lightTop);
        RecordingCanvas canvas;
        // Style 0 has no charging hint, so whatever is on the canvas is the mask.
        AddMaskPreviewItems(&canvas, c.home, false, 0, c.noHomeMask);
        const std::string where = std::to_string(c.lightTop) + " home " + std::to_string(c.home);
        if (c.mask == nullptr) {
            EXPECT_TRUE(canvas.items.empty()) << where;
            continue;
        }
        // Has to stop the test on a mismatch, because items[0] is read next.
        ASSERT_EQ(canvas.names(), Names{"Unknow_Show_Type_MaskType"}) << where;
        EXPECT_EQ(canvas.items[0].picture, c.mask) << where;
        EXPECT_EQ(canvas.items[0].rect, (RECT{0, 0, 1080, c.maskBottom})) << where;
    }
}

TEST_F(MaskItems, Styles1To3AddTheChargingHintOnBothScreens) {
    // With a dark strip no mask is laid, which leaves the charging hint alone on the canvas.
    wallpapers(false);
    struct Case {
        int showType;
        const char* charging;  // null: none
    };
    const Case cases[] = {
        {1, "Slide_Unlock_Type"}, {2, "Magazine_Unlock_Type"}, {3, "Change_Unlock_Type"},
        {0, nullptr},             {4, nullptr},
    };
    for (const Case& c : cases) {
        for (const bool home : {true, false}) {
            RecordingCanvas canvas;
            AddMaskPreviewItems(&canvas, home, false, c.showType, false);
            if (c.charging == nullptr) {
                EXPECT_TRUE(canvas.items.empty()) << c.showType;
                continue;
            }
            // The hint carries the style's plain item name, without the mask suffix, and is the
            // same picture in the same place for all three styles.
            ASSERT_EQ(canvas.names(), Names{c.charging}) << c.showType << " home " << home;
            EXPECT_EQ(canvas.items[0].picture, L"./skin/ZRThemeDesign/charnging.png");
            EXPECT_EQ(canvas.items[0].rect, (RECT{0, 0, 1080, 60}));
        }
    }
}

TEST_F(MaskItems, RepeatedCallsReplaceTheirItemsAndLeaveOthers) {
    wallpapers(true);
    RecordingCanvas canvas;
    // An item under a name the call does not use, which has to survive all the calls and keep its
    // place.
    canvas.addFixedPicture("Other_Item", {0, 0, 10, 10}, L"other.png");
    AddMaskPreviewItems(&canvas, false, false, 1, false);
    // The second call must not add duplicates: the canvas still has three items, with the mask
    // before the charging hint.
    AddMaskPreviewItems(&canvas, false, false, 1, false);
    EXPECT_EQ(canvas.names(), (Names{"Other_Item", "Slide_Unlock_Type_MaskType", "Slide_Unlock_Type"}));

    // A darker wallpaper takes the mask away again; the charging hint stays.
    wallpapers(false);
    // The canvas still holds the mask from the light wallpaper, so the call has to remove it and
    // not merely refrain from adding one.
    AddMaskPreviewItems(&canvas, false, false, 1, false);
    EXPECT_EQ(canvas.names(), (Names{"Other_Item", "Slide_Unlock_Type"}));
}

TEST_F(MaskItems, TheVideoLockScreenAndANullCanvasGetNothing) {
    wallpapers(true);
    RecordingCanvas canvas;
    // This is the very name a video's mask would have. It survives only if the call leaves the
    // canvas alone for a video, without first removing old items.
    canvas.addFixedPicture("Video_Unlock_Type_MaskType", {0, 0, 1080, 350}, L"kept.png");
    AddMaskPreviewItems(&canvas, false, true, 1, false);
    EXPECT_EQ(canvas.names(), Names{"Video_Unlock_Type_MaskType"});
    // There is nothing to compare here; the call only has to return without touching the null
    // canvas.
    AddMaskPreviewItems(nullptr, true, false, 1, false);
}

TEST(PreviewMasksWithoutTheme, OnlyTheChargingHintIsLaid) {
    ASSERT_EQ(g_currentTheme, nullptr);
    RecordingCanvas canvas;
    // Without a theme there is no wallpaper to judge, so no mask is laid, while the hint depends
    // on style 2 alone.
    AddMaskPreviewItems(&canvas, true, false, 2, false);
    EXPECT_EQ(canvas.names(), Names{"Magazine_Unlock_Type"});
}

}  // namespace
