// The amazing page reached through the lock-screen module page: its sub-pages and their tab
// buttons with the notifications each sends, the preview's base items, and its layout.
#include <gtest/gtest.h>

#include "amazingPageFixture.h"
#include "lockscreen/amazing/resEditChangeUnlockAction.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"
#include "support/layoutSweep.h"
#include "support/pictureHeaderBytes.h"

namespace zth::test {
namespace {

TEST_F(AmazingPageTest, TheModuleButtonShowsThePageWithItsFourSubPagesAndTheWallpaperTab) {
    openAmazing(kVersionVexo80);
    EXPECT_EQ(host->tabs()->GetCurSel(), CResEditUnlockPage::kAmazingTab);
    CTabLayoutUI* tabs = page()->subPages();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetCount(), 4);
    EXPECT_EQ(tabs->GetItemAt(0), page()->wallpaperPage());
    EXPECT_EQ(tabs->GetItemAt(1), page()->textPage());
    EXPECT_EQ(tabs->GetItemAt(2), page()->reminderPage());
    EXPECT_EQ(tabs->GetItemAt(3), page()->actionPage());
    EXPECT_EQ(shownTab(), CResEditChangeUnlock::kWallpaperTab);
    EXPECT_EQ(page()->pendantSet(), host->pendantSet());
    EXPECT_TRUE(page()->keepsRatio());
    ASSERT_NE(preview(), nullptr);
    // The tint over the whole screen, fixed, and the hot-zone mark; no safe-zone mark on VEXO8.0.
    CDrawItem* tint = item("changeUnlockItem");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->pageMark, CDrawItem::PageMark::TintOverlay);
    EXPECT_TRUE(tint->isFixed());
    EXPECT_EQ(tint->getBounds().bottom, 1920);
    EXPECT_NE(item("changeUnlockHotRect"), nullptr);
    EXPECT_EQ(item("changeUnlockSafeRect"), nullptr);
}

// Each tab button, clicked as the designer does, tells the sub-pages in its order and shows its
// tab; the music button has no page and leaves the tab where it was.
TEST_F(AmazingPageTest, EachTabButtonTellsTheSubPagesInOrderAndShowsItsTab) {
    openAmazing(kVersionVexo91);
    CControlUI* wallpaper = page()->wallpaperPage();
    CControlUI* reminders = page()->reminderPage();
    CControlUI* actions = page()->actionPage();
    using Told = std::vector<std::pair<std::string, CControlUI*>>;
    struct Case {
        const wchar_t* button;
        int tab;
        std::vector<bool> captures;
        Told told;
    };
    const std::vector<bool> hidden{false, false, false};
    const Case cases[] = {
        {L"ResEditUnlockChangeTimeBtn",
         1,
         hidden,
         {{"Notify_DelPendantPreView", nullptr},
          {"Notify_DelPendantPreView", wallpaper},
          {"Notify_DelPendantPreView", reminders},
          {"Notify_DelUnlockStyle", actions},
          {"Notify_ResetCheck", page()},
          {"Notify_DelUnlockMsgCtrl", reminders}}},
        {L"ResEditUnlockChangeChargeBtn",
         2,
         hidden,
         {{"Notify_DelPendantPreView", nullptr},
          {"Notify_DelPendantPreView", wallpaper},
          {"Notify_CreatePendantInPreView_UnlockWallPaper", reminders},
          {"Notify_DelUnlockStyle", actions},
          {"Notify_ResetCheck", page()},
          {"Notify_AddUnlockMsgCtrl", reminders}}},
        // The reminders shown already: only the wallpaper is read again.
        {L"ResEditUnlockChangeChargeBtn", 2, hidden, {}},
        {L"ResEditUnlockChangeActionBtn",
         3,
         hidden,
         {{"Notify_DelPendantPreView", nullptr},
          {"Notify_DelPendantPreView", wallpaper},
          {"Notify_DelPendantPreView", reminders},
          {"Notify_DelUnlockMsgCtrl", reminders},
          {"Notify_DelUnlockStyle", actions}}},
        {L"ResEditUnlockChangeAudioBtn",
         3,
         hidden,
         {{"Notify_CreatePendantInPreView", nullptr},
          {"Notify_DelPendantPreView", wallpaper},
          {"Notify_DelPendantPreView", reminders},
          {"Notify_DelUnlockStyle", actions},
          {"Notify_ResetCheck", page()},
          {"Notify_DelUnlockMsgCtrl", reminders}}},
        {L"ResEditUnlockChangePictureBtn",
         0,
         {false, true, true},
         {{"Notify_DelPendantPreView", nullptr},
          {"Notify_CreatePendantInPreView_UnlockWallPaper", wallpaper},
          {"Notify_DelPendantPreView", reminders},
          {"Notify_DelUnlockStyle", actions},
          {"Notify_ResetCheck", page()},
          {"Notify_DelUnlockMsgCtrl", reminders}}},
    };
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.button);
        named(L"ScreenCaptureBtn")->SetVisible(true);
        recorder.seen.clear();
        clickNamed(c.button);
        EXPECT_EQ(shownTab(), c.tab) << what;
        EXPECT_EQ(told(), c.told) << what;
        if (!c.told.empty())
            EXPECT_EQ(captureButtons(), c.captures) << what;
        EXPECT_EQ(host->tabs()->GetCurSel(), CResEditUnlockPage::kAmazingTab) << what;
    }
}

// The module button hands the set over and shows the wallpaper tab from any other tab.
TEST_F(AmazingPageTest, TheModuleButtonShowsTheWallpaperTabAgain) {
    openAmazing(kVersionVexo80);
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    ASSERT_EQ(shownTab(), CResEditChangeUnlock::kTextTab);
    clickNamed(L"ResEditUnlockSlideBtn");
    recorder.seen.clear();
    clickNamed(L"ResEditUnlockChangeBtn");
    EXPECT_EQ(host->tabs()->GetCurSel(), CResEditUnlockPage::kAmazingTab);
    EXPECT_EQ(shownTab(), CResEditChangeUnlock::kWallpaperTab);
    EXPECT_TRUE(option(L"ResEditUnlockChangePictureBtn")->IsSelected());
    const auto sent = told();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[1], std::make_pair(std::string("Notify_CreatePendantInPreView_UnlockWallPaper"),
                                      static_cast<CControlUI*>(page()->wallpaperPage())));
}

// The wallpaper tab's add button opens the add page; a listed pendant's modify button opens the
// edit page, and closing it comes back to the amazing tab with the list shown again.
TEST_F(AmazingPageTest, ThePendantPagesAreReachedFromTheWallpaperTabAndLeadBack) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<image name="Star" src="Star.png" x="40" y="200" w="160" h="160" )"
                                         R"(visible="false"/>)"),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/Star.png", wholePng(8, 8));
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    clickNamed(L"ResEditUnlockChangePendantPic_AddBTN");
    EXPECT_EQ(host->tabs()->GetCurSel(), CResEditUnlockPage::kPendantAddTab);
    clickNamed(L"ResEditUnlockChangeBtn");
    CResEditPendantShowList* list = page()->wallpaperPage()->pendantPanel();
    ASSERT_NE(list, nullptr);
    backend->pumpUntilIdle();
    ASSERT_NE(list->cellOfRow(0), nullptr);
    click(list->cellOfRow(0)->modifyButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(host->tabs()->GetCurSel(), CResEditUnlockPage::kPendantEditTab);
    EXPECT_EQ(captureButtons(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(host->pendantEditPage()->editInfo().name, L"Star");
    clickNamed(L"ResEditUnlockChangePendantEditCloseBtn");
    EXPECT_EQ(host->tabs()->GetCurSel(), CResEditUnlockPage::kAmazingTab);
    EXPECT_EQ(shownTab(), CResEditChangeUnlock::kWallpaperTab);
    ASSERT_NE(list->cellOfRow(0), nullptr);
    EXPECT_TRUE(list->cellOfRow(0)->IsVisible());
}

// --- Layout ---

// The page with each sub-page on VEXO8.0 and VEXO9.1 themes at 1x and 2x in both languages, in
// the smallest main window's room: texts fit, no siblings overlap; a screenshot of each.
class AmazingPageLayout : public LayoutSweepTest<AmazingPageTest> {};

TEST_P(AmazingPageLayout, EachTabIsClean) {
    openAmazing(kVersionVexo80, language());
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        ASSERT_NE(openTemplateTheme(version, false, true, "l" + std::to_string(version)), nullptr);
        broadcast(kNotifyReloadDataMsg);
        clickNamed(L"ResEditUnlockChangeBtn");
        const wchar_t* buttons[] = {L"ResEditUnlockChangePictureBtn", L"ResEditUnlockChangeTimeBtn",
                                    L"ResEditUnlockChangeChargeBtn", L"ResEditUnlockChangeActionBtn"};
        for (int tab = 0; tab < 4; ++tab) {
            clickNamed(buttons[tab]);
            ASSERT_EQ(shownTab(), tab);
            const std::string name = std::string("amazing_page_tab") + std::to_string(tab) + "_" +
                                     (version == kVersionVexo91 ? "9.1" : "8.0") + "_" + SweepConfigName({GetParam(), 0});
            add(name, CheckLayout(page()));
            savePicture(hwnd, name + ".png");
        }
    }
    expectClean({});
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, AmazingPageLayout, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
