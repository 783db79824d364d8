// The empty-theme start page inside the start side's layout, as a designer without themes sees
// it: its picture, its line and its two buttons in both languages, the clicks its buttons send to
// the main window, and a page that stays as it is whatever else is notified.
#include "app/resPreviewEmptyThemePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shellPages.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/savedPicture.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

// SetUp opens no layout: each test calls openStartSide itself, so it can change the program folder
// first, as the last test does.
class ResPreviewEmptyThemePageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Has to come before a layout is opened, since the layout below names the shell's own page
        // by its tag.
        InstallShellPages();
    }

    // The start side of the main window while no theme is on disk.
    CResPreviewEmptyThemePage* openStartSide() {
        openLayout(L"<TabLayout name=\"MainWelecomeTab\"><res_preview_emptytheme_page name=\"empty\" /></TabLayout>",
                   900, 560);
        // Null covers both a missing control and one of another class, so a single null check in
        // the tests shows that the tag made this page.
        return dynamic_cast<CResPreviewEmptyThemePage*>(pm().FindControl(L"empty"));
    }

    // A missing control is reported under its name. The check is an EXPECT because gtest allows
    // ASSERT only in functions returning void, and this one returns the control.
    CControlUI* named(const wchar_t* name) {
        CControlUI* control = pm().FindControl(name);
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }
};

TEST_F(ResPreviewEmptyThemePageTest, ShowsItsPictureLineAndButtonsInBothLanguages) {
    struct Case {
        int language;
        const char* file;
    };
    const Case cases[] = {{0, "emptyThemePageChinese.png"}, {1, "emptyThemePageEnglish.png"}};
    ASSERT_NE(openStartSide(), nullptr);
    for (const Case& c : cases) {
        showLanguage(c.language);
        EXPECT_EQ(named(L"ResPreviewEmptyThemeTip")->GetText().str(), GetLanguageText(L"kEmpty_theme_tip")) << c.file;
        EXPECT_EQ(named(L"ThemeResNewBtn")->GetText().str(), GetLanguageText(L"kNew_theme")) << c.file;
        EXPECT_EQ(named(L"ThemeResLoadBtn")->GetText().str(), GetLanguageText(L"kImport_theme")) << c.file;
        // The comparison above would also hold between two empty texts; this rules that out for
        // the import button.
        EXPECT_FALSE(GetLanguageText(L"kImport_theme").empty()) << c.file;

        const SavedPicture shot(savePicture(hwnd, c.file));
        // The points below are window coordinates, so a picture of another size than the layout's
        // 900 by 560 ends the test here.
        ASSERT_EQ(shot.width(), 900u);
        ASSERT_EQ(shot.height(), 560u);
        constexpr std::uint32_t kWhiteBody = 0xFFFFFFFF;
        EXPECT_EQ(shot.color(20, 20), kWhiteBody) << c.file;
        const RECT picture = named(L"ResPreviewEmptyThemePic")->GetPos();
        EXPECT_EQ(picture.right - picture.left, 240) << c.file;
        // Half of 900 is 450, so a picture 240 wide has to run from 330 to 570.
        EXPECT_EQ((picture.left + picture.right) / 2, 450) << c.file << ": centred";
        // The bound is an eighth of a 240 by 180 area: 43200 / 8 = 5400 pixels.
        EXPECT_GT(shot.inkIn(picture, kWhiteBody), 240 * 180 / 8) << c.file << ": the picture";
        EXPECT_EQ(shot.color(picture.left + 132, picture.top + 72), 0xFF007DFFu) << c.file << ": its blue disc";
        EXPECT_GT(shot.inkIn(named(L"ResPreviewEmptyThemeTip")->GetPos(), kWhiteBody), 200) << c.file << ": the line";
        const RECT newTheme = named(L"ThemeResNewBtn")->GetPos();
        EXPECT_EQ(shot.color(newTheme.left + 3, newTheme.top + 3), 0xFF007DFFu) << c.file << ": blue button";
        EXPECT_GT(shot.inkIn(newTheme, 0xFF007DFF), 40) << c.file << ": its white text";
        const RECT import = named(L"ThemeResLoadBtn")->GetPos();
        EXPECT_EQ(shot.color(import.left, import.top + 10), 0xFF007DFFu) << c.file << ": blue border";
        // Two pixels are cut from each side, so the blue border does not count as text.
        EXPECT_GT(shot.inkIn(RECT{import.left + 2, import.top + 2, import.right - 2, import.bottom - 2}, kWhiteBody),
                  40)
            << c.file << ": its blue text";
    }
}

TEST_F(ResPreviewEmptyThemePageTest, ItsButtonsSendTheirClicksToTheMainWindowsNotifiers) {
    ASSERT_NE(openStartSide(), nullptr);
    click(named(L"ThemeResNewBtn"));
    click(named(L"ThemeResLoadBtn"));
    // The line is no button, so its click must add no third name to the list below.
    click(named(L"ResPreviewEmptyThemeTip"));
    std::vector<std::string> clicked;
    for (const duilib::test::Seen& seen : recorder.of("click"))
        clicked.push_back(duilib::test::narrow(seen.sender->GetName()));
    EXPECT_EQ(clicked, (std::vector<std::string>{"ThemeResNewBtn", "ThemeResLoadBtn"}));
}

TEST_F(ResPreviewEmptyThemePageTest, NotificationsOfTheOtherPagesChangeNothing) {
    CResPreviewEmptyThemePage* page = openStartSide();
    ASSERT_NE(page, nullptr);
    const std::string before = backend->windowPng(hwnd);
    CControlUI* newTheme = named(L"ThemeResNewBtn");
    // These come without a sender. The next loop sends from the page's own button, which a handler
    // that looks at the sender could react to.
    for (const wchar_t* type : {L"Notify_ReloadDataMsg", L"Reload_history_themes", L"Notify_SetFirstPage",
                                L"windowinit"})
        pm().SendNotify(nullptr, type);
    for (const wchar_t* type : {L"click", L"selectchanged", L"windowinit", L"Notify_ReloadDataMsg"})
        pm().SendNotify(newTheme, type);
    EXPECT_EQ(page->GetCount(), 1);
    // The same pointer, not just the same name, shows that the button was not replaced by a
    // rebuilt one.
    EXPECT_EQ(pm().FindControl(L"ThemeResNewBtn"), newTheme);
    EXPECT_EQ(backend->windowPng(hwnd), before);
}

TEST_F(ResPreviewEmptyThemePageTest, WithoutItsLayoutFileThePageStaysEmpty) {
    // Removed before the page is built; the page itself must still come up, with no controls in
    // it.
    std::filesystem::remove(programFolder() + "skin/ZRThemeDesign/res_preview_emptytheme_page.xml");
    CResPreviewEmptyThemePage* page = openStartSide();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(pm().FindControl(L"ThemeResNewBtn"), nullptr);
    EXPECT_TRUE(pm().RemoveNotifier(page)) << "it still listens";
}

}  // namespace
}  // namespace zth::test
