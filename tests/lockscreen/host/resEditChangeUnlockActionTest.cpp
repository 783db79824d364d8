// The unlock action tab and its chooser, driven as the designer does: the actions tab opened on
// layouts of each unlock mode, an action chosen by its button or its box, warnings answered with
// OK or Cancel; the mode read back from the layout file by a theme opened anew.
#include "lockscreen/host/resEditChangeUnlockAction.h"

#include <gtest/gtest.h>

#include <tuple>

#include "lockscreen/actions/actionHostFixture.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/sys/fileStamp.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

class ResEditChangeUnlockActionTest : public ActionHostTest {};

TEST_F(ResEditChangeUnlockActionTest, TheTabsAreTheChooserThenSlideClickAndFree) {
    openModeLayout(StartMode::click);
    openHost();
    CTabLayoutUI* tabs = actionTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetCount(), 4);
    EXPECT_EQ(tabs->GetItemAt(0), host->launcher());
    EXPECT_EQ(tabs->GetItemAt(1), host->slidePage());
    EXPECT_EQ(tabs->GetItemAt(2), host->clickPage());
    EXPECT_EQ(tabs->GetItemAt(3), host->freedomPage());
    EXPECT_EQ(tabs->GetCurSel(), 0);
}

struct MarkCase {
    StartMode start;
    const char* box;
};

class MarkUnlockModeTest : public ActionHostTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(MarkUnlockModeTest, OpeningTheActionsTabTicksTheModesBoxAndShowsTheChooser) {
    openModeLayout(GetParam().start);
    openHost();
    actionTabs()->SelectItem(2);
    openActionsTab(&set);
    EXPECT_EQ(ticked(), GetParam().box);
    EXPECT_EQ(actionTabs()->GetCurSel(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, MarkUnlockModeTest,
                         testing::Values(MarkCase{StartMode::none, ""}, MarkCase{StartMode::click, "click"},
                                         MarkCase{StartMode::slide, "slide"}, MarkCase{StartMode::free, "free"}));

// Modes without a box untick every box: a box ticked before (on this theme or the one before)
// would show a choice the layout does not hold.
TEST_F(ResEditChangeUnlockActionTest, ModesZeroAndFourLeaveEveryBoxUnticked) {
    openModeLayout(StartMode::click);
    openHost();
    for (const int mode : {0, 4}) {
        slideBox()->SetCheck(true);
        AmazingLayoutAccess().setUnlockMode(mode);
        openActionsTab(&set);
        EXPECT_EQ(ticked(), "") << mode;
    }
}

// "Tap to unlock" (or "Tap or slide") ticked on one theme and not saved; another theme without
// unlock elements is opened: its actions tab shows its own mode, no tick of the theme before.
TEST_F(ResEditChangeUnlockActionTest, ATickUnsavedOnOneThemeIsNotShownOnTheNext) {
    for (const bool tapOrSlide : {false, true}) {
        openModeLayout(StartMode::none);
        if (host == nullptr)
            openHost();
        openActionsTab(&set);
        clickAnswering(tapOrSlide ? freeBox() : clickBox(), true, 0);
        ASSERT_NE(ticked(), "");
        // Another theme opened: the main window's reload reaches every page.
        openModeLayout(StartMode::none);
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
        EXPECT_EQ(ticked(), "") << "shown after the theme opened";
        openActionsTab(&set);
        EXPECT_EQ(ticked(), "") << "shown on the actions tab";
    }
}

TEST_F(ResEditChangeUnlockActionTest, WithoutAThemeOrFromAnotherControlNothingIsTicked) {
    openModeLayout(StartMode::click);
    openHost();
    // A click elsewhere is no opening of the actions tab.
    click(canvas);
    backend->pumpUntilIdle();
    EXPECT_EQ(ticked(), "");
    delete g_currentTheme;
    g_currentTheme = nullptr;
    openActionsTab(&set);
    EXPECT_EQ(ticked(), "");
}

TEST_F(ResEditChangeUnlockActionTest, ANullSetLeavesTheClickPagesEndPendantsAsTheyWere) {
    openModeLayout(StartMode::click);
    openHost();
    openActionsTab(&set);
    click(control(L"ResEditUnlockAction_ClickBtn"));
    backend->pumpUntilIdle();
    const std::string camera = EndPendantItems::itemName(pendant(0), "camera");
    ASSERT_NE(canvas->findItem(camera), nullptr);
    host->setPendantSet(nullptr);
    EXPECT_NE(canvas->findItem(camera), nullptr);
    auto* row = dynamic_cast<CCheckBoxUI*>(pm().FindControl(L"listcheck_UnlockToApp_2"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetCheck());
}

// One choice from one starting layout: the warning shown (none for nullptr), the mode in the file
// afterwards, the tab and the box.
struct ChoiceCase {
    StartMode start;
    const wchar_t* button;
    const wchar_t* box;
    const wchar_t* warning;
    int storedMode;
    int tab;
    const char* ticked;
};

constexpr const wchar_t* kSlideBtn = L"ResEditUnlockAction_SlideBtn";
constexpr const wchar_t* kClickBtn = L"ResEditUnlockAction_ClickBtn";
constexpr const wchar_t* kFreeBtn = L"ResEditUnlockAction_FreeDomBtn";
constexpr const wchar_t* kSlideCheck = L"UserItSelfUnlockDeblock_Slide_Check";
constexpr const wchar_t* kClickCheck = L"UserItSelfUnlockDeblock_Click_Check";
constexpr const wchar_t* kFreeCheck = L"UserItSelfUnlockDeblock_FreeDom_Check";
constexpr const wchar_t* kSlideWarning = L"kWarn_slide_unlock_pendant_info";
constexpr const wchar_t* kPressWarning = L"kWarn_press_unlock_pendant_info";

// Slide and click are written once their group is complete; an incomplete group (the slide
// unlocker not made yet, no click unlocker) leaves the file's mode for the action page to complete,
// with no further warning. Free is set in memory only.
const ChoiceCase kChoices[] = {
    {StartMode::none, kSlideBtn, kSlideCheck, nullptr, -1, 1, "slide"},
    {StartMode::none, kClickBtn, kClickCheck, nullptr, -1, 2, "click"},
    {StartMode::none, kFreeBtn, kFreeCheck, nullptr, -1, 3, "free"},
    {StartMode::click, kSlideBtn, kSlideCheck, kSlideWarning, 1, 1, "slide"},
    {StartMode::click, kClickBtn, kClickCheck, nullptr, 1, 2, "click"},
    {StartMode::click, kFreeBtn, kFreeCheck, nullptr, 1, 3, "free"},
    {StartMode::slide, kSlideBtn, kSlideCheck, nullptr, 2, 1, "slide"},
    {StartMode::slide, kClickBtn, kClickCheck, kPressWarning, 2, 2, "click"},
    {StartMode::slide, kFreeBtn, kFreeCheck, nullptr, 2, 3, "free"},
    {StartMode::free, kSlideBtn, kSlideCheck, kSlideWarning, 2, 1, "slide"},
    {StartMode::free, kClickBtn, kClickCheck, kPressWarning, 1, 2, "click"},
    {StartMode::free, kFreeBtn, kFreeCheck, nullptr, 3, 3, "free"},
};

// Parameter: the choice, made with its box in place of its button or not.
class ChoiceTableTest : public ActionHostTest, public testing::WithParamInterface<std::tuple<ChoiceCase, bool>> {};

TEST_P(ChoiceTableTest, TheChoiceWarnsAndSwitchesAsTheTableSays) {
    const auto& [c, byBox] = GetParam();
    openModeLayout(c.start);
    openHost();
    openActionsTab(&set);
    const std::vector<std::wstring> shown =
        clickAnswering(control(byBox ? c.box : c.button), true, c.warning != nullptr ? 1 : 0);
    if (c.warning != nullptr) {
        EXPECT_EQ(shown, std::vector<std::wstring>{GetLanguageText(c.warning)});
    }
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), c.storedMode);
    EXPECT_EQ(actionTabs()->GetCurSel(), c.tab);
    EXPECT_EQ(ticked(), c.ticked);
}

INSTANTIATE_TEST_SUITE_P(ModesAndChoices, ChoiceTableTest, testing::Combine(testing::ValuesIn(kChoices), testing::Bool()));

// Parameter: the choice made with its box in place of its button.
class ChooserTest : public ActionHostTest, public testing::WithParamInterface<bool> {};

TEST_P(ChooserTest, FreeIsSetInMemoryOnlySoTheFileKeepsItsMode) {
    openModeLayout(StartMode::click);
    openHost();
    openActionsTab(&set);
    const std::string before = layoutText();
    click(control(GetParam() ? kFreeCheck : kFreeBtn));
    backend->pumpUntilIdle();
    EXPECT_EQ(AmazingLayoutAccess().unlockMode(), 3);
    EXPECT_EQ(layoutText(), before);
}

TEST_P(ChooserTest, CancellingTheSlideWarningChangesNeitherTabNorBoxNorModel) {
    openModeLayout(StartMode::free);
    openHost();
    openActionsTab(&set);
    ASSERT_EQ(ticked(), "free");
    const std::string before = layoutText();
    EXPECT_EQ(clickAnswering(control(GetParam() ? kSlideCheck : kSlideBtn), false, 1).size(), 1u);
    EXPECT_EQ(actionTabs()->GetCurSel(), 0);
    EXPECT_EQ(ticked(), "free");
    EXPECT_EQ(AmazingLayoutAccess().unlockMode(), 3);
    EXPECT_EQ(layoutText(), before);
}

TEST_P(ChooserTest, CancellingTheClickWarningWithNoBoxTickedLeavesNoneTicked) {
    openModeLayout(StartMode::slide);
    openHost();
    EXPECT_EQ(clickAnswering(control(GetParam() ? kClickCheck : kClickBtn), false, 1).size(), 1u);
    EXPECT_EQ(actionTabs()->GetCurSel(), 0);
    EXPECT_EQ(ticked(), "");
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);
}

// Without the pendant set the layout cannot be switched: tab and box still change.
TEST_P(ChooserTest, BeforeTheSetIsHandedOverTheModelStays) {
    openModeLayout(StartMode::free);
    openHost();
    openActionsTab(nullptr);
    const std::string before = layoutText();
    clickAnswering(control(GetParam() ? kSlideCheck : kSlideBtn), true, 1);
    EXPECT_EQ(actionTabs()->GetCurSel(), 1);
    EXPECT_EQ(ticked(), "slide");
    EXPECT_EQ(layoutText(), before);
}

TEST_P(ChooserTest, ChoosingClickTwiceTakesUpTheEndPendantsEachTime) {
    openModeLayout(StartMode::click);
    openHost();
    for (int round = 0; round < 2; ++round) {
        openActionsTab(&set);
        click(control(GetParam() ? kClickCheck : kClickBtn));
        backend->pumpUntilIdle();
        EXPECT_EQ(actionTabs()->GetCurSel(), 2);
        EXPECT_NE(canvas->findItem(EndPendantItems::itemName(pendant(0), "camera")), nullptr) << round;
        EXPECT_TRUE(host->clickPage()->reloadFlag());
    }
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 1);
}

INSTANTIATE_TEST_SUITE_P(ButtonOrBox, ChooserTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Box" : "Button"; });

// Opening the actions tab and an action's page where nothing changes writes nothing: on a layout
// that any write would take past the bound it is read back with, no refusal shows and the file
// stays as it was, stamp and all, however often the page is opened. (Opening "Tap to unlock" used
// to write the layout, and so to show the refusal, each time.)
class ActionOpenedOnARefusingLayoutTest : public ActionHostTest, public testing::WithParamInterface<int> {};

TEST_P(ActionOpenedOnARefusingLayoutTest, OpeningTheActionWritesNothing) {
    struct Case {
        const char* what;
        std::string body;
        const wchar_t* button;
    };
    const Case cases[] = {
        {"tap", kActionPendants + kCameraUnlocker + kPackageUnlocker, L"ResEditUnlockAction_ClickBtn"},
        {"slide", kActionPendants + kSlideKnob + kSlideUnlocker, L"ResEditUnlockAction_SlideBtn"},
        {"tap or slide", kActionPendants + kSlideKnob + kCameraUnlocker + kPackageUnlocker + kSlideUnlocker,
         L"ResEditUnlockAction_FreeDomBtn"}};
    const Case& c = cases[GetParam()];
    SCOPED_TRACE(c.what);
    ASSERT_NE(openLayout(kVersionVexo80, c.body + chainsPrintedPastTheReadBound()), nullptr);
    for (const char* name : {"p.png", "q.png", "h.png", "k.png"})
        writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
    set = UnlockPendantSet();
    set.reload();
    const std::string file = programFolder() + kLayoutFile;
    const std::string before = layoutText();
    const std::string stamp = sys::StampText(file);
    openHost();
    openActionsTab(&set);
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(clickAnswering(control(c.button), true, 0), std::vector<std::wstring>{}) << time;
        host->showFirstTab();
        backend->pumpUntilIdle();
    }
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(sys::StampText(file), stamp);
}

INSTANTIATE_TEST_SUITE_P(TapSlideAndBoth, ActionOpenedOnARefusingLayoutTest, testing::Values(0, 1, 2));

}  // namespace
}  // namespace zth::test
