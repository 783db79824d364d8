// The slide start-pendant page driven as the designer does: the three states' pictures picked in
// the picker and the start pendant dragged on the canvas; each step read back from the layout
// file by a theme opened anew.
#include "lockscreen/actions/changeUnlockSlideStart.h"

#include <gtest/gtest.h>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingUnlockNode.h"
#include "slideStartPageFixture.h"

namespace zth::test {
namespace {

const StringMap kSArea{{"x", "400"}, {"y", "300"}, {"w", "100"}, {"h", "100"}};

// The attribute of the named element in a layout text; empty for none.
std::string attrOf(const std::string& layout, const std::string& name, const std::string& attr) {
    const size_t at = layout.find("name=\"" + name + "\"");
    if (at == std::string::npos)
        return {};
    const size_t start = layout.rfind('<', at);
    const std::string element = layout.substr(start, layout.find('>', at) - start);
    const size_t value = element.find(" " + attr + "=\"");
    if (value == std::string::npos)
        return {};
    const size_t from = value + attr.size() + 3;
    return element.substr(from, element.find('"', from) - from);
}

class ChangeUnlockSlideStartTest : public SlideStartPageTest {
protected:
    // With the slide unlocker "unlocker2" (knob K), whose areas reach the file at once.
    void open(bool withSlide = true) {
        openSlideLayout(withSlide);
        openPage();
    }
    int gridCount(int option) {
        return page->gridOf(option) != nullptr ? static_cast<int>(page->gridOf(option)->items().size()) : -1;
    }
};

TEST_F(ChangeUnlockSlideStartTest, ChoosingTheStartPendantMakesTheStartAreaAndReleasesTheKnob) {
    open();
    EXPECT_EQ(page->idsOf(kVisibilityMoveWith), std::vector<int>{kK}) << "the knob follows the drag";
    pick(beforeButton(), {L"S"});
    EXPECT_EQ(storedStartArea(), kSArea);
    const std::string layout = layoutText();
    EXPECT_EQ(attrOf(layout, "S", "x"), "400+system.unlocker2_moveX");
    EXPECT_EQ(attrOf(layout, "S", "y"), "300+system.unlocker2_moveY");
    EXPECT_EQ(visibleOf(layout, "S"), "");
    EXPECT_EQ(attrOf(layout, "K", "x"), "300") << "the released knob stops following the drag";
    EXPECT_EQ(visibleOf(layout, "K"), "false");
    EXPECT_EQ(page->idsOf(kVisibilityMoveWith), std::vector<int>{kS});
    EXPECT_NE(stateItem(kS, kVisibilityMoveWith), nullptr);
    EXPECT_EQ(stateItem(kK, kVisibilityMoveWith), nullptr);
    EXPECT_EQ(gridCount(kVisibilityMoveWith), 1);
    EXPECT_TRUE(afterPressButton()->IsEnabled() && afterSlideButton()->IsEnabled());

    // A page loaded anew from the layout finds the start pendant again.
    set.reload();
    page->loadFromModel(&set);
    EXPECT_EQ(page->idsOf(kVisibilityMoveWith), std::vector<int>{kS});
}

TEST_F(ChangeUnlockSlideStartTest, WithoutASlideUnlockerTheChoiceMakesOneAndLeavesTheClickUnlockers) {
    open(false);
    EXPECT_FALSE(afterPressButton()->IsEnabled()) << "no start pendant yet";
    pick(beforeButton(), {L"S"});
    const std::string name = AmazingLayoutAccess().slideUnlockerName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(attrOf(layoutText(), "S", "x"), "400+system." + name + "_moveX");
    EXPECT_TRUE(afterPressButton()->IsEnabled());
    // No end pendant yet: dragging the start pendant leaves the click unlockers and the mode.
    const int mode = stored()->amazing()->getUnlockMode();
    dragCanvasItem(*canvas, stateItem(kS, kVisibilityMoveWith));
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), "unlocker1");
    EXPECT_EQ(theme->amazing()->getUnlockMode(), mode);
    EXPECT_EQ(visibleOf(layoutText(), "P"), "system.ownerinfo.show or !system.ownerinfo.show");
}

TEST_F(ChangeUnlockSlideStartTest, AfterPressAndAfterSlidePicturesGetTheStateExpressions) {
    open();
    pick(beforeButton(), {L"S"});
    pick(afterPressButton(), {L"A"});
    pick(afterSlideButton(), {L"B"});
    const std::string layout = layoutText();
    EXPECT_EQ(visibleOf(layout, "A"), "system.unlocker2_state eq 0");
    EXPECT_EQ(visibleOf(layout, "B"), "system.unlocker2_state eq 1");
    EXPECT_EQ(gridCount(kVisibilityState0), 1);
    EXPECT_EQ(gridCount(kVisibilityState1), 1);
    EXPECT_NE(stateItem(kA, kVisibilityState0), nullptr);
    EXPECT_NE(stateItem(kB, kVisibilityState1), nullptr);
}

TEST_F(ChangeUnlockSlideStartTest, UnpickingTwoPicturesInOnePickerReleasesBoth) {
    open();
    pick(beforeButton(), {L"S"});
    pick(afterPressButton(), {L"A", L"B"});
    ASSERT_EQ(page->idsOf(kVisibilityState0).size(), 2u);
    pick(afterPressButton(), {L"A", L"B"});
    const std::string layout = layoutText();
    EXPECT_EQ(visibleOf(layout, "A"), "false");
    EXPECT_EQ(visibleOf(layout, "B"), "false");
    EXPECT_TRUE(page->idsOf(kVisibilityState0).empty());
    EXPECT_EQ(gridCount(kVisibilityState0), 0);
    EXPECT_EQ(stateItem(kA, kVisibilityState0), nullptr);
}

// The canvas refuses the empty area of a start pendant outside the screen, so the start pendant
// and the area the file holds stay as they were.
TEST_F(ChangeUnlockSlideStartTest, AStartPendantAtANegativeXIsRefusedAndChangesNothing) {
    open();
    pick(beforeButton(), {L"S"});
    const std::string before = layoutText();
    EXPECT_EQ(pick(beforeButton(), {L"N"}, 1).size(), 1u);
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(storedStartArea(), kSArea);
    EXPECT_EQ(page->idsOf(kVisibilityMoveWith), std::vector<int>{kS});
}

// The new start pendant is checked before the old one is released: a refused one changes nothing.
TEST_F(ChangeUnlockSlideStartTest, AStartPendantInTheHotZoneIsRefusedAndTheOldOneStaysBound) {
    open();
    pick(beforeButton(), {L"S"});
    const std::string before = layoutText();
    const std::vector<std::wstring> shown = pick(beforeButton(), {L"H"}, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(page->idsOf(kVisibilityMoveWith), std::vector<int>{kS});
    EXPECT_NE(stateItem(kS, kVisibilityMoveWith), nullptr);
    EXPECT_EQ(gridCount(kVisibilityMoveWith), 1);
}

TEST_F(ChangeUnlockSlideStartTest, DraggingTheStartPendantMovesTheStartArea) {
    open();
    pick(beforeButton(), {L"S"});
    CDrawItem* item = stateItem(kS, kVisibilityMoveWith);
    ASSERT_NE(item, nullptr);
    const RECT moved = dragCanvasItem(*canvas, item);
    ASSERT_NE(moved.left, 400) << "the item was not moved";
    EXPECT_EQ(
        storedStartArea(),
        (StringMap{{"x", std::to_string(moved.left)}, {"y", std::to_string(moved.top)}, {"w", "100"}, {"h", "100"}}));
    EXPECT_EQ(attrOf(layoutText(), "S", "x"), std::to_string(moved.left) + "+system.unlocker2_moveX");
    EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);
}

// Without a theme no start pendant can be bound, so the present one is not released either.
TEST_F(ChangeUnlockSlideStartTest, WithoutAThemeNothingIsWrittenButTheAfterStatesFollowThePicker) {
    open();
    pick(beforeButton(), {L"S"});
    const std::string before = layoutText();
    delete g_currentTheme;
    g_currentTheme = nullptr;
    pick(beforeButton(), {L"B"});
    EXPECT_EQ(page->idsOf(kVisibilityMoveWith), std::vector<int>{kS});
    EXPECT_EQ(stateItem(kB, kVisibilityMoveWith), nullptr);
    pick(afterPressButton(), {L"A"});
    EXPECT_EQ(gridCount(kVisibilityState0), 1);
    EXPECT_NE(stateItem(kA, kVisibilityState0), nullptr);
    EXPECT_EQ(layoutText(), before);
}

TEST_F(ChangeUnlockSlideStartTest, AReloadWithTheSlideChoiceTickedDrawsThePicturesAgainWhileActive) {
    open();
    pick(beforeButton(), {L"S"});
    pick(afterSlideButton(), {L"B"});
    slideChoice->SetCheck(true);
    pm().SendNotify(actionTab, kNotifyDelUnlockStyle);
    backend->pumpUntilIdle();
    ASSERT_EQ(stateItem(kS, kVisibilityMoveWith), nullptr);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_NE(stateItem(kS, kVisibilityMoveWith), nullptr);
    EXPECT_NE(stateItem(kB, kVisibilityState1), nullptr);

    // Once the editing has ended, a reload draws nothing.
    page->finishEditing();
    backend->pumpUntilIdle();
    EXPECT_FALSE(page->active());
    EXPECT_EQ(tabs->GetCurSel(), 0);
    pm().SendNotify(actionTab, kNotifyDelUnlockStyle);
    pm().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_EQ(stateItem(kS, kVisibilityMoveWith), nullptr);
}

TEST_F(ChangeUnlockSlideStartTest, RowWidthsFollowTheScreenWidth) {
    const struct {
        int screen;
        int width;
    } cases[] = {{1200, 629}, {1024, 537}, {800, 537}, {1280, 0}, {1920, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CChangeUnlockSlideStart::rowWidthFor(c.screen), c.width) << c.screen;
}

}  // namespace
}  // namespace zth::test
