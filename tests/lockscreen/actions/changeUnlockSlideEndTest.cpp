// The slide end-pendant page driven as the designer does, inside its host: targets switched on and
// off, end pendants picked in the picker and dragged on the canvas; each step read back from the
// layout file by a theme opened anew.
#include "lockscreen/actions/changeUnlockSlideEnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "lockscreen/pendants/visibilityExpression.h"
#include "model/amazing/amazingUnlockNode.h"
#include "slideHostFixture.h"

namespace zth::test {
namespace {

const StringMap kE1Area{{"x", "700"}, {"y", "1300"}, {"w", "100"}, {"h", "100"}};

class ChangeUnlockSlideEndTest : public SlideHostTest {
protected:
    // The start pendant S and the camera's end pendant E1 chosen: the slide unlocker is complete.
    void openWithSlideUnlocker() {
        openHostLayout();
        openHost();
        pick(beforeButton(), {L"S"});
        chooseCameraE1();
    }
    std::string alwaysVisible() const { return BuildVisibilityExpression(kVisibilityOnUnlockArea, L""); }
};

TEST_F(ChangeUnlockSlideEndTest, ChoosingAnEndPendantCompletesTheSlideUnlockerInTheFile) {
    openHostLayout();
    openHost();
    pick(beforeButton(), {L"S"});
    // No end pendant yet: the start area waits in the open theme.
    EXPECT_TRUE(storedStartArea().empty());
    chooseCameraE1();
    EXPECT_EQ(storedEndArea("camera"), kE1Area);
    EXPECT_EQ(storedStartArea(), (StringMap{{"x", "400"}, {"y", "300"}, {"w", "100"}, {"h", "100"}}));
    const std::string layout = layoutText();
    const std::string name = stored()->amazing()->unlockerNameAt(2, 0);
    EXPECT_EQ(visibleOf(layout, "E1"), alwaysVisible());
    EXPECT_NE(layout.find("400+system." + name + "_moveX"), std::string::npos) << "S follows the drag";
    EXPECT_EQ(visibleOf(layout, "S"), "");
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);
    EXPECT_NE(endItem(kE1, "camera"), nullptr);
    EXPECT_EQ(endPage->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_TRUE(rowBox(kCameraRow)->GetCheck());
}

TEST_F(ChangeUnlockSlideEndTest, DraggingAnEndPendantMovesItsEndPointInTheFile) {
    openWithSlideUnlocker();
    const RECT moved = drag(endItem(kE1, "camera"));
    ASSERT_NE(moved.left, 700) << "the item was not moved";
    EXPECT_EQ(storedEndArea("camera"), areaOf(moved));
    auto theme = stored();
    std::vector<int> onArea = theme->amazing()->pendantsMatching(areaOf(moved));
    EXPECT_EQ(onArea, std::vector<int>{kE1}) << "E1 lies on its EndPoint in the file";
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 2);
}

TEST_F(ChangeUnlockSlideEndTest, SwitchingATargetOffRemovesItsEndPointItemAndPicture) {
    openWithSlideUnlocker();
    clickRowBox(kCameraRow);
    EXPECT_TRUE(storedEndArea("camera").empty());
    EXPECT_EQ(visibleOf(layoutText(), "E1"), "false");
    EXPECT_EQ(endItem(kE1, "camera"), nullptr);
    EXPECT_TRUE(endPage->endPendantsOf("camera").empty());
    EXPECT_FALSE(endPage->targetInUse("camera"));
    EXPECT_EQ(rowPicture(kCameraRow)->picture(), kAddPendantPicture);
    // A target switched off takes no end pendant until it is switched on again: its "+" says so
    // and opens no picker (it used to say nothing).
    EXPECT_FALSE(rowBox(kCameraRow)->GetCheck());
    EXPECT_EQ(boxesOf([&] { click(rowPicture(kCameraRow)); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_target_tick_first")});
}

// The new end pendant is checked before the old one is released: a refused one changes nothing.
TEST_F(ChangeUnlockSlideEndTest, AnEndPendantInAReservedZoneIsRefusedAndTheOldOneStays) {
    openWithSlideUnlocker();
    const std::string before = layoutText();
    EXPECT_EQ(pick(rowPicture(kCameraRow), {L"E2"}, 1).size(), 1u);
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(endPage->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_NE(endItem(kE1, "camera"), nullptr);
    EXPECT_EQ(endItem(kE2, "camera"), nullptr);
    // The row keeps showing the end pendant that stays.
    EXPECT_EQ(rowPicture(kCameraRow)->picture(), pendant(kE1).picturePath);
}

TEST_F(ChangeUnlockSlideEndTest, ChoosingAnotherEndPendantReleasesTheOldOne) {
    // E3 lies where an end area may lie too.
    openHostLayout(R"(<image name="E3" src="e1.png" x="100" y="1500" w="90" h="90" visible="false"/>)");
    openHost();
    pick(beforeButton(), {L"S"});
    chooseCameraE1();
    pick(rowPicture(kCameraRow), {L"E3"});
    EXPECT_EQ(storedEndArea("camera"), (StringMap{{"x", "100"}, {"y", "1500"}, {"w", "90"}, {"h", "90"}}));
    const std::string layout = layoutText();
    EXPECT_EQ(visibleOf(layout, "E1"), "false");
    EXPECT_EQ(visibleOf(layout, "E3"), alwaysVisible());
    EXPECT_EQ(endPage->endPendantsOf("camera"), std::vector<int>{9});
    EXPECT_EQ(endItem(kE1, "camera"), nullptr);
}

TEST_F(ChangeUnlockSlideEndTest, AnEndPointWithoutWidthLeavesItsRowUnchecked) {
    openHostLayout(slideUnlockerXml(endPointXml(700, 1300, 0, 100, "camera")), true);
    openHost();
    showEndTab();
    EXPECT_FALSE(rowBox(kCameraRow)->GetCheck());
    EXPECT_FALSE(endPage->targetInUse("camera"));
    EXPECT_TRUE(endPage->endPendantsOf("camera").empty());
    EXPECT_TRUE(endPage->endPendants().records().empty());
}

TEST_F(ChangeUnlockSlideEndTest, TwoPendantsOnOneEndAreaBothShow) {
    openHostLayout(R"(<image name="F" src="e2.png" x="700" y="1300" w="100" h="100"/>)" +
                       slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera")),
                   true);
    openHost();
    showEndTab();
    EXPECT_EQ(endPage->endPendantsOf("camera"), (std::vector<int>{kE1, 9}));
    EXPECT_NE(endItem(kE1, "camera"), nullptr);
    EXPECT_NE(endItem(9, "camera"), nullptr);
}

TEST_F(ChangeUnlockSlideEndTest, AReloadWithTheSlideChoiceUntickedReloadsTheRowsButDrawsNothing) {
    openHostLayout(slideUnlockerXml(endPointXml(700, 1300, 100, 100, "camera")), true);
    openHost();
    showEndTab();
    ASSERT_NE(endItem(kE1, "camera"), nullptr);
    slideChoice->SetCheck(false);
    pm().SendNotify(actionTab, kNotifyDelUnlockStyle);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_TRUE(rowBox(kCameraRow)->GetCheck());
    EXPECT_EQ(endPage->endPendantsOf("camera"), std::vector<int>{kE1});
    EXPECT_EQ(endItem(kE1, "camera"), nullptr);

    slideChoice->SetCheck(true);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_NE(endItem(kE1, "camera"), nullptr);
}

TEST_F(ChangeUnlockSlideEndTest, WithoutAThemeTheTargetBoxesDoNothingAndNothingIsWritten) {
    openHostLayout();
    openHost();
    showEndTab();
    const std::string before = layoutText();
    delete g_currentTheme;
    g_currentTheme = nullptr;
    clickRowBox(kCameraRow);
    EXPECT_FALSE(endPage->targetInUse("camera"));
    EXPECT_FALSE(opensPicker(rowPicture(kCameraRow))) << "no picker for a target not in use";
    clickNamed(kEndOk);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(layoutText(), before);
}

// A layout without pendants, in each language and display scale.
class SlideEndWithoutPendantsTest : public SlideHostTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        SlideHostTest::SetUp();
        backend->setScale(std::get<1>(GetParam()));
    }
};

// Switching a target on when no pendant can be its end pendant says why and what makes one
// appear, and its "+" opens the picker that says the same: both used to do nothing, silently.
// The box and the "+" agree that the target is on.
TEST_P(SlideEndWithoutPendantsTest, TheTickAndThePlusSayWhyThereIsNoPendant) {
    const auto [language, scale] = GetParam();
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    set = UnlockPendantSet();
    set.reload();
    ASSERT_TRUE(set.items().empty());
    openHost(language);
    showEndTab();
    const std::wstring why = GetLanguageText(L"kPendant_picker_no_pendant");
    EXPECT_NE(why, L"kPendant_picker_no_pendant") << "the language has the text";
    const std::string suffix = "_x" + std::to_string(scale) + (language == 0 ? "_zh.png" : "_en.png");
    EXPECT_EQ(boxesOf([&] { click(rowBox(kCameraRow)); }, 1, "no_pendant_tick_slide_end" + suffix),
              std::vector<std::wstring>{why});
    // The target stays switched on, waiting for a pendant: its box shows it ticked, as its "+"
    // takes it (the box used to show it off while the "+" opened the picker).
    EXPECT_TRUE(rowBox(kCameraRow)->GetCheck());
    const std::optional<std::wstring> reason =
        pickerReason([&] { click(rowPicture(kCameraRow)); }, "empty_picker_slide_end" + suffix);
    ASSERT_TRUE(reason.has_value()) << "no picker opened";
    EXPECT_EQ(*reason, why);
    EXPECT_TRUE(storedEndArea("camera").empty());
}

INSTANTIATE_TEST_SUITE_P(LanguagesScales, SlideEndWithoutPendantsTest,
                         testing::Combine(testing::Values(0, 1), testing::Values(1, 2)));

}  // namespace
}  // namespace zth::test
