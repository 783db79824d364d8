// The video wallpaper page as tab 1 of the wallpaper module page: the video table, the upload
// button's texts, the picture that stands for the video with the home wallpaper left to its own
// rule, the page's own preview per version, and the layout at 1x and 2x in both languages.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/launcher_wallpaper_systemui/resEditVideoWallpaper.h"
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/atomicFile.h"
#include "support/layoutSweep.h"
#include "support/videoUploadFixture.h"

namespace zth::test {
namespace {

class VideoWallpaperTest : public VideoUploadTest {
protected:
    // The module page showing its video tab, as for a theme of the video lock-screen style.
    void openHost(int language = 0) {
        openWindow(new CResEditWallpaperPage(&pm()), 900, 680, language);
        broadcast(kNotifyUnlockToWallpaperMsg);
        auto* tabs = dynamic_cast<CTabLayoutUI*>(named(L"WallpaperTab"));
        ASSERT_NE(tabs, nullptr);
        _page = dynamic_cast<CResEditVideoWallpaper*>(tabs->GetItemAt(1));
        ASSERT_NE(_page, nullptr);
    }
    void openTheme(int version, const std::string& name) {
        openTemplateTheme(version, false, true, name);
        broadcast(kNotifyReloadDataMsg);
    }
    std::wstring buttonText() { return named(L"Wallpaper_upon_video_file")->GetText().str(); }
    CDrawPreview* preview() { return dynamic_cast<CDrawPreview*>(named(L"WallPaperVideoDrawPreview")); }
    static const VideoUploadSheet& sheet() { return VideoWallpaperSheet(); }
    static std::string homeWallpaper() {
        return g_currentTheme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg");
    }
    static std::vector<std::string> themeCheck() {
        std::vector<std::string> errors;
        g_currentTheme->checkTheme(errors);
        return errors;
    }
};

TEST_F(VideoWallpaperTest, VideosAreCheckedInOrderAndStoredOnEveryVersion) {
    openHost();
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openTheme(version, "v" + std::to_string(version));
        expectVideoTable(sheet());
    }
}

TEST_F(VideoWallpaperTest, AStoredVideoIsMarkedAddedAndTellsNoOne) {
    struct Case {
        int language;
        const wchar_t* added;
        const wchar_t* replace;
    };
    openHost();
    for (const Case& c : {Case{0, L"已添加", L"替换"}, Case{1, L"Added", L"Replace"}}) {
        SCOPED_TRACE(c.language);
        openTheme(kVersionVexo80, "l" + std::to_string(c.language));
        showLanguage(c.language);
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(buttonText(), GetLanguageText(L"kWallpaper_upon_video_file"));
        uploadVideo(sheet(), videoFile("good.mp4", VideoAtEveryLimit()), 1);
        backend->mouseMove(hwnd, 5, 5);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), c.added);
        const POINT over = centre(named(L"Wallpaper_upon_video_file"));
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), c.replace);
        backend->mouseMove(hwnd, 5, 5);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), c.added);
        reopenTheme();
        EXPECT_EQ(buttonText(), c.added) << "after the theme was opened again";
    }
    EXPECT_TRUE(recorder.of("Notify_video_to_mainframe_Msg").empty());
}

TEST_F(VideoWallpaperTest, ACancelledDialogChangesNotEvenTheLabels) {
    openHost();
    openTheme(kVersionVexo80, "t");
    // The dialog takes the pointer off the cell, which shows the cell's label for the theme again:
    // the label of a theme without a video, not one of an added video.
    const std::wstring before = buttonText();
    EXPECT_TRUE(uploadVideo(sheet(), "", 0).empty());
    EXPECT_EQ(buttonText(), before);
    EXPECT_EQ(storedVideo(sheet()), "");
}

// Fixed: the picture was offered as the home wallpaper, whose node takes only a picture of the
// home wallpaper's size; the home wallpaper and the theme check stay as they were.
TEST_F(VideoWallpaperTest, ThePictureIsKeptAsTheSideFileAndLeavesTheHomeWallpaperAlone) {
    openHost();
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openTheme(version, "p" + std::to_string(version));
        const std::string home = bytesOf(homeWallpaper());
        ASSERT_FALSE(home.empty());
        const std::vector<std::string> check = themeCheck();
        expectPictureUploads(sheet());
        EXPECT_EQ(bytesOf(homeWallpaper()), home);
        EXPECT_EQ(themeCheck(), check);
    }
}

TEST_F(VideoWallpaperTest, ThePreviewShowsTheSideFileElseTheVersionsHomeWallpaper) {
    struct Case {
        int version;
        const char* homeWallpaper;
        long designHeight;
        int width;
        long padding;
    };
    const Case cases[] = {
        {kVersionVexo80, "default8.0/wallpaper/home_wallpaper_0.jpg", 1920, 285, 100},
        {kVersionVexo91, "default9.1/wallpaper/home_wallpaper_0.jpg", 2160, 252, 130},
    };
    openHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        openTheme(c.version, "v" + std::to_string(c.version));
        EXPECT_EQ(preview()->backgroundPicture(), programPath(c.homeWallpaper));
        EXPECT_EQ(preview()->designRect().bottom, c.designHeight);
        EXPECT_EQ(preview()->GetFixedWidth(), c.width);
        EXPECT_EQ(named(L"ResEditWallpaperVideoPreviewPic")->GetPadding().left, c.padding);
        EXPECT_TRUE(preview()->iconWallpaperMode);

        ASSERT_TRUE(choosePicture(jpeg("picture.jpg", 1080, 1920), 0).empty());
        reopenTheme();
        EXPECT_EQ(preview()->backgroundPicture(), sys::utf8ToWide(sideFile(sheet())));
        EXPECT_EQ(preview()->designRect().bottom, 1920);
    }
}

TEST_F(VideoWallpaperTest, TheEditingPagesRefreshReadsTheSideFileAgain) {
    openHost();
    openTheme(kVersionVexo80, "t");
    const std::string side = sideFile(sheet());
    std::filesystem::create_directories(std::filesystem::u8path(side).parent_path());
    // Written as the program writes the video's picture; a file put there by another program
    // shows once the picture cache looks again (half a second).
    ASSERT_TRUE(sys::writeFileAtomically(side, wholeJpeg(1080, 1920)));
    broadcast(kNotifyMainRefreshWallpaperVideo);
    EXPECT_EQ(preview()->backgroundPicture(), sys::utf8ToWide(side));
    EXPECT_EQ(cellPicture(), sys::utf8ToWide(side));
}

TEST_F(VideoWallpaperTest, TheLayoutHoldsThePagesControlsAndEveryKeyHasItsTexts) {
    expectSheetSkin(sheet());
}

class VideoWallpaperLayoutTest : public LayoutSweepTest<VideoWallpaperTest> {};

TEST_P(VideoWallpaperLayoutTest, ThePageWithAStoredVideoIsClean) {
    openTemplateTheme(kVersionVexo91);
    openHost(language());
    uploadVideo(sheet(), videoFile("good.mp4", VideoAtEveryLimit()), 1);
    backend->pumpUntilIdle();
    savePicture(hwnd, "video_wallpaper_page_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    add("video wallpaper", CheckLayout(_page));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, VideoWallpaperLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
