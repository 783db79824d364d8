// The amazing page's wallpaper tab in the rooms a designer meets: the module page on a 1366 x 768
// and a 1280 x 720 screen, and squeezed by the error panel beside it, with "Changing wallpapers"
// expanded and a pendant whose name is longer than its column. The pendant list's last row can be
// scrolled to and shows whole; the name keeps its start; the lists' hint shows whole.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "amazingPageFixture.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "model/amazing/pendantEffects.h"
#include "ui/languageTables.h"
#include "platform/duilib/optionUI.h"
#include "platform/gdiplus/bitmap.h"
#include "support/layoutCheck.h"
#include "support/layoutSweep.h"
#include "support/pictureFixtures.h"
#include "ui/zListBody.h"
#include "ui/zListView.h"

namespace zth::test {
namespace {

constexpr const char* kLongName = "Sunflower evening glow long";
using Room = ModuleRoom;
constexpr Room kRooms[] = {
    {"1366x768", {1366, 768}, false},
    {"1280x720", {1280, 720}, false},
    kErrorPanelRooms[1],
    kErrorPanelRooms[0],
};

class AmazingWallpaperTabTest : public AmazingPageTest {
protected:
    // The amazing page's wallpaper tab in the room, on a VEXO8.0 theme with three pendants (the long
    // name first; more rows than the list shows at once), the lock wallpaper lists switched on and
    // shown.
    void openWallpaperTab(const Room& room, int language) {
        std::string pendants;
        for (const auto& [name, x] : {std::pair{std::string(kLongName), 40}, std::pair{std::string("Moon"), 400},
                                      std::pair{std::string("Star"), 700}}) {
            pendants += "<image name=\"" + name + "\" src=\"" + name + ".png\" x=\"" + std::to_string(x) +
                        "\" y=\"200\" w=\"160\" h=\"160\" visible=\"false\"/>\n";
            writeProgramFile("res/t/unlock/drawable-hdpi/" + name + ".png", wholePng(8, 8));
        }
        ASSERT_NE(openLayout(kVersionVexo80, pendants), nullptr);
        backend->setFullScreenClientSize(room.screen);
        openHost(-1, language, room.modulePage().cx, room.modulePage().cy + 24);
        clickNamed(L"ResEditUnlockChangeBtn");
        clickNamed(L"ResEditUnlockChangePapersSwitch_Btn");
        ASSERT_TRUE(named(L"ResEditUnclockWallPaperArrayPaper")->IsVisible());
    }

    CResEditPendantShowList* list() { return page()->wallpaperPage()->pendantPanel(); }
    CContainerUI* wallpaperPage() { return dynamic_cast<CContainerUI*>(named(L"ResEditUnlockChangePictureLayout")); }

    // Turns the wheel towards the end over the middle of the list's last row shown, as often as it
    // takes a designer to see nothing move any more.
    void wheelToTheEnd() {
        for (int turn = 0; turn < 40; ++turn) {
            const RECT body = list()->listView()->body()->contentRect();
            const RECT page = wallpaperPage()->GetPos();
            const POINT at{(body.left + body.right) / 2, std::min(body.bottom, page.bottom) - 4};
            backend->wheel(hwnd, at.x, at.y, -120);
        }
        backend->pumpUntilIdle();
    }

    // Where the row shows whole: inside the list's rows and inside the page.
    bool rowWhole(int row) {
        CResEditPendantShowItem* cell = list()->cellOfRow(row);
        if (cell == nullptr)
            return false;
        const RECT r = cell->GetPos();
        const RECT body = list()->listView()->body()->contentRect();
        const RECT page = wallpaperPage()->GetPos();
        return r.top >= body.top && r.bottom <= body.bottom && r.top >= page.top && r.bottom <= page.bottom;
    }
};

// Display scale, language and room.
using RoomConfig = std::tuple<int, int, int>;

class AmazingWallpaperTabRooms : public AmazingWallpaperTabTest, public ::testing::WithParamInterface<RoomConfig> {
protected:
    void SetUp() override {
        AmazingWallpaperTabTest::SetUp();
        backend->setScale(scale());
    }
    int scale() const { return std::get<0>(GetParam()); }
    int language() const { return std::get<1>(GetParam()); }
    const Room& room() const { return kRooms[std::get<2>(GetParam())]; }
    std::string pictureName(const char* state) const {
        return std::string("amazing_wallpaper_tab_") + room().name + "_" + state + "_" +
               SweepConfigName(::testing::TestParamInfo<SweepConfig>({scale(), language()}, 0)) + ".png";
    }
};

// The list's rows used to keep the wheel at their end: the page stayed where it was and the
// list's last row stayed cut at the page's bottom. The long name used to show its middle, cut on both
// sides.
TEST_P(AmazingWallpaperTabRooms, TheWheelOverTheListReachesTheLastRowWholeAndNamesKeepTheirStart) {
    if (room().errorPanel)
        GTEST_SKIP() << "the squeezed page is looked at for its hint";
    openWallpaperTab(room(), language());
    ASSERT_NE(list(), nullptr);
    savePicture(hwnd, pictureName("top"));
    wheelToTheEnd();
    savePicture(hwnd, pictureName("end"));
    CResEditPendantShowItem* cell = list()->cellOfRow(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(rowWhole(2)) << "row " << duilib::test::show(cell->GetPos()) << " in rows "
                             << duilib::test::show(list()->listView()->body()->contentRect()) << " and page "
                             << duilib::test::show(wallpaperPage()->GetPos());
    ASSERT_NE(list()->cellOfRow(0), nullptr);
    EXPECT_EQ(list()->cellOfRow(0)->nameEdit()->GetToolTip().str(), sys::utf8ToWide(kLongName));
    for (const std::string& finding : CheckLayout(list()))
        EXPECT_EQ(finding.find("\" cut "), std::string::npos) << finding;
}

// The name column used to be narrower than the kind column beside it, which holds no more than the
// effects' short words: a name of two words did not show whole while the kind had room to spare.
TEST_P(AmazingWallpaperTabRooms, ANameOfTwoWordsAndEveryEffectOfTheKindShowWhole) {
    if (room().errorPanel)
        GTEST_SKIP() << "the list is as wide beside the error panel";
    openWallpaperTab(room(), language());
    ASSERT_NE(list(), nullptr);
    PendantRecord* record = list()->currentItem();
    ASSERT_NE(record, nullptr);
    record->name = L"Sunflower evening";
    record->kindLabel.clear();
    for (const PendantEffectType& effect : kPendantEffects)
        if (effect.effect != PendantEffect::Still)
            record->kindLabel += (record->kindLabel.empty() ? L"" : L" ") + GetLanguageText(effect.labelKey);
    list()->reload();
    // The page scrolled to the list, for the picture.
    const SIZE scrolled = wallpaperPage()->GetScrollPos();
    wallpaperPage()->SetScrollPos(
        {scrolled.cx, scrolled.cy + list()->GetPos().top - wallpaperPage()->GetPos().top});
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("two_word_name"));
    for (const std::string& finding : CheckLayout(list()->cellOfRow(0)))
        ADD_FAILURE() << finding;
}

// Beside the error panel the lists' hint wraps over more lines than its height held, and its last
// line ran into the lists' captions below it.
TEST_P(AmazingWallpaperTabRooms, TheListsHintShowsWholeBesideTheErrorPanel) {
    if (!room().errorPanel)
        GTEST_SKIP() << "the hint has room beside the preview alone";
    openWallpaperTab(room(), language());
    savePicture(hwnd, pictureName("top"));
    CControlUI* area = named(L"ResEditUnclockWallPaperArrayPaper");
    for (const std::string& finding : CheckLayout(area))
        EXPECT_EQ(finding.find("ResEditUnlockChangewallpaperHint"), std::string::npos) << finding;
}

// Beside the error panel the page's column is narrower than the style's switch row: the switch and
// its caption ran out of the window, and the period's drop-down out of the wallpaper page.
TEST_P(AmazingWallpaperTabRooms, TheStyleSwitchAndThePeriodShowWholeBesideTheErrorPanel) {
    if (!room().errorPanel)
        GTEST_SKIP() << "the page's column holds them beside the preview alone";
    openWallpaperTab(room(), language());
    for (const wchar_t* row : {L"UserItSelfUnlockChangeName", L"ResEditUnlockChangeTimedurComboBox"})
        for (const std::string& finding : CheckLayout(named(row)->GetParent()))
            ADD_FAILURE() << finding;
}

// Beside the error panel the page's column is narrower than its five tabs and the pendant list:
// "Reminders" was cut, "Unlock actions" and "Music" lay outside the window, and of the list only
// Apply, Name, Picture and a sliver of Kind showed. Each tab, each column of a row (Edit with its
// pencil and bin, Show) and "Play" come whole into view, where need be by a scroll.
TEST_P(AmazingWallpaperTabRooms, EveryTabAndEveryPendantColumnAreReachedBesideTheErrorPanel) {
    if (!room().errorPanel)
        GTEST_SKIP() << "the page's column holds them beside the preview alone";
    openWallpaperTab(room(), language());
    const auto settle = [this] { backend->pumpUntilIdle(); };
    const auto reach = [&](const std::string& what, const std::function<CControlUI*()>& find) {
        const bool reached = ScrollIntoView(find, settle);
        CControlUI* control = find();
        ASSERT_NE(control, nullptr) << what;
        EXPECT_TRUE(reached) << what << " at " << duilib::test::show(control->GetPos()) << " in the page at "
                             << duilib::test::show(page()->GetPos());
    };
    for (const wchar_t* tab : {L"ResEditUnlockChangePictureBtn", L"ResEditUnlockChangeTimeBtn",
                               L"ResEditUnlockChangeChargeBtn", L"ResEditUnlockChangeActionBtn",
                               L"ResEditUnlockChangeAudioBtn"})
        reach(sys::wideToUtf8(tab), [&] { return named(tab); });
    reach("Play", [&] { return named(L"ResEditUnlockChangePendantBtnShow"); });
    // The first row's controls, looked up anew after each scroll: the list makes its rows as they
    // come into view.
    const auto inFirstRow = [&](CControlUI* (*part)(CResEditPendantShowItem*)) {
        return [this, part]() -> CControlUI* {
            CResEditPendantShowItem* cell = list()->cellOfRow(0);
            return cell != nullptr ? part(cell) : nullptr;
        };
    };
    reach("Apply", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->applyBox(); }));
    reach("Name", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->nameEdit(); }));
    reach("Picture", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->picture(); }));
    reach("Kind", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->kindLabel(); }));
    reach("Edit", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->modifyButton(); }));
    reach("Delete", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->deleteButton(); }));
    reach("Show", inFirstRow([](CResEditPendantShowItem* cell) -> CControlUI* { return cell->showBox(); }));
    savePicture(hwnd, pictureName("show_column"));
}

// VEXO8.0 has no swipe-up hint: the tint overlay of its 1920-high preview used to draw the hint's
// caret over the texts at the screen's bottom (the signature), seen once "Slide to unlock" was ticked.
TEST_P(AmazingWallpaperTabRooms, TheVexo80PreviewDrawsNoSwipeUpCaret) {
    if (room().errorPanel)
        GTEST_SKIP() << "the preview is the same beside the error panel";
    openWallpaperTab(room(), language());
    clickNamed(L"ResEditUnlockChangeActionBtn");
    clickNamed(L"UserItSelfUnlockDeblock_Slide_Check");
    savePicture(hwnd, pictureName("slide_unlock"));
    CDrawItem* tint = item("changeUnlockItem");
    ASSERT_NE(tint, nullptr);
    const gdiplus::Bitmap overlay(tint->getImagePath());
    ASSERT_EQ(overlay.GetLastStatus(), gdiplus::Ok) << sys::wideToUtf8(tint->getImagePath());
    ASSERT_EQ(overlay.GetHeight(), 1920u);
    // The middle of the screen's bottom, where VEXO9.1 puts its hint.
    int drawn = 0;
    for (int y = 1700; y < 1860; ++y)
        for (int x = 420; x < 660; ++x) {
            gdiplus::Color colour;
            overlay.GetPixel(x, y, &colour);
            drawn += colour.GetA() != 0 ? 1 : 0;
        }
    EXPECT_EQ(drawn, 0) << sys::wideToUtf8(tint->getImagePath());
}

INSTANTIATE_TEST_SUITE_P(ScalesLanguagesAndRooms, AmazingWallpaperTabRooms,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1),
                                            ::testing::Range(0, static_cast<int>(std::size(kRooms)))),
                         [](const ::testing::TestParamInfo<RoomConfig>& info) {
                             return std::string(kRooms[std::get<2>(info.param)].name) + "_x" +
                                    std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == 0 ? "Chinese" : "English");
                         });

}  // namespace
}  // namespace zth::test
