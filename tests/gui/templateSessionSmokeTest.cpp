// A designer's first look at a new theme of VEXO9.1 and of VEXO8.0 on a real X display: the icons
// module's home screen and the other apps' icons, the lock screen in its first style and with the
// amazing style on with its reminders, the home-screen module, the contacts module (its simple
// page alone on VEXO9.1), the messaging and the global settings modules, each page showing the
// templates' pictures (screenshots new91-*.png and new80-*.png for a person to look at). The
// VEXO9.1 theme is looked at in Chinese, the VEXO8.0 one in English. The theme is closed unsaved.
#include <gtest/gtest.h>

#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/sys/privateProfile.h"
#include "tests/gui/designerSession.h"

namespace zth::win::test {
namespace {

// The pages of the main window's module tabs, in the order of the module buttons.
constexpr int kIconsModule = 2;
constexpr int kLauncherModule = 3;
constexpr int kGlobalSettingsModule = 4;
constexpr int kContactsModule = 5;
constexpr int kMessagingModule = 6;
// The contacts module's simple page among its sub-pages.
constexpr int kContactsSimplePage = 7;
// The reminders among the amazing page's tabs.
constexpr int kRemindersTab = 2;

class TemplateSessionTest : public EndToEndSmokeTest {
protected:
    bool optionChosen(const wchar_t* name) const {
        auto* option = dynamic_cast<duilib::COptionUI*>(named(name));
        return option != nullptr && option->IsSelected() && showing(name);
    }

    void lookAtANewTheme(int version, const char* prefix, bool chinese) {
        shotPrefix = prefix;
        sys::writeProfileString(folder / "skin/ZRThemeDesign/config.ini", "Special_for_init_select_language",
                                "kSpecial_for_init_select_language", chinese ? "1" : "2");
        ASSERT_NO_FATAL_FAILURE(startProgram());
        newThemeSteps(clickNamed(L"ResEditIconBtn"), version);
        step(
            "the icons module's home screen",
            [&] { return shownTab(L"TabLayoutModule") == kIconsModule && optionChosen(L"ResEditIconSytemBtn"); },
            "icons", clickNamed(L"ResEditIconOtherBtn"));
        step(
            "the other apps' icons", [&] { return optionChosen(L"ResEditIconOtherBtn"); }, "other-icons",
            clickNamed(L"ResEditUnlockBtn"));
        amazingStyleSteps(clickNamed(L"ResEditUnlockChangeChargeBtn"));
        // The reminders' tab: the charging text on the lock wallpaper.
        step(
            "the amazing page's reminders",
            [&] { return shownTab(L"ResEditUnlockChangeModule") == kRemindersTab; }, "reminders",
            clickNamed(L"ResEditLauncherBtn"));
        // The home screen with the template's app icons (its simple page alone on VEXO9.1).
        step(
            "the home-screen module", [&] { return shownTab(L"TabLayoutModule") == kLauncherModule; }, "launcher",
            clickNamed(L"ResEditContactsBtn"));
        // A VEXO9.1 theme's contacts module shows its simple page alone; a VEXO8.0 one the sub-page
        // bar over the dial page.
        const auto contactsShown = [this, version] {
            if (shownTab(L"TabLayoutModule") != kContactsModule)
                return false;
            if (version == kVersionVexo91)
                return shownTab(L"ResEditContactsModule") == kContactsSimplePage && !showing(L"ResEditContactsDialBtn");
            return showing(L"ResEditContactsDialBtn");
        };
        step("the contacts module", contactsShown, "contacts", clickNamed(L"ResEditMmsBtn"));
        step(
            "the messaging module", [&] { return shownTab(L"TabLayoutModule") == kMessagingModule; }, "messages",
            clickNamed(L"ResEditGobleSetBtn"));
        step(
            "the global settings module", [&] { return shownTab(L"TabLayoutModule") == kGlobalSettingsModule; },
            "settings", clickNamed(L"closebtn"));
        closeSteps();
        playSteps();
    }
};

TEST_F(TemplateSessionTest, ANewVexo91ThemeShowsTheTemplatesPicturesInChinese) {
    lookAtANewTheme(kVersionVexo91, "new91", true);
}

TEST_F(TemplateSessionTest, ANewVexo80ThemeShowsTheTemplatesPicturesInEnglish) {
    lookAtANewTheme(kVersionVexo80, "new80", false);
}

// The same pages in the other language of each version.
TEST_F(TemplateSessionTest, ANewVexo91ThemeShowsTheTemplatesPicturesInEnglish) {
    lookAtANewTheme(kVersionVexo91, "new91-en", false);
}

TEST_F(TemplateSessionTest, ANewVexo80ThemeShowsTheTemplatesPicturesInChinese) {
    lookAtANewTheme(kVersionVexo80, "new80-zh", true);
}

}  // namespace
}  // namespace zth::win::test
