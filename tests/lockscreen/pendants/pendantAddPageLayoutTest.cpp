// The layout check of the pendant add page with its kind cells playing, at 1x and 2x in both
// languages, and its screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "pendantAddPageFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class PendantAddPageLayoutTest : public LayoutSweepTest<PendantAddPageTest> {};

TEST_P(PendantAddPageLayoutTest, TheAddPageIsCleanWhileItsCellsPlay) {
    openAddPage("", kVersionVexo91, language());
    clickKind(kRotate);
    tick(12);
    // The card's buttons show under the pointer.
    backend->mouseMove(hwnd, centre(page->card()).x, centre(page->card()).y);
    backend->pumpUntilIdle();
    savePicture(hwnd, "pendant_add_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    add("add", CheckLayout(page));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantAddPageLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
