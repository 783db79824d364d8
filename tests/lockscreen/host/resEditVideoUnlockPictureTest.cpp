// The lock-screen video page in a window of its own beside the canvas it is given: the video
// table, the main window told of a stored video, the upload button's texts, the picture that stands
// for the video on the canvas, and the layout at 1x and 2x in both languages.
#include <gtest/gtest.h>

#include "lockscreen/host/resEditVideoUnlockPicture.h"
#include "support/layoutSweep.h"
#include "support/videoUploadFixture.h"

namespace zth::test {
namespace {

// Runs the video page beside a canvas of its own and checks it through notifications, label texts
// and canvas state. A test opens a template theme first, then the page, and drives the fixture's
// shared upload helpers with this page's sheet. Where a test goes through several themes or
// languages, the page is opened once, and a reload broadcast or the upload helpers bring it to the
// next theme. The layout class at the end repeats one check for each sweep configuration.
class VideoUnlockPictureTest : public VideoUploadTest {
protected:
    CResEditVideoUnlockPicture* open(int language = 0) {
        canvas = new CDrawPreview(1080, 1920, true);
        return openPage(new CResEditVideoUnlockPicture(&pm(), canvas, nullptr), canvas, 960, 640, language);
    }
    std::wstring buttonText() { return named(L"Unlock_upon_video_file")->GetText().str(); }
    static const VideoUploadSheet& sheet() { return VideoUnlockPictureSheet(); }

    // Null until open() runs; a second open() would replace it, so the looping tests call open()
    // on their first pass only.
    CDrawPreview* canvas = nullptr;
};

TEST_F(VideoUnlockPictureTest, VideosAreCheckedInOrderAndStoredOnEveryVersion) {
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openTemplateTheme(version, false, true, "v" + std::to_string(version));
        // The second pass keeps the page of the first, so the reload below has to move it to the
        // new theme.
        if (version == kVersionVexo80)
            open();
        broadcast(kNotifyReloadDataMsg);
        expectVideoTable(sheet());
    }
}

TEST_F(VideoUnlockPictureTest, OnlyAStoredVideoTellsTheMainWindow) {
    openTemplateTheme(kVersionVexo80);
    open();
    // Picked by its position, so a reordered case table would put another video under this file
    // name.
    const VideoUploadCase landscape = VideoUploadCases()[3];
    uploadVideo(sheet(), videoFile("landscape.mp4", landscape), 1);
    uploadVideo(sheet(), "", 0);
    // Neither the landscape video nor the cancelled dialog may notify; checking before the good
    // upload ties the single notice below to that upload.
    EXPECT_TRUE(recorder.of("Notify_video_to_mainframe_Msg").empty());
    uploadVideo(sheet(), videoFile("good.mp4", VideoAtEveryLimit()), 1);
    const auto told = recorder.of("Notify_video_to_mainframe_Msg");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].sender, nullptr);
}

TEST_F(VideoUnlockPictureTest, ACancelledDialogOnlyAppliesTheLabelsAgain) {
    openTemplateTheme(kVersionVexo80);
    open();
    // The placeholder texts show that the labels are really set again: labels left alone would
    // still read "x".
    named(L"Unlock_upon_video_file")->SetText(L"x");
    named(L"VideoUnlockLongLab")->SetText(L"x");
    EXPECT_TRUE(uploadVideo(sheet(), "", 0).empty());
    EXPECT_EQ(buttonText(), GetLanguageText(L"kUnlock_upon_video_file"));
    EXPECT_EQ(named(L"VideoUnlockLongLab")->GetText().str(), GetLanguageText(L"kVideoUnlock_video_file_Long"));
    EXPECT_EQ(storedVideo(sheet()), "");
}

TEST_F(VideoUnlockPictureTest, WithAVideoTheButtonOffersToReplaceItUnderThePointer) {
    struct Case {
        int language;
        const wchar_t* replace;
    };
    for (const Case& c : {Case{0, L"替换"}, Case{1, L"Replace"}}) {
        SCOPED_TRACE(c.language);
        // A theme for each language, "l0" then "l1", lets the second pass start without a stored
        // video again.
        openTemplateTheme(kVersionVexo80, false, true, "l" + std::to_string(c.language));
        if (c.language == 0)
            open(c.language);
        showLanguage(c.language);
        broadcast(kNotifyReloadDataMsg);
        CControlUI* button = named(L"Unlock_upon_video_file");
        const POINT over = centre(button);
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), GetLanguageText(L"kUnlock_upon_video_file")) << "no video yet";
        backend->mouseMove(hwnd, 5, 5);

        uploadVideo(sheet(), videoFile("good.mp4", VideoAtEveryLimit()), 1);
        // The pointer has to be off the button here, since over it the text would be the replace
        // offer.
        backend->mouseMove(hwnd, 5, 5);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), GetLanguageText(L"kUnlock_upon_video_file_had"));
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), c.replace);
        backend->mouseMove(hwnd, 5, 5);
        backend->pumpUntilIdle();
        EXPECT_EQ(buttonText(), GetLanguageText(L"kUnlock_upon_video_file_had"));
    }
}

TEST_F(VideoUnlockPictureTest, ThePictureIsKeptAsTheSideFileAndShownOnTheCanvas) {
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openTemplateTheme(version, false, true, "p" + std::to_string(version));
        if (version == kVersionVexo80)
            open();
        // The recorder is not cleared between the passes, so the notices are counted as a
        // difference.
        const std::size_t tintsBefore = recorder.of("Notify_deep_tint_Video_Msg").size();
        expectPictureUploads(sheet());
        EXPECT_EQ(recorder.of("Notify_deep_tint_Video_Msg").size(), tintsBefore + 1) << "one new picture";
        // The canvas starts at 1080 by 1920; the kVersionVexo91 pass expects it to grow to 2160
        // and switch to wallpaper mode.
        EXPECT_EQ(canvas->designRect().bottom, version == kVersionVexo91 ? 2160 : 1920);
        EXPECT_EQ(canvas->wallpaperMode, version == kVersionVexo91);
    }
}

TEST_F(VideoUnlockPictureTest, TheLayoutHoldsThePagesControlsAndEveryKeyHasItsTexts) {
    expectSheetSkin(sheet());
}

class VideoUnlockPictureLayoutTest : public LayoutSweepTest<VideoUnlockPictureTest> {};

TEST_P(VideoUnlockPictureLayoutTest, ThePageWithAStoredVideoIsClean) {
    openTemplateTheme(kVersionVexo91);
    open(language());
    uploadVideo(sheet(), videoFile("good.mp4", VideoAtEveryLimit()), 1);
    backend->pumpUntilIdle();
    // Scale and language go into the name so that configurations don't overwrite each other's
    // picture: scale 2 with language 1 ends in "_x2_en.png".
    savePicture(hwnd,
                "video_unlock_picture_page_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    add("video picture", CheckLayout(_page));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, VideoUnlockPictureLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
