// The layout check of the pendant list panel under the wallpaper preview, with a pendant applied
// to the wallpaper and one shown, at 1x and 2x in both languages, and its screenshots for a person
// to look at.
#include <gtest/gtest.h>

#include <string>

#include "pendantShowListFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class PendantShowListLayoutTest : public LayoutSweepTest<PendantShowListTest> {};

TEST_P(PendantShowListLayoutTest, ThePanelUnderThePreviewIsClean) {
    // The name a pendant gets when it is added shows whole in its row.
    openPendants(pendantXml("default 1", 40) + pendantXml("Star 1", 240) + pendantXml("Star 2", 440) +
                 pendantXml("Moon", 640, kMoonAnimations) + pendantXml("Sun", 840, kSunFrames));
    writeProgramFile("res/t/unlock/drawable-hdpi/default 1.png", wholePng(8, 8));
    set = UnlockPendantSet();
    set.reload();
    openPanel(language());
    showWallpaper();
    click(row(1)->applyBox());
    click(row(3)->showBox());
    backend->pumpUntilIdle();
    savePicture(hwnd, "pendant_show_list_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    add("panel", CheckLayout(panel));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantShowListLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
