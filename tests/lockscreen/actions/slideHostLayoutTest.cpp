// The layout check of the slide host on its start-pendant tab with the three states set and on its
// end-pendant tab with the camera's end pendant set, at 1x and 2x in both languages, and their
// screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "slideHostFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class SlideHostLayoutTest : public LayoutSweepTest<SlideHostTest> {
protected:
    std::string pictureName(const std::string& tab) {
        return "slide_host_" + tab + "_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png";
    }
};

TEST_P(SlideHostLayoutTest, TheStartPageWithItsThreeStatesSetIsClean) {
    openHostLayout();
    openHost(language());
    pick(beforeButton(), {L"S"});
    pick(afterPressButton(), {L"A"});
    pick(afterSlideButton(), {L"B"});
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("start"));
    add("host", CheckLayout(host));
    expectClean();
}

TEST_P(SlideHostLayoutTest, TheEndPageWithAnEndPendantSetIsClean) {
    openHostLayout();
    openHost(language());
    pick(beforeButton(), {L"S"});
    chooseCameraE1();
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("end"));
    add("host", CheckLayout(host));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SlideHostLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
