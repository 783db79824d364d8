// The click-to-application page and its free twin, driven as the designer does: rows switched on
// and off, end pendants picked in the picker and dragged on the canvas, OK; each step read back
// from the layout file by a theme opened anew.
#include "lockscreen/actions/resEditChangeUnlockToApplication.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "clickPageFixture.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"

namespace zth::test {
namespace {

// A condition joined by "or" with its own negation, so it holds whatever the variable's value; the
// tests expect it on a pendant that serves a click unlocker, and "false" on one that was released.
const std::string kAlwaysVisible = "system.ownerinfo.show or !system.ownerinfo.show";
// The click area of com.example.notes, a target without a row on these pages. Every edit has to
// leave it as it is, which expectModeAndSlide checks.
const StringMap kPackageArea{{"x", "100"}, {"y", "1500"}, {"w", "90"}, {"h", "90"}};
// The area expected for the target right after Q is picked, before any drag.
const StringMap kQArea{{"x", "100"}, {"y", "300"}, {"w", "120"}, {"h", "90"}};

// Parameter: the free action's page (with a slide unlocker beside the click ones) or the plain one.
class ClickPagesTest : public ClickPageTest, public testing::WithParamInterface<bool> {
protected:
    // The parameter goes to both calls, so the free page meets a slide unlocker and the plain page
    // does not. The two flags are independent: a later test opens the plain page on the layout
    // with the slide.
    void open() {
        openActionLayout(GetParam());
        openPage(GetParam());
    }
    // The mode the page writes, and that the layout read back gives.
    int pageMode() const { return GetParam() ? 3 : 1; }
    // Reads the layout through a freshly opened theme, so it sees what was written and not what
    // the page holds in memory. For the free page it wants mode 3 and a named slide unlocker, for
    // the plain page mode 1 and an empty name.
    void expectModeAndSlide() {
        auto theme = stored();
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->amazing()->getUnlockMode(), pageMode());
        EXPECT_EQ(theme->amazing()->unlockerNameAt(2, 0).empty(), !GetParam()) << "the free page keeps the slide";
        StringMap package;
        theme->amazing()->listClickUnlockers("com.example.notes", package);
        EXPECT_EQ(package, kPackageArea) << "the unlocker of another program stays";
    }
    // The row has to be ticked before the pick, since an unticked row opens no picker. A failed
    // ASSERT here leaves only this helper and the calling test runs on, so a caller that needs the
    // canvas item checks it again.
    void pickQForMessage() {
        clickRowBox(1);
        ASSERT_TRUE(pick(1, L"Q"));
    }
};

TEST_P(ClickPagesTest, ReloadWithTheChoiceTickedShowsTheEndPendants) {
    open();
    (GetParam() ? freeChoice : clickChoice)->SetCheck(true);
    // Set before the broadcast, and not again before the second broadcast below, which therefore
    // shows whether the page still takes up reloads by itself.
    page->reloadFlag() = true;
    broadcast(kNotifyReloadDataMsg);
    // Of the four rows only the camera's, row 2, comes up ticked, from the click unlocker already
    // in the layout.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(checkBox(row)->GetCheck(), row == 2) << row;
    // The target rows are 0 to 3, so a row made for the package's unlocker would be number 4.
    EXPECT_EQ(pm().FindControl((L"listcheck_" + listName() + L"_4").c_str()), nullptr) << "no row for a package";
    EXPECT_EQ(pictureButton(2)->picture(), pendant(0).picturePath);
    ASSERT_NE(endItem(0, "camera"), nullptr);
    EXPECT_EQ(endItem(0, "camera")->pageValue, kLockElementPendant);

    // Confirming the free action ends the taking up on reloads; the plain page ignores it.
    pm().SendNotify(page, kNotifyResetCheck);
    pm().SendNotify(actionTab, kNotifyDelUnlockStyle);
    backend->pumpUntilIdle();
    // The canvas has to be empty here, otherwise an item found after the next broadcast could be a
    // leftover instead of one drawn by the reload.
    EXPECT_EQ(endItem(0, "camera"), nullptr);
    broadcast(kNotifyReloadDataMsg);
    // The plain page draws the camera's pendant again, while the free page, its action confirmed,
    // leaves the canvas empty.
    EXPECT_EQ(endItem(0, "camera") != nullptr, !GetParam());
}

TEST_P(ClickPagesTest, CheckingATargetAndPickingAPendantMakesItsClickArea) {
    open();
    pickQForMessage();
    // The area is the picked pendant's own rectangle, read back from the file without OK having
    // been pressed: the pick itself writes it.
    EXPECT_EQ(storedClickArea("message"), kQArea);
    EXPECT_EQ(visibleOf(layoutText(), "Q"), kAlwaysVisible);
    EXPECT_EQ(pictureButton(1)->picture(), pendant(1).picturePath);
    EXPECT_NE(endItem(1, "message"), nullptr);
    expectModeAndSlide();
}

TEST_P(ClickPagesTest, DraggingTheEndPendantMovesItsAreaAndGeometry) {
    open();
    pickQForMessage();
    CDrawItem* item = endItem(1, "message");
    ASSERT_NE(item, nullptr);
    // The canvas shows a quarter of the design size: 25 window pixels are 100 design pixels.
    const RECT bounds = item->getBounds();
    const RECT view = canvas->GetPos();
    // The middle of the item is (left + right) / 2 in design pixels, and a quarter of that in the
    // window, hence the division by 8. For Q at 100, 300 with size 120 by 90 this gives 320 / 8 =
    // 40 and 690 / 8 = 86 from the canvas corner.
    const POINT from{view.left + (bounds.left + bounds.right) / 8, view.top + (bounds.top + bounds.bottom) / 8};
    backend->mouseMove(hwnd, from.x, from.y);
    backend->mouseDown(hwnd, from.x, from.y);
    backend->mouseMove(hwnd, from.x + 25, from.y + 25);
    backend->mouseUp(hwnd, from.x + 25, from.y + 25);
    backend->pumpUntilIdle();
    const RECT moved = item->getBounds();
    // Without this guard the comparisons below would also hold for a drag that did nothing. They
    // use the bounds the item ended with, not a fixed target of 200, so the exact landing place is
    // left open.
    ASSERT_NE(moved.left, 100) << "the item was not moved";
    EXPECT_EQ(storedClickArea("message"), RectAttributes(moved));
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    // The drag has to reach two places in the file, the unlocker's area above and the pendant's
    // own position here; the width stays at 120 because a drag only moves.
    const StringMap q = theme->amazing()->pendantAt(1);
    EXPECT_EQ(q.at("x"), std::to_string(moved.left));
    EXPECT_EQ(q.at("y"), std::to_string(moved.top));
    EXPECT_EQ(q.at("w"), "120");
    EXPECT_EQ(panel.xEdit->GetText().str(), std::to_wstring(moved.left));
    expectModeAndSlide();
}

TEST_P(ClickPagesTest, UncheckingATargetRemovesItsUnlockerAndHidesItsPendant) {
    open();
    pickQForMessage();
    // The second click on the same row unticks it.
    clickRowBox(1);
    EXPECT_TRUE(storedClickArea("message").empty());
    // The pendant stays in the layout and is only hidden, so its visibility is "false" and not
    // missing.
    EXPECT_EQ(visibleOf(layoutText(), "Q"), "false");
    EXPECT_EQ(pictureButton(1)->picture(), kAddPendantPicture);
    EXPECT_FALSE(checkBox(1)->GetCheck());
    EXPECT_EQ(endItem(1, "message"), nullptr);
    expectModeAndSlide();
}

// A refused pick leaves the old end pendant bound under its area: nothing is released first.
TEST_P(ClickPagesTest, APendantInTheHotZoneIsRefusedAndChangesNothing) {
    open();
    const std::string before = layoutText();
    const std::wstring shownBefore = pictureButton(2)->picture();
    std::vector<std::wstring> boxes;
    bool opened = false;
    // The modal actions are nested because the warning appears while the picker is still handling
    // its OK button. The inner one has to be registered before that button is pressed, or nothing
    // would answer the box.
    backend->expectModal([&](HWND window) {
        opened = true;
        auto* dialog = dynamic_cast<CResPendantDlg*>(
            reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
        ASSERT_NE(dialog, nullptr);
        const std::vector<PictureItemInfo> offered = dialog->chosenPictures();
        // The pendant is looked up by display name, and its own index then selects the grid cell,
        // so the test does not depend on the order in which pictures are offered.
        const auto h = std::find_if(offered.begin(), offered.end(),
                                    [](const PictureItemInfo& item) { return item.displayName == L"H"; });
        ASSERT_NE(h, offered.end());
        pressIn(*dialog, PictureCellAt(gridOf(*dialog), h->index)->labelControl());
        backend->expectModal([&](HWND box) {
            ShownMessageBox read;
            EXPECT_TRUE(readMessageBox(box, read));
            boxes.push_back(read.text);
            pressMessageBoxOk(*backend, box);
        });
        pressIn(*dialog, dialog->paintManager().FindControl(L"ResPendantDlgOKBtn"));
    });
    click(pictureButton(2));
    backend->pumpUntilIdle();
    EXPECT_TRUE(opened);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_SafeArea_duplication_interaction"));
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(visibleOf(layoutText(), "P"), kAlwaysVisible);
    // After the refusal the free page's row shows the "+" picture, while the plain page's row
    // keeps the picture it had. In both cases the layout is unchanged.
    EXPECT_EQ(pictureButton(2)->picture(), GetParam() ? std::wstring(kAddPendantPicture) : shownBefore);
}

TEST_P(ClickPagesTest, OkCommitsTheModeClearsTheCanvasAndReturnsToTheChooser) {
    open();
    pickQForMessage();
    click(pm().FindControl(GetParam() ? L"ResUnlockChange_FreeOfClickToApply_OK_Btn"
                                      : L"ResUnlockChange_ClickToApply_OK_Btn"));
    backend->pumpUntilIdle();
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(endItem(1, "message"), nullptr);
    // OK empties the page's records as well as the canvas; the unlockers themselves stay in the
    // file, as the next check reads back.
    EXPECT_TRUE(page->endPendants().records().empty());
    expectModeAndSlide();
}

TEST_P(ClickPagesTest, NoPickerForATargetSwitchedOffAndOkWithoutAPickChangesNothing) {
    open();
    const std::string before = layoutText();
    // The unticked row's "+" says to tick the box first (it used to do nothing and say nothing).
    EXPECT_EQ(boxesOf([&] { click(pictureButton(0)); }, 1,
                      std::string("tick_first_") + (GetParam() ? "free_click" : "tap") + ".png"),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_target_tick_first")});
    // Row 2 is already ticked by the camera's unlocker, so the picker does open, and it is closed
    // without a choice. The file must stay identical even though OK was pressed.
    EXPECT_TRUE(pick(2, L""));
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(pictureButton(2)->picture(), kAddPendantPicture);
}

// Runs each ClickPagesTest case twice, with false named "Plain" and true named "Free".
INSTANTIATE_TEST_SUITE_P(PlainAndFree, ClickPagesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Free" : "Plain"; });

// The plain page on a layout that has a slide unlocker, a pairing the parameterised tests do not
// cover. The pick drops the slide and leaves mode 1, where the free page would keep it and write
// mode 3.
TEST_F(ClickPageTest, PickingBesideASlideUnlockerHidesTheSlideAndSwitchesToClick) {
    openActionLayout(true);
    openPage(false);
    clickRowBox(1);
    ASSERT_TRUE(pick(1, L"Q"));
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 1);
    EXPECT_TRUE(theme->amazing()->unlockerNameAt(2, 0).empty());
    EXPECT_EQ(visibleOf(layoutText(), "K"), "false");
    EXPECT_EQ(storedClickArea("message"), kQArea);
}

// No layout is opened first, so ticking the row and pressing its "+" must get by without a theme.
TEST_F(ClickPageTest, WithoutAThemeNothingIsWrittenAndNoPickerOpens) {
    openPage(false);
    clickRowBox(1);
    EXPECT_FALSE(pick(1, L""));
}

// A layout the model refused on reading is never overwritten, and the designer is told so.
TEST_F(ClickPageTest, APickOnARefusedLayoutWarnsThatNothingWasSaved) {
    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep += "<group>";
    // The groups are closed again so that the XML is well formed and the nesting depth alone is
    // the reason for the refusal.
    for (int i = 0; i < 40; ++i)
        deep += "</group>";
    // Opening still yields a theme for a refused layout, so the page works as usual and the
    // refusal shows only when something is to be saved.
    ASSERT_NE(openLayout(kVersionVexo80, kActionPendants + kCameraUnlocker + deep), nullptr);
    set = UnlockPendantSet();
    set.reload();
    openPage(false);
    // Taken before the row is ticked, so a write by the tick would be noticed as well as one by
    // the pick.
    const std::string before = layoutText();
    clickRowBox(1);
    int warnings = 0;
    bool opened = false;
    backend->expectModal([&](HWND window) {
        opened = true;
        auto* dialog = dynamic_cast<CResPendantDlg*>(
            reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
        ASSERT_NE(dialog, nullptr);
        pressIn(*dialog, PictureCellAt(gridOf(*dialog), 0)->labelControl());
        // Three answers are queued although one warning is expected: surplus boxes are then closed
        // and counted, and the count below fails, instead of a box being left without an answer.
        for (int i = 0; i < 3; ++i)
            backend->expectModal([&](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                // The warning names why the file was refused.
                EXPECT_EQ(read.text, notSavedBecause(kResultLayoutTooDeep));
                ++warnings;
                pressMessageBoxOk(*backend, box);
            });
        pressIn(*dialog, dialog->paintManager().FindControl(L"ResPendantDlgOKBtn"));
    });
    click(pictureButton(1));
    backend->pumpUntilIdle();
    // Drops the answers that were not used; they capture this test's local variables by reference
    // and must not outlive it.
    backend->clearModalActions();
    EXPECT_TRUE(opened);
    EXPECT_EQ(warnings, 1) << "one warning for the one pick";
    EXPECT_EQ(layoutText(), before);
}

// A layout without pendants, on the plain or the free page, in each language and display scale.
class ClickPagesWithoutPendantsTest : public ClickPageTest,
                                      public testing::WithParamInterface<std::tuple<bool, int, int>> {
protected:
    // The base class sets up first, then the scale is set, before the test opens its page.
    void SetUp() override {
        ClickPageTest::SetUp();
        backend->setScale(std::get<2>(GetParam()));
    }
};

// A target switched on whose "+" finds no pendant still opens the picker, which says why it offers
// none and what makes one appear (the "+" used to do nothing at all).
TEST_P(ClickPagesWithoutPendantsTest, APlusWithNoPendantOpensThePickerThatSaysWhy) {
    const auto [free, language, scale] = GetParam();
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    set = UnlockPendantSet();
    set.reload();
    // Makes sure the case is the intended one: with any pendant in the set the picker would have
    // something to offer and no reason to give.
    ASSERT_TRUE(set.items().empty());
    openPage(free, language);
    clickRowBox(2);
    // An empty optional means that no picker opened. The picture name carries the parameters: the
    // free page in language 0 at scale 2 gives empty_picker_free_click_x2_zh.png.
    const std::optional<std::wstring> reason =
        pickerReason([&] { click(pictureButton(2)); }, std::string("empty_picker_") + (free ? "free_click" : "tap") +
                                                           "_x" + std::to_string(scale) +
                                                           (language == 0 ? "_zh.png" : "_en.png"));
    ASSERT_TRUE(reason.has_value()) << "no picker opened";
    EXPECT_EQ(*reason, GetLanguageText(L"kPendant_picker_no_pendant"));
    // The comparison above would also pass if both sides fell back to the bare key, so the key
    // itself is ruled out here.
    EXPECT_NE(*reason, L"kPendant_picker_no_pendant") << "the language has the text";
    EXPECT_TRUE(page->endPendants().records().empty());
}

// Two pages, two languages and two scales make eight runs.
INSTANTIATE_TEST_SUITE_P(PagesLanguagesScales, ClickPagesWithoutPendantsTest,
                         testing::Combine(testing::Bool(), testing::Values(0, 1), testing::Values(1, 2)));

}  // namespace
}  // namespace zth::test
