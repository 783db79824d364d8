// The title bar: the open theme's version label in front of its name whenever the pages reload,
// and the tutorial of the current language opened with the desktop, or a warning when it is missing.
#include "app/mainTittleBarUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shellPages.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

// Runs the title bar alone in a 900 x 56 test window and checks it through what a user would meet:
// label texts, files handed to the desktop and message boxes. SetUp installs the shell pages
// before it opens the layout, because the layout names the toptitle element, and then publishes
// the test window as the main window. The tests share the global g_currentTheme and the backend,
// whose list of shell opens grows from click to click. Where a click should bring up a box, the
// answer is queued before the click.
class MainTittleBarUITest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        InstallShellPages();
        openLayout(L"<HorizontalLayout><toptitle name=\"bar\" /></HorizontalLayout>", 900, 56);
        g_mainWindowHandle = hwnd;
        backend->pumpUntilIdle();
    }

    // A missing control is recorded as a failure but still returned as null, so a test that goes
    // on to use the pointer needs its own check, as the ThemeTitle test has.
    CControlUI* named(const wchar_t* name) {
        CControlUI* control = pm().FindControl(name);
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }
};

TEST_F(MainTittleBarUITest, TheReloadPutsTheOpenThemesVersionInFrontOfTheName) {
    struct Case {
        int version;  // -1: no theme open
        const wchar_t* shown;
        const wchar_t* expected;
    };
    // The rows share one theme and move it from version to version. Rows two and three start from
    // a label that already has a prefix, so the old one must be replaced and not stacked. The row
    // without a theme has to stay last: it deletes the theme that the other rows ask for its
    // version.
    const Case cases[] = {
        {kVersionVexo50, L"Ocean", L"VEXO5.0:Ocean"},
        {kVersionVexo91, L"VEXO5.0:Ocean", L"VEXO9.1:Ocean"},
        {kVersionVexo80, L"VEXO9.1:Ocean", L"VEXO8.0:Ocean"},
        {kVersionVexo80, L"", L""},
        {-1, L"VEXO9.1:Ocean", L"VEXO9.1:Ocean"},
    };
    CControlUI* title = named(L"ThemeTitle");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(openTemplateTheme(kVersionVexo50, false, true, "Ocean"), nullptr);
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.shown) + " at version " + std::to_string(c.version);
        if (c.version < 0) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        } else if (g_currentTheme->getVersion() != c.version) {
            ASSERT_EQ(g_currentTheme->changeVersion(c.version), 0) << what;
        }
        // Sets the starting text anew, so that no row depends on what the row before left in the
        // label.
        title->SetText(c.shown);
        // Sent by a control, the notification is not the reload.
        pm().SendNotify(named(L"myphone"), kNotifyReloadDataMsg);
        EXPECT_EQ(title->GetText().str(), c.shown) << what;
        // A null sender marks the reload of all pages. The label is read straight afterwards
        // without pumping, so the bar has to change it before SendNotify returns.
        pm().SendNotify(nullptr, kNotifyReloadDataMsg, 0, 1);
        EXPECT_EQ(title->GetText().str(), c.expected) << what;
    }
}

TEST_F(MainTittleBarUITest, ThePhoneLabelsTakeTheWidthOfTheirTexts) {
    for (const wchar_t* name : {L"top_connect_text", L"myphone"})
        EXPECT_TRUE(static_cast<duilib::CLabelUI*>(named(name))->GetAutoWidth()) << sys::wideToUtf8(name);
}

TEST_F(MainTittleBarUITest, TheTutorialLinkOpensTheTutorialOfTheLanguage) {
    struct Case {
        int language;
        const char* file;
    };
    const Case cases[] = {{0, "skin/ZRThemeDesign/tutorial/tutorial_zh.html"},
                          {1, "skin/ZRThemeDesign/tutorial/tutorial_en.html"}};
    for (const Case& c : cases) {
        showLanguage(c.language);
        // Without the file the click would end in the warning box and not in a shell open, so its
        // presence is settled first.
        ASSERT_TRUE(std::filesystem::exists(programFolder() + c.file)) << c.file;
        click(named(L"newcourse"));
        // The list must hold something before back() is called on it; back() on an empty vector is
        // undefined.
        ASSERT_FALSE(backend->shellOpens().empty()) << c.file;
        EXPECT_EQ(backend->shellOpens().back(), sys::utf8ToWide(programFolder() + c.file));
    }
    // The other labels of the bar open nothing.
    const std::size_t opened = backend->shellOpens().size();
    click(named(L"myphone"));
    click(named(L"top_connect_text"));
    EXPECT_EQ(backend->shellOpens().size(), opened);
}

TEST_F(MainTittleBarUITest, AMissingTutorialIsWarnedAbout) {
    // Language 1 makes tutorial_en.html the file looked for, which is the one removed next.
    showLanguage(1);
    std::filesystem::remove(programFolder() + "skin/ZRThemeDesign/tutorial/tutorial_en.html");
    ShownMessageBox shown;
    // Queued ahead of the click because the box is modal: the click returns only after the box has
    // been closed.
    backend->expectModal([&](HWND box) {
        EXPECT_TRUE(readMessageBox(box, shown));
        pressMessageBoxOk(*backend, box);
    });
    click(named(L"newcourse"));
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_EQ(shown.text, GetLanguageText(L"kWarn_cannot_find_the_file"));
    EXPECT_EQ(shown.title, GetLanguageText(L"kDialog_Title_Waning_Info"));
    EXPECT_FALSE(shown.cancelShown);
    EXPECT_TRUE(backend->shellOpens().empty());
}

TEST_F(MainTittleBarUITest, AMissingDesktopOpenerIsNamedInTheWarning) {
    for (int language : {0, 1}) {
        showLanguage(language);
        // The tutorial is still in its place here, so the failing open alone must lead to the
        // warning, with a different text from that of a missing file.
        backend->setShellOpenResult(false);
        ShownMessageBox shown;
        backend->expectModal([&](HWND box) {
            EXPECT_TRUE(readMessageBox(box, shown));
            pressMessageBoxOk(*backend, box);
        });
        click(named(L"newcourse"));
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        EXPECT_EQ(shown.text, GetLanguageText(L"kWarn_no_desktop_opener"));
        // The program's name must stand in the text of both languages, which the comparison with
        // the language table alone would not show.
        EXPECT_NE(shown.text.find(L"xdg-open"), std::wstring::npos) << language;
    }
}

}  // namespace
}  // namespace zth::test
