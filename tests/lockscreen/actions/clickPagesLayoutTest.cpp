// The layout check of the click-to-application page and its free twin with two targets set, at 1x
// and 2x in both languages, and their screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "clickPageFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class ClickPagesLayoutTest : public LayoutSweepTest<ClickPageTest> {
protected:
    // The page with "camera" taken up from the layout and Q picked for "message", saved and checked.
    void checkPage(bool free) {
        openActionLayout(free);
        openPage(free, language());
        (free ? freeChoice : clickChoice)->SetCheck(true);
        page->reloadFlag() = true;
        broadcast(kNotifyReloadDataMsg);
        clickRowBox(1);
        ASSERT_TRUE(pick(1, L"Q"));
        backend->pumpUntilIdle();
        EXPECT_TRUE(checkBox(1)->GetCheck() && checkBox(2)->GetCheck());
        savePicture(hwnd, std::string(free ? "free_click" : "click") + "_to_application_x" + std::to_string(scale()) +
                              (language() == 0 ? "_zh" : "_en") + ".png");
        add(free ? "free" : "plain", CheckLayout(page));
        expectClean();
    }
};

TEST_P(ClickPagesLayoutTest, TheClickPageWithTwoTargetsIsClean) { checkPage(false); }

TEST_P(ClickPagesLayoutTest, TheFreeClickPageWithTwoTargetsIsClean) { checkPage(true); }

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ClickPagesLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
