// The reminder page driven as the designer drives it in its own window: its widths on small
// screens, the swipe-up hint on the canvas and its colour, the panels of each skin version, the
// explanations, the charging style and the geometry written when a preview is moved, each write
// read back from a theme opened anew; and the layout check with screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editkit/canvas/drawContainer.h"
#include "editkit/canvas/drawItem.h"
#include "lockscreen/shared/combo.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "platform/win/standardControls.h"
#include "remindListFixture.h"
#include "support/layoutCheck.h"
#include "support/layoutSweep.h"
#include "support/messageBoxScript.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/colorPickerState.h"

namespace zth::test {
namespace {

std::string rect(const RECT& r) {
    return duilib::test::show(r);
}

// The maximum width of a control none was given.
const int kNoMaxWidth = CControlUI().GetMaxWidth();

std::string smartIcon(const std::string& y) {
    return R"(<smarticon y=")" + y + R"(" color="#ff00ff00"/>)";
}

class ReminderPageTest : public RemindListTest {
protected:
    CControlUI* control(const wchar_t* name) {
        CControlUI* found = pm().FindControl(name);
        EXPECT_NE(found, nullptr) << sys::wideToUtf8(name);
        return found;
    }
    std::string storedSmartIcon(const std::string& attribute) {
        auto theme = stored();
        return theme != nullptr ? theme->amazing()->smartIconAttribute(attribute) : std::string();
    }
};

struct ScreenWidthCase {
    int screenWidth;
    int rowWidth;       // the rows' and boxes' maximum width; 0: none set
    int quarter;        // the swipe-up columns' fixed width
    int swatchPadding;  // the colour swatch's left padding
};

class ReminderPageWidthTest : public ReminderPageTest, public ::testing::WithParamInterface<ScreenWidthCase> {};

TEST_P(ReminderPageWidthTest, SmallScreensNarrowThePage) {
    const ScreenWidthCase& c = GetParam();
    ASSERT_NE(openLayout(kVersionVexo91, ""), nullptr);
    openPage(kVersionVexo91, 0, {c.screenWidth, 700});
    const bool narrowed = c.rowWidth != 0;
    for (const wchar_t* name : {L"ChangeUpUnlockHorizon", L"UnreadShortMessage", L"MissedCalls", L"ChargingReminding",
                                L"PicSample", L"ChangeUpUnlockHorizonTitle", L"ChangeUpUnlockHorizonElement"})
        EXPECT_EQ(control(name)->GetMaxWidth(), narrowed ? c.rowWidth : kNoMaxWidth) << sys::wideToUtf8(name);
    for (const wchar_t* name :
         {L"upUnlockText", L"upUnlockColorText", L"upUnlockTextElement", L"upUnlockColorBtnLayout"})
        EXPECT_EQ(control(name)->GetFixedWidth(), narrowed ? c.quarter : 150) << sys::wideToUtf8(name);
    EXPECT_EQ(control(L"upUnlockColorBtn")->GetPadding().left, c.swatchPadding);
    EXPECT_EQ(control(L"ResEditChangeMmsRemindExplain")->GetMaxWidth() == 350, narrowed);
}

INSTANTIATE_TEST_SUITE_P(Widths, ReminderPageWidthTest,
                         ::testing::Values(ScreenWidthCase{1280, 0, 0, 63}, ScreenWidthCase{1100, 523, 130, 61},
                                           ScreenWidthCase{1024, 487, 121, 57}, ScreenWidthCase{800, 487, 121, 57}));

struct SwipeUpPlaceCase {
    const char* y;
    RECT box;
};

class SwipeUpPlaceTest : public ReminderPageTest, public ::testing::WithParamInterface<SwipeUpPlaceCase> {};

// The hint's box keeps its 60 pixels inside the screen: a negative place is taken as the top, a
// place near the bottom is cut at the screen's edge.
TEST_P(SwipeUpPlaceTest, TheSwipeUpHintStaysOnTheScreen) {
    ASSERT_NE(openLayout(kVersionVexo91, smartIcon(GetParam().y)), nullptr);
    openPage(kVersionVexo91);
    CDrawItem* hint = item("smarticon");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(rect(hint->getBounds()), rect(GetParam().box));
    EXPECT_TRUE(hint->isVerticalOnly());
    EXPECT_EQ(hint->pageValue, kLockElementSwipeUp);
    EXPECT_EQ(g_reminderPreviewItems.find("smarticon"), hint);
    EXPECT_FALSE(g_reminderTabOpening);
}

INSTANTIATE_TEST_SUITE_P(Places, SwipeUpPlaceTest,
                         ::testing::Values(SwipeUpPlaceCase{"-50", {427, 0, 652, 60}},
                                           SwipeUpPlaceCase{"2140", {427, 2140, 652, 2160}},
                                           SwipeUpPlaceCase{"700", {427, 700, 652, 760}}));

TEST_F(ReminderPageTest, VexoNineOneEditsTheSwipeUpHintAndNotTheMessageRows) {
    ASSERT_NE(openLayout(kVersionVexo91, smartIcon("1000")), nullptr);
    openPage(kVersionVexo91, 1);
    for (const wchar_t* name : {L"upUnlockTitle", L"ChangeUpUnlockHorizon"})
        EXPECT_TRUE(control(name)->IsVisible()) << sys::wideToUtf8(name);
    for (const wchar_t* name : {L"UnreadMmsHLayout", L"UnreadShortMessage", L"UnreadPhoneHLayout", L"MissedCalls"})
        EXPECT_FALSE(control(name)->IsVisible()) << sys::wideToUtf8(name);
    CDrawItem* hint = item("smarticon");
    ASSERT_NE(hint, nullptr);
    // English: the wider box.
    EXPECT_EQ(rect(hint->getBounds()), rect({360, 1000, 720, 1060}));
    EXPECT_EQ(FlattenColorOnWhite(control(L"upUnlockColorBtn")->GetBkColor()), 0x0000ff00u);
    // Dragged, the hint moves only up or down and its top is the stored place.
    const RECT moved = drag(hint);
    EXPECT_EQ(moved.left, 360);
    EXPECT_EQ(moved.top, 1100);
    EXPECT_EQ(storedSmartIcon("y"), "1100");
    EXPECT_EQ(panel.yEdit->GetText().str(), L"1100");
}

// The swipe-up group is made only when it goes onto the canvas: on VEXO8.0 none is left behind.
TEST_F(ReminderPageTest, VexoEightShowsTheMessageRowsAndNoSwipeUpHint) {
    openSlideLayout(false);
    openPage(kVersionVexo80);
    for (const wchar_t* name : {L"UnreadMmsHLayout", L"UnreadShortMessage", L"UnreadPhoneHLayout", L"MissedCalls"})
        EXPECT_TRUE(control(name)->IsVisible()) << sys::wideToUtf8(name);
    for (const wchar_t* name : {L"upUnlockTitle", L"ChangeUpUnlockHorizon"})
        EXPECT_FALSE(control(name)->IsVisible()) << sys::wideToUtf8(name);
    EXPECT_EQ(item("smarticon"), nullptr);
    EXPECT_EQ(g_reminderPreviewItems.find("smarticon"), nullptr);
    ASSERT_NE(item("system.message.text"), nullptr);
    ASSERT_NE(item("system.call.text"), nullptr);
    ASSERT_NE(row(kMms), nullptr);
    ASSERT_NE(row(kPhone), nullptr);
}

TEST_F(ReminderPageTest, AMovedChargingTextIsWrittenAndAMovedBatteryPictureOnlyKeepsTheCanvasMove) {
    openSlideLayout(false);
    storeCharge(0, 500, 300, 100, 50);
    openPage(kVersionVexo80);
    ASSERT_NE(item("battery"), nullptr);
    const RECT battery = drag(item("battery"));
    EXPECT_EQ(panel.xEdit->GetText().str(), std::to_wstring(battery.left));
    // No element of the page's own for the battery; the charge pictures the canvas moved are kept.
    EXPECT_TRUE(storedText("battery").empty()) << layoutText();
    EXPECT_EQ(storedCharge(0)["x"], "600");
    EXPECT_EQ(storedCharge(0)["y"], "400");
    EXPECT_EQ(storedText("system.charge.text")["x"], "45");

    ASSERT_NE(item("system.charge.text"), nullptr);
    const RECT text = drag(item("system.charge.text"));
    StringMap stored = storedText("system.charge.text");
    ASSERT_FALSE(stored.empty()) << layoutText();
    EXPECT_EQ(stored.at("x"), std::to_string(text.left));
    EXPECT_EQ(stored.at("y"), std::to_string(text.top));
    EXPECT_EQ(stored.at("w"), std::to_string(text.right - text.left));
    EXPECT_EQ(stored.at("h"), std::to_string(text.bottom - text.top));
    EXPECT_EQ(panel.yEdit->GetText().str(), std::to_wstring(text.top));
}

TEST_F(ReminderPageTest, ChargingStyleTextThenPicturesShowsThePictureRowAgain) {
    openSlideLayout(false);
    storeCharge(0, 500, 300, 100, 50);
    openPage(kVersionVexo80);
    ASSERT_TRUE(lists[kSample]->IsVisible());
    CComboUI* style = row(kCharging)->styleCombo;
    ASSERT_EQ(style->GetCurSel(), 0);
    style->SelectItem(1);
    backend->pumpUntilIdle();
    EXPECT_FALSE(lists[kSample]->IsVisible());
    EXPECT_EQ(item("battery"), nullptr);
    // A row built anew carries no mark (its address may be the old one's).
    ASSERT_NE(row(kSample), nullptr);
    row(kSample)->SetUserData(L"built before");
    row(kCharging)->styleCombo->SelectItem(0);
    backend->pumpUntilIdle();
    EXPECT_TRUE(lists[kSample]->IsVisible());
    ASSERT_NE(row(kSample), nullptr);
    EXPECT_FALSE(row(kSample)->GetUserData() == L"built before");
    EXPECT_TRUE(row(kSample)->IsVisible());
    EXPECT_NE(item("battery"), nullptr);
}

TEST_F(ReminderPageTest, EachQuestionMarkOpensAndClosesItsExplanation) {
    ASSERT_NE(openLayout(kVersionVexo91, ""), nullptr);
    openPage(kVersionVexo91);
    CControlUI* mark = control(L"ResEditChangeChargingReminding");
    CControlUI* explain = control(L"ResEditChangeChargingRemindingExplain");
    EXPECT_FALSE(explain->IsVisible());
    click(mark);
    EXPECT_TRUE(explain->IsVisible());
    EXPECT_FALSE(control(L"ResEditChangeUpUnlockExplain")->IsVisible());
    click(mark);
    EXPECT_FALSE(explain->IsVisible());
    click(control(L"upUnlockTextElement"));
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_uslide"));
}

TEST_F(ReminderPageTest, APickedSwipeUpColourIsStoredOpaqueAndACancelledOneIsNot) {
    ASSERT_NE(openLayout(kVersionVexo91, smartIcon("700")), nullptr);
    openPage(kVersionVexo91);
    const struct {
        const wchar_t* typed;  // null: cancelled
        const char* stored;
    } cases[] = {{nullptr, "#ff00ff00"}, {L"123456", "#ff123456"}};
    for (const auto& c : cases) {
        backend->expectModal([&](HWND dialog) {
            if (c.typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            const HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, c.typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        click(control(L"upUnlockColorBtn"));
        backend->pumpUntilIdle();
        EXPECT_EQ(storedSmartIcon("color"), c.stored);
    }
    EXPECT_EQ(control(L"upUnlockColorBtn")->GetBkColor(), 0xFF123456u);
    auto* hint = dynamic_cast<CDrawContainer*>(item("smarticon"));
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->getChildren().size(), 2u);
    EXPECT_EQ(hint->getChildren()[1]->getTextColor(), 0xFF123456u);
    // The picker is back in its eight-digit mode.
    EXPECT_TRUE(g_colorPickerArgbMode);
}

// A layout that cannot be written keeps the swatch and the hint on the canvas as they were; the
// commit warns once. (The swatch used to show the picked colour before the write.)
TEST_F(ReminderPageTest, AnUnwrittenSwipeUpColourLeavesTheSwatchAsItWas) {
    ASSERT_NE(openLayout(kVersionVexo91, smartIcon("700")), nullptr);
    openPage(kVersionVexo91);
    CControlUI* swatch = control(L"upUnlockColorBtn");
    auto* hint = dynamic_cast<CDrawContainer*>(item("smarticon"));
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->getChildren().size(), 2u);
    const DWORD look = swatch->GetBkColor();
    const auto text = hint->getChildren()[1]->getTextColor();
    std::filesystem::remove(programFolder() + kLayoutFile);
    std::filesystem::create_directory(programFolder() + kLayoutFile);
    backend->expectModal([&](HWND dialog) {
        const HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
        backend->click(field, 2, 2);
        win::SendMessageW(field, win::EM_SETSEL, 0, -1);
        backend->typeText(field, L"123456");
        backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
    });
    int warned = 0;
    backend->expectModal([&](HWND box) {
        ++warned;
        pressMessageBoxOk(*backend, box);
    });
    click(swatch);
    backend->pumpUntilIdle();
    EXPECT_EQ(warned, 1);
    EXPECT_EQ(swatch->GetBkColor(), look);
    // The page drew the layout read back after the refusal: the hint is looked up anew.
    hint = dynamic_cast<CDrawContainer*>(item("smarticon"));
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->getChildren().size(), 2u);
    EXPECT_EQ(hint->getChildren()[1]->getTextColor(), text);
}

// Leaving the tab takes every reminder preview and the swipe-up hint off the canvas; the hint
// comes back only while the tab is shown.
TEST_F(ReminderPageTest, PreviewsLiveOnlyWhileTheTabIsShown) {
    ASSERT_NE(openLayout(kVersionVexo91, smartIcon("1000")), nullptr);
    storeCharge(0, 500, 300, 100, 50);
    openPage(kVersionVexo91);
    ASSERT_NE(item("smarticon"), nullptr);
    ASSERT_NE(item("battery"), nullptr);
    ASSERT_NE(item("system.charge.text"), nullptr);
    chargeTab->Selected(false);
    pm().SendNotify(msgPage, kNotifyDelPendantPreView);
    pm().SendNotify(msgPage, kNotifyDelUnlockMsgCtrl);
    backend->pumpUntilIdle();
    for (const char* key : {"smarticon", "battery", "system.charge.text"}) {
        EXPECT_EQ(item(key), nullptr) << key;
        EXPECT_EQ(g_reminderPreviewItems.find(key), nullptr) << key;
    }
    // Rebuilt while another tab is shown: no hint.
    pm().SendNotify(msgPage, kNotifyAddUnlockMsgCtrl);
    backend->pumpUntilIdle();
    EXPECT_EQ(item("smarticon"), nullptr);
    g_reminderTabOpening = true;
    pm().SendNotify(msgPage, kNotifyAddUnlockMsgCtrl);
    backend->pumpUntilIdle();
    ASSERT_NE(item("smarticon"), nullptr);
    EXPECT_EQ(item("smarticon")->getBounds().top, 1000);
    EXPECT_NE(item("system.charge.text"), nullptr);
}

// A theme opened while another tab of the amazing page is shown leaves no reminder on its canvas.
TEST_F(ReminderPageTest, AThemeOpenedOnAnotherTabLeavesNoReminderPreviews) {
    openSlideLayout(false);
    storeCharge(0, 500, 300, 100, 50);
    openPage(kVersionVexo80, 1);
    EXPECT_EQ(control(L"ResEditChangeRemindingInformation_UnreadMms")->GetMinWidth(), 140);
    ASSERT_NE(item("system.charge.text"), nullptr);
    auto* tabs = new CTabLayoutUI;
    tabs->SetName(L"ResEditUnlockChangeModule");
    for (int i = 0; i < 3; ++i)
        tabs->Add(new CControlUI);
    static_cast<CContainerUI*>(chargeTab->GetParent())->Add(tabs);
    tabs->SelectItem(0);
    backend->pumpUntilIdle();
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    for (const char* key : {"system.message.text", "system.call.text", "system.charge.text", "battery"})
        EXPECT_EQ(item(key), nullptr) << key;
    // On the reminder tab they stay.
    tabs->SelectItem(2);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_NE(item("system.charge.text"), nullptr);
    EXPECT_NE(item("battery"), nullptr);
}

// Battery pictures dropped on the picture row go to the charge levels their names give; dropped
// elsewhere they are ignored.
TEST_F(ReminderPageTest, BatteryPicturesDroppedOnThePictureRowAreStored) {
    openSlideLayout(false);
    storeCharge(0, 500, 300, 100, 50);
    openPage(kVersionVexo80);
    DropBroadcast drops(&pm());
    pm().AddMessageFilter(&drops);
    win::DragAcceptFiles(hwnd, true);
    const std::wstring thirty = sys::utf8ToWide(designerPng("charge30.png", 100, 50));
    const POINT outside = centre(row(kCharging));
    ASSERT_TRUE(backend->dropFiles(hwnd, {thirty}, outside.x, outside.y));
    backend->pumpUntilIdle();
    EXPECT_EQ(storedCharge(2).count("src"), 0u);
    backend->answerMessageBox(1);
    const POINT inside = centre(row(kSample)->batteryPicturePage);
    ASSERT_TRUE(backend->dropFiles(hwnd, {thirty}, inside.x, inside.y));
    backend->pumpUntilIdle();
    EXPECT_EQ(storedCharge(2).count("src"), 1u) << layoutText();
    EXPECT_EQ(row(kSample)->batteryPicturePage->items()[2].filePath.empty(), false);
    ASSERT_FALSE(backend->dialogs().empty());
    pm().RemoveMessageFilter(&drops);
}

class ReminderPageLayoutTest : public LayoutSweepTest<ReminderPageTest> {
protected:
    // The page of the version with battery pictures and the charging explanation open (on
    // VEXO9.1 a green swipe-up hint).
    void checkPage(int version, const std::string& versionName) {
        ASSERT_NE(openLayout(version, version == kVersionVexo91 ? smartIcon("300") : ""), nullptr);
        storeCharge(0, 500, 300, 100, 50);
        openPage(version, language());
        click(control(L"ResEditChangeChargingReminding"));
        savePicture(hwnd, "reminder_page_" + versionName + "_x" + std::to_string(scale()) +
                              (language() == 0 ? "_zh" : "_en") + ".png");
        add("page", CheckLayout(msgPage));
        expectClean();
    }
};

TEST_P(ReminderPageLayoutTest, VexoEightPageIsClean) {
    checkPage(kVersionVexo80, "vexo80");
}

TEST_P(ReminderPageLayoutTest, VexoNineOnePageIsClean) {
    checkPage(kVersionVexo91, "vexo91");
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ReminderPageLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
