// A designer's first look at a new theme of VEXO9.1 and of VEXO8.0 on a real X display: the icons
// module's home screen and the other apps' icons, the lock screen in its first style and with the
// amazing style on, and the contacts module, each page showing the templates' pictures
// (screenshots new91-*.png and new80-*.png for a person to look at). The theme is closed unsaved.
#include <gtest/gtest.h>

#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "tests/gui/designerSession.h"

namespace zth::win::test {
namespace {

// The pages of the main window's module tabs, in the order of the module buttons.
constexpr int kIconsModule = 2;
constexpr int kContactsModule = 5;

class TemplateSessionTest : public EndToEndSmokeTest {
protected:
    bool optionChosen(const wchar_t* name) const {
        auto* option = dynamic_cast<duilib::COptionUI*>(named(name));
        return option != nullptr && option->IsSelected() && showing(name);
    }

    void lookAtANewTheme(int version, const char* prefix) {
        shotPrefix = prefix;
        ASSERT_NO_FATAL_FAILURE(startProgram());
        newThemeSteps(clickNamed(L"ResEditIconBtn"), version);
        step(
            "the icons module's home screen",
            [&] { return shownTab(L"TabLayoutModule") == kIconsModule && optionChosen(L"ResEditIconSytemBtn"); },
            "icons", clickNamed(L"ResEditIconOtherBtn"));
        step(
            "the other apps' icons", [&] { return optionChosen(L"ResEditIconOtherBtn"); }, "other-icons",
            clickNamed(L"ResEditUnlockBtn"));
        amazingStyleSteps(clickNamed(L"ResEditContactsBtn"));
        step(
            "the contacts module",
            [&] { return shownTab(L"TabLayoutModule") == kContactsModule && showing(L"ResEditContactsDialBtn"); },
            "contacts", clickNamed(L"closebtn"));
        closeSteps();
        playSteps();
    }
};

TEST_F(TemplateSessionTest, ANewVexo91ThemeShowsTheTemplatesPictures) {
    lookAtANewTheme(kVersionVexo91, "new91");
}

TEST_F(TemplateSessionTest, ANewVexo80ThemeShowsTheTemplatesPictures) {
    lookAtANewTheme(kVersionVexo80, "new80");
}

}  // namespace
}  // namespace zth::win::test
