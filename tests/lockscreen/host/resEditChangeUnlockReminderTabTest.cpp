// The reminder tab of the amazing page reached as the designer reaches it: its widths on small
// screens, the swipe-up hint on the page's preview (VEXO9.1) or the message rows (VEXO8.0), the
// charging text and battery moved through the position panel, and the charging style's picture
// row.
#include <gtest/gtest.h>

#include "amazingPageFixture.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantOverlays.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/reminders/remindInfoList.h"
#include "lockscreen/reminders/remindInfoListItem.h"
#include "lockscreen/reminders/reminderPreviewItems.h"
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "support/layoutCheck.h"
#include "support/layoutSweep.h"
#include "support/pictureHeaderBytes.h"

namespace zth::test {
namespace {

using duilib::test::show;

class AmazingReminderTabTest : public AmazingPageTest {
protected:
    void TearDown() override {
        AmazingPageTest::TearDown();
        g_reminderTabOpening = false;
    }
    // The module page on a screen of that width with the amazing page's reminder tab shown, in the
    // language and in a window of that height.
    void openReminders(SIZE screen = {1920, 1017}, int language = 0, int height = 720) {
        backend->setFullScreenClientSize(screen);
        openHost(-1, language, 1184, height);
        clickNamed(L"ResEditUnlockChangeBtn");
        clickNamed(L"ResEditUnlockChangeChargeBtn");
        ASSERT_EQ(shownTab(), CResEditChangeUnlock::kReminderTab);
    }
    CResEditChangeUnlockMsg* reminders() { return page()->reminderPage(); }
    // A charge-level picture of the designer's at that place.
    void storeCharge(int level, int x, int y) {
        const std::string picture =
            writeProgramFile("designer/battery" + std::to_string(level) + ".png", wholePng(100, 50));
        ASSERT_EQ(
            AmazingLayoutAccess().setChargePicture(
                level,
                {{"src", picture}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", "100"}, {"h", "50"}}),
            0);
    }
    // Selected as a click on the preview selects it, the panel showing its place.
    void select(CDrawItem* target) {
        clickOnPreview(target);
        ASSERT_TRUE(target->isSelected());
    }
};

const std::string kChargeText =
    R"(<text src="system.charge.text" x="100" y="300" w="300" h="60" size="20" align="left"/>)";
const std::string kMessageTexts =
    R"(<text src="system.message.text" x="600" y="500" w="300" h="60" size="20" align="left"/>)"
    R"(<text src="system.call.text" x="600" y="700" w="300" h="60" size="20" align="left"/>)";

struct ScreenWidthCase {
    int screenWidth;
    int rowWidth;
    int quarter;
    int swatchPadding;
};

class AmazingReminderWidthTest : public AmazingReminderTabTest,
                                 public ::testing::WithParamInterface<ScreenWidthCase> {};

// Below 1280 pixels the rows narrow with the screen; at 1024 and below they keep the narrowest.
TEST_P(AmazingReminderWidthTest, SmallScreensNarrowTheRows) {
    const ScreenWidthCase& c = GetParam();
    ASSERT_NE(openLayout(kVersionVexo91, ""), nullptr);
    openReminders({c.screenWidth, 700});
    EXPECT_EQ(named(L"UnreadShortMessage")->GetMaxWidth(), c.rowWidth);
    EXPECT_EQ(named(L"ChangeUpUnlockHorizon")->GetMaxWidth(), c.rowWidth);
    EXPECT_EQ(named(L"upUnlockText")->GetFixedWidth(), c.quarter);
    EXPECT_EQ(named(L"upUnlockColorBtn")->GetPadding().left, c.swatchPadding);
}

INSTANTIATE_TEST_SUITE_P(Widths, AmazingReminderWidthTest,
                         ::testing::Values(ScreenWidthCase{1100, 523, 130, 61}, ScreenWidthCase{1024, 487, 121, 57}));

struct SwipeUpPlaceCase {
    const char* y;
    RECT box;
};

class AmazingSwipeUpPlaceTest : public AmazingReminderTabTest,
                                public ::testing::WithParamInterface<SwipeUpPlaceCase> {};

// The hint's 60 pixels stay on the screen of the page's preview: a place above it is taken as the
// top, one near the bottom is cut at the screen's edge.
TEST_P(AmazingSwipeUpPlaceTest, TheSwipeUpHintStaysOnThePreview) {
    ASSERT_NE(openLayout(kVersionVexo91, std::string(R"(<smarticon y=")") + GetParam().y + R"(" color="#ff00ff00"/>)"),
              nullptr);
    openReminders();
    CDrawItem* hint = item("smarticon");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(show(hint->getBounds()), show(GetParam().box));
    EXPECT_TRUE(hint->isVerticalOnly());
}

INSTANTIATE_TEST_SUITE_P(Places, AmazingSwipeUpPlaceTest,
                         ::testing::Values(SwipeUpPlaceCase{"-50", {427, 0, 652, 60}},
                                           SwipeUpPlaceCase{"2140", {427, 2140, 652, 2160}}));

// A new VEXO9.1 theme shows its swipe-up hint where a lock screen has it: in the lower half of the
// preview, over none of the template's clock, date and reminder texts, and clear of the hot and
// safe areas, on the page's preview and in the items the page checks and captures alike.
TEST_F(AmazingReminderTabTest, ANewThemesSwipeUpHintSitsLowAndOverNoOtherElement) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openReminders();
    CDrawItem* hint = item("smarticon");
    ASSERT_NE(hint, nullptr);
    const RECT box = hint->getBounds();
    EXPECT_GE(box.top, preview()->designRect().bottom / 2) << show(box);
    EXPECT_FALSE(CrossesReservedZones(box)) << show(box);

    UnlockPendantSet set;
    std::vector<LockPreviewItem> layoutItems;
    for (const int kind : {kPreviewDateTime, kPreviewSwipeUp})
        set.BuildPreviewItems(layoutItems, kind);
    ASSERT_EQ(layoutItems.size(), 10u);
    EXPECT_EQ(layoutItems[7].key, "smarticon");
    EXPECT_EQ(layoutItems[7].y, box.top);
    std::vector<std::pair<std::string, RECT>> others;
    for (const LockPreviewItem& other : layoutItems)
        if (other.key != "smarticon" && !other.key.empty())
            others.emplace_back(other.key, RECT{other.x, other.y, other.x + other.width, other.y + other.height});
    for (const auto& [key, entry] : g_reminderPreviewItems)
        if (key != "smarticon")
            others.emplace_back(key, entry->getBounds());
    for (const auto& [key, rect] : others) {
        RECT overlap;
        EXPECT_FALSE(duilib::IntersectRect(&overlap, box, rect)) << key << " " << show(rect) << " under " << show(box);
    }
}

// A 1366 x 768 screen, and the window height that gives the module page the room the main window
// gives it there (the reminder page 519 pixels high).
constexpr SIZE kSmallScreen{1366, 768};
constexpr int kSmallScreenWindowHeight = 696;

class AmazingReminderFitTest : public LayoutSweepTest<AmazingReminderTabTest> {
protected:
    // The reminder page's own scroll bar, which shows when its rows do not fit.
    bool pageScrolls() {
        auto* page = dynamic_cast<CContainerUI*>(named(L"ResEditUnlockChangeMsgLayout"));
        EXPECT_NE(page, nullptr);
        CScrollBarUI* bar = page != nullptr ? page->GetVerticalScrollBar() : nullptr;
        return bar != nullptr && bar->IsVisible();
    }

    // A new theme of the version on a small screen: its rows fit the page, no scroll bar, the
    // hidden battery picture row taking no room.
    void expectNewThemeFits(int version) {
        ASSERT_NE(openTemplateTheme(version), nullptr);
        openReminders(kSmallScreen, language(), kSmallScreenWindowHeight);
        EXPECT_FALSE(reminders()->pictureRows()->IsVisible());
        EXPECT_FALSE(pageScrolls());
        EXPECT_LAYOUT_CLEAN(named(L"ResEditUnlockChangeMsgLayout"));
    }
};

TEST_P(AmazingReminderFitTest, ANewVexoNineThemesRowsFitWithoutAScrollBar) { expectNewThemeFits(kVersionVexo91); }

TEST_P(AmazingReminderFitTest, ANewVexoEightThemesRowsFitWithoutAScrollBar) { expectNewThemeFits(kVersionVexo80); }

// With the battery pictures shown the rows of a VEXO8.0 theme are taller than the page: it
// scrolls, down to the picture row's bottom.
TEST_P(AmazingReminderFitTest, RowsThatDoNotFitScroll) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageTexts + kChargeText), nullptr);
    storeCharge(0, 500, 1500);
    openReminders(kSmallScreen, language(), kSmallScreenWindowHeight);
    ASSERT_TRUE(reminders()->pictureRows()->IsVisible());
    ASSERT_TRUE(pageScrolls());
    auto* page = dynamic_cast<CContainerUI*>(named(L"ResEditUnlockChangeMsgLayout"));
    page->EndDown();
    backend->pumpUntilIdle();
    EXPECT_LE(reminders()->pictureRows()->GetPos().bottom, page->GetPos().bottom);
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, AmazingReminderFitTest, SweepConfigs(), SweepConfigName);

// VEXO8.0 themes have no swipe-up hint: the message rows show, and no hint group is made or
// registered on any tab change or reload (the run's leak check sees any left behind).
TEST_F(AmazingReminderTabTest, VexoEightShowsTheMessageRowsAndMakesNoSwipeUpHint) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageTexts + kChargeText), nullptr);
    openReminders();
    for (const wchar_t* name : {L"UnreadMmsHLayout", L"UnreadShortMessage", L"UnreadPhoneHLayout", L"MissedCalls"})
        EXPECT_TRUE(named(name)->IsVisible()) << sys::wideToUtf8(name);
    for (const wchar_t* name : {L"upUnlockTitle", L"ChangeUpUnlockHorizon"})
        EXPECT_FALSE(named(name)->IsVisible()) << sys::wideToUtf8(name);
    EXPECT_NE(item("system.message.text"), nullptr);
    EXPECT_NE(item("system.call.text"), nullptr);
    for (const wchar_t* step : {L"ResEditUnlockChangeTimeBtn", L"ResEditUnlockChangeChargeBtn"})
        clickNamed(step);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(item("smarticon"), nullptr);
    EXPECT_EQ(g_reminderPreviewItems.find("smarticon"), nullptr);
}

// The charging text typed into the panel is written to the layout; the battery picture moved
// there writes no element of its own, only the charge pictures follow it.
TEST_F(AmazingReminderTabTest, TheChargingTextIsWrittenAndTheBatteryPictureWritesNoElement) {
    ASSERT_NE(openLayout(kVersionVexo80, kChargeText), nullptr);
    // Below the template's clock, which covers the top of the screen.
    storeCharge(0, 500, 1500);
    openReminders();
    CDrawItem* text = item("system.charge.text");
    ASSERT_NE(text, nullptr);
    select(text);
    enter(L"positionx", L"120");
    enter(L"positiony", L"320");
    enter(L"positionw", L"280");
    enter(L"positionh", L"70");
    const StringMap written = stored()->amazing()->textElementFor("system.charge.text");
    ASSERT_FALSE(written.empty()) << layoutText();
    EXPECT_EQ(written.at("x"), "120");
    EXPECT_EQ(written.at("y"), "320");
    EXPECT_EQ(written.at("w"), "280");
    EXPECT_EQ(written.at("h"), "70");

    CDrawItem* battery = item("battery");
    ASSERT_NE(battery, nullptr);
    select(battery);
    const RECT before = battery->getBounds();
    enter(L"positionx", std::to_wstring(before.left + 40));
    EXPECT_EQ(battery->getBounds().left, before.left + 40);
    EXPECT_TRUE(stored()->amazing()->textElementFor("battery").empty());
    EXPECT_EQ(AmazingLayoutAccess().chargePicture(0).at("x"), "540");
}

// Switching the charging style to text hides the picture row; back to pictures, it shows again
// with the battery on the preview.
TEST_F(AmazingReminderTabTest, ChargingStyleTextThenPicturesShowsThePictureRowAgain) {
    ASSERT_NE(openLayout(kVersionVexo80, kChargeText), nullptr);
    storeCharge(0, 500, 600);
    openReminders();
    CComboUI* style = reminders()->chargeRows()->lastRow()->styleCombo;
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(reminders()->pictureRows()->IsVisible());
    ASSERT_EQ(style->GetCurSel(), 0);
    style->SelectItem(1);
    backend->pumpUntilIdle();
    EXPECT_FALSE(reminders()->pictureRows()->IsVisible());
    EXPECT_EQ(item("battery"), nullptr);
    reminders()->chargeRows()->lastRow()->styleCombo->SelectItem(0);
    backend->pumpUntilIdle();
    EXPECT_TRUE(reminders()->pictureRows()->IsVisible());
    EXPECT_NE(item("battery"), nullptr);
}

}  // namespace
}  // namespace zth::test
