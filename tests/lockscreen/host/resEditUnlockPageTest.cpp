// The lock-screen module page: its tabs and their buttons, the capture and video buttons, the
// pendant add step and the default explanations.
#include <gtest/gtest.h>

#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "unlockHostFixture.h"

namespace zth::test {
namespace {

const std::vector<bool> kCapturesShown{false, true, true};
const std::vector<bool> kCapturesHidden{false, false, false};

TEST_F(UnlockHostTest, TheSixPagesAreTheTabsInOrderAndTheSlidePageShowsFirst) {
    openHost(kVersionVexo80);
    CTabLayoutUI* tabs = host->tabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetCount(), 6);
    EXPECT_EQ(tabs->GetItemAt(0), host->slidePage());
    EXPECT_EQ(tabs->GetItemAt(1), host->magazinePage());
    EXPECT_EQ(tabs->GetItemAt(2), host->amazingPage());
    EXPECT_EQ(tabs->GetItemAt(3), host->videoPage());
    EXPECT_EQ(tabs->GetItemAt(4), host->pendantAddPage());
    EXPECT_EQ(tabs->GetItemAt(5), host->pendantEditPage());
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(host->pendantAddPage()->pendantSet(), host->pendantSet());
    EXPECT_EQ(host->pendantEditPage()->host(), host);
    // Every style's switch lies on its page.
    for (const wchar_t* check : {L"UserItSelfUnlockSlide_Check", L"UserItSelfUnlockMagazine_Check",
                                 L"UserItSelfUnlockChangeCheck", L"UserItSelfUnlockVideo_Check"})
        EXPECT_NE(option(check), nullptr) << sys::wideToUtf8(check);
}

TEST_F(UnlockHostTest, EachTabButtonShowsItsTabAndCaptureButtonsAndTellsInOrder) {
    openHost(kVersionVexo80);
    struct Case {
        const wchar_t* button;
        int tab;
        std::vector<bool> captures;
        std::vector<std::string> notifications;
    };
    const Case cases[] = {
        {L"ResEditUnlockMagazineBtn", 1, kCapturesShown, {}},
        {L"ResEditUnlockChangeBtn",
         2,
         kCapturesShown,
         {"Reload_change_unlock_ratio", "Notify_main_refresh_changeunlock", "Notify_Get_Pendant_List_Info_Msg"}},
        {L"ResEditUnlockChangePendantPic_AddBTN", 4, kCapturesHidden, {}},
        // The add page's close button, on the add page.
        // The refresh notice it sent had no listener: it is sent no more.
        {L"ResEditUnlockChangePendantAddItemCloseBtn", 2, kCapturesShown, {}},
        {L"ResEditUnlockVideoBtn", 3, kCapturesShown, {"Notify_main_refresh_videounlock"}},
        {L"ResEditUnlockSlideBtn", 0, kCapturesShown, {}},
    };
    const auto types = {"Reload_change_unlock_ratio", "Notify_main_refresh_changeunlock",
                        "Notify_Get_Pendant_List_Info_Msg", "Notify_main_refresh_videounlock",
                        "Reload_pendant_refresh_ratio"};
    for (const Case& c : cases) {
        named(L"ScreenCaptureBtn")->SetVisible(true);
        recorder.seen.clear();
        clickNamed(c.button);
        const std::string what = sys::wideToUtf8(c.button);
        EXPECT_EQ(host->tabs()->GetCurSel(), c.tab) << what;
        EXPECT_EQ(captureButtons(), c.captures) << what;
        EXPECT_EQ(sent(types), c.notifications) << what;
    }
    // The pendant list is asked for by the amazing page, with the host's set.
    clickNamed(L"ResEditUnlockChangeBtn");
    const auto asked = recorder.of("Notify_Get_Pendant_List_Info_Msg");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].sender, host->amazingPage());
    EXPECT_EQ(asked[0].wParam, reinterpret_cast<WPARAM>(host->pendantSet()));
}

TEST_F(UnlockHostTest, TheVideoButtonIsHiddenForVexo50ThemesOnEitherReload) {
    struct Case {
        int version;
        bool shown;
    };
    for (const Case c : {Case{kVersionVexo50, false}, Case{-1, true}, Case{kVersionVexo91, true}}) {
        SCOPED_TRACE(c.version);
        if (host == nullptr)
            openHost(c.version);
        else if (c.version >= 0)
            ASSERT_NE(openTemplateTheme(c.version, false, true, "v" + std::to_string(c.version)), nullptr);
        else {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        }
        for (const wchar_t* reload : {kNotifyReloadDataMsg, kNotifyReloadUnlockPageMsg}) {
            named(L"ResEditUnlockVideoBtn")->SetVisible(!c.shown);
            broadcast(reload);
            EXPECT_EQ(named(L"ResEditUnlockVideoBtn")->IsVisible(), c.shown) << sys::wideToUtf8(reload);
        }
    }
}

TEST_F(UnlockHostTest, AReloadShowsTheCaptureButtonsOfTheLockScreenModule) {
    openHost(kVersionVexo80);
    // Another module shown: the buttons are left as they are.
    modules->Add(new CControlUI);
    modules->SelectItem(1);
    named(L"ScreenCaptureBtn")->SetVisible(true);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(captureButtons(), (std::vector<bool>{true, true, true}));
    modules->SelectItem(0);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(captureButtons(), kCapturesShown);
    // The amazing style showing one of its sub-pages: all three hidden.
    clickNamed(L"ResEditUnlockChangeBtn");
    auto* amazingTabs = static_cast<CTabLayoutUI*>(named(L"ResEditUnlockChangeModule"));
    amazingTabs->Add(new CControlUI);
    amazingTabs->Add(new CControlUI);
    amazingTabs->SelectItem(1);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(captureButtons(), kCapturesHidden);
}

TEST_F(UnlockHostTest, ThePendantEditPageClosedOrSavedReturnsToTheAmazingTab) {
    openHost(kVersionVexo91);
    for (const wchar_t* type : {kNotifyPendantEditCloseMsg, kNotifySaveEidtPendantClick}) {
        host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
        named(L"CoverCaptureBtn")->SetVisible(false);
        pm().SendNotify(host->pendantEditPage(), type);
        EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab) << sys::wideToUtf8(type);
        EXPECT_EQ(captureButtons(), kCapturesShown) << sys::wideToUtf8(type);
    }
}

TEST_F(UnlockHostTest, TheDefaultExplanationFillsTheAmazingLabelAndClearsTheVideoOne) {
    openHost(kVersionVexo80);
    CControlUI* amazing = named(L"ResEditUnlockChangePreviewDesc");
    CControlUI* video = named(L"UnlockVideoPreviewDesc");
    ASSERT_EQ(g_amazingPreviewDesc, amazing);
    ASSERT_EQ(g_videoPreviewDesc, video);
    video->SetText(L"an element's explanation");
    ShowDefaultLockExplain(true);
    EXPECT_EQ(video->GetText().str(), L"");
    ShowDefaultLockExplain(false);
    EXPECT_EQ(amazing->GetText().str(), GetLanguageText(L"kTransformation_lock_explain"));
    // The amazing tab button puts it back too.
    amazing->SetText(L"x");
    clickNamed(L"ResEditUnlockChangeBtn");
    EXPECT_EQ(amazing->GetText().str(), GetLanguageText(L"kTransformation_lock_explain"));
}

}  // namespace
}  // namespace zth::test
