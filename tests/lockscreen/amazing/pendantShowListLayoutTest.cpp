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
    openPendants();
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
