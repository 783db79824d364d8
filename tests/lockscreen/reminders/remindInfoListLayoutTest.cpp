// The layout check of the four reminder lists with their pictures (battery pictures stored, a
// pendant shown with the unread messages), at 1x and 2x in both languages, and their screenshots
// for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "remindListFixture.h"
#include "support/layoutCheck.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class RemindListsLayoutTest : public LayoutSweepTest<RemindListTest> {};

TEST_P(RemindListsLayoutTest, TheFourListsWithPicturesAreClean) {
    openSlideLayout(false);
    storeCharge(0, 500, 300, 100, 50);
    storeCharge(3, 500, 300, 100, 50);
    openLists(kVersionVexo80, language());
    row(kMms)->styleCombo->SelectItem(0);
    backend->pumpUntilIdle();
    pick(row(kMms)->addPendantButton, {L"A"});
    backend->pumpUntilIdle();
    savePicture(hwnd, "reminder_lists_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    for (CRemindInfoList* list : lists)
        add("lists", CheckLayout(list));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, RemindListsLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
