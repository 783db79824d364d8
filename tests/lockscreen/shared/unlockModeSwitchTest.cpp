// The action pages' unlock-mode switch: which groups and pendants each mode leaves in the layout.
#include "lockscreen/shared/unlockModeSwitch.h"

#include <gtest/gtest.h>

#include "lockscreen/actions/actionPageFixture.h"
#include "model/amazing/amazingUnlockNode.h"

namespace zth::test {
namespace {

// Adds nothing to ActionPageTest; the empty subclass gives these tests a suite name of their own.
class UnlockModeSwitchTest : public ActionPageTest {};

TEST_F(UnlockModeSwitchTest, ClickBesideASlideUnlockerHidesTheSlidePendantsAndDropsTheSlide) {
    openActionLayout(true);
    EXPECT_TRUE(SwitchUnlockMode(&set, kUnlockModeClick));
    auto theme = stored();
    // A fatal check, since the lines below dereference the theme; with EXPECT_NE a null would
    // crash the run instead of failing the test.
    ASSERT_NE(theme, nullptr);
    // The mode is compared as a plain number, so a changed value of the constant would show up
    // here: click is stored as 1, slide as 2, free as 3.
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 1);
    // Group 2 holds the slide unlockers, and an empty name at index 0 means that the group has
    // none left.
    EXPECT_TRUE(theme->amazing()->unlockerNameAt(2, 0).empty());
    EXPECT_FALSE(theme->amazing()->findClickUnlockerForTarget("camera").empty());
    EXPECT_EQ(visibleOf(layoutText(), "K"), "false") << "the knob is not left bound to a slide that is gone";
}

TEST_F(UnlockModeSwitchTest, FreeKeepsBothGroups) {
    openActionLayout(true);
    EXPECT_TRUE(SwitchUnlockMode(&set, kUnlockModeFree));
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_EQ(theme->amazing()->unlockerNameAt(2, 0), "unlocker2");
    EXPECT_FALSE(theme->amazing()->findClickUnlockerForTarget("camera").empty());
}

TEST_F(UnlockModeSwitchTest, SlideBesideClickUnlockersHidesTheirEndPendants) {
    openActionLayout(true);
    EXPECT_TRUE(SwitchUnlockMode(&set, kUnlockModeSlide));
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 2);
    // Group 1 holds the click unlockers; slide mode empties it, where click mode on its own keeps
    // both of them.
    EXPECT_EQ(theme->amazing()->unlockerCount(1), 0);
    EXPECT_EQ(visibleOf(layoutText(), "P"), "false");
}

TEST_F(UnlockModeSwitchTest, ClickAloneIsWrittenAsItIs) {
    openActionLayout(false);
    EXPECT_TRUE(SwitchUnlockMode(&set, kUnlockModeClick));
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 1);
    EXPECT_EQ(theme->amazing()->unlockerCount(1), 2);
}

// Without the pendant set the other group's pendants could not be hidden: nothing is switched.
TEST_F(UnlockModeSwitchTest, WithoutAPendantSetTheOtherGroupStays) {
    openActionLayout(true);
    // Taken before the refused call, so that even a partial change to the layout would show in the
    // comparison.
    const std::string before = layoutText();
    EXPECT_FALSE(SwitchUnlockMode(nullptr, kUnlockModeClick));
    EXPECT_EQ(layoutText(), before);
}

TEST_F(UnlockModeSwitchTest, WithoutAThemeNothingIsWritten) {
    delete g_currentTheme;
    // Cleared after the delete so that neither the switch nor later code reaches the freed theme
    // through the global.
    g_currentTheme = nullptr;
    EXPECT_FALSE(SwitchUnlockMode(&set, kUnlockModeClick));
}

}  // namespace
}  // namespace zth::test
