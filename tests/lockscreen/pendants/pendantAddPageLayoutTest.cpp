// The layout check of the pendant add page with its kind cells playing, at 1x and 2x in both
// languages, also beside the open error panel on the screens a designer meets (no text covered,
// no caption cut, the wheel moving the kind grid from over its cells, the first row of kinds in
// view at rest), and its screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "pendantAddPageFixture.h"
#include "platform/win/windowPlacement.h"
#include "support/layoutSweep.h"
#include "support/moduleLayoutSweep.h"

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

// The page in the room a screen leaves the module page, the error panel open or not.
class PendantAddPageRoomsTest : public LayoutSweepTest<PendantAddPageTest> {
protected:
    void openInRoom(const ModuleRoom& room) {
        if (page == nullptr)
            openAddPage("", kVersionVexo91, language(), room.screen.cx);
        backend->setFullScreenClientSize(room.screen);
        const SIZE size = room.modulePage();
        win::SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy + kModuleBarHeight, win::SWP_NOMOVE | win::SWP_NOZORDER);
        backend->pumpUntilIdle();
    }
    static std::string where(const ModuleRoom& room) { return std::string("add page on ") + room.name; }
};

TEST_P(PendantAddPageRoomsTest, TheAddPageIsCleanBesideTheErrorPanel) {
    for (const ModuleRoom& room : {kWideScreenRoom, kErrorPanelRooms[0], kErrorPanelRooms[1]}) {
        openInRoom(room);
        add(where(room), CheckLayout(page));
        add(where(room), checkCoverAndWheelAllTabs(page));
        savePicture(hwnd, "pendant_add_" + std::string(room.name) + "_" + SweepConfigName({GetParam(), 0}) + ".png");
    }
    expectClean();
}

// The first row of kind cells shows whole, its tick boxes and labels too, without a scroll: at
// 1280 x 720 beside the panel the boxes and labels lay below the grid's view.
TEST_P(PendantAddPageRoomsTest, TheFirstRowOfKindsShowsWholeAtRest) {
    for (const ModuleRoom& room : {kWideScreenRoom, kErrorPanelRooms[0], kErrorPanelRooms[1]}) {
        openInRoom(room);
        ZFlowView* grid = page->kindGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetScrollPos().cy, 0);
        const RECT view = ShownPartOf(grid);
        const CPendantAddPreview* first = page->kindCell(0);
        ASSERT_NE(first, nullptr);
        for (int kind = 0; kind < 6; ++kind) {
            const CPendantAddPreview* cell = page->kindCell(kind);
            if (cell == nullptr || cell->GetPos().top != first->GetPos().top)
                continue;
            const RECT box = cell->checkBox()->GetPos();
            EXPECT_LE(box.bottom, view.bottom) << where(room) << ": kind " << kind << "'s tick box at "
                                               << duilib::test::show(box) << ", the view ends at " << view.bottom;
        }
    }
}

// Ten notches of the wheel over a kind card's playing canvas move the grid down, and ten back up:
// the canvas kept the wheel, and the grid moved only under its bar or the strip beside the cards.
TEST_P(PendantAddPageRoomsTest, TheWheelOverAKindCardMovesTheGrid) {
    openInRoom(kErrorPanelRooms[1]);
    ZFlowView* grid = page->kindGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->GetScrollRange().cy, 0) << "a grid with more rows than it shows";
    const POINT over = centre(page->kindCell(0)->canvas());
    for (int notch = 0; notch < 10; ++notch)
        backend->wheel(hwnd, over.x, over.y, -120);
    backend->pumpUntilIdle();
    EXPECT_GT(grid->GetScrollPos().cy, 0);
    for (int notch = 0; notch < 10; ++notch)
        backend->wheel(hwnd, over.x, over.y, 120);
    backend->pumpUntilIdle();
    EXPECT_EQ(grid->GetScrollPos().cy, 0);
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantAddPageLayoutTest, SweepConfigs(), SweepConfigName);
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantAddPageRoomsTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
