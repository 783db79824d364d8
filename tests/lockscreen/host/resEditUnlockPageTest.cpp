// The lock-screen module page: its tabs and their buttons, the capture and video buttons, the
// pendant add step, the default explanations and the amazing page's pendant set across the themes
// opened in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "platform/duilib/editUI.h"
#include "support/pictureHeaderBytes.h"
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

// The language switched while the amazing page shows: its explanation follows at once, the
// general one and an element's alike (it kept the language it was set in until the tab was
// entered again).
TEST_F(UnlockHostTest, TheExplanationFollowsALanguageSwitchOnThePageShown) {
    openHost(kVersionVexo91, 1, 1366, 768);
    clickNamed(L"ResEditUnlockChangeBtn");
    CControlUI* amazing = named(L"ResEditUnlockChangePreviewDesc");
    ASSERT_EQ(amazing->GetText().str(), GetLanguageText(L"kTransformation_lock_explain"));
    const auto switchTo = [this](int language) {
        showLanguage(language);
        pm().SendNotify(nullptr, kNotifyReloadDataMsg, 0, 1);
        backend->pumpUntilIdle();
    };
    switchTo(0);
    EXPECT_EQ(amazing->GetText().str(), L"在预览中选择一个元素，查看它在锁屏上的作用。");
    savePicture(hwnd, "amazing_explanation_after_switch_to_chinese.png");
    ShowPendantExplain();
    switchTo(1);
    EXPECT_EQ(amazing->GetText().str(), GetLanguageText(L"kTransformation_lock_pendant"));
    EXPECT_EQ(amazing->GetText().str().find(L"挂件"), std::wstring::npos);
}

// --- The amazing page's pendant set across the themes opened in turn, as the program opens them
// (the module shows the slide tab again, then the main window's reload). ---

// A pendant shown always (no visibility of its own), or hidden.
std::string pendantXml(const std::string& name, int x, bool shown) {
    return "<image name=\"" + name + "\" src=\"" + name + ".png\" x=\"" + std::to_string(x) +
           "\" y=\"300\" w=\"160\" h=\"160\"" + (shown ? "" : " visible=\"false\"") + "/>\n";
}

// Theme "a": three pendants shown always. Theme "b": two others, shown on no preview by
// themselves.
const std::string kThemeA = pendantXml("a0", 40, true) + pendantXml("a1", 300, true) + pendantXml("a2", 600, true);
const std::string kThemeB = pendantXml("b0", 80, false) + pendantXml("b1", 500, false);

class UnlockThemeOpenTest : public UnlockHostTest {
protected:
    // The theme of that name with the layout's pendants and their pictures, opened as the open
    // theme.
    void openTheme(const std::string& name, const std::string& body, const std::vector<std::string>& pendants) {
        ASSERT_NE(openLayout(kVersionVexo91, body, name), nullptr);
        for (const std::string& pendant : pendants)
            writeProgramFile("res/" + name + "/unlock/drawable-hdpi/" + pendant + ".png", wholePng(8, 8));
    }

    // What the main window does to the module when a theme is opened from the theme list: the
    // slide tab and its button chosen again, then the reloads it sends.
    void openAsTheProgram(const std::string& name, const std::string& body, const std::vector<std::string>& pendants) {
        openTheme(name, body, pendants);
        option(L"ResEditUnlockSlideBtn")->Selected(true);
        host->tabs()->SelectItem(UnlockPageTabs::kSlideTab);
        broadcast(kNotifyReloadUnlockPageMsg);
        broadcast(kNotifyReloadDataMsg);
    }

    CResEditChangeUnlock* page() const { return host->amazingPage(); }
    CResEditPendantShowList* list() const { return page()->wallpaperPage()->pendantPanel(); }

    std::vector<std::wstring> setNames() const {
        std::vector<std::wstring> names;
        for (const PendantRecord& record : host->pendantSet()->items())
            names.push_back(record.name);
        return names;
    }
    // The pendants the amazing preview draws, by their canvas names, of these.
    std::vector<std::string> drawn(const std::vector<std::string>& names, int first = 0) const {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string key = PendantKey(first + static_cast<int>(i), names[i]);
            if (page()->preview()->findItem(key.c_str()) != nullptr)
                found.push_back(names[i]);
        }
        return found;
    }
    // The names the pendant list's rows show, in order.
    std::vector<std::wstring> listed() {
        backend->pumpUntilIdle();
        std::vector<std::wstring> names;
        for (int row = 0; CResEditPendantShowItem* cell = list()->cellOfRow(row); ++row)
            names.push_back(cell->nameEdit()->GetText().str());
        return names;
    }
};

const std::vector<std::string> kPendantsA{"a0", "a1", "a2"};
const std::vector<std::string> kPendantsB{"b0", "b1"};

// The amazing tab was shown on theme "a"; theme "b" opened after it holds and shows b's pendants
// at once, before its tab button is clicked again, and after.
TEST_F(UnlockThemeOpenTest, TheAmazingPageHoldsTheOpenThemesPendantsOnEveryReload) {
    openTheme("a", kThemeA, kPendantsA);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    ASSERT_EQ(drawn(kPendantsA), kPendantsA);
    ASSERT_EQ(listed(), (std::vector<std::wstring>{L"a0", L"a1", L"a2"}));

    openAsTheProgram("b", kThemeB, kPendantsB);
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kSlideTab);
    EXPECT_EQ(setNames(), (std::vector<std::wstring>{L"b0", L"b1"}));
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"b0", L"b1"}));
    EXPECT_TRUE(drawn(kPendantsA).empty());
    EXPECT_TRUE(page()->wallpaperPage()->previewEntries().empty());

    clickNamed(L"ResEditUnlockChangeBtn");
    EXPECT_EQ(setNames(), (std::vector<std::wstring>{L"b0", L"b1"}));
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"b0", L"b1"}));
    EXPECT_TRUE(drawn(kPendantsA).empty());
    EXPECT_TRUE(drawn(kPendantsB).empty());

    // And back: a's pendants again.
    openAsTheProgram("a", kThemeA, kPendantsA);
    EXPECT_EQ(drawn(kPendantsA), kPendantsA);
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"a0", L"a1", L"a2"}));
}

// The designer's choices on one theme's pendant list (shown on the preview, claimed by no option)
// are no choices on the pendants that stand at the same places in the next theme's list.
TEST_F(UnlockThemeOpenTest, AnotherThemesPendantsTakeNoMarksOfThePreviousOnes) {
    openTheme("b", kThemeB, kPendantsB);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    ASSERT_NE(list()->cellOfRow(0), nullptr);
    click(list()->cellOfRow(0)->showBox());
    backend->pumpUntilIdle();
    ASSERT_EQ(drawn(kPendantsB), (std::vector<std::string>{"b0"}));

    // Theme "c": b's pendants under other names, at the same places, one claimed by the open
    // theme's "always" option.
    const std::string kThemeC = pendantXml("c0", 80, false) + pendantXml("c1", 500, true);
    openAsTheProgram("c", kThemeC, {"c0", "c1"});
    clickNamed(L"ResEditUnlockChangeBtn");
    const std::vector<PendantRecord>& items = host->pendantSet()->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].previewed);
    EXPECT_FALSE(items[0].inUse);
    EXPECT_TRUE(items[1].inUse);
    EXPECT_EQ(drawn({"c0", "c1"}), (std::vector<std::string>{"c1"}));
}

}  // namespace
}  // namespace zth::test
