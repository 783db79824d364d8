// The hot and safe area overlays of the lock-screen previews: their rectangles by the open
// theme's version, their pictures and the missing-picture stand-in, the overlay mark.
#include "lockscreen/pendants/pendantOverlays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/themePicturePaths.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Each test puts the overlays on a CDrawPreview of its own and finds them again by item name, so
// those names tie the helpers to the canvas. The helpers take the theme from the global
// g_currentTheme and the pictures from the program folder, which is why the tests change these two
// before the calls and then read rectangle, flags and picture path off the item.
class PendantOverlaysTest : public PageTest {};

// Marks the cases that run with g_currentTheme left null; they expect the same rectangles as
// kVersionVexo80.
constexpr int kNoTheme = -1;

TEST_F(PendantOverlaysTest, TheRectanglesFollowTheOpenThemesVersion) {
    struct Case {
        int version;
        bool hot;
        RECT expected;
    };
    // Every rectangle spans 420 to 660 across. The hot area is 360 high and starts 240 lower in
    // kVersionVexo91 (1218 against 978). The safe area is 420 high there and has no height
    // otherwise, yet its item must still exist.
    const Case cases[] = {
        {kVersionVexo91, true, {420, 1218, 660, 1578}}, {kVersionVexo80, true, {420, 978, 660, 1338}},
        {kNoTheme, true, {420, 978, 660, 1338}},        {kVersionVexo91, false, {420, 1716, 660, 2136}},
        {kVersionVexo80, false, {420, 0, 660, 0}},      {kNoTheme, false, {420, 0, 660, 0}},
    };
    for (const Case& c : cases) {
        // The theme of the previous case goes first, so that a kNoTheme case really runs without
        // one.
        delete g_currentTheme;
        g_currentTheme = nullptr;
        if (c.version != kNoTheme) {
            ASSERT_NE(openTemplateTheme(c.version), nullptr);
        }
        const std::string what = std::to_string(c.version) + (c.hot ? " hot" : " safe");
        const char* name = c.hot ? "changeUnlockHotRect" : "changeUnlockSafeRect";
        CDrawPreview canvas(1080, 2160, false);
        // A second call replaces the first overlay.
        for (int call = 0; call < 2; ++call)
            c.hot ? AddHotRectOverlay(&canvas) : AddSafeRectOverlay(&canvas);
        CDrawItem* item = canvas.findItem(name);
        ASSERT_NE(item, nullptr) << what;
        EXPECT_EQ(item->getBounds(), c.expected) << what;
        EXPECT_TRUE(item->isFixed()) << what;
        EXPECT_EQ(item->pageMark, CDrawItem::PageMark::Overlay) << what;
        EXPECT_TRUE(canvas.isNameRegistered(name)) << what;
        const std::string picture = c.hot ? "optrectjinqu.png" : "SafeRect.png";
        EXPECT_EQ(item->getImagePath(), sys::utf8ToWide(programFolder() + "skin/ZRThemeDesign/" + picture)) << what;
        EXPECT_TRUE(fs::exists(sys::wideToUtf8(item->getImagePath()))) << what;
    }
}

TEST_F(PendantOverlaysTest, AMissingPictureShowsTheMissingPictureStandIn) {
    fs::remove(programFolder() + "skin/ZRThemeDesign/optrectjinqu.png");
    fs::remove(programFolder() + "skin/ZRThemeDesign/SafeRect.png");
    CDrawPreview canvas(1080, 1920, false);
    AddHotRectOverlay(&canvas);
    AddSafeRectOverlay(&canvas);
    for (const char* name : {"changeUnlockHotRect", "changeUnlockSafeRect"}) {
        // The overlay is still added when its file is gone; only the path differs.
        ASSERT_NE(canvas.findItem(name), nullptr) << name;
        EXPECT_EQ(canvas.findItem(name)->getImagePath(), GetMissingPicturePath()) << name;
    }
    EXPECT_NE(GetMissingPicturePath().find(L"missdefault.png"), std::wstring::npos);
}

TEST_F(PendantOverlaysTest, ANullCanvasGetsNothing) {
    // Nothing can be read back here: the test passes when both calls return.
    AddHotRectOverlay(nullptr);
    AddSafeRectOverlay(nullptr);
}

}  // namespace
}  // namespace zth::test
