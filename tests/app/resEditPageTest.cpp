// The editing page inside a window with stand-ins for the module pages' tab layouts it reads: the
// narrow-screen layout by screen width, module switching with the capture buttons, the big/small
// switch, the export dialog's return and the save answer.
#include "app/resEditPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/shellPages.h"
#include "export/resEditOutPutDlg.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/lockScreenFixture.h"
#include "model/amazing/amazingChild.h"
#include "model/amazingFixtures.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/mp4Boxes.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

// The tab layout that the icons module page holds, beside the editing page (whose lock-screen
// module brings its own tabs and style switches, and whose wallpaper module its video button).
constexpr const wchar_t* kEditSide =
    L"<HorizontalLayout>"
    L"<resEditPage name=\"page\" />"
    L"<VerticalLayout visible=\"false\">"
    L"<TabLayout name=\"ResEditIconMoudle\"><Control /><Control name=\"otherIcons\" /></TabLayout>"
    L"</VerticalLayout>"
    L"</HorizontalLayout>";

// Position is the module's index: tests click kModuleButtons[i] and then expect tab i in both tab
// layouts, so index 5 is the contacts button. Reordering the list shifts the meaning of every
// number used with it.
const wchar_t* const kModuleButtons[] = {L"ResEditUnlockBtn",   L"ResEditWallpaperBtn", L"ResEditIconBtn",
                                         L"ResEditLauncherBtn", L"ResEditGobleSetBtn",  L"ResEditContactsBtn",
                                         L"ResEditMmsBtn",      L"ResEditSystemuiBtn"};

// Which of the capture buttons show: screenshot, new screenshot, cover.
struct Captures {
    bool screenshot;
    bool newScreenshot;
    bool cover;
    // EXPECT_EQ needs this to compare all three flags at once, so a case also fails when a button
    // it expects hidden is showing.
    bool operator==(const Captures&) const = default;
};

// Gives failure messages a readable value: three digits in field order, so 100 means that only the
// screenshot button shows.
std::ostream& operator<<(std::ostream& out, const Captures& c) {
    return out << c.screenshot << c.newScreenshot << c.cover;
}

// Calls back on every notification of one type, as a module page that listens for it.
class Listener : public INotifyUI {
public:
    // The action is stored and runs inside the notification, so whatever it captures by reference
    // must still exist then. Tests keep listeners as locals and take them off the paint manager
    // before they go out of scope.
    Listener(const wchar_t* type, std::function<void(TNotifyUI&)> action) : _type(type), _action(std::move(action)) {}
    void Notify(TNotifyUI& msg) override {
        if (msg.sType == _type)
            _action(msg);
    }

private:
    std::wstring _type;
    std::function<void(TNotifyUI&)> _action;
};

class ResEditPageTest : public PageTest {
protected:
    // The shell pages are installed after the base set-up and before a test opens a layout,
    // because kEditSide names the page by its tag.
    void SetUp() override {
        PageTest::SetUp();
        InstallShellPages();
    }

    // The screen size is set before the layout opens, since the page reads it while the window
    // comes up. The window itself is at most 1280 wide: a 1920 screen gives a 1280 window, a 1000
    // screen a 1000 one. A failed cast is recorded but still returns null, so callers that use the
    // page assert on it.
    CResEditPage* openEditSide(int screenWidth = 1920) {
        backend->setFullScreenClientSize(SIZE{screenWidth, 1000});
        openLayout(kEditSide, std::min(screenWidth, 1280), 760);
        auto* page = dynamic_cast<CResEditPage*>(pm().FindControl(L"page"));
        EXPECT_NE(page, nullptr);
        return page;
    }

    // A missing name is recorded as a failure without stopping the test, and null is returned.
    // Callers that dereference the result directly rely on the name being in the layout.
    CControlUI* named(const wchar_t* name) {
        CControlUI* control = pm().FindControl(name);
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }
    template <class Control>
    Control* namedAs(const wchar_t* name) {
        // Null also results when the control exists but is of another class, and no failure is
        // recorded for that here.
        return dynamic_cast<Control*>(named(name));
    }
    int tabIndex(const wchar_t* name) { return namedAs<CTabLayoutUI>(name)->GetCurSel(); }
    void selectTab(const wchar_t* name, int index) { namedAs<CTabLayoutUI>(name)->SelectItem(index); }

    Captures captures() {
        return {named(L"ScreenCaptureBtn")->IsVisible(), named(L"ScreenCaptureBtnNew")->IsVisible(),
                named(L"CoverCaptureBtn")->IsVisible()};
    }
    // Run before the action under test, so that a button hidden afterwards was hidden by that
    // action and not left so by an earlier case. A button still showing may simply not have been
    // touched.
    void showAllCaptures() {
        for (const wchar_t* name : {L"ScreenCaptureBtn", L"ScreenCaptureBtnNew", L"CoverCaptureBtn"})
            named(name)->SetVisible(true);
    }

    void clickNamed(const wchar_t* name) {
        CControlUI* control = named(name);
        // ASSERT leaves only this helper, not the calling test, so a test goes on after a missing
        // button and fails at its own checks.
        ASSERT_NE(control, nullptr);
        click(control);
    }

    // Answers the next message box with OK or Cancel; its text key (or text) goes to `boxes`.
    void answerNextBox(bool ok) {
        // The action is queued and runs when the box appears, so this call must come before the
        // click that raises the box. That is also why ok is captured by value. Tests then check
        // that pendingModalActions() is 0, which shows that a box really came up.
        backend->expectModal([this, ok](HWND box) {
            ShownMessageBox shown;
            ASSERT_TRUE(readMessageBox(box, shown));
            boxes.push_back(shown.text);
            CControlUI* button =
                messageBoxOf(box)->paintManager().FindControl(ok ? L"CButtonUI_OK" : L"CButtonUI_Cancel");
            ASSERT_NE(button, nullptr);
            // The click goes to the middle of the button: edges at 20 and 100 give x = 60.
            const RECT rc = button->GetPos();
            backend->click(box, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        });
    }

    // Counts since the recorder was last cleared, so tests clear recorder.seen just before the
    // step they measure.
    int countSeen(const char* type) const {
        int n = 0;
        for (const auto& s : recorder.seen)
            n += s.type == type ? 1 : 0;
        return n;
    }

    std::vector<std::wstring> boxes;
};

// The two flags change at different widths: the column widths are limited below 1280, while the
// tighter settings bar stops after 1024. Widths 1025 to 1279 therefore have the first without the
// second.
struct WidthCase {
    int width;
    bool widthsScaled;
    bool narrowSettings;
};

// GoogleTest finds this by argument type and uses it to show the parameter; without it the struct
// would be printed as raw bytes.
void PrintTo(const WidthCase& c, std::ostream* out) {
    *out << "width " << c.width;
}

// One window per screen width: the page reads the screen when the window shows its tree.
class ResEditPageWidthTest : public ResEditPageTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(ResEditPageWidthTest, NarrowScreensGetTheNarrowLayout) {
    const WidthCase c = GetParam();
    openEditSide(c.width);
    // An untouched control supplies the default limits, which are what a control must still have
    // where the page sets none.
    const CControlUI plain;
    const struct {
        const wchar_t* name;
        int width;
    } widths[] = {{L"Hor_ResPreviewReturn", 12},    {L"ResRightTopTool", 300},        {L"Hor_unlocksilder", 460},
                  {L"Hor_unlockchangependant", 80}, {L"Ver_unlock_change_page", 537}, {L"Hor_editpage_Contacts", 610}};
    for (const auto& w : widths) {
        // Widths are given for a 1024 screen and grow only above it, with the fraction cut off. At
        // 1279 a width of 300 becomes 300 * 1279 / 1024 = 374.7, so 374; at 1000 it stays 300.
        const int scaled = c.width > 1024 ? static_cast<int>(w.width * (c.width / 1024.0)) : w.width;
        EXPECT_EQ(named(w.name)->GetMaxWidth(), c.widthsScaled ? scaled : plain.GetMaxWidth())
            << sys::wideToUtf8(w.name);
    }
    EXPECT_EQ(named(L"Hor_Syn")->GetMaxHeight(), c.narrowSettings ? 10 : plain.GetMaxHeight());
    EXPECT_EQ(named(L"ResOutputBtn")->GetMaxHeight(), c.narrowSettings ? 55 : plain.GetMaxHeight());
    EXPECT_EQ(namedAs<CLabelUI>(L"ResSyncPhoneBtn0")->GetTextPadding().top, c.narrowSettings ? 40 : 42);
    EXPECT_EQ(std::wstring(named(L"ResOutputBtn")->GetBkImage()),
              c.narrowSettings ? L"file='png\\export.png' dest='32,5,65,38'"
                               : L"file='png\\export.png' dest='32,8,65,41'");
    EXPECT_EQ(named(L"ResSyncPhoneBtn")->GetPadding().top, c.narrowSettings ? 10 : 17);

    // One narrow and one wide layout are enough for the picture checks; the other widths end here.
    if (c.width != 1024 && c.width != 1280)
        return;
    // The tool bar as a designer sees it: every module button, the sync and export pictures and
    // the save button drawn.
    showLanguage(1);
    const SavedPicture shot(savePicture(hwnd, "editPage" + std::to_string(c.width) + ".png"));
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    for (const wchar_t* name : kModuleButtons)
        EXPECT_GT(shot.inkIn(named(name)->GetPos(), kWhite), 60) << sys::wideToUtf8(name);
    for (const wchar_t* name : {L"ResSyncPhoneBtn0", L"ResOutputBtn"}) {
        const RECT rc = named(name)->GetPos();
        // The picture's place inside the button follows the dest values above: x from 32 to 65, y
        // from 5 in the narrow layout or 8 in the wide one. The bottom is 38 for both, so in the
        // wide layout the last three rows, 38 to 41, are left out.
        const RECT picture{rc.left + 32, rc.top + (c.narrowSettings ? 5 : 8), rc.left + 65, rc.top + 38};
        EXPECT_GT(shot.inkIn(picture, kWhite), 40) << sys::wideToUtf8(name);
    }
    const RECT save = named(L"ResMenuSaveBtn")->GetPos();
    // Sampled three pixels in from the corner, so the button's fill is read and not its very edge.
    EXPECT_EQ(shot.color(save.left + 3, save.top + 3), 0xFF007DFFu);
}

// The widths sit on both sides of each switch: 1024 and 1025 for the settings bar, 1279 and 1280
// for the column widths.
INSTANTIATE_TEST_SUITE_P(Widths, ResEditPageWidthTest,
                         testing::Values(WidthCase{1000, true, true}, WidthCase{1024, true, true},
                                         WidthCase{1025, true, false}, WidthCase{1279, true, false},
                                         WidthCase{1280, false, false}),
                         [](const testing::TestParamInfo<WidthCase>& info) {
                             // Becomes part of the test name, which must be unique and may hold
                             // only letters, digits and underscores.
                             return std::to_string(info.param.width);
                         });

TEST_F(ResEditPageTest, EachModuleButtonShowsItsModuleInBothTabLayoutsAndSendsItsNotification) {
    struct Case {
        int index;
        const char* sent;  // the module's notification, or null
        Captures shown;
    };
    // The lock screen comes last, so its click has to move the tabs back from 7 instead of finding
    // them already at 0.
    const Case cases[] = {{1, "Notify_main_refresh_wallpaper_video", {false, false, false}},
                          {2, nullptr, {true, false, false}},
                          {3, nullptr, {false, false, false}},
                          {4, nullptr, {false, false, false}},
                          {5, nullptr, {true, false, false}},
                          {6, "Notify_Select_initItem_mms_Msg", {true, false, false}},
                          {7, "Notify_Select_initItem_System_Msg", {true, false, false}},
                          {0, nullptr, {false, true, true}}};
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        recorder.seen.clear();
        showAllCaptures();
        clickNamed(kModuleButtons[c.index]);
        EXPECT_EQ(tabIndex(L"TabLayoutModule"), c.index);
        EXPECT_EQ(tabIndex(L"TabLayoutSecondModule"), c.index);
        EXPECT_EQ(g_moduleTabLayout, named(L"TabLayoutModule"));
        // A null entry makes no claim about notifications; it does not say that none was sent.
        if (c.sent != nullptr) {
            EXPECT_EQ(countSeen(c.sent), 1);
        }
        EXPECT_EQ(captures(), c.shown);
    }
}

// The right-hand column takes room only while the module's page there holds a control: the
// module pages take the whole width beside empty ones. The contacts page of the column is empty in
// the skin ("Hor_editpage_Contacts" is the contacts module's own sub-page bar); the test fills it.
TEST_F(ResEditPageTest, TheRightColumnShowsOnlyWhatHoldsAControl) {
    openEditSide();
    auto* contactsColumn = static_cast<CContainerUI*>(named(L"ResEditContactsSecond"));
    // Makes sure the filled container is itself a page of the column, since a control added deeper
    // down would not test the rule.
    ASSERT_EQ(contactsColumn->GetParent(), named(L"TabLayoutSecondModule"));
    contactsColumn->Add(new CLabelUI);
    // Contacts is reached twice, from 1 and from 7, so the column must appear, disappear and
    // appear again.
    for (int index : {1, 5, 0, 7, 5}) {
        SCOPED_TRACE(index);
        clickNamed(kModuleButtons[index]);
        // Positions are read below, so the layout work left over from the click has to be done
        // first.
        backend->pumpUntilIdle();
        const bool shown = index == 5;
        EXPECT_EQ(named(L"TabLayoutSecondModule")->IsVisible(), shown);
        const RECT module = named(L"TabLayoutModule")->GetPos();
        const RECT side = named(L"ResEditPageLayout")->GetPos();
        // With the column showing, the module area ends where the column begins; otherwise it
        // reaches the right edge of the whole page.
        EXPECT_EQ(module.right, shown ? named(L"TabLayoutSecondModule")->GetPos().left : side.right);
    }
}

TEST_F(ResEditPageTest, IconModuleShowsTheScreenshotButtonOnlyOnItsFirstPage) {
    struct Case {
        int iconPage;
        Captures shown;
        int otherIconsNotices;
    };
    const Case cases[] = {{1, {false, false, false}, 1}, {0, {true, false, false}, 0}};
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconPage);
        // The sub-page is chosen before the buttons are shown and the recorder is cleared, so only
        // the module button's click is measured.
        selectTab(L"ResEditIconMoudle", c.iconPage);
        showAllCaptures();
        recorder.seen.clear();
        clickNamed(L"ResEditIconBtn");
        EXPECT_EQ(captures(), c.shown);
        EXPECT_EQ(countSeen("Notify_Reload_Other_Icon_Msg"), c.otherIconsNotices);
        for (const auto& s : recorder.seen)
            if (s.type == "Notify_Reload_Other_Icon_Msg") {
                // The notice must come from the control on the second icon page, not from the
                // module button. On the first page the expected count is 0, so this check does not
                // run.
                EXPECT_EQ(s.sender, named(L"otherIcons"));
            }
    }
}

TEST_F(ResEditPageTest, LockScreenRuleFollowsTheLockScreenPages) {
    struct Case {
        int lockPage;
        int changePage;
        Captures shown;  // all three were showing before
    };
    // Lock pages 4 and 5 leave the buttons as they were. The others listed hide the screenshot
    // button, and page 2 with change page 1 hides all three; with change page 0 the same page 2
    // hides only the screenshot button.
    const Case cases[] = {{4, 0, {true, true, true}},  {5, 1, {true, true, true}},  {0, 1, {false, true, true}},
                          {3, 0, {false, true, true}}, {2, 0, {false, true, true}}, {2, 1, {false, false, false}}};
    openTemplateTheme(kVersionVexo91);
    openEditSide();
    // Two sub-pages of the amazing style, which are still to come.
    for (int i = 0; i < 2; ++i)
        namedAs<CTabLayoutUI>(L"ResEditUnlockChangeModule")->Add(new CControlUI);
    clickNamed(L"ResEditLauncherBtn");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lockPage << "/" << c.changePage);
        selectTab(L"ResEditUnlockModule", c.lockPage);
        selectTab(L"ResEditUnlockChangeModule", c.changePage);
        // Leaves the lock screen first, so that ending at tab 0 proves the notice moved it.
        selectTab(L"TabLayoutModule", 3);
        showAllCaptures();
        pm().SendNotify(nullptr, kNotifySetFirstPage);
        EXPECT_EQ(captures(), c.shown);
        EXPECT_EQ(tabIndex(L"TabLayoutModule"), 0);
        EXPECT_TRUE(namedAs<COptionUI>(L"ResEditUnlockBtn")->IsSelected());
    }
    // With a sender the notice is someone else's.
    selectTab(L"TabLayoutModule", 3);
    TNotifyUI foreign;
    foreign.sType = kNotifySetFirstPage;
    // Same type as before, but with a sender set: the page must ignore it and stay on tab 3.
    foreign.pSender = named(L"ResEditLauncherBtn");
    pm().SendNotify(foreign);
    EXPECT_EQ(tabIndex(L"TabLayoutModule"), 3);
}

TEST_F(ResEditPageTest, CancellingTheSmallThemeQuestionKeepsEverythingBig) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openEditSide();
    g_bigThemeMode = true;
    auto* check = namedAs<CCheckBoxUI>(L"ThemeMenuCheck");
    ASSERT_TRUE(check->GetCheck());
    // Kept for comparison, because switching to the small theme replaces this picture and disables
    // the button.
    const std::wstring contactsPicture = named(L"ResEditContactsBtn")->GetBkImage();
    recorder.seen.clear();
    answerNextBox(false);
    click(check);
    // Zero pending actions means the question was really asked; otherwise the unchanged state
    // checked below would prove nothing.
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"Key_small_switch")});
    EXPECT_TRUE(check->GetCheck());
    EXPECT_EQ(namedAs<CLabelUI>(L"ThemeMenuBigText")->GetTextColor(), 0xFF007DFFu);
    EXPECT_EQ(namedAs<CLabelUI>(L"ThemeMenuSmallText")->GetTextColor(), 0xFF4B4F59u);
    EXPECT_TRUE(named(L"ResEditContactsBtn")->IsEnabled());
    EXPECT_EQ(named(L"ResEditContactsBtn")->GetBkImage(), contactsPicture);
    EXPECT_TRUE(theme->isBigTheme());
    EXPECT_TRUE(g_bigThemeMode);
    EXPECT_EQ(countSeen("Notify_ReloadDataMsg"), 0);
}

TEST_F(ResEditPageTest, SmallThemeMovesToTheLockScreenBeforeThePagesReload) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openEditSide();
    clickNamed(L"ResEditContactsBtn");
    ASSERT_EQ(tabIndex(L"TabLayoutModule"), 5);
    std::vector<int> moduleAtReload;
    // Records the module tab at the moment of the reload, not after it. The expected list {0}
    // therefore proves two things: there was exactly one reload, and the page had already left
    // contacts (5) for the lock screen.
    Listener reload(kNotifyReloadDataMsg, [&](TNotifyUI&) { moduleAtReload.push_back(tabIndex(L"TabLayoutModule")); });
    pm().AddNotifier(&reload);
    answerNextBox(true);
    clickNamed(L"ThemeMenuCheck");
    pm().RemoveNotifier(&reload);
    EXPECT_EQ(moduleAtReload, std::vector<int>{0});
    EXPECT_EQ(tabIndex(L"TabLayoutSecondModule"), 0);
    EXPECT_TRUE(namedAs<COptionUI>(L"ResEditUnlockBtn")->IsSelected());
    EXPECT_FALSE(namedAs<CCheckBoxUI>(L"ThemeMenuCheck")->GetCheck());
    EXPECT_FALSE(theme->isBigTheme());
    EXPECT_FALSE(g_bigThemeMode);
    EXPECT_FALSE(named(L"ResEditContactsBtn")->IsEnabled());
    EXPECT_EQ(std::wstring(named(L"ResEditContactsBtn")->GetBkImage()), L"file='png\\lianx1.png' dest='38,15,58,38'");
    EXPECT_EQ(namedAs<CLabelUI>(L"ThemeMenuSmallText")->GetTextColor(), 0xFF007DFFu);
}

struct ExportCase {
    int version;
    int moduleAfter;
};

void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << "version " << c.version;
}

class ResEditPageExportTest : public ResEditPageTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(ResEditPageExportTest, ClosingTheExportDialogReturnsToTheLockScreenOnlyForVexo50) {
    const ExportCase c = GetParam();
    {
        openTemplateTheme(c.version);
        openEditSide();
        clickNamed(L"ResEditWallpaperBtn");
        bool seenOpen = false;
        backend->expectModal([&](HWND hwnd) {
            // The window procedure keeps its CWindowWnd pointer in the window's user data. It is
            // read back as that base type first, and the dynamic cast then confirms that this
            // window is the export dialog.
            auto* dialog = dynamic_cast<CResEditOutPutDlg*>(
                reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(hwnd, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr);
            // Read while the dialog is still open; after the click returns the flag is expected to
            // be false again.
            seenOpen = g_exportDialogOpen;
            CControlUI* close = dialog->paintManager().FindControl(L"btnClose");
            ASSERT_NE(close, nullptr);
            const RECT rc = close->GetPos();
            backend->click(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        });
        clickNamed(L"ResOutputBtn");
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        EXPECT_TRUE(seenOpen);
        EXPECT_FALSE(g_exportDialogOpen);
        // Both versions start on the wallpaper module, tab 1: Vexo50 must end on tab 0, and Vexo91
        // must stay on 1.
        EXPECT_EQ(tabIndex(L"TabLayoutModule"), c.moduleAfter);
        EXPECT_EQ(namedAs<COptionUI>(L"ResEditUnlockBtn")->IsSelected(), c.moduleAfter == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ResEditPageExportTest,
                         testing::Values(ExportCase{kVersionVexo50, 0}, ExportCase{kVersionVexo91, 1}),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                             return "version" + std::to_string(info.param.version);
                         });

TEST_F(ResEditPageTest, ChangingLockWallpapersWithoutTwoPicturesStopTheExportAndClearTheOpenFlag) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    AmazingLayoutAccess().setLockWallpaperEnabled(true);
    std::vector<std::string> list1920;
    std::vector<std::string> list2160;
    AmazingLayoutAccess().wallpaperPictures(list1920, list2160);
    // Preconditions of the case: both picture lists must be below two, or the warning would not be
    // due.
    ASSERT_LT(list1920.size(), 2u);
    ASSERT_LT(list2160.size(), 2u);
    openEditSide();
    namedAs<COptionUI>(L"UserItSelfUnlockChangeCheck")->Selected(true);
    answerNextBox(true);
    clickNamed(L"ResOutputBtn");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kTransformation_lock_picture_wallpapers_output")});
    // No dialog opened to clear it, so the page does.
    EXPECT_FALSE(g_exportDialogOpen);
}

TEST_F(ResEditPageTest, SaveAnswersByTheFlagWhicheverPageSeesTheClickFirst) {
    struct Case {
        bool flagSetterFirst;
        bool balanced;
        const wchar_t* key;
    };
    const Case cases[] = {{true, true, L"kWarn_save_theme_sucess"},
                          {false, true, L"kWarn_save_theme_sucess"},
                          {false, false, L"kWarn_save_theme_unlockpic_failed"}};
    openTemplateTheme(kVersionVexo91);
    CResEditPage* page = openEditSide();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flagSetterFirst << c.balanced);
        // Starts as the opposite of the case's value, so an answer based on the flag from before
        // the click would show the wrong text.
        g_unlockWallpapersBalanced = !c.balanced;
        // The lock-wallpaper page writes the flag on the same click.
        Listener wallpaperPage(L"click", [&](TNotifyUI& msg) {
            if (msg.pSender == named(L"ResMenuSaveBtn"))
                g_unlockWallpapersBalanced = c.balanced;
        });
        // The page is taken off and added again so that each case controls which of the two is
        // registered first.
        pm().RemoveNotifier(page);
        if (c.flagSetterFirst) {
            pm().AddNotifier(&wallpaperPage);
            pm().AddNotifier(page);
        } else {
            pm().AddNotifier(page);
            pm().AddNotifier(&wallpaperPage);
        }
        boxes.clear();
        answerNextBox(true);
        clickNamed(L"ResMenuSaveBtn");
        // The answer may come only after the click's notifications are through, so the queue is
        // run dry before the boxes are compared.
        backend->pumpUntilIdle();
        pm().RemoveNotifier(&wallpaperPage);
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(c.key)});
    }
}

// Save answers that the theme is saved only when every part is in its files. A lock-screen layout
// whose write was refused is written once more; refused again, the answer names it and why, in
// both languages (it used to say the theme was saved). A write that failed for a cause since gone
// is made by Save, which then says the theme is saved.
TEST_F(ResEditPageTest, SaveNamesWhatIsNotInTheFilesAndWhy) {
    const NodePath amazing{"unlock", "amazing"};
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    const std::string layoutFile = programFolder() + "res/t/unlock/layout-hdpi/layout1.xml";
    writeProgramFile("res/t/unlock/layout-hdpi/layout1.xml", layoutXml(chainsPrintedPastTheReadBound()));
    // The global owns its theme, so the old one is deleted before the pointer is replaced. Opening
    // the theme again makes it read the layout file just written.
    delete g_currentTheme;
    g_currentTheme = ThemeResource::open("t", true, "").release();
    ASSERT_NE(g_currentTheme, nullptr);
    const std::string before = TempDir::read(layoutFile);
    // Set so that the save answer is about the unsaved layout and not the unbalanced wallpapers.
    g_unlockWallpapersBalanced = true;
    ASSERT_FALSE(g_currentTheme->commit(amazing));
    ASSERT_NE(openEditSide(), nullptr);
    for (const int language : {0, 1}) {
        useLanguage(language);
        boxes.clear();
        answerNextBox(true);
        clickNamed(L"ResMenuSaveBtn");
        backend->pumpUntilIdle();
        ASSERT_EQ(boxes.size(), 1u) << language;
        const std::wstring cause = AmazingLayoutAccess::notSavedText();
        EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_save_theme_not_saved") + L"\n" + cause) << language;
        // The first number in the cause must be above the size limit, so the text gives the real
        // size and not just the limit.
        EXPECT_GT(firstNumberIn(cause), kMaxLayoutFileBytes) << language;
        // A refused write must leave the file exactly as it was, after each attempt.
        EXPECT_EQ(TempDir::read(layoutFile), before) << language;
    }

    // A folder stood where the layout file goes when the layout was written; it is gone by Save.
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "u"), nullptr);
    const std::string otherLayout = programFolder() + "res/u/unlock/layout-hdpi/layout1.xml";
    std::filesystem::remove(otherLayout);
    // A folder with the file's name makes the write fail. It stays empty, so the plain remove
    // after the failed commit can delete it.
    std::filesystem::create_directories(otherLayout);
    ASSERT_FALSE(g_currentTheme->commit(amazing));
    std::filesystem::remove(otherLayout);
    boxes.clear();
    answerNextBox(true);
    clickNamed(L"ResMenuSaveBtn");
    backend->pumpUntilIdle();
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_save_theme_sucess")});
    EXPECT_TRUE(std::filesystem::is_regular_file(otherLayout));
    // The flag is global and outlives the test, so it is put back for the tests that follow.
    g_unlockWallpapersBalanced = false;
}

TEST_F(ResEditPageTest, WallpaperModuleMarksAnAddedVideoInTheUiLanguage) {
    struct Case {
        int language;
        const wchar_t* text;
    };
    const Case cases[] = {{0, L"已添加"}, {1, L"Added"}};
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openEditSide();
    clickNamed(L"ResEditWallpaperBtn");
    EXPECT_EQ(named(L"Wallpaper_upon_video_file")->GetText().str(), GetLanguageText(L"kWallpaper_upon_video_file"))
        << "no video: the button offers the upload";
    // Only a file that starts as an MP4 does is taken as the video.
    const std::string video = writeProgramFile("in/wallpaper.mp4", mp4::box("ftyp", "mp42"));
    ASSERT_EQ(theme->setValue({"wallpaper", "image_set"}, "wallpaper.mp4", video), 0);
    ASSERT_FALSE(theme->getValue({"wallpaper", "image_set"}, "wallpaper.mp4").empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        // A placeholder that neither language uses, so the expected text can only come from the
        // click that follows. That click is on the module already showing, so the label has to be
        // refreshed on a repeated click too.
        named(L"Wallpaper_upon_video_file")->SetText(L"-");
        clickNamed(L"ResEditWallpaperBtn");
        EXPECT_EQ(named(L"Wallpaper_upon_video_file")->GetText().str(), c.text);
    }
}

}  // namespace
}  // namespace zth::test
