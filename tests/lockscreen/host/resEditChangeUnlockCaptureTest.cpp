// The amazing page's captures through the editing page's capture buttons: the preview picture at
// the screen's size with the editor's marks put back after it, the cover on a 1920-high screen
// after which the layout's geometry is the theme's own again, and the warnings of a capture with
// the style off and of a picture size the theme refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "amazingPageFixture.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/programFolder.h"

namespace zth::test {
namespace {

class AmazingCaptureTest : public AmazingPageTest {
protected:
    // The theme's preview picture of that name.
    std::string previewPicture(const char* name) const { return g_currentTheme->getValue({"preview"}, name); }
    std::vector<std::wstring> capture(const wchar_t* type, int boxes) {
        return boxesOf([&] { pm().SendNotify(named(L"ScreenCaptureBtnNew"), type); }, boxes);
    }
    // A theme of the version made and opened, its style amazing, the amazing tab shown again.
    void openAmazingTheme(int version) {
        if (host == nullptr)
            openAmazing(version);
        themeName = "c" + std::to_string(version);
        ASSERT_NE(openTemplateTheme(version, false, true, themeName), nullptr);
        g_currentTheme->setValue({}, "unlock", "amazing");
        broadcast(kNotifyReloadDataMsg);
        clickNamed(L"ResEditUnlockChangeBtn");
        ASSERT_TRUE(page()->amazingActive());
    }
    // The designer clicks the item on the preview.
    void select(const char* name) {
        clickOnPreview(item(name));
        ASSERT_EQ(preview()->getSelection(), item(name)) << name;
    }
    StringMap storedText(const std::string& key) {
        const auto reopened = ThemeResource::open(themeName, true, "");
        return reopened != nullptr ? reopened->amazing()->textElementFor(key) : StringMap();
    }
    std::string themeName = "t";
};

TEST_F(AmazingCaptureTest, ThePreviewPictureIsTheWholeScreenAndTheMarksComeBackAfterIt) {
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openAmazingTheme(version);
        const bool nine = version == kVersionVexo91;
        ASSERT_NE(item("system.ownerinfo.text"), nullptr);
        // The clock: the texts are laid anew with the owner text.
        select("ItemTimeShow");
        EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
                  std::vector<std::wstring>{GetLanguageText(L"capture_screen_success")});
        const sys::PixelSize shot = sys::readJpegSize(previewPicture("preview_unlock_0.jpg"));
        EXPECT_EQ(shot.width, 1080u);
        EXPECT_EQ(shot.height, nine ? 2160u : 1920u);
        EXPECT_NE(item("changeUnlockHotRect"), nullptr);
        EXPECT_EQ(item("changeUnlockSafeRect") != nullptr, nine);
        EXPECT_NE(item("system.ownerinfo.text"), nullptr);
        EXPECT_EQ(preview()->getSelection(), item("ItemTimeShow"));
        EXPECT_TRUE(item("ItemTimeShow")->isSelected());
    }
}

// The cover is laid out on a 1920-high screen; the theme's own screen height comes back after it,
// so that a text moved later is written where it shows.
TEST_F(AmazingCaptureTest, TheCoverIs1080By1920AndATextsPlaceWrittenAfterItMatchesTheOneBefore) {
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        openAmazingTheme(version);
        select("system.date");
        enter(L"positionx", L"100");
        enter(L"positionw", L"300");
        // Low enough to be kept relative to the screen's bottom.
        enter(L"positiony", L"1500");
        const std::string before = storedText("system.date")["y"];
        ASSERT_EQ(before, "1500");
        EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1),
                  std::vector<std::wstring>{GetLanguageText(L"capture_cover_success")});
        const sys::PixelSize cover = sys::readJpegSize(previewPicture("cover.jpg"));
        EXPECT_EQ(cover.width, 1080u);
        EXPECT_EQ(cover.height, 1920u);
        select("system.date");
        enter(L"positiony", L"1550");
        EXPECT_EQ(storedText("system.date")["y"], "1550");
        enter(L"positiony", L"1500");
        EXPECT_EQ(storedText("system.date")["y"], before);
    }
}

TEST_F(AmazingCaptureTest, WithTheAmazingStyleOffNothingIsCaptured) {
    openAmazing(kVersionVexo80);
    ASSERT_FALSE(page()->amazingActive());
    const std::wstring off = GetLanguageText(L"kWarn_unlock_open_unlockcheck");
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1), std::vector<std::wstring>{off});
    EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1), std::vector<std::wstring>{off});
    EXPECT_FALSE(std::filesystem::exists(sys::programFolder() + "screencapture"));
    EXPECT_NE(item("changeUnlockHotRect"), nullptr);
}

// A size the theme refuses is told as such and no success follows it (success is told only when
// the theme took the picture); the stored picture stays.
TEST_F(AmazingCaptureTest, APreviewOfASizeTheThemeRefusesIsReportedWithoutASuccess) {
    openAmazingTheme(kVersionVexo80);
    const std::string before = TempDir::read(previewPicture("preview_unlock_0.jpg"));
    preview()->setDesignRect(0, 0, 1080, 1000);
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind_faile")});
    EXPECT_TRUE(TempDir::read(previewPicture("preview_unlock_0.jpg")) == before);
    EXPECT_NE(item("changeUnlockHotRect"), nullptr);
}

// A picture the theme cannot store for another cause (here its file's place is taken by a folder)
// is told as a failed capture, never as a success.
TEST_F(AmazingCaptureTest, APreviewTheThemeCannotStoreIsReportedAsAFailure) {
    openAmazingTheme(kVersionVexo80);
    const std::filesystem::path target = std::filesystem::u8path(previewPicture("preview_unlock_0.jpg"));
    std::filesystem::remove(target);
    std::filesystem::create_directories(target / "taken");
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_error_screencapture_pic")});
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

}  // namespace
}  // namespace zth::test
