// The layout check over the global-settings and icons module pages at 1x and 2x in both
// languages, every page of their tabs: the global-settings sub-page with its selection pages and
// its simple page; the system icons, icon text, static and dynamic icons pages and the other
// apps' icons with their icon style and picture pages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "globalSettingPageFixture.h"
#include "iconsPageFixture.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

class GlobalSettingLayoutSweepTest : public ModuleLayoutSweepTest<GlobalSettingPageTest> {};
class IconsLayoutSweepTest : public LayoutSweepTest<IconsPageTest> {};

TEST_P(GlobalSettingLayoutSweepTest, EveryTabOfTheGlobalSettingsPageIsClean) {
    sweepModulePage("global-settings page");
    expectClean();
}

TEST_P(IconsLayoutSweepTest, EveryTabOfTheIconsPageIsClean) {
    // The host's row of buttons lies above the page.
    const SIZE page = kModulePageSize;
    backend->setFullScreenClientSize(kSmallestScreen);
    host = new IconsHost(&pm());
    openWith(host, page.cx, page.cy + 24);
    showLanguage(language());
    g_mainWindowHandle = hwnd;
    openTheme(kVersionVexo91);
    add("icons page", CheckLayoutAllTabs(host->page, settle()));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, GlobalSettingLayoutSweepTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, IconsLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
