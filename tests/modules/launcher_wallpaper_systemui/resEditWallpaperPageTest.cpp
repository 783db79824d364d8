// The wallpaper module page: the tab and the button marks follow the two lock-screen style
// notifications only, and the video button the open theme's version.
#include <gtest/gtest.h>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "wallpaperPageFixture.h"

namespace zth::test {
namespace {

// The text is compared character for character, so a page that draws the same strip but writes the
// attribute differently fails here.
constexpr const wchar_t* kUnderline = L"file='png/l-line.png' dest='60,49,142,51'";
constexpr DWORD kShownColour = 0xFF007DFF;
constexpr DWORD kOtherColour = 0xFFA7A6AA;

class WallpaperModulePageTest : public WallpaperPageTest {
protected:
    // The cast is unchecked: the control under this name has to be a tab layout.
    int tab() { return static_cast<CTabLayoutUI*>(named(L"WallpaperTab"))->GetCurSel(); }
    CLabelUI* button(bool video) {
        return static_cast<CLabelUI*>(named(video ? L"ResEditWallpaperVideoBtn" : L"ResEditWallpaperPictureBtn"));
    }
    // Checks both buttons, so a mark that stays behind on the button just left fails as well.
    void expectMarked(bool video) {
        EXPECT_EQ(std::wstring(button(video)->GetBkImage()), kUnderline);
        EXPECT_EQ(button(video)->GetTextColor(), kShownColour);
        EXPECT_EQ(std::wstring(button(!video)->GetBkImage()), L"");
        EXPECT_EQ(button(!video)->GetTextColor(), kOtherColour);
    }
};

TEST_F(WallpaperModulePageTest, StyleNotificationsPickTheTabAndMarkItsButton) {
    hostPage();
    EXPECT_EQ(tab(), 0);
    openTheme(kVersionVexo80);
    struct Step {
        const wchar_t* notification;
        int tab;
    };
    // The page starts on tab 0, so the first step has to move it, and the sequence 1, 0, 1 crosses
    // in both directions.
    const Step steps[] = {{kNotifyUnlockToWallpaperMsg, 1}, {kNotifyUnlockToWallpaperSecMsg, 0},
                          {kNotifyUnlockToWallpaperMsg, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.notification);
        broadcast(step.notification);
        EXPECT_EQ(tab(), step.tab);
        expectMarked(step.tab == 1);
    }
}

TEST_F(WallpaperModulePageTest, ClicksAndReloadsLeaveTheTab) {
    hostPage();
    openTheme(kVersionVexo80);
    for (const wchar_t* style : {kNotifyUnlockToWallpaperMsg, kNotifyUnlockToWallpaperSecMsg}) {
        broadcast(style);
        // Read back from the page, not written as a constant: the test demands no change,
        // whichever tab the style chose.
        const int shown = tab();
        const bool video = shown == 1;
        click(button(true));
        click(button(false));
        backend->pumpUntilIdle();
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(tab(), shown) << style;
        expectMarked(video);
    }
}

TEST_F(WallpaperModulePageTest, VideoButtonIsHiddenForVexo50Themes) {
    hostPage();
    openTheme(kVersionVexo50, "five");
    EXPECT_FALSE(button(true)->IsVisible());
    openTheme(kVersionVexo80, "eight");
    EXPECT_TRUE(button(true)->IsVisible());
    openTheme(kVersionVexo50, "five2");
    // Without a theme the button keeps what the last theme gave it.
    delete g_currentTheme;
    // Cleared before the broadcast, so that the reload handlers meet a null theme and not a
    // pointer to the deleted one.
    g_currentTheme = nullptr;
    broadcast(kNotifyReloadDataMsg);
    EXPECT_FALSE(button(true)->IsVisible());
}

TEST_F(WallpaperModulePageTest, ReloadRelabelsTheVideoButtonInTheCurrentLanguage) {
    hostPage();
    // The language changes after the page is built, so texts set during its construction are not
    // enough.
    useLanguage(1);
    openTheme(kVersionVexo80);
    EXPECT_EQ(button(true)->GetText().str(), GetLanguageText(L"kWallpaper_video_wallpaper"));
    EXPECT_EQ(named(L"ResEditWallpaperPictureSizeText")->GetText().str(),
              GetLanguageText(L"kWallpaper_picture_wallpaper_size_display"));
}

}  // namespace
}  // namespace zth::test
