// A wallpaper dropped on the real picture wallpaper page's upload label goes through the main
// window's drop rule into the theme and onto the page's preview.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "editkit/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/tabLayoutUI.h"
#include "startedProgram.h"
#include "support/messageBoxScript.h"
#include "support/pictureFixtures.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

class WallpaperPageDropTest : public StartedProgramTest {
protected:
    // The started program on the picture wallpaper page of the VEXO8.0 theme "Ocean".
    void openWallpaperPage() {
        ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
        ASSERT_NE(start(), nullptr);
        static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
        static_cast<CTabLayoutUI*>(named(L"TabLayoutModule"))->SelectItem(1);
        mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }

    // Drops the file in the middle of the home wallpaper's upload label.
    void dropOnUploadLabel(const std::string& path) {
        const RECT rc = named(L"ResEditWallpaperPictureUploadPicLab")->GetPos();
        ASSERT_TRUE(backend->dropFiles(mainHwnd(), {sys::utf8ToWide(path)}, (rc.left + rc.right) / 2,
                                       (rc.top + rc.bottom) / 2));
        backend->pumpUntilIdle();
    }
};

TEST_F(WallpaperPageDropTest, JpegDroppedOnTheUploadLabelIsStoredAndShown) {
    openWallpaperPage();

    const std::string bytes = jpegHeaderOnly(2160, 1920);
    const std::string path = writeProgramFile("drops/w.jpg", bytes);
    dropOnUploadLabel(path);

    std::ifstream stored(programFolder() + "res/Ocean/wallpaper/home_wallpaper_0.jpg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), std::istreambuf_iterator<char>()), bytes);
    auto* preview = dynamic_cast<CDrawPreview*>(named(L"WallPaperDrawPreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->backgroundPicture(), sys::utf8ToWide(path));
}

// An empty file is no picture: dropped on the upload label it is told about, where the size
// check would have blamed its pixel size, and the theme and the preview stay as they were.
TEST_F(WallpaperPageDropTest, AnEmptyFileDroppedOnTheUploadLabelIsToldAboutAndChangesNothing) {
    openWallpaperPage();
    const std::string stored = programFolder() + "res/Ocean/wallpaper/home_wallpaper_0.jpg";
    const std::string before = TempDir::read(stored);
    auto* preview = dynamic_cast<CDrawPreview*>(named(L"WallPaperDrawPreview"));
    ASSERT_NE(preview, nullptr);
    const std::wstring shownBefore = preview->backgroundPicture();

    const std::string path = writeProgramFile("drops/empty.jpg", "");
    ShownMessageBox shown;
    backend->expectModal([&](HWND box) {
        EXPECT_TRUE(readMessageBox(box, shown));
        pressMessageBoxOk(*backend, box);
    });
    dropOnUploadLabel(path);
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_EQ(shown.text, GetLanguageText(L"kWarn_upload_empty_file"));
    EXPECT_EQ(TempDir::read(stored), before);
    EXPECT_EQ(preview->backgroundPicture(), shownBefore);
}

}  // namespace
}  // namespace zth::test
