// The free action's slide part with its end-pendant page, driven as the designer does: end
// pendants chosen on its end tab and on the slide action's end tab, read back from the layout file
// by a theme opened anew, the pages' OK buttons with the unlock mode they leave, a repeated
// activation and a reload without a pendant set.
#include "lockscreen/actions/changeUnlockFreeSlideEnd.h"

#include <gtest/gtest.h>

#include <optional>

#include "editkit/canvas/drawItem.h"
#include "lockscreen/actions/changeUnlockFreeSlideStart.h"
#include "lockscreen/actions/resEditChangeUnlockFreeOfSlideActionPressApply.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingUnlockNode.h"
#include "lockscreen/actions/unlockToApplicationList.h"
#include "slideHostFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

class ChangeUnlockFreeSlideEndTest : public SlideHostTest {
protected:
    // The window with the free slide part and the slide host, each a tab of an inner tab layout
    // (the free part shown), the free choice ticked and the free action chosen.
    // Without `withCanvas` the pages get no canvas.
    void openFreeHost(UnlockPendantSet* handed = nullptr, bool withCanvas = true) {
        openWindow(0, [this, withCanvas](CDrawPreview* preview) {
            CDrawPreview* given = withCanvas ? preview : nullptr;
            freeHost = new CResEditChangeUnlockFreeOfSlideActionPressApply(&pm(), given, nullptr);
            host = new CResEditChangeUnlockActionSlideApply(&pm(), given, nullptr);
            hosts = new CTabLayoutUI;
            hosts->Add(freeHost);
            hosts->Add(host);
            freeChoice = fixed(new CCheckBoxUI, L"UserItSelfUnlockDeblock_FreeDom_Check", 0, 24);
            auto* column = new CVerticalLayoutUI;
            column->Add(freeChoice);
            column->Add(hosts);
            return column;
        });
        freeEnd = freeHost->endPage();
        freeStart = freeHost->startPage();
        page = host->startPage();
        endPage = host->endPage();
        ASSERT_NE(freeEnd, nullptr) << "the free part made no end page";
        pm().AddNotifier(&notifications);
        freeChoice->SetCheck(true);
        freeHost->setPendantSet(handed);
        host->setPendantSet(&set);
        hosts->SelectItem(0);
        freeHost->activate();
        backend->pumpUntilIdle();
    }
    // Shows the free part (0) or the slide host (1).
    void showHost(int index) {
        hosts->SelectItem(index);
        backend->pumpUntilIdle();
    }
    CCheckBoxUI* freeRowBox(int row) {
        return dynamic_cast<CCheckBoxUI*>(
            button((L"listcheck_ListUnlock_FreeOfSlideToApply_EndPendant_" + std::to_wstring(row)).c_str()));
    }
    CControlUI* freeRowPicture(int row) {
        return button((L"FreeOfPicSampleLeftListUnlock_FreeOfSlideToApply_EndPendant_" + std::to_wstring(row)).c_str());
    }
    void showFreeEndTab() { clickNamed(L"ResEditUnlock_FreeOfSlideToApp_StopBtn"); }
    // The free part's start pendant S, then on its end tab the camera with E1.
    void buildFreeAction() {
        pick(button(L"ResEditUnlock_FreeOfSlideToApp_StartPendant_BeforePushBtn"), {L"S"});
        showFreeEndTab();
        click(freeRowBox(kCameraRow));
        backend->pumpUntilIdle();
        pick(freeRowPicture(kCameraRow), {L"E1"});
    }
    std::vector<std::wstring> okBoxes(const wchar_t* okButton, int boxes) {
        return boxesOf([&] { click(button(okButton)); }, boxes);
    }

    static constexpr const wchar_t* kFreeEndOk = L"ResEditUnlock_FreeOfSlideToApp_EndPendant_OKBtn";
    static constexpr const wchar_t* kFreeStartOk = L"ResEditUnlock_FreeOfSlideToApp_StartPendant_OKBtn";

    CResEditChangeUnlockFreeOfSlideActionPressApply* freeHost = nullptr;
    CChangeUnlockFreeSlideEnd* freeEnd = nullptr;
    CChangeUnlockFreeSlideStart* freeStart = nullptr;
    CTabLayoutUI* hosts = nullptr;
    CCheckBoxUI* freeChoice = nullptr;
};

// On the free action's slide end, "+" on a row whose box is not ticked says to tick the box first
// and opens no picker, as on every target list; ticked, the row's "+" opens the picker. (It used
// to do nothing and say nothing.)
TEST_F(ChangeUnlockFreeSlideEndTest, APlusOnAnUntickedRowSaysToTickItFirst) {
    openHostLayout();
    openFreeHost(&set);
    showFreeEndTab();
    ASSERT_FALSE(freeRowBox(kCameraRow)->GetCheck());
    EXPECT_EQ(boxesOf([&] { click(freeRowPicture(kCameraRow)); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_target_tick_first")});
    EXPECT_TRUE(freeEnd->endPendantsOf("camera").empty());
    click(freeRowBox(kCameraRow));
    backend->pumpUntilIdle();
    EXPECT_TRUE(freeRowBox(kCameraRow)->GetCheck());
    EXPECT_TRUE(opensPicker(freeRowPicture(kCameraRow)));
}

TEST_F(ChangeUnlockFreeSlideEndTest, AnEndPendantChosenOnTheFreeEndPageIsTheSlideEndPagesAfterItsLoad) {
    openHostLayout();
    openFreeHost(&set);
    buildFreeAction();
    EXPECT_EQ(freeEnd->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_EQ(storedEndArea("camera"), (StringMap{{"x", "700"}, {"y", "1300"}, {"w", "100"}, {"h", "100"}}));
    auto theme = stored();
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1") << "the click part stays";

    showHost(1);
    showEndTab();
    EXPECT_EQ(endPage->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_TRUE(rowBox(kCameraRow)->GetCheck());
}

TEST_F(ChangeUnlockFreeSlideEndTest, AnEndPendantChosenOnTheSlideEndPageIsTheFreeEndPagesAfterItsLoad) {
    openHostLayout();
    openFreeHost(&set);
    showHost(1);
    host->activate();
    backend->pumpUntilIdle();
    pick(beforeButton(), {L"S"});
    chooseCameraE1();
    ASSERT_EQ(storedEndArea("camera"), (StringMap{{"x", "700"}, {"y", "1300"}, {"w", "100"}, {"h", "100"}}));

    showHost(0);
    showFreeEndTab();
    EXPECT_EQ(freeEnd->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_TRUE(freeRowBox(kCameraRow)->GetCheck());
    EXPECT_NE(endItem(kE1, "camera"), nullptr);
}

// The free end page handles its own OK: mode 3, both pages' pictures off the canvas, back to the
// chooser, and no notification; the start page's OK goes through the end page the same way.
TEST_F(ChangeUnlockFreeSlideEndTest, EachFreeOkKeepsModeThreeAndClearsBothPages) {
    openHostLayout();
    openFreeHost(&set);
    for (const wchar_t* ok : {kFreeEndOk, kFreeStartOk}) {
        SCOPED_TRACE(ok == kFreeEndOk ? "end OK" : "start OK");
        openHostLayout();
        tabs->SelectItem(1);
        freeHost->activate();
        backend->pumpUntilIdle();
        buildFreeAction();
        if (ok == kFreeStartOk)
            clickNamed(L"ResEditUnlock_FreeOfSlideToApp_StartBtn");
        sent(kNotifyResetCheck);
        EXPECT_TRUE(okBoxes(ok, 0).empty());
        auto theme = stored();
        EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
        EXPECT_FALSE(theme->amazing()->unlockerNameAt(2, 0).empty());
        EXPECT_FALSE(theme->amazing()->findClickUnlockerForTarget("camera").empty());
        EXPECT_EQ(tabs->GetCurSel(), 0);
        EXPECT_TRUE(sent(kNotifyResetCheck).empty());
        EXPECT_EQ(endItem(kE1, "camera"), nullptr);
        EXPECT_EQ(stateItem(kS, kVisibilityMoveWith), nullptr);
        EXPECT_TRUE(freeStart->active() && freeEnd->active());
    }
}

// Setting mode 3 with the slide unlocker incomplete would drop it: the click unlockers are kept,
// and the designer is told the slide part was dropped.
TEST_F(ChangeUnlockFreeSlideEndTest, EachFreeOkWithoutAnEndPendantFallsBackToClickAndSaysSo) {
    openHostLayout();
    openFreeHost(&set);
    for (const wchar_t* ok : {kFreeStartOk, kFreeEndOk}) {
        SCOPED_TRACE(ok == kFreeEndOk ? "end OK" : "start OK");
        tabs->SelectItem(1);
        freeHost->activate();
        backend->pumpUntilIdle();
        pick(button(L"ResEditUnlock_FreeOfSlideToApp_StartPendant_BeforePushBtn"), {L"S"});
        if (ok == kFreeEndOk)
            showFreeEndTab();
        const std::vector<std::wstring> shown = okBoxes(ok, 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], GetLanguageText(L"kWarn_slide_unlock_click_kept"));
        auto theme = stored();
        EXPECT_EQ(theme->amazing()->getUnlockMode(), 1);
        EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
        EXPECT_TRUE(theme->amazing()->unlockerNameAt(2, 0).empty());
        EXPECT_EQ(tabs->GetCurSel(), 0);
    }
}

// The slide action's drag would set mode 2 and drop the click unlockers.
TEST_F(ChangeUnlockFreeSlideEndTest, DraggingAFreeEndPendantMovesItsEndPointAndKeepsModeThree) {
    openHostLayout();
    openFreeHost(&set);
    buildFreeAction();
    CDrawItem* item = endItem(kE1, "camera");
    ASSERT_NE(item, nullptr);
    const RECT moved = drag(item);
    ASSERT_NE(moved.left, 700) << "the end pendant was not moved";
    EXPECT_EQ(storedEndArea("camera"), areaOf(moved));
    auto theme = stored();
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
}

// Before the host links the pages, the start page's OK is the OK rule with mode 3 and its own
// pictures leaving the canvas.
TEST_F(ChangeUnlockFreeSlideEndTest, TheStartPagesOkBeforeTheEndPageIsLinkedRunsOnlyItsOwnSteps) {
    openSlideLayout(true);
    CChangeUnlockFreeSlideStart* alone = nullptr;
    openWindow(0, [&](CDrawPreview* preview) {
        alone = new CChangeUnlockFreeSlideStart(&pm(), preview);
        return alone;
    });
    alone->loadFromModel(&set);
    pm().SendNotify(alone, kNotifyCreatePendantInPreViewSlideToApp);
    backend->pumpUntilIdle();
    ASSERT_NE(stateItem(kK, kVisibilityMoveWith), nullptr);
    EXPECT_TRUE(okBoxes(kFreeStartOk, 0).empty());
    auto theme = stored();
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
    EXPECT_EQ(theme->amazing()->unlockerNameAt(2, 0), "unlocker2");
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(stateItem(kK, kVisibilityMoveWith), nullptr);
    EXPECT_TRUE(alone->active());
}

TEST_F(ChangeUnlockFreeSlideEndTest, FreeChosenTwiceDrawsEachEndPendantOnce) {
    openHostLayout(slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera")), true);
    openFreeHost(&set);
    pick(button(L"ResEditUnlock_FreeOfSlideToApp_StartPendant_BeforePushBtn"), {L"S"});
    freeHost->activate();
    freeHost->activate();
    backend->pumpUntilIdle();
    const std::string start = PendantKey(kS, "S", std::to_string(kVisibilityMoveWith));
    for (const std::string& name : {EndPendantItems::itemName(pendant(kE1), "camera"), start}) {
        ASSERT_NE(canvas->findItem(name), nullptr) << name;
        canvas->removeItem(name);
        EXPECT_EQ(canvas->findItem(name), nullptr) << name << " was drawn twice";
    }
}

// A reload reads the stored set again; the free page resets its rows and targets in use only
// within that load, so a page that never had a set keeps the target switched on.
TEST_F(ChangeUnlockFreeSlideEndTest, AReloadWithoutAPendantSetKeepsTheTargetsAsTheyWere) {
    openHostLayout();
    openFreeHost(nullptr);
    showFreeEndTab();
    // The amazing page's refresh shows the rows of a page that never had a set.
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    click(freeRowBox(kCameraRow));
    backend->pumpUntilIdle();
    ASSERT_TRUE(freeEnd->targetInUse("camera"));
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_TRUE(freeEnd->targetInUse("camera"));
    EXPECT_TRUE(stored()->amazing()->unlockerNameAt(2, 0).empty()) << "nothing written without a set";
}

TEST_F(ChangeUnlockFreeSlideEndTest, AReloadWithThePendantSetShowsTheRowsOfTheFile) {
    openHostLayout(slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera")), true);
    openFreeHost(&set);
    showFreeEndTab();
    click(freeRowBox(0));
    backend->pumpUntilIdle();
    ASSERT_TRUE(freeEnd->targetInUse("default"));
    AmazingLayoutAccess().removeSlideEndPoint("default");
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_FALSE(freeRowBox(0)->GetCheck());
    EXPECT_FALSE(freeEnd->targetInUse("default"));
    EXPECT_TRUE(freeRowBox(kCameraRow)->GetCheck());
    EXPECT_NE(endItem(kE1, "camera"), nullptr) << "drawn again while free is chosen";
}

// The free end page shows the end pendants of a target switched on by its check box as plain
// pictures, never as frame animations; the slide end page, and the load of either page, keep a
// frame animation's mark.
TEST_F(ChangeUnlockFreeSlideEndTest, EndPendantsShownBySwitchingATargetOnAreNeverFrameAnimations) {
    // F (9): a frame animation lying on the camera's end area.
    const std::string frames = R"(<image name="F" x="700" y="1300" w="100" h="100"><frameAnimation repeat="1">)"
                               R"(<frame src="e1.png" duration="100"/><frame src="e2.png" duration="100"/>)"
                               R"(</frameAnimation></image>)";
    constexpr int kF = 9;
    using Mark = CDrawItem::PageMark;
    struct Case {
        const char* name;
        int shownHost;
        Mark afterCheck;
    };
    const Case cases[] = {
        {"free end page", 0, Mark::UnlockerPendant},
        {"slide end page", 1, Mark::UnlockerFramePendant},
    };
    openHostLayout(frames + slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera")), true);
    openFreeHost(&set);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCheckBoxUI* box = nullptr;
        if (c.shownHost == 0) {
            showFreeEndTab();
            box = freeRowBox(kCameraRow);
        } else {
            showHost(1);
            host->activate();
            backend->pumpUntilIdle();
            showEndTab();
            box = rowBox(kCameraRow);
        }
        ASSERT_NE(box, nullptr);
        const CDrawItem* loaded = endItem(kF, "camera");
        ASSERT_NE(loaded, nullptr) << "the load shows the end pendant";
        EXPECT_EQ(loaded->pageMark, Mark::UnlockerFramePendant) << "as the load made it";

        // The row shown off while the target keeps its end pendants: the check switches it on.
        box->SetCheck(false);
        click(box);
        backend->pumpUntilIdle();
        const CDrawItem* shown = endItem(kF, "camera");
        ASSERT_NE(shown, nullptr) << "the check shows the end pendant";
        EXPECT_EQ(shown->pageMark, c.afterCheck);
    }
}

// The free end page's target list shows its four rows and lies whole in its page, whose OK button
// stays in the window.
TEST_F(ChangeUnlockFreeSlideEndTest, TheTargetListLiesWholeInItsPage) {
    openHostLayout();
    openFreeHost(&set);
    showFreeEndTab();
    ASSERT_NE(freeEnd->targetList(), nullptr);
    EXPECT_TRUE(freeRowBox(3)->IsVisible());
    const CControlUI* parent = freeEnd->targetList()->GetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_LE(freeEnd->targetList()->GetPos().bottom, parent->GetPos().bottom);
}

// Without pendants the free action's end tab says why no end pendant can be chosen, on the tick
// and in the picker its "+" opens: both used to do nothing, silently.
TEST_F(ChangeUnlockFreeSlideEndTest, TheTickAndThePlusSayWhyThereIsNoPendant) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    set = UnlockPendantSet();
    set.reload();
    ASSERT_TRUE(set.items().empty());
    openFreeHost(&set);
    showFreeEndTab();
    const std::wstring why = GetLanguageText(L"kPendant_picker_no_pendant");
    EXPECT_EQ(boxesOf([&] { click(freeRowBox(kCameraRow)); }, 1), std::vector<std::wstring>{why});
    const std::optional<std::wstring> reason = pickerReason([&] { click(freeRowPicture(kCameraRow)); });
    ASSERT_TRUE(reason.has_value()) << "no picker opened";
    EXPECT_EQ(*reason, why);
}

}  // namespace
}  // namespace zth::test
