// The layout check of the slide start-pendant page with its three states set, at 1x and 2x in
// both languages, and its screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "slideStartPageFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class SlideStartPageLayoutTest : public LayoutSweepTest<SlideStartPageTest> {};

TEST_P(SlideStartPageLayoutTest, TheStartPageWithItsThreeStatesSetIsClean) {
    openSlideLayout(true);
    openPage(language());
    pick(beforeButton(), {L"S"});
    pick(afterPressButton(), {L"A"});
    pick(afterSlideButton(), {L"B"});
    backend->pumpUntilIdle();
    savePicture(hwnd, "slide_start_page_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    add("start", CheckLayout(page));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SlideStartPageLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
