// A wallpaper dropped on the real picture wallpaper page's upload label goes through the main
// window's drop rule into the theme and onto the page's preview.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/tabLayoutUI.h"
#include "startedProgram.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

using WallpaperPageDropTest = StartedProgramTest;

// The theme is opened first, then the program is started, the tabs are turned to the wallpaper
// page and the page is told to reload. Only then is the file dropped, at a position taken from the
// label.
TEST_F(WallpaperPageDropTest, JpegDroppedOnTheUploadLabelIsStoredAndShown) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    ASSERT_NE(start(), nullptr);
    static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
    static_cast<CTabLayoutUI*>(named(L"TabLayoutModule"))->SelectItem(1);
    mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();

    const std::string bytes = wholeJpeg(2160, 1920);
    const std::string path = writeProgramFile("drops/w.jpg", bytes);
    // Read after the queue is drained, so the drop lands where the label lies once its tab is
    // shown.
    const RECT rc = named(L"ResEditWallpaperPictureUploadPicLab")->GetPos();
    ASSERT_TRUE(backend->dropFiles(mainHwnd(), {sys::utf8ToWide(path)}, (rc.left + rc.right) / 2,
                                   (rc.top + rc.bottom) / 2));
    backend->pumpUntilIdle();

    std::ifstream stored(programFolder() + "res/Ocean/wallpaper/home_wallpaper_0.jpg", std::ios::binary);
    // Compared byte for byte: the picture is copied into the theme, not encoded again.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), std::istreambuf_iterator<char>()), bytes);
    auto* preview = dynamic_cast<CDrawPreview*>(named(L"WallPaperDrawPreview"));
    ASSERT_NE(preview, nullptr);
    // The preview shows the dropped file under its own path, not the copy stored in the theme.
    EXPECT_EQ(preview->backgroundPicture(), sys::utf8ToWide(path));
}

}  // namespace
}  // namespace zth::test
