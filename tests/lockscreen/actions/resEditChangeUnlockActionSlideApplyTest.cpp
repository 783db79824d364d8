// The slide host driven as the designer does: its two tab buttons, the slide action chosen, and
// the OK buttons of its pages with the unlock mode they leave in the layout file.
#include "lockscreen/actions/resEditChangeUnlockActionSlideApply.h"

#include <gtest/gtest.h>

#include "lockscreen/actions/changeUnlockSlideStart.h"
#include "model/amazing/amazingUnlockNode.h"
#include "slideHostFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

const std::string kPackageEndPoint = endPointXml(100, 1500, 90, 90, "com.example.notes");

class ResEditChangeUnlockActionSlideApplyTest : public SlideHostTest {
protected:
    // S, A and B of the three states, E1 on the camera: every step of a slide action.
    void setUpSlideAction() {
        openHostLayout();
        openHost();
        pick(beforeButton(), {L"S"});
        pick(afterPressButton(), {L"A"});
        pick(afterSlideButton(), {L"B"});
        chooseCameraE1();
    }
    void expectOkEndsTheEditing(const wchar_t* ok, const std::string& sender) {
        setUpSlideAction();
        if (ok == kStartOk)
            clickNamed(L"ResEditUnlock_SlideToApp_StartBtn");
        sent(kNotifyResetCheck);
        EXPECT_TRUE(okBoxes(ok, 0).empty());
        EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);
        EXPECT_EQ(tabs->GetCurSel(), 0);
        EXPECT_EQ(sent(kNotifyResetCheck), std::vector<std::string>{sender});
        EXPECT_FALSE(page->active() || endPage->active());
        EXPECT_EQ(endItem(kE1, "camera"), nullptr);
        EXPECT_EQ(stateItem(kS, kVisibilityMoveWith), nullptr);
    }
    std::vector<std::wstring> okBoxes(const wchar_t* okButton, int boxes) {
        return boxesOf([&] { click(button(okButton)); }, boxes);
    }
};

TEST_F(ResEditChangeUnlockActionSlideApplyTest, ASlideActionBuiltStepByStepHoldsInTheFile) {
    setUpSlideAction();
    const std::string name = stored()->amazing()->unlockerNameAt(2, 0);
    ASSERT_FALSE(name.empty());
    std::string layout = layoutText();
    EXPECT_EQ(visibleOf(layout, "A"), "system." + name + "_state eq 0");
    EXPECT_EQ(visibleOf(layout, "B"), "system." + name + "_state eq 1");
    EXPECT_EQ(storedStartArea(), (StringMap{{"x", "400"}, {"y", "300"}, {"w", "100"}, {"h", "100"}}));

    // Each drag reaches the file at once.
    const RECT start = drag(stateItem(kS, kVisibilityMoveWith));
    EXPECT_EQ(storedStartArea(), areaOf(start));
    const RECT end = drag(endItem(kE1, "camera"));
    EXPECT_EQ(storedEndArea("camera"), areaOf(end));
    EXPECT_EQ(storedStartArea(), areaOf(start));

    EXPECT_TRUE(okBoxes(kEndOk, 0).empty());
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(endItem(kE1, "camera"), nullptr);
    EXPECT_EQ(stateItem(kS, kVisibilityMoveWith), nullptr);
}

TEST_F(ResEditChangeUnlockActionSlideApplyTest, ChoosingSlideLandsOnTheStartTabWithBothPagesLoaded) {
    openHostLayout(slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera")), true);
    openHost();
    EXPECT_EQ(sent(kNotifyCreatePendantInPreViewSlideToApp), (std::vector<std::string>{"start", "end"}));
    showEndTab();
    pm().SendNotify(actionTab, kNotifyDelUnlockStyle);
    sent(kNotifyCreatePendantInPreViewSlideToApp);
    host->activate();
    backend->pumpUntilIdle();
    EXPECT_EQ(dynamic_cast<CTabLayoutUI*>(pm().FindControl(L"TabLayout_SlideToApp_Module"))->GetCurSel(), 0);
    EXPECT_TRUE(dynamic_cast<COptionUI*>(button(L"ResEditUnlock_SlideToApp_StartBtn"))->IsSelected());
    EXPECT_EQ(sent(kNotifyCreatePendantInPreViewSlideToApp), (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(page->active() && endPage->active());
    EXPECT_EQ(endPage->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_NE(endItem(kE1, "camera"), nullptr) << "drawn again";
}

TEST_F(ResEditChangeUnlockActionSlideApplyTest, TheStopButtonTwiceShowsTheEndPageAndDrawsTwice) {
    openHostLayout();
    openHost();
    sent(kNotifyCreatePendantInPreViewSlideToApp);
    showEndTab();
    showEndTab();
    EXPECT_EQ(sent(kNotifyCreatePendantInPreViewSlideToApp),
              (std::vector<std::string>{"end", "start", "end", "start"}));
    EXPECT_EQ(dynamic_cast<CTabLayoutUI*>(pm().FindControl(L"TabLayout_SlideToApp_Module"))->GetCurSel(), 1);
}

// The start page's OK clears the start page first, the end page's lets the end page apply first;
// either way the editing ends with the slide mode, through the page whose OK it was.
TEST_F(ResEditChangeUnlockActionSlideApplyTest, TheStartPagesOkEndsTheEditingThroughTheStartPage) {
    expectOkEndsTheEditing(kStartOk, "start");
}

TEST_F(ResEditChangeUnlockActionSlideApplyTest, TheEndPagesOkEndsTheEditingThroughTheEndPage) {
    expectOkEndsTheEditing(kEndOk, "end");
}

// The theme drops every unlocker of a group it refuses: OK keeps the click unlockers instead of
// committing a layout without any, and says the slide part was dropped.
TEST_F(ResEditChangeUnlockActionSlideApplyTest, OkWithoutAnEndPendantKeepsTheClickUnlockersAndSaysSo) {
    openHostLayout();
    openHost();
    pick(beforeButton(), {L"S"});
    const std::vector<std::wstring> shown = okBoxes(kStartOk, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLanguageText(L"kWarn_slide_unlock_click_kept"));
    auto theme = stored();
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 1);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
    EXPECT_TRUE(theme->amazing()->unlockerNameAt(2, 0).empty()) << "no slide unlocker left";
    EXPECT_EQ(tabs->GetCurSel(), 0);
}

// With neither group complete nothing is changed: no layout without unlockers is written.
TEST_F(ResEditChangeUnlockActionSlideApplyTest, OkWithNoCompleteUnlockerWarnsAndStaysOnThePage) {
    setUpSlideAction();
    // Choosing E1 gave up the click unlockers; switching the camera off leaves the slide without end.
    clickRowBox(kCameraRow);
    const std::string before = layoutText();
    for (const wchar_t* ok : {kEndOk, kStartOk}) {
        if (ok == kStartOk)
            clickNamed(L"ResEditUnlock_SlideToApp_StartBtn");
        const std::vector<std::wstring> shown = okBoxes(ok, 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], GetLanguageText(L"kWarn_slide_unlock_incomplete"));
        EXPECT_EQ(layoutText(), before);
        EXPECT_EQ(tabs->GetCurSel(), 1);
        EXPECT_TRUE(page->active() && endPage->active());
    }
    EXPECT_NE(stateItem(kS, kVisibilityMoveWith), nullptr) << "the start page keeps its pictures";
}

TEST_F(ResEditChangeUnlockActionSlideApplyTest, AnEndPointOfAPackageNameHasNoRowAndIsKept) {
    openHostLayout(slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera") + kPackageEndPoint), true);
    openHost();
    showEndTab();
    EXPECT_EQ(pm().FindControl(L"listcheck_ListUnlock_SlideToApply_EndPendant_4"), nullptr);
    EXPECT_TRUE(rowBox(kCameraRow)->GetCheck());
    drag(endItem(kE1, "camera"));
    EXPECT_TRUE(okBoxes(kEndOk, 0).empty());
    EXPECT_EQ(storedEndArea("com.example.notes"), (StringMap{{"x", "100"}, {"y", "1500"}, {"w", "90"}, {"h", "90"}}));
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);
}

}  // namespace
}  // namespace zth::test
