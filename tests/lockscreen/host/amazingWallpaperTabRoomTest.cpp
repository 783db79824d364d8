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
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "model/amazing/pendantEffects.h"
#include "ui/languageTables.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/gdiplus/bitmap.h"
#include "support/layoutCheck.h"
#include "support/layoutSweep.h"
#include "support/pictureHeaderBytes.h"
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

    // The shown containers under `root` that show a sideways scroll bar.
    static std::vector<CContainerUI*> scrollingSideways(CControlUI* root) {
        std::vector<CContainerUI*> found;
        auto* container = dynamic_cast<CContainerUI*>(root);
        if (container == nullptr || !root->IsVisible())
            return found;
        CScrollBarUI* bar = container->GetHorizontalScrollBar();
        if (bar != nullptr && bar->IsVisible())
            found.push_back(container);
        for (int i = 0; i < container->GetCount(); ++i)
            for (CContainerUI* below : scrollingSideways(container->GetItemAt(i)))
                found.push_back(below);
        return found;
    }
    // Whether the control shows whole between the left and right edges of `within`.
    static bool acrossWithin(CControlUI* control, CControlUI* within) {
        const RECT r = control->GetPos();
        const RECT w = within->GetPos();
        return r.left >= w.left && r.right <= w.right;
    }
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

// The explanation under the preview shows inside the page in every room: the preview gives it room.
// On a 1280 x 720 screen it used to lie below the window's edge, and nothing scrolled to it.
TEST_P(AmazingWallpaperTabRooms, TheExplanationUnderThePreviewShowsInThePage) {
    openWallpaperTab(room(), language());
    CControlUI* explanation = named(L"ResEditUnlockChangePreviewDesc");
    ASSERT_NE(explanation, nullptr);
    explanation->SetText(GetLanguageText(L"kTransformation_lock_explain").c_str());
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("explanation"));
    EXPECT_LE(explanation->GetPos().bottom, page()->GetPos().bottom)
        << duilib::test::show(explanation->GetPos()) << " in the page at " << duilib::test::show(page()->GetPos());
    for (const std::string& finding : CheckLayout(explanation))
        ADD_FAILURE() << finding;
    for (const std::string& finding : CheckLayout(preview()->GetParent()))
        ADD_FAILURE() << finding;
}

// With the panel closed (its bar and toggle still beside the page) nothing scrolls sideways: no
// sideways bar shows on the amazing and video pages, and the wheel moves nothing sideways. A
// full-width bar used to lie under their settings columns, and the amazing column moved 10 pixels
// under the wheel, cutting "Amazing".
TEST_P(AmazingWallpaperTabRooms, NothingScrollsSidewaysWithThePanelClosed) {
    if (room().errorPanel)
        GTEST_SKIP() << "beside the error panel the pages scroll sideways";
    openWallpaperTab(room(), language());
    // The error bar with the panel's toggle, 10 pixels wide, stays beside the closed panel.
    constexpr int kErrorBarWidth = 10;
    ASSERT_TRUE(win::SetWindowPos(hwnd, nullptr, 0, 0, room().modulePage().cx - kErrorBarWidth,
                                  room().modulePage().cy + kModuleBarHeight, win::SWP_NOMOVE | win::SWP_NOZORDER));
    backend->pumpUntilIdle();
    for (const wchar_t* style : {L"ResEditUnlockChangeBtn", L"ResEditUnlockVideoBtn"}) {
        clickNamed(style);
        for (CContainerUI* bar : scrollingSideways(host))
            ADD_FAILURE() << sys::wideToUtf8(style) << ": a sideways bar on " << sys::wideToUtf8(bar->GetName().str())
                          << " " << duilib::test::show(bar->GetPos()) << ", range " << bar->GetScrollRange().cx;
        const bool amazing = style == std::wstring(L"ResEditUnlockChangeBtn");
        const RECT at = named(amazing ? L"ResEditUnlockChangeSetColumn" : L"UnlockVideoSetColumn")->GetPos();
        CControlUI* caption = named(amazing ? L"ResEditUnlockChangeUseWayLab" : L"UnlockVideoUseWayLab");
        const LONG left = caption->GetPos().left;
        for (int turn = 0; turn < 80; ++turn)
            backend->wheel(hwnd, (at.left + at.right) / 2, at.top + 120, -120);
        EXPECT_EQ(caption->GetPos().left, left) << sys::wideToUtf8(style);
        savePicture(hwnd, pictureName(amazing ? "amazing_wheeled" : "video_wheeled"));
    }
}

// Beside the error panel, in a window narrowed further than the pages need, they scroll sideways as
// on every desktop: the horizontal wheel and Shift with the wheel move them, the wheel alone moves
// only down, and the switch and the tabs stay in view while they are scrolled. Shift and the
// horizontal wheel used to move nothing, the wheel past the page's end moved the column sideways,
// and the column took the tabs and the switch with it ("Custom pendan", "lock actions").
TEST_P(AmazingWallpaperTabRooms, BesideTheErrorPanelThePagesScrollSidewaysUnderTheTabs) {
    if (!room().errorPanel)
        GTEST_SKIP() << "nothing scrolls sideways beside the preview alone";
    openWallpaperTab(room(), language());
    CControlUI* column = named(L"ResEditUnlockChangeSetColumn");
    // At rest the pendant's add button shows whole in the column.
    CControlUI* add = named(L"ResEditUnlockChangePendantPic_AddBTN");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(acrossWithin(add, column)) << duilib::test::show(add->GetPos()) << " in the column at "
                                           << duilib::test::show(column->GetPos());
    // A window narrowed until the settings column is 460 pixels wide leaves the text and clock page
    // less room than it needs (the preview beside it is as small as it gets already).
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    constexpr int kColumnWidth = 460;
    const int narrower = (column->GetPos().right - column->GetPos().left) - kColumnWidth;
    ASSERT_GT(narrower, 0);
    ASSERT_TRUE(win::SetWindowPos(hwnd, nullptr, 0, 0, room().modulePage().cx - narrower,
                                  room().modulePage().cy + kModuleBarHeight, win::SWP_NOMOVE | win::SWP_NOZORDER));
    backend->pumpUntilIdle();
    const std::vector<CContainerUI*> sideways = scrollingSideways(page());
    ASSERT_EQ(sideways.size(), 1u);
    CContainerUI* view = sideways[0];
    const RECT shown = view->GetPos();
    const POINT over{(shown.left + shown.right) / 2, shown.top + 20};
    const auto sidewaysPos = [view] { return view->GetScrollPos().cx; };
    backend->wheel(hwnd, over.x, over.y, 120, true);
    EXPECT_GT(sidewaysPos(), 0) << "the horizontal wheel to the right";
    const int afterHorizontal = sidewaysPos();
    backend->keyDown(hwnd, win::VK_SHIFT);
    backend->wheel(hwnd, over.x, over.y, -120);
    backend->keyUp(hwnd, win::VK_SHIFT);
    EXPECT_GT(sidewaysPos(), afterHorizontal) << "Shift and the wheel down";
    const int afterShift = sidewaysPos();
    for (int turn = 0; turn < 80; ++turn)
        backend->wheel(hwnd, over.x, over.y, -120);
    EXPECT_EQ(sidewaysPos(), afterShift) << "the wheel down past the page's end";
    // Scrolled to the far side, the switch and the tabs are where they were, whole.
    view->SetScrollPos({view->GetScrollRange().cx, view->GetScrollPos().cy});
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("scrolled_sideways"));
    for (const wchar_t* name : {L"ResEditUnlockChangeUseWayLab", L"UserItSelfUnlockChangeName",
                                L"UserItSelfUnlockChangeCheck", L"ResEditUnlockChangePictureBtn",
                                L"ResEditUnlockChangeTimeBtn", L"ResEditUnlockChangeChargeBtn",
                                L"ResEditUnlockChangeActionBtn", L"ResEditUnlockChangeAudioBtn"}) {
        CControlUI* control = named(name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(acrossWithin(control, column)) << sys::wideToUtf8(name) << " at "
                                                   << duilib::test::show(control->GetPos()) << " in the column at "
                                                   << duilib::test::show(column->GetPos());
    }
    for (const wchar_t* row : {L"UserItSelfUnlockChangeName", L"ResEditUnlockChangePictureBtn"})
        for (const std::string& finding : CheckLayout(named(row)->GetParent()))
            ADD_FAILURE() << finding;
}

// Beside the error panel the wallpaper page needs no more than the column's width: the lists' hint
// wraps and both picture lists and the pendant list's columns show whole at rest, with nothing to
// scroll sideways. The page used to keep the width of the widest of the amazing pages, cutting the
// hint and the second list at the column's edge until scrolled sideways.
TEST_P(AmazingWallpaperTabRooms, BesideTheErrorPanelTheWallpaperListsShowWholeAtRest) {
    if (!room().errorPanel)
        GTEST_SKIP() << "the page's column holds them beside the preview alone";
    openWallpaperTab(room(), language());
    savePicture(hwnd, pictureName("at_rest"));
    CControlUI* column = named(L"ResEditUnlockChangeSetColumn");
    for (const wchar_t* name : {L"ResEditUnlockChangewallpaperHint", L"ResEditUnlockChangeWall1920Pic",
                                L"ResEditUnlockChangeWall2160Pic", L"ResEditUnlockChangePapersSwitch_Tip",
                                L"ResEditUnlockChangeTimedurComboBox", L"ResEditUnlockChangePendantPic_AddBTN"}) {
        CControlUI* control = named(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        EXPECT_TRUE(acrossWithin(control, column)) << sys::wideToUtf8(name) << " at "
                                                   << duilib::test::show(control->GetPos()) << " in the column at "
                                                   << duilib::test::show(column->GetPos());
    }
    for (CContainerUI* bar : scrollingSideways(page()))
        ADD_FAILURE() << "a sideways bar on " << sys::wideToUtf8(bar->GetName().str());
    for (const std::string& finding : CheckLayout(named(L"ResEditUnclockWallPaperArrayPaper")))
        ADD_FAILURE() << finding;
}

// Beside the error panel the wallpaper page's own vertical bar shows inside the column. It used to lie
// at the right edge of the page's wider box, out of view, so that nothing told that the page went on
// below: only the top edge of the pendants' add button peeked out at the page's bottom, under the
// column's sideways bar.
TEST_P(AmazingWallpaperTabRooms, BesideTheErrorPanelTheWallpaperPagesVerticalBarShows) {
    if (!room().errorPanel)
        GTEST_SKIP() << "the page's column holds the page beside the preview alone";
    openWallpaperTab(room(), language());
    CScrollBarUI* bar = wallpaperPage()->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible()) << "the page with its lists open is higher than the column";
    CControlUI* column = named(L"ResEditUnlockChangeSetColumn");
    EXPECT_TRUE(acrossWithin(bar, column)) << "the bar at " << duilib::test::show(bar->GetPos())
                                           << " in the column at " << duilib::test::show(column->GetPos());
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
