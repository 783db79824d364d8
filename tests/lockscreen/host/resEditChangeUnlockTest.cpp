// The amazing page reached through the lock-screen module page: its sub-pages and their tab
// buttons with the notifications each sends, the preview's base items, and its layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "amazingPageFixture.h"
#include "lockscreen/host/resEditChangeUnlockAction.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"
#include "platform/sys/fileStamp.h"
#include "support/layoutSweep.h"
#include "support/pictureHeaderBytes.h"

namespace zth::test {
namespace {

TEST_F(AmazingPageTest, TheModuleButtonShowsThePageWithItsFourSubPagesAndTheWallpaperTab) {
    openAmazing(kVersionVexo80);
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab);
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
        if (!c.told.empty()) {
            EXPECT_EQ(captureButtons(), c.captures) << what;
        }
        EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab) << what;
    }
}

// The module button hands the set over and shows the wallpaper tab from any other tab.
// Opening the amazing page and each of its tabs changes nothing and so writes nothing: on a
// layout that any write would take past the bound it is read back with, no refusal shows and the
// file stays as it was, stamp and all.
TEST_F(AmazingPageTest, OpeningEachTabOnARefusingLayoutWritesNothing) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<image name="P" src="p.png" x="600" y="1000" w="120" h="90"/>)" +
                                             chainsPrintedPastTheReadBound()),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/p.png", wholePng(8, 8));
    const std::string file = programFolder() + kLayoutFile;
    const std::string before = layoutText();
    const std::string stamp = sys::StampText(file);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    for (const wchar_t* tab : {L"ResEditUnlockChangeTimeBtn", L"ResEditUnlockChangeChargeBtn",
                               L"ResEditUnlockChangeActionBtn", L"ResEditUnlockChangeAudioBtn",
                               L"ResEditUnlockChangePictureBtn"}) {
        SCOPED_TRACE(sys::wideToUtf8(tab));
        clickNamed(tab);
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(sys::StampText(file), stamp);
}

TEST_F(AmazingPageTest, TheModuleButtonShowsTheWallpaperTabAgain) {
    openAmazing(kVersionVexo80);
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    ASSERT_EQ(shownTab(), CResEditChangeUnlock::kTextTab);
    clickNamed(L"ResEditUnlockSlideBtn");
    recorder.seen.clear();
    clickNamed(L"ResEditUnlockChangeBtn");
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab);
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
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kPendantAddTab);
    clickNamed(L"ResEditUnlockChangeBtn");
    CResEditPendantShowList* list = page()->wallpaperPage()->pendantPanel();
    ASSERT_NE(list, nullptr);
    backend->pumpUntilIdle();
    ASSERT_NE(list->cellOfRow(0), nullptr);
    click(list->cellOfRow(0)->modifyButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kPendantEditTab);
    EXPECT_EQ(captureButtons(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(host->pendantEditPage()->editInfo().name, L"Star");
    clickNamed(L"ResEditUnlockChangePendantEditCloseBtn");
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab);
    EXPECT_EQ(shownTab(), CResEditChangeUnlock::kWallpaperTab);
    ASSERT_NE(list->cellOfRow(0), nullptr);
    EXPECT_TRUE(list->cellOfRow(0)->IsVisible());
}

std::string dateAt(int x, int y, int w, int h, const char* key = "system.date") {
    return std::string(R"(<text src=")") + key + R"(" x=")" + std::to_string(x) + R"(" y=")" + std::to_string(y) +
           R"(" w=")" + std::to_string(w) + R"(" h=")" + std::to_string(h) + R"(" size="20"/>)";
}

// On VEXO9.1 the module button's set is checked: one warning for the first date, time, swipe-up,
// charging or music element in a reserved zone, with the zones' edges outside them; VEXO8.0 themes
// are not checked.
TEST_F(AmazingPageTest, TheSafeAreaCheckWarnsOnceForAnElementInAReservedZone) {
    struct Case {
        int version;
        std::string body;
        int boxes;
    };
    const Case cases[] = {
        {kVersionVexo91, dateAt(300, 1300, 120, 50), 0},
        {kVersionVexo91, dateAt(300, 1300, 121, 50), 1},
        {kVersionVexo91, dateAt(500, 1700, 50, 16), 0},
        {kVersionVexo91, dateAt(500, 1700, 50, 17), 1},
        {kVersionVexo91, dateAt(660, 1300, 50, 50), 0},
        {kVersionVexo91, dateAt(500, 1578, 50, 50), 0},
        {kVersionVexo91, dateAt(500, 2136, 50, 20), 0},
        {kVersionVexo91, dateAt(500, 1300, 50, 50) + dateAt(500, 1400, 50, 50, "system.time.ampm"), 1},
        {kVersionVexo91, dateAt(100, 300, 50, 50, "system.charge.text") + dateAt(450, 1800, 50, 50), 1},
        {kVersionVexo80, dateAt(500, 1300, 50, 50), 0},
    };
    bool opened = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ASSERT_NE(openLayout(c.version, c.body), nullptr);
        if (!opened)
            openHost(-1, 0, 1184, 720);
        opened = true;
        const auto boxes = boxesOf([&] { clickNamed(L"ResEditUnlockChangeBtn"); }, c.boxes);
        EXPECT_EQ(boxes, std::vector<std::wstring>(c.boxes, GetLanguageText(L"kWarn_SafeArea_duplication")));
    }
}

// The page handles a reload before its sub-pages: it empties the preview, puts its tint and zone
// marks back by the theme's version, and the sub-pages then draw their elements again.
TEST_F(AmazingPageTest, AReloadEmptiesThePreviewBeforeTheSubPagesDrawAgain) {
    openAmazing(kVersionVexo80);
    preview()->registerItemName("stale");
    ASSERT_TRUE(preview()->addItem(LockElementRecord{{0, 0, 10, 10}, "stale", new CDrawItem(0, 0, 10, 10)}));
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "nine"), nullptr);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(item("stale"), nullptr);
    EXPECT_NE(item("system.date"), nullptr);
    EXPECT_NE(item("changeUnlockHotRect"), nullptr);
    EXPECT_NE(item("changeUnlockSafeRect"), nullptr);
    ASSERT_NE(item("changeUnlockItem"), nullptr);
    EXPECT_EQ(item("changeUnlockItem")->getBounds().bottom, 2160);
    EXPECT_EQ(preview()->designRect().bottom, 2160);
    EXPECT_EQ(preview()->GetFixedWidth(), 252);
    // The tint message gives the overlay its picture back.
    CDrawItem* tint = item("changeUnlockItem");
    const std::wstring picture = tint->getImagePath();
    EXPECT_NE(sys::wideToUtf8(picture).find("CN/change_tint_2160_9.png"), std::string::npos);
    tint->setImagePath(L"other.png");
    broadcast(kNotifyDeepTintMsg);
    EXPECT_EQ(tint->getImagePath(), picture);
}

// A theme folder named in bytes that are no UTF-8 keeps the paths of its lock screen's pendants:
// each such byte became U+FFFD, and the pendant list and the preview named no file.
TEST_F(AmazingPageTest, AThemeFolderNamedInBytesThatAreNoUtf8KeepsItsPendantPictures) {
    ASSERT_NE(openLayout(kVersionVexo91, R"(<image name="star" src="star.png" x="100" y="600" w="300" h="300"/>)",
                         kNonUtf8ThemeName),
              nullptr);
    writeProgramFile("res/" + kNonUtf8ThemeName + "/unlock/drawable-hdpi/star.png", wholePng(300, 300));
    openAmazing(-1);
    UnlockPendantSet* set = host->pendantSet();
    ASSERT_NE(set, nullptr);
    set->reload();
    ASSERT_EQ(set->items().size(), 1u);
    const std::string path = sys::wideToUtf8(set->items()[0].picturePath);
    EXPECT_NE(path.find(kNonUtf8ThemeName), std::string::npos) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

// The style flag follows the main window's message, and a reload finds the chosen style.
TEST_F(AmazingPageTest, TheAmazingStyleIsActiveWhenChosen) {
    openAmazing(kVersionVexo80);
    EXPECT_FALSE(page()->amazingActive());
    pm().SendNotify(nullptr, kNotifySelectChangeUnlockButton, 1, 0);
    EXPECT_TRUE(page()->amazingActive());
    pm().SendNotify(nullptr, kNotifySelectChangeUnlockButton, 0, 0);
    EXPECT_FALSE(page()->amazingActive());
    ASSERT_EQ(g_currentTheme->setValue({}, "unlock", "amazing"), 0);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_TRUE(page()->amazingActive());
}

// Without a theme the page shows a 1920-pixel screen without the safe zone and every tab works.
TEST_F(AmazingPageTest, WithoutAThemeEveryTabShowsOnATallScreenOfItsOwn) {
    openAmazing(-1);
    EXPECT_EQ(preview()->designRect().bottom, 1920);
    EXPECT_EQ(item("changeUnlockSafeRect"), nullptr);
    for (const wchar_t* button : {L"ResEditUnlockChangeTimeBtn", L"ResEditUnlockChangeChargeBtn",
                                  L"ResEditUnlockChangeActionBtn", L"ResEditUnlockChangeAudioBtn",
                                  L"ResEditUnlockChangePictureBtn"})
        clickNamed(button);
    EXPECT_EQ(shownTab(), CResEditChangeUnlock::kWallpaperTab);
}

// The pendant manager's close button hands the set over again and asks the wallpaper page for
// its pendant list.
TEST_F(AmazingPageTest, ThePendantManagerClosedShowsTheListAgain) {
    openAmazing(kVersionVexo80);
    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    CButtonUI close;
    close.SetName(L"ResEditUnlockChangePendantMngBtnClose");
    recorder.seen.clear();
    pm().SendNotify(&close, DUI_MSGTYPE_CLICK);
    backend->pumpUntilIdle();
    const auto refresh = recorder.of("Notify_Refresh_Pendant_List_Info_Msg");
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].sender, page()->wallpaperPage());
    EXPECT_EQ(recorder.of("Notify_Get_Pendant_List_Info_Msg").size(), 1u);
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab);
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
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, AmazingPageLayout, SweepConfigs(), SweepConfigName);

// The reminders tab of a VEXO8.0 theme in the room the main window gives the page on the screens
// a designer meets (1366 x 768 and the smallest): the reminder page is clean and the preview's
// unread-messages and missed-calls bands lie apart; a screenshot of each.
class AmazingReminderScreensTest : public LayoutSweepTest<AmazingPageTest> {};

TEST_P(AmazingReminderScreensTest, TheRemindersTabIsCleanAndItsTextBandsLieApart) {
    const SIZE screens[] = {{1366, 768}, kSmallestScreen};
    openAmazingOnScreen(kVersionVexo80, language(), screens[0]);
    clickNamed(L"ResEditUnlockChangeChargeBtn");
    for (const SIZE screen : screens) {
        resizeToScreen(screen);
        const std::string name = "amazing_reminders_8.0_" + std::to_string(screen.cx) + "x" + std::to_string(screen.cy) +
                                 "_" + SweepConfigName({GetParam(), 0});
        savePicture(hwnd, name + ".png");
        add(name, CheckLayout(page()->reminderPage()));
        CDrawItem* messages = item("system.message.text");
        CDrawItem* calls = item("system.call.text");
        ASSERT_NE(messages, nullptr);
        ASSERT_NE(calls, nullptr);
        RECT overlap;
        EXPECT_FALSE(duilib::IntersectRect(&overlap, messages->getBounds(), calls->getBounds()))
            << duilib::test::show(messages->getBounds()) << " and " << duilib::test::show(calls->getBounds());
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, AmazingReminderScreensTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
