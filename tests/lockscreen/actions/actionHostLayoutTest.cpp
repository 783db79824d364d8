// The layout check of the unlock action chooser and of the free action page with both its parts
// (the slide part on its start and end tabs), at 1x and 2x in both languages, and their
// screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "actionHostFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class ActionHostLayoutTest : public LayoutSweepTest<ActionHostTest> {
protected:
    std::string suffix() { return "_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png"; }
};

TEST_P(ActionHostLayoutTest, TheChooserAndTheFreePageAreClean) {
    openModeLayout(StartMode::free);
    openHost(language());
    openActionsTab(&set);
    savePicture(hwnd, "action_chooser" + suffix());
    add("chooser", CheckLayout(host));
    click(pm().FindControl(L"ResEditUnlockAction_FreeDomBtn"));
    backend->pumpUntilIdle();
    savePicture(hwnd, "free_action_click" + suffix());
    add("free click", CheckLayout(host));
    click(pm().FindControl(L"ResEditUnlock_Slide_Btn"));
    backend->pumpUntilIdle();
    savePicture(hwnd, "free_action_slide" + suffix());
    add("free slide", CheckLayout(host));
    click(pm().FindControl(L"ResEditUnlock_FreeOfSlideToApp_StopBtn"));
    backend->pumpUntilIdle();
    savePicture(hwnd, "free_action_slide_end" + suffix());
    add("free slide end", CheckLayout(host));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ActionHostLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
