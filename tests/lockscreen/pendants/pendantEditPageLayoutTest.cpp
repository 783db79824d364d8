// The layout check of the pendant edit page while it plays a stored pendant with two effects, at
// 1x and 2x in both languages, and its screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "pendantEditFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class PendantEditPageLayoutTest : public LayoutSweepTest<PendantEditTest> {};

TEST_P(PendantEditPageLayoutTest, ThePlayingEditPageIsClean) {
    openEdit(kVersionVexo80,
             R"(<image name="two" src="spin.png" x="300" y="500" w="400" h="400">)"
             R"(<animationset interval="0" delay="0"><animation type="scale" fromX="1" toX="1.5" fromY="1" toY="1.5" )"
             R"(duration="1000"/><animation type="rotate" fromDegrees="0" toDegrees="90" duration="1000"/>)"
             R"(</animationset></image>)",
             language());
    themePng("spin.png", kRed, kBlue);
    openStored(0);
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    ticks(6);
    backend->pumpUntilIdle();
    ASSERT_TRUE(edit->isPlaying());
    savePicture(hwnd, "pendant_edit_page_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    add("edit", CheckLayout(edit));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantEditPageLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
