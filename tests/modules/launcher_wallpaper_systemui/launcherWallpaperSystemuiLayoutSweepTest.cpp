// The layout check over the launcher, notification-panel and wallpaper module pages at 1x and 2x
// in both languages, every page of their tabs: the launcher's folder, other and simple-launcher
// pages, the notification panel's notice, task and other pages, their module-global and simple
// pages, and the wallpaper's picture page; each beside the open error panel too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/drawPictrue.h"
#include "launcherPageFixture.h"
#include "support/moduleLayoutSweep.h"
#include "systemuiPageFixture.h"
#include "ui/shellState.h"
#include "ui/zFlowView.h"
#include "wallpaperPageFixture.h"

namespace zth::test {
namespace {

class LauncherLayoutSweepTest : public ModuleLayoutSweepTest<LauncherPageTest> {};
class SystemuiLayoutSweepTest : public ModuleLayoutSweepTest<SystemuiPageTest> {};
class WallpaperLayoutSweepTest : public ModuleLayoutSweepTest<WallpaperPageTest> {};

TEST_P(LauncherLayoutSweepTest, EveryTabOfTheLauncherPageIsClean) {
    sweepModulePage("launcher page");
    expectClean();
}

TEST_P(SystemuiLayoutSweepTest, EveryTabOfTheNotificationPanelPageIsClean) {
    sweepModulePage("notification-panel page");
    expectClean();
}

// The simple page of a big VEXO9.1 theme on the screens a designer meets (1366 x 768 and the
// smallest), the users preview clicked: that preview alone carries the frame, though it shares its
// set page with the notification panel's; screenshots for a person to look at.
TEST_P(SystemuiLayoutSweepTest, TheSimplePageFramesTheClickedPreviewAloneOnEachScreen) {
    const SIZE screens[] = {{1366, 768}, kSmallestScreen};
    for (const SIZE screen : screens) {
        hostPage(screen, {screen.cx - (kSmallestScreen.cx - kModulePageSize.cx),
                          screen.cy - (kSmallestScreen.cy - kModulePageSize.cy)});
        showLanguage(language());
        g_bigThemeMode = true;
        openTheme(kVersionVexo91);
        openModule();
        ZFlowView* grid = simple()->previewGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->cellCount(), 2);
        auto* users = dynamic_cast<CCDrawPictureCell*>(grid->cellAt(1));
        ASSERT_NE(users, nullptr);
        ASSERT_EQ(users->sampleName(), L"users");
        const HWND window = manager->GetPaintWindow();
        clickIn(window, centre(users->picture()));
        backend->pumpUntilIdle();
        std::vector<std::wstring> framed;
        for (int i = 0; i < grid->cellCount(); ++i)
            if (auto* cell = dynamic_cast<CCDrawPictureCell*>(grid->cellAt(i)); cell != nullptr && cell->isSelected())
                framed.push_back(cell->sampleName());
        EXPECT_EQ(framed, std::vector<std::wstring>{L"users"});
        const std::string name = "notices_simple_" + std::to_string(screen.cx) + "x" + std::to_string(screen.cy) + "_" +
                                 SweepConfigName({GetParam(), 0});
        savePicture(window, name + ".png");
        add(name, CheckLayout(page));
    }
    expectClean();
}

TEST_P(WallpaperLayoutSweepTest, EveryTabOfTheWallpaperPageIsClean) {
    CResEditWallpaperPage* page = new CResEditWallpaperPage(&pm());
    openWith(page, kModulePageSize.cx, kModulePageSize.cy);
    showLanguage(language());
    openTheme(kVersionVexo91);
    add("wallpaper page", CheckLayoutAllTabs(page, settle()));
    sweepRooms("wallpaper page", page, hwnd);
    expectClean();
}

// Beside the open error panel the picture page's upload box and the video page's picture cell
// show whole: the preview's column gives way. The upload box's right 59 pixels used to be cut on a
// 1280 x 720 screen, and nothing scrolled to them.
TEST_P(WallpaperLayoutSweepTest, TheUploadBoxAndThePictureCellShowWholeBesideTheErrorPanel) {
    CResEditWallpaperPage* page = new CResEditWallpaperPage(&pm());
    openWith(page, kModulePageSize.cx, kModulePageSize.cy);
    showLanguage(language());
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        openTheme(version, "w" + std::to_string(version));
        for (const ModuleRoom& room : kErrorPanelRooms) {
            backend->setFullScreenClientSize(room.screen);
            const SIZE size = room.modulePage();
            win::SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, win::SWP_NOMOVE | win::SWP_NOZORDER);
            backend->pumpUntilIdle();
            for (const bool video : {false, true}) {
                broadcast(video ? kNotifyUnlockToWallpaperMsg : kNotifyUnlockToWallpaperSecMsg);
                const std::string where = std::string(room.name) + (video ? "_video_" : "_picture_") +
                                          std::to_string(version) + "_" + SweepConfigName({GetParam(), 0});
                savePicture(hwnd, "wallpaper_beside_error_panel_" + where + ".png");
                CControlUI* box = named(video ? L"ResEditWallpaperVideoOnlyWall1920Pic"
                                              : L"ResEditWallpaperPictureUploadPicLab");
                ASSERT_NE(box, nullptr);
                const RECT shown = box->GetPos();
                const RECT column = box->GetParent()->GetPos();
                EXPECT_LE(shown.right, column.right) << where << ": " << duilib::test::show(shown) << " in "
                                                     << duilib::test::show(column);
                EXPECT_LE(shown.right, page->GetPos().right) << where << ": " << duilib::test::show(shown);
                add(where, CheckLayout(box->GetParent()));
            }
        }
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, LauncherLayoutSweepTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SystemuiLayoutSweepTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, WallpaperLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
