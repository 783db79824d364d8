// The layout check over the launcher, notification-panel and wallpaper module pages at 1x and 2x
// in both languages, every page of their tabs: the launcher's folder, other and simple-launcher
// pages, the notification panel's notice, task and other pages, their module-global and simple
// pages, and the wallpaper's picture page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "launcherPageFixture.h"
#include "support/moduleLayoutSweep.h"
#include "systemuiPageFixture.h"
#include "wallpaperPageFixture.h"

namespace zth::test {
namespace {

class LauncherLayoutSweepTest : public ModuleLayoutSweepTest<LauncherPageTest> {};
class SystemuiLayoutSweepTest : public ModuleLayoutSweepTest<SystemuiPageTest> {};
class WallpaperLayoutSweepTest : public LayoutSweepTest<WallpaperPageTest> {};

TEST_P(LauncherLayoutSweepTest, EveryTabOfTheLauncherPageIsClean) {
    sweepModulePage("launcher page");
    expectClean();
}

TEST_P(SystemuiLayoutSweepTest, EveryTabOfTheNotificationPanelPageIsClean) {
    sweepModulePage("notification-panel page");
    expectClean();
}

TEST_P(WallpaperLayoutSweepTest, EveryTabOfTheWallpaperPageIsClean) {
    CResEditWallpaperPage* page = new CResEditWallpaperPage(&pm());
    openWith(page, kModulePageSize.cx, kModulePageSize.cy);
    showLanguage(language());
    openTheme(kVersionVexo91);
    add("wallpaper page", CheckLayoutAllTabs(page, settle()));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, LauncherLayoutSweepTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SystemuiLayoutSweepTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, WallpaperLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
