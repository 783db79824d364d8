// The icons module page and its system icons sub-page on the headless backend: the tabs and the
// capture button, the screen capture into the theme's preview pictures, the first screen's icons,
// the preview's place on a maximised window and its size and wallpaper for the theme.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "iconsPageFixture.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/iconNameTables.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/programFolder.h"
#include "support/pictureFixtures.h"
#include "support/savedPicture.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCaptured[] = {"preview_icons_0.jpg", "preview_widget_0.jpg", "icon_small.jpg",
                                     "icon_small_1.jpg"};

std::string bytesOf(const std::string& path) {
    std::ifstream in(fs::u8path(path), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The theme's preview pictures by name, as their bytes.
std::map<std::string, std::string> previewPictures() {
    std::map<std::string, std::string> pictures;
    for (const char* name : kCaptured)
        pictures[name] = bytesOf(g_currentTheme->getValue({"preview"}, name));
    return pictures;
}

std::string rectText(const RECT& rc) {
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

class IconsModuleTest : public IconsPageTest {
protected:
    std::string paddingOf(const wchar_t* name) { return rectText(named(name)->GetPadding()); }
    SIZE storedSize(const char* name) {
        SavedPicture picture(g_currentTheme->getValue({"preview"}, name));
        return SIZE{static_cast<int>(picture.width()), static_cast<int>(picture.height())};
    }
    // Where the first screen drew the icon, "none" when it is not drawn.
    std::string placeOf(const char* name) {
        CDrawItem* item = preview()->findItem(name);
        return item == nullptr ? "none"
                               : std::to_string(item->getBounds().left) + "," + std::to_string(item->getBounds().top);
    }
};

TEST_F(IconsModuleTest, TabButtonsSwitchSubPagesAndTheCaptureButtonFollowsTheSystemTab) {
    hostPage();
    openTheme(kVersionVexo80);
    auto* tabs = static_cast<CTabLayoutUI*>(named(L"ResEditIconMoudle"));
    ASSERT_EQ(tabs->GetCount(), 2);
    struct Case {
        const wchar_t* button;
        int tab;
        bool captureShown;
    };
    const Case cases[] = {
        {L"ResEditIconOtherBtn", 1, false},
        {L"ResEditIconBtn", 1, false},
        {L"ResEditIconSytemBtn", 0, true},
        {L"ResEditIconBtn", 0, true},
    };
    for (const Case& c : cases) {
        clickNamed(c.button);
        EXPECT_EQ(tabs->GetCurSel(), c.tab) << sys::wideToUtf8(c.button);
        EXPECT_EQ(named(L"ScreenCaptureBtn")->IsVisible(), c.captureShown) << sys::wideToUtf8(c.button);
    }
}

TEST_F(IconsModuleTest, CaptureStoresTheFourPreviewPicturesOnVexo91) {
    hostPage();
    openTheme(kVersionVexo91);
    const auto before = previewPictures();
    EXPECT_EQ(capture(), std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind")});
    const auto after = previewPictures();
    const SIZE expected[] = {{1080, 2160}, {1080, 2160}, {510, 345}, {640, 640}};
    for (std::size_t i = 0; i < std::size(kCaptured); ++i) {
        EXPECT_NE(after.at(kCaptured[i]), before.at(kCaptured[i])) << kCaptured[i];
        const SIZE size = storedSize(kCaptured[i]);
        EXPECT_EQ(size.cx, expected[i].cx) << kCaptured[i];
        EXPECT_EQ(size.cy, expected[i].cy) << kCaptured[i];
    }
    EXPECT_TRUE(fs::is_regular_file(programFolder() + "screencapture/icon_small_1.jpg"));
}

TEST_F(IconsModuleTest, Vexo50CaptureHasNoSecondSmallPictureAndScreensAre1920High) {
    hostPage();
    openTheme(kVersionVexo50);
    const auto before = previewPictures();
    EXPECT_EQ(capture(), std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind")});
    EXPECT_EQ(previewPictures().at("icon_small_1.jpg"), before.at("icon_small_1.jpg"));
    EXPECT_EQ(storedSize("preview_widget_0.jpg").cy, 1920);
    EXPECT_EQ(storedSize("preview_icons_0.jpg").cy, 1920);
    EXPECT_EQ(storedSize("icon_small.jpg").cx, 510);
}

// The other apps' icons tab captures only its own preview; another module captures nothing.
TEST_F(IconsModuleTest, CaptureWhileAnotherTabOrModuleIsShownLeavesTheSystemPicturesAlone) {
    hostPage();
    openTheme(kVersionVexo91);
    auto before = previewPictures();
    choose(L"ResEditIconOtherBtn");
    EXPECT_EQ(capture(), std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind")});
    const auto other = previewPictures();
    for (const char* name : kCaptured)
        if (std::string(name) != "preview_icons_0.jpg") {
            EXPECT_EQ(other.at(name), before.at(name)) << name;
        }
    EXPECT_FALSE(fs::exists(programFolder() + "screencapture/preview_icons_0.jpg"));
    choose(L"ResEditIconSytemBtn");
    choose(L"ResEditWallpaperBtn");
    EXPECT_TRUE(capture(0).empty());
    EXPECT_EQ(previewPictures(), other);
    EXPECT_FALSE(fs::exists(programFolder() + "screencapture/preview_icons_0.jpg"));
}

// The preview node's folder is taken by a file: no picture can be stored, and the capture says so
// instead of reporting success.
TEST_F(IconsModuleTest, CaptureThatStoresNothingWarns) {
    hostPage();
    openTheme(kVersionVexo91);
    const fs::path folder = fs::path(g_currentTheme->getValue({"preview"}, "icon_small.jpg")).parent_path();
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    EXPECT_EQ(capture(), std::vector<std::wstring>{GetLanguageText(L"kWarn_error_screencapture_pic")});
}

TEST_F(IconsModuleTest, MissingIconsMoveTheNextOnesUp) {
    // An English UI asks for the messaging icon in place of "com.android.mms.png", which a theme
    // of the Chinese edition does not have: seven of table A's eight icons remain.
    hostPage(1);
    openTheme(kVersionVexo80, true);
    capture();
    const auto table = SystemIconTableA();
    EXPECT_EQ(placeOf(table[0]), "74,1256");
    EXPECT_EQ(placeOf(table[2]), "602,1256");
    EXPECT_EQ(placeOf(table[3]), "74,1618");
    EXPECT_EQ(placeOf(table[5]), "602,1618");
    EXPECT_EQ(placeOf("com.google.android.apps.messaging.png"), "none");
    EXPECT_EQ(placeOf(table[7]), "866,1618");
}

// With an English UI the first screen takes table E, with a Chinese UI table C; a name the theme
// has no icon for is left out.
TEST_F(IconsModuleTest, FirstScreenOfVexo91FollowsTheUiLanguage) {
    struct Case {
        int language;
        std::span<const char* const> table;
        std::size_t length;
        std::string mms;
    };
    const Case cases[] = {{1, SystemIconTableE(), 12, "none"}, {0, SystemIconTableC(), 16, "335,1844"}};
    hostPage();
    for (const Case& c : cases) {
        showLanguage(c.language);
        openTheme(kVersionVexo91, c.language == 0);
        capture();
        EXPECT_EQ(c.table.size(), c.length);
        const StringMap icons = g_currentTheme->getChildren({"icons", "system", "static"});
        int drawn = 0;
        for (const char* name : c.table) {
            EXPECT_EQ(placeOf(name) != "none", icons.count(name) == 1) << name;
            drawn += placeOf(name) != "none" ? 1 : 0;
        }
        EXPECT_EQ(drawn, static_cast<int>(c.length) - 1) << "the template lacks only the media centre's icon";
        EXPECT_EQ(placeOf("com.android.mms.png"), c.mms) << c.language;
    }
}

// A maximised wide window centres the preview and the tabs whichever tab shows: choosing a tab
// never moves the page (the static tab does not go back to the corner).
TEST_F(IconsModuleTest, MaximisedWideWindowCentresThePreviewOfEveryTab) {
    hostPage(0, SIZE{1920, 1080});
    openTheme(kVersionVexo91);
    broadcast(kNotifyIconDtnamicBigMsg);
    const RECT tabButton = named(L"ResEditIconSystemStaticBtn")->GetPos();
    for (const wchar_t* tab : {L"ResEditIconSystemDynamicBtn", L"ResEditIconSystemStaticBtn",
                               L"ResEditIconSystemTextBtn", L"ResEditIconSystemStaticBtn"}) {
        choose(tab);
        EXPECT_EQ(paddingOf(L"ResEditIconSystemPreview"), "270,152,0,0") << sys::wideToUtf8(tab);
        EXPECT_EQ(paddingOf(L"Ver_icon_system_1"), "50,152,0,0") << sys::wideToUtf8(tab);
        EXPECT_EQ(rectText(named(L"ResEditIconSystemStaticBtn")->GetPos()), rectText(tabButton)) << sys::wideToUtf8(tab);
    }
    broadcast(kNotifyIconDtnamicSmaMsg);
    EXPECT_EQ(paddingOf(L"ResEditIconSystemPreview"), "0,0,0,0");
    EXPECT_EQ(paddingOf(L"Ver_icon_system_1"), "0,17,0,0");
}

TEST_F(IconsModuleTest, MaximisedWindowOf1280NeverCentres) {
    hostPage(0, SIZE{1280, 1024});
    openTheme(kVersionVexo91);
    choose(L"ResEditIconSystemTextBtn");
    broadcast(kNotifyIconDtnamicBigMsg);
    EXPECT_EQ(paddingOf(L"ResEditIconSystemPreview"), "0,0,0,0");
    EXPECT_EQ(paddingOf(L"Ver_icon_system_1"), "0,17,0,0");
}

TEST_F(IconsModuleTest, ReloadSizesThePreviewForTheVersion) {
    struct Case {
        int version;
        int width;
        int designHeight;
        const char* padding;
    };
    const Case cases[] = {{kVersionVexo91, 252, 2160, "46,14,0,0"}, {kVersionVexo80, 285, 1920, "30,14,0,0"}};
    hostPage();
    for (const Case& c : cases) {
        openTheme(c.version);
        EXPECT_EQ(preview()->GetFixedWidth(), c.width) << c.version;
        EXPECT_EQ(preview()->designRect().bottom, c.designHeight) << c.version;
        EXPECT_EQ(paddingOf(L"ResEditIconSystemPreviewPic"), c.padding) << c.version;
        EXPECT_EQ(named(L"ResEditIconSystemPreviewPic")->GetMaxWidth(), c.width) << c.version;
    }
}

TEST_F(IconsModuleTest, VideoLockScreenWithoutItsPictureShowsTheTemplateWallpaper) {
    hostPage();
    for (int version : {kVersionVexo91, kVersionVexo80}) {
        openTheme(version);
        static_cast<COptionUI*>(named(L"UserItSelfUnlockVideo_Check"))->Selected(true);
        clickNamed(L"ResEditIconSytemBtn");
        EXPECT_EQ(preview()->backgroundPicture(), GetTemplateWallpaperPath(version, true)) << version;
        EXPECT_TRUE(preview()->iconWallpaperMode);
        static_cast<COptionUI*>(named(L"UserItSelfUnlockVideo_Check"))->Selected(false);
        clickNamed(L"ResEditIconSytemBtn");
        EXPECT_EQ(preview()->backgroundPicture(), GetHomeWallpaperPath()) << version;
    }
}

}  // namespace
}  // namespace zth::test

namespace zth::test {
namespace {

// For a person to look at: the first screen that a capture leaves on the preview, on the static
// tab of VEXO9.1 and VEXO8.0 themes and on the text tab, in both languages.
TEST_F(IconsModuleTest, FirstScreenAndTextTabScreenshots) {
    hostPage();
    for (int language : {0, 1})
        for (int version : {kVersionVexo91, kVersionVexo80})
            for (const wchar_t* tab : {L"ResEditIconSystemStaticBtn", L"ResEditIconSystemTextBtn"}) {
                const bool text = tab == std::wstring(L"ResEditIconSystemTextBtn");
                if (text && version != kVersionVexo91)
                    continue;
                showLanguage(language);
                openTheme(version, language == 0);
                giveIconsColours(programFolder());
                choose(tab);
                capture();
                savePicture(hwnd, std::string("icons") + (text ? "TextTab" : "FirstScreen") +
                                      (version == kVersionVexo91 ? "91" : "80") +
                                      (language == 0 ? "Chinese" : "English") + ".png");
                EXPECT_LAYOUT_CLEAN(pm().GetRoot());
            }
}

}  // namespace
}  // namespace zth::test
