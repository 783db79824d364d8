// The layout check of the pendant edit page while it plays a stored pendant with two effects, at
// 1x and 2x in both languages, also beside the open error panel on the screens a designer meets
// (no text covered, no caption cut, the wheel moving its views from over their content), and its
// screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "pendantEditFixture.h"
#include "platform/win/windowPlacement.h"
#include "support/layoutSweep.h"
#include "support/moduleLayoutSweep.h"
#include "support/messageBoxScript.h"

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

// The edit page of a pendant with two effects in the room a screen leaves the module page, the
// error panel open or not.
TEST_P(PendantEditPageLayoutTest, TheEditPageIsCleanBesideTheErrorPanel) {
    for (const ModuleRoom& room : {kWideScreenRoom, kErrorPanelRooms[0], kErrorPanelRooms[1]}) {
        backend->setFullScreenClientSize(room.screen);
        const SIZE size = room.modulePage();
        if (edit == nullptr) {
            openEdit(kVersionVexo80,
                     R"(<image name="two" src="spin.png" x="300" y="500" w="400" h="400">)"
                     R"(<animationset interval="0" delay="0"><animation type="scale" fromX="1" toX="1.5" fromY="1" )"
                     R"(toY="1.5" duration="1000"/><animation type="rotate" fromDegrees="0" toDegrees="90" )"
                     R"(duration="1000"/></animationset></image>)",
                     language(), size.cx, size.cy + kModuleBarHeight);
            themePng("spin.png", kRed, kBlue);
            openStored(0);
        }
        win::SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy + kModuleBarHeight, win::SWP_NOMOVE | win::SWP_NOZORDER);
        backend->pumpUntilIdle();
        const std::string where = std::string("edit page on ") + room.name;
        add(where, CheckLayoutAllTabs(edit, settle()));
        add(where, checkCoverAndWheelAllTabs(edit));
        savePicture(hwnd, "pendant_edit_" + std::string(room.name) + "_" + SweepConfigName({GetParam(), 0}) + ".png");
    }
    expectClean();
}

// The edit page after the layout refused a typed place, on the smallest screen and on a 1366 x 768
// one (the window the module page gets there), with pictures of the warning and of the page.
class PendantEditRefusalLayoutTest : public LayoutSweepTest<PendantEditTest> {
protected:
    void showRefusal(SIZE screen, SIZE window) {
        backend->setFullScreenClientSize(screen);
        const std::string pendant = R"(<image name="near" src="near.png" x="5" y="700" w="300" h="300"/>)"
                                    "\n";
        openEdit(kVersionVexo80, pendant, language(), window.cx, window.cy);
        themePng("near.png", kRed, kBlue);
        openStored(0);
        padLayoutToOneByteUnderTheBound();
        openStored(0);
        click(canvasPoint(160, 850));
        backend->pumpUntilIdle();
        ASSERT_EQ(edit->selectedItem(), edit->previewItem());
        const std::string stem = "pendant_edit_refused_" + std::to_string(screen.cx) + "x" + std::to_string(screen.cy) +
                                 "_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en");
        int boxes = 0;
        backend->expectModal([&](HWND box) {
            savePicture(box, stem + "_warning.png");
            ++boxes;
            pressMessageBoxOk(*backend, box);
        });
        CControlUI* x = named(L"Pendantpositionx");
        click(x);
        key(win::VK_END);
        for (std::size_t i = x->GetText().str().size(); i > 0; --i)
            key(win::VK_BACK);
        type(L"700");
        key(win::VK_RETURN);
        backend->pumpUntilIdle();
        backend->clearModalActions();
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(x->GetText().str(), L"5");
        savePicture(hwnd, stem + ".png");
        add("edit", CheckLayout(edit));
        expectClean();
    }
};

// The open position panel's place runs past the bottom of the preview column on the smallest
// screen: it rests on the column's bottom there, every row of it in sight.
TEST_P(PendantEditRefusalLayoutTest, TheSmallestScreenShowsThePlaceBack) { showRefusal({1280, 720}, {1184, 648}); }

TEST_P(PendantEditRefusalLayoutTest, A1366By768ScreenIsClean) { showRefusal({1366, 768}, {1270, 696}); }

// The warning of a save refused on a layout the writer takes past the bound: the page's warning
// with the layout's size under it.
TEST_P(PendantEditRefusalLayoutTest, ThePastTheBoundSaveWarningShowsWhole) {
    backend->setFullScreenClientSize({1366, 768});
    openEdit(kVersionVexo80,
             R"(<image name="spin" src="spin.png" x="100" y="100" w="100" h="100"><animationset interval="0" )"
             R"(delay="0"><animation type="rotate" fromDegrees="0" toDegrees="90" duration="1000"/></animationset>)"
             R"(</image>)" +
                 chainsPrintedPastTheReadBound(),
             language(), 1270, 696);
    openStored(0);
    int boxes = 0;
    backend->expectModal([&](HWND box) {
        savePicture(box, std::string("pendant_edit_save_past_bound_x") + std::to_string(scale()) +
                             (language() == 0 ? "_zh" : "_en") + ".png");
        add("warning", CheckWindowLayout(box));
        ++boxes;
        pressMessageBoxOk(*backend, box);
    });
    clickNamed(L"ResEditUnlockChangePendantEditOKBtn");
    backend->pumpUntilIdle();
    backend->clearModalActions();
    EXPECT_EQ(boxes, 1);
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantEditRefusalLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
