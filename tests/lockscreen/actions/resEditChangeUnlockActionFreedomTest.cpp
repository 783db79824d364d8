// The free action page with its click part and its slide part's start page, driven as the designer
// does from the chooser: free chosen, the parts switched, the start pendant dragged, the OK
// buttons; each step read back from the layout file by a theme opened anew.
#include "lockscreen/actions/resEditChangeUnlockActionFreedom.h"

#include <gtest/gtest.h>

#include "actionHostFixture.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/textUtils.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

constexpr int kK = 3;

// Records every "Notify_ResetCheck" with whether the free click part's end pendant of "camera"
// was still on the canvas then.
class ResetCheckRecorder : public INotifyUI {
public:
    ResetCheckRecorder(CDrawPreview& canvas, std::string endItem) : _canvas(canvas), _endItem(std::move(endItem)) {}
    void Notify(TNotifyUI& msg) override {
        if (msg.sType == kNotifyResetCheck)
            endItemShownAtReset.push_back(_canvas.findItem(_endItem) != nullptr);
    }
    std::vector<bool> endItemShownAtReset;

private:
    CDrawPreview& _canvas;
    std::string _endItem;
};

class ResEditChangeUnlockActionFreedomTest : public ActionHostTest {
protected:
    // The free layout (both groups), the free action chosen on the chooser.
    void chooseFree() {
        openModeLayout(StartMode::free);
        openHost();
        openActionsTab(&set);
        click(control(L"ResEditUnlockAction_FreeDomBtn"));
        backend->pumpUntilIdle();
        ASSERT_EQ(actionTabs()->GetCurSel(), 3);
    }
    CResEditChangeUnlockActionFreedom* freePage() { return host->freedomPage(); }
    CChangeUnlockFreeSlideStart* startPage() { return freePage()->slidePart()->startPage(); }
    std::string cameraItem() { return EndPendantItems::itemName(pendant(0), "camera"); }
    // The start page's canvas item of the knob K.
    CDrawItem* knobItem() { return canvas->findItem(PendantKey(kK, "K", std::to_string(kVisibilityMoveWith))); }
};

TEST_F(ResEditChangeUnlockActionFreedomTest, ChoosingFreeShowsTheClickPartWithItsEndPendantsAndLoadsTheStartPage) {
    chooseFree();
    ASSERT_NE(freePage()->clickPart(), nullptr);
    ASSERT_NE(startPage(), nullptr);
    EXPECT_NE(canvas->findItem(cameraItem()), nullptr);
    EXPECT_TRUE(startPage()->active());
    EXPECT_EQ(startPage()->idsOf(kVisibilityMoveWith), std::vector<int>{kK});
    EXPECT_NE(knobItem(), nullptr);
    auto* start = dynamic_cast<COptionUI*>(control(L"ResEditUnlock_FreeOfSlideToApp_StartBtn"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->IsSelected());
    // The parts' tab buttons.
    auto* parts = dynamic_cast<CTabLayoutUI*>(pm().FindControl(L"TabLayout_FreeDomToApp_Module"));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->GetCurSel(), 0);
    click(control(L"ResEditUnlock_Slide_Btn"));
    backend->pumpUntilIdle();
    EXPECT_EQ(parts->GetCurSel(), 1);
    click(control(L"ResEditUnlock_Click_Btn"));
    backend->pumpUntilIdle();
    EXPECT_EQ(parts->GetCurSel(), 0);
}

TEST_F(ResEditChangeUnlockActionFreedomTest, OkReturnsToTheChooserAndResetsOnceAfterTheClickPartClearedItsItems) {
    chooseFree();
    ResetCheckRecorder recorder(*canvas, cameraItem());
    pm().AddNotifier(&recorder);
    click(control(L"ResEditUnlock_FreedomGroup_StartPendant_OKBtn"));
    backend->pumpUntilIdle();
    pm().RemoveNotifier(&recorder);
    EXPECT_EQ(actionTabs()->GetCurSel(), 0);
    EXPECT_EQ(recorder.endItemShownAtReset, std::vector<bool>{false});
    EXPECT_FALSE(startPage()->active());
}

TEST_F(ResEditChangeUnlockActionFreedomTest, OkWritesModeThreeWithBothGroups) {
    chooseFree();
    EXPECT_TRUE(clickAnswering(control(L"ResEditUnlock_FreedomGroup_StartPendant_OKBtn"), true, 0).empty());
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
    EXPECT_EQ(theme->amazing()->unlockerNameAt(2, 0), "unlocker2");
}

// Setting mode 3 without a slide unlocker would leave no unlocker of it: the click unlockers are
// kept, the designer told, and the editing ends.
TEST_F(ResEditChangeUnlockActionFreedomTest, OkWithoutASlideUnlockerKeepsClickAndSaysSo) {
    openModeLayout(StartMode::click);
    openHost();
    openActionsTab(&set);
    click(control(L"ResEditUnlockAction_FreeDomBtn"));
    backend->pumpUntilIdle();
    ResetCheckRecorder recorder(*canvas, cameraItem());
    pm().AddNotifier(&recorder);
    const std::vector<std::wstring> shown =
        clickAnswering(control(L"ResEditUnlock_FreedomGroup_StartPendant_OKBtn"), true, 1);
    pm().RemoveNotifier(&recorder);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLanguageText(L"kWarn_slide_unlock_click_kept"));
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 1);
    EXPECT_EQ(stored()->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
    EXPECT_EQ(actionTabs()->GetCurSel(), 0);
    EXPECT_EQ(recorder.endItemShownAtReset.size(), 1u);
}

// With neither group complete no OK of the free action writes anything or leaves the page.
TEST_F(ResEditChangeUnlockActionFreedomTest, EveryOkWithNoCompleteUnlockerWarnsAndStays) {
    openModeLayout(StartMode::none);
    openHost();
    openActionsTab(&set);
    click(control(L"ResEditUnlockAction_FreeDomBtn"));
    backend->pumpUntilIdle();
    const std::string before = layoutText();
    ResetCheckRecorder recorder(*canvas, cameraItem());
    pm().AddNotifier(&recorder);
    struct Step {
        const wchar_t* tab;
        const wchar_t* ok;
    };
    for (const Step& step :
         {Step{L"ResEditUnlock_Slide_Btn", L"ResEditUnlock_FreeOfSlideToApp_StartPendant_OKBtn"},
          Step{L"ResEditUnlock_FreeOfSlideToApp_StopBtn", L"ResEditUnlock_FreeOfSlideToApp_EndPendant_OKBtn"},
          Step{L"ResEditUnlock_Click_Btn", L"ResEditUnlock_FreedomGroup_StartPendant_OKBtn"}}) {
        click(control(step.tab));
        backend->pumpUntilIdle();
        const std::vector<std::wstring> shown = clickAnswering(control(step.ok), true, 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], GetLanguageText(L"kWarn_slide_unlock_incomplete"));
        EXPECT_EQ(layoutText(), before);
        EXPECT_EQ(actionTabs()->GetCurSel(), 3);
    }
    pm().RemoveNotifier(&recorder);
    EXPECT_TRUE(recorder.endItemShownAtReset.empty());
}

TEST_F(ResEditChangeUnlockActionFreedomTest, ThePreviewButtonDoesNothing) {
    chooseFree();
    const std::string before = layoutText();
    click(control(L"ResEditUnlock_FreedomGroup_StartPendant_PreviewBtn"));
    backend->pumpUntilIdle();
    EXPECT_EQ(actionTabs()->GetCurSel(), 3);
    EXPECT_EQ(layoutText(), before);
}

TEST_F(ResEditChangeUnlockActionFreedomTest, FreeChosenTwiceDrawsEachEndPendantOnce) {
    chooseFree();
    openActionsTab(&set);
    click(control(L"ResEditUnlockAction_FreeDomBtn"));
    backend->pumpUntilIdle();
    for (const std::string& name : {cameraItem(), PendantKey(kK, "K", std::to_string(kVisibilityMoveWith))}) {
        ASSERT_NE(canvas->findItem(name), nullptr) << name;
        canvas->removeItem(name);
        EXPECT_EQ(canvas->findItem(name), nullptr) << name << " was drawn twice";
    }
}

// The slide page's drag would set mode 2 and drop the click unlockers.
TEST_F(ResEditChangeUnlockActionFreedomTest, DraggingTheFreeStartPendantKeepsModeThree) {
    chooseFree();
    click(control(L"ResEditUnlock_Slide_Btn"));
    backend->pumpUntilIdle();
    CDrawItem* knob = knobItem();
    ASSERT_NE(knob, nullptr);
    const RECT moved = dragCanvasItem(*canvas, knob);
    ASSERT_NE(moved.left, 300) << "the knob was not moved";
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_FALSE(theme->amazing()->findClickUnlockerForTarget("camera").empty());
    EXPECT_NE(layoutText().find("x=\"" + std::to_string(moved.left) + "\""), std::string::npos);
}

// The start page's OK ends its editing without the free page: no "Notify_ResetCheck", the page active.
TEST_F(ResEditChangeUnlockActionFreedomTest, TheStartPagesOkCommitsModeThreeClearsItsItemsAndStaysActive) {
    openModeLayout(StartMode::slide);
    openHost();
    openActionsTab(&set);
    click(control(L"ResEditUnlockAction_FreeDomBtn"));
    backend->pumpUntilIdle();
    click(control(L"ResEditUnlock_Slide_Btn"));
    backend->pumpUntilIdle();
    ASSERT_NE(knobItem(), nullptr);
    ResetCheckRecorder recorder(*canvas, cameraItem());
    pm().AddNotifier(&recorder);
    click(control(L"ResEditUnlock_FreeOfSlideToApp_StartPendant_OKBtn"));
    backend->pumpUntilIdle();
    pm().RemoveNotifier(&recorder);
    EXPECT_EQ(actionTabs()->GetCurSel(), 0);
    EXPECT_EQ(knobItem(), nullptr);
    EXPECT_TRUE(startPage()->active());
    EXPECT_TRUE(recorder.endItemShownAtReset.empty());
    EXPECT_EQ(AmazingLayoutAccess().unlockMode(), 3);
    EXPECT_NE(layoutText().find("unlocker2"), std::string::npos) << "the slide unlocker stays in the file";
}

TEST_F(ResEditChangeUnlockActionFreedomTest, AReloadDrawsTheStartPendantAgainOnlyWhileFreeIsTicked) {
    chooseFree();
    const std::string knob = PendantKey(kK, "K", std::to_string(kVisibilityMoveWith));
    // The amazing page empties its preview before the pages put their items back.
    canvas->removeItem(knob);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_NE(canvas->findItem(knob), nullptr);
    // Slide chosen as the chooser leaves it: mode 2 in the layout and its box ticked (a reload
    // ticks the box of the layout's mode, so a box ticked alone would not outlive it).
    AmazingLayoutAccess().setUnlockMode(kUnlockModeSlide);
    slideBox()->SetCheck(true);
    canvas->removeItem(knob);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_TRUE(slideBox()->GetCheck());
    EXPECT_EQ(canvas->findItem(knob), nullptr) << "the slide choice is not the free page's";
}

// The after-state buttons keep the layout's state on the free start page.
TEST_F(ResEditChangeUnlockActionFreedomTest, TheAfterStateButtonsKeepTheLayoutsState) {
    openModeLayout(StartMode::none);
    openHost();
    openActionsTab(&set);
    click(control(L"ResEditUnlockAction_FreeDomBtn"));
    backend->pumpUntilIdle();
    ASSERT_TRUE(startPage()->idsOf(kVisibilityMoveWith).empty());
    EXPECT_TRUE(control(L"ResEditUnlock_FreeOfSlideToApp_StartPendant_AfterPushBtn")->IsEnabled());
    EXPECT_TRUE(control(L"ResEditUnlock_FreeOfSlideToApp_StartPendant_AfterSlideBtn")->IsEnabled());
}

}  // namespace
}  // namespace zth::test
