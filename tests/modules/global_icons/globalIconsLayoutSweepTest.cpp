// The layout check over the global-settings and icons module pages at 1x and 2x in both
// languages, every page of their tabs, also on a 1366 x 768 screen and beside the open error
// panel: the global-settings sub-page with its selection pages and its simple page; the system
// icons, icon text, static and dynamic icons pages and the other apps' icons with their icon style
// and picture pages.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "globalSettingPageFixture.h"
#include "iconsPageFixture.h"
#include "platform/win/windowPlacement.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

// Beside the error panel both sweeps also check the texts covered, the command captions cut and
// the wheel over the views' content.
class GlobalSettingLayoutSweepTest : public ModuleLayoutSweepTest<GlobalSettingPageTest> {
protected:
    GlobalSettingLayoutSweepTest() { coverAndWheel = true; }
};

TEST_P(GlobalSettingLayoutSweepTest, EveryTabOfTheGlobalSettingsPageIsClean) {
    sweepModulePage("global-settings page");
    expectClean();
}

// The host's row of buttons lies above the page.
constexpr SIZE kIconsHostButtons{0, 24};

class IconsLayoutSweepTest : public ModuleLayoutSweepTest<IconsPageTest> {
protected:
    IconsLayoutSweepTest() { coverAndWheel = true; }

    // The module page on the smallest screen with a VEXO9.1 theme open.
    void openIcons() {
        backend->setFullScreenClientSize(kSmallestScreen);
        host = new IconsHost(&pm());
        openWith(host, kModulePageSize.cx, kModulePageSize.cy + kIconsHostButtons.cy);
        showLanguage(language());
        g_mainWindowHandle = hwnd;
        openTheme(kVersionVexo91);
    }
};

TEST_P(IconsLayoutSweepTest, EveryTabOfTheIconsPageIsClean) {
    openIcons();
    add("icons page", CheckLayoutAllTabs(host->page, settle()));
    sweepRooms("icons page", host->page, hwnd, kIconsHostButtons);
    expectClean();
}

// Beside the open error panel the icons module's rows keep what they hold whole and in reach: the
// calendar's Day and Shadow boxes (its row ended at "Day" and cut that box), the static page's
// note of what applies at once (only "..." of it showed), the icon text page's tint swatch, and the
// other apps' icon style's size and format lines (the legend picture stood over them; where the
// room is too narrow for both it gives way).
TEST_P(IconsLayoutSweepTest, BesideTheErrorPanelTheRowsKeepWhatTheyHoldInReach) {
    openIcons();
    struct Case {
        std::vector<const wchar_t*> tabs;
        const wchar_t* control;
    };
    const Case cases[] = {
        {{L"ResEditIconSytemBtn", L"ResEditIconSystemDynamicBtn"}, L"ResEditIconSystemDynamicBtnDate"},
        {{L"ResEditIconSytemBtn", L"ResEditIconSystemDynamicBtn"}, L"ResEditIconSystemDynamicBtnShadow"},
        {{L"ResEditIconSytemBtn", L"ResEditIconSystemStaticBtn"}, L"ResEditIconSystemStatic_hint_end"},
        {{L"ResEditIconSytemBtn", L"ResEditIconSystemTextBtn"}, L"ResEditIconSystemTextOptionShadowColor"},
        {{L"ResEditIconOtherBtn", L"ResEditIconOtherSampleBtn"}, L"Hor_other_samlpe"},
    };
    for (const ModuleRoom& room : kErrorPanelRooms) {
        backend->setFullScreenClientSize(room.screen);
        const SIZE size = room.modulePage();
        win::SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy + kIconsHostButtons.cy,
                          win::SWP_NOMOVE | win::SWP_NOZORDER);
        backend->pumpUntilIdle();
        for (const Case& c : cases) {
            for (const wchar_t* tab : c.tabs)
                choose(tab);
            const std::string what = std::string(room.name) + " " + sys::wideToUtf8(c.control);
            EXPECT_TRUE(ScrollIntoView([&] { return pm().FindControl(c.control); }, settle())) << what;
            const std::vector<std::string> found = CheckLayout(named(c.control));
            EXPECT_TRUE(found.empty()) << what << "\n" << FindingLines(found);
            savePicture(hwnd, "icons_beside_error_panel_" + std::string(room.name) + "_" + sys::wideToUtf8(c.control) +
                                  "_" + SweepConfigName({GetParam(), 0}) + ".png");
        }
        // The legend shows where it leaves the lines their width: beside the panel on the wider
        // screen.
        EXPECT_EQ(named(L"ResEditIconOtherSamplePic")->IsVisible(), room.screen.cx == 1366) << room.name;
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, GlobalSettingLayoutSweepTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, IconsLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
