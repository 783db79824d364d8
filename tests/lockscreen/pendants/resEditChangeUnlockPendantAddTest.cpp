// The pendant add page through the lock-screen module page: kinds chosen by clicks, the name kept
// unique, a picture file or an existing pendant as the start, the sizes by screen width, "next"
// and the page's end while its cells play.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "pendantAddPageFixture.h"
#include "platform/duilib/optionUI.h"
#include "platform/win/timers.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

using S = KindCellState;

const std::vector<S> kNoneChosen(6, S::Unchecked);

const wchar_t* const kKindKeys[] = {
    L"kTransformation_lock_pendant_static", L"kTransformation_lock_pendant_zoom",
    L"kTransformation_lock_pendant_move",   L"kTransformation_lock_pendant_fade",
    L"kTransformation_lock_pendant_rotate", L"kTransformation_lock_pendant_frameAnimation"};

// S: scaled then rotated; T: a still picture; F: two fades; R: frames of three pictures.
const std::string kSources =
    R"(<image name="S" src="s.png" x="0" y="0" w="100" h="100"><animationset interval="-1" delay="0">)"
    R"(<animation type="scale" fromX="1" fromY="1" toX="2" toY="2" pivotX="50" pivotY="50" duration="800"/>)"
    R"(<animation type="rotate" fromDegrees="0" toDegrees="90" pivotX="50" pivotY="50" duration="1000"/>)"
    R"(</animationset></image>)"
    "\n"
    R"(<image name="T" src="t.png" x="0" y="0" w="100" h="100"/>)"
    "\n"
    R"(<image name="F" src="f.png" x="0" y="0" w="100" h="100"><animationset interval="300" delay="40">)"
    R"(<animation type="alpha" fromAlpha="0.2" toAlpha="0.6" duration="500"/>)"
    R"(<animation type="alpha" fromAlpha="0.9" toAlpha="0.1" duration="700"/>)"
    R"(</animationset></image>)"
    "\n";

std::string namedPendants(const std::vector<std::string>& names) {
    std::string body;
    for (const std::string& name : names)
        body += R"(<image name=")" + name + R"(" src="s.png" x="0" y="0" w="10" h="10"/>)" + "\n";
    return body;
}

TEST_F(PendantAddPageTest, AClickChoosesOneKindAndBlocksTheOthersUntilItIsClickedAgain) {
    openAddPage("");
    EXPECT_EQ(states(), kNoneChosen);
    clickKind(kZoom);
    EXPECT_EQ(states(), (std::vector<S>{S::Blocked, S::Checked, S::Blocked, S::Blocked, S::Blocked, S::Blocked}));
    // Fade is ignored while zoom is chosen.
    clickKind(kFade);
    EXPECT_EQ(chosenKinds(), std::vector<int>{kZoom});
    EXPECT_EQ(std::wstring(page->kindCell(kZoom)->checkBox()->GetBkImage()), KindCellStateImage(S::Checked));
    clickKind(kZoom);
    EXPECT_EQ(states(), kNoneChosen);
    clickKind(kFade);
    std::wstring name;
    EXPECT_EQ(chosenKinds(&name), std::vector<int>{kFade});
    EXPECT_EQ(name, L"default");
    EXPECT_EQ(name, nameShown());
}

TEST_F(PendantAddPageTest, EachKindCellShowsItsPreviewPendantAndTheTransformKindsPlay) {
    openAddPage("");
    for (int kind = 0; kind < 6; ++kind) {
        CPendantAddPreview* cell = page->kindCell(kind);
        ASSERT_NE(cell, nullptr);
        CDrawPendant* pendant = page->previewPendant(kind);
        EXPECT_EQ(cell->pendant(), pendant);
        EXPECT_EQ(PendantPageCode(pendant->getAnimationType()), kind);
        EXPECT_EQ(pendant->getImagePath(), GetDefaultPicturePath());
        EXPECT_EQ(cell->canvas()->backgroundPicture(),
                  sys::utf8ToWide(programFolder()) + L"default8.0/wallpaper/unlock_wallpaper_1.jpg");
        EXPECT_EQ(cell->checkBox()->GetText().GetData(), GetLanguageText(kKindKeys[kind])) << kind;
        const bool animated = kind >= kZoom && kind <= kRotate;
        EXPECT_EQ(cell->canvas()->isPlaybackRunning(), true) << kind;
        ASSERT_EQ(pendant->getAnimations().size(), animated ? 1u : 0u) << kind;
        if (animated) {
            EXPECT_EQ(PendantPageCode(pendant->getAnimations()[0].type), kind);
            EXPECT_EQ(pendant->getAnimations()[0].duration, 3000);
            EXPECT_EQ(pendant->getRepeatInterval(), 100);
        }
    }
    // A transform kind moves with the ticks; the still ones stand.
    tick(10);
    EXPECT_TRUE(page->previewPendant(kRotate)->isPlaying());
    EXPECT_GT(page->previewPendant(kRotate)->getAnimations()[0].progress, 0.0f);
    EXPECT_FALSE(page->previewPendant(kStatic)->isPlaying());
}

TEST_F(PendantAddPageTest, NextHandsTheChosenKindToTheEditPageAndLetsTheCellsGo) {
    openAddPage("");
    clickKind(kRotate);
    std::wstring name;
    ASSERT_EQ(chosenKinds(&name), std::vector<int>{kRotate});
    CDrawPendant* chosen = page->previewPendant(kRotate);
    const auto boxes = boxesOf([&] { clickNamed(L"ResEditUnlockChangePendantAddNextBtn"); }, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kPendantEditTab);
    // The cells are gone, the pendants stay with the page.
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(page->kindCell(kind), nullptr) << kind;
    EXPECT_EQ(page->previewPendant(kRotate), chosen);
    EXPECT_EQ(page->pictureSource(), 0);
    // Opened again: six cells, nothing chosen.
    clickAddButton();
    EXPECT_EQ(page->numberOfCells(), 6);
    EXPECT_EQ(states(), kNoneChosen);
    EXPECT_TRUE(chosenKinds().empty());
}

TEST_F(PendantAddPageTest, NextWithoutAKindWarnsAndStaysOnTheAddPage) {
    openAddPage("");
    const auto boxes = boxesOf([&] { clickNamed(L"ResEditUnlockChangePendantAddNextBtn"); }, 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_select_unlock_pendant_type")});
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kPendantAddTab);
}

TEST_F(PendantAddPageTest, NextWithoutAPendantNameWarnsAndResetsTheAddPage) {
    openAddPage("", kVersionVexo91);
    clickKind(kZoom);
    EXPECT_TRUE(typeName(L"").empty());
    recorder.seen.clear();
    const auto boxes = boxesOf([&] { clickNamed(L"ResEditUnlockChangePendantAddNextBtn"); }, 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_parameter_cannot_empty")});
    EXPECT_EQ(sent({"Add_Reset", "Reload_change_unlock_pendant_ratio"}), std::vector<std::string>{"Add_Reset"});
    EXPECT_EQ(recorder.of("Add_Reset").at(0).sender, host);
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kPendantAddTab);
}

TEST_F(PendantAddPageTest, ANewNameGetsTheFirstFreeNumber) {
    struct Case {
        std::vector<std::string> existing;
        std::wstring expected;
    };
    std::vector<std::string> upToTen{"X"};
    for (int i = 1; i <= 10; ++i)
        upToTen.push_back("X " + std::to_string(i));
    const Case cases[] = {
        {{"X", "X 1", "X 2"}, L"X 3"},
        {{"X", "X 2"}, L"X 1"},
        {upToTen, L"X 11"},
    };
    openAddPage("");
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.expected));
        ASSERT_NE(openLayout(kVersionVexo80, namedPendants(c.existing)), nullptr);
        // A typed duplicate warns once, with the name typed.
        const auto boxes = typeName(L"X", 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], L"X " + GetLanguageText(L"kwarn_pendent"));
        EXPECT_EQ(nameShown(), c.expected);
        std::wstring name;
        chosenKinds(&name);
        EXPECT_EQ(name, c.expected);
        // Leaving the edit again does not warn again.
        EXPECT_FALSE(named(L"ResEditUnlockChangePendantAddItemNameEdt")->IsVisible());
    }
    // A free name is kept as typed, without a box.
    EXPECT_TRUE(typeName(L"Y").empty());
    EXPECT_EQ(nameShown(), L"Y");
}

TEST_F(PendantAddPageTest, APictureFileNamesThePendantAndSizesEveryPreview) {
    openAddPage(namedPendants({"sun"}));
    const std::string sun = writeProgramFile("designer/sun.png", wholePng(40, 30));
    EXPECT_TRUE(choosePicture(sun).empty());
    const std::wstring path = sys::utf8ToWide(sun);
    // The title of an existing pendant's name gets a number without a box.
    EXPECT_EQ(nameShown(), L"sun 1");
    EXPECT_EQ(page->pictureSource(), 1);
    for (int kind = 0; kind < 6; ++kind) {
        int x = -1, y = -1, w = 0, h = 0;
        page->previewPendant(kind)->getGeometry(x, y, w, h);
        EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 40, 30})) << kind;
        EXPECT_EQ(page->previewPendant(kind)->getImagePath(), path) << kind;
    }

    // A "number_" title warns and changes nothing; so does a picture over 1024 KB.
    const std::string digits = writeProgramFile("designer/number_3.png", wholePng(8, 8));
    EXPECT_EQ(choosePicture(digits, 1), std::vector<std::wstring>{GetLanguageText(L"kWarn_without_music_number")});
    std::string big = wholePng(8, 8);
    big.resize(1049600, '\0');
    // A file that holds no picture, an empty one and one far beyond the screen were taken as
    // 0 x 0 or whole pendants; each is refused at once, with the file and the cause named.
    const struct {
        std::string file;
        const wchar_t* causeKey;
    } refused[] = {
        {writeProgramFile("designer/large.png", big), L"kWarn_upload_lessthenoneM_pic"},
        {writeProgramFile("designer/text.png", "no picture at all"), L"kWarn_upload_kind_png_jpg"},
        // An empty file is named as empty, not as a file of another kind.
        {writeProgramFile("designer/empty.png", ""), L"kWarn_upload_empty_cause"},
        {writeProgramFile("designer/huge.png", wholePng(8000, 8000)), nullptr},
    };
    for (const auto& r : refused) {
        const std::wstring file = sys::utf8ToWide(r.file);
        const std::wstring cause = r.causeKey != nullptr
                                       ? GetLanguageText(r.causeKey)
                                       : FormatIntegersChecked(GetLanguageText(L"kWarn_upload_pixel_bound"),
                                                               std::vector<int>{8000, 8000, 1080, 2160});
        EXPECT_EQ(choosePicture(r.file, 1), std::vector<std::wstring>{FileRefusalText(file, cause)}) << r.file;
        EXPECT_EQ(nameShown(), L"sun 1") << r.file;
        EXPECT_EQ(page->previewPendant(kFade)->getImagePath(), path) << r.file;
    }
}

TEST_F(PendantAddPageTest, ASourceWithScaleAndRotateChecksBothAndDisablesStaticAndFrame) {
    openAddPage(kSources);
    chooseSource(L"S");
    EXPECT_EQ(page->pictureSource(), 2);
    EXPECT_EQ(nameShown(), L"S 1");
    EXPECT_EQ(states(),
              (std::vector<S>{S::Unchecked, S::Checked, S::Unchecked, S::Unchecked, S::Checked, S::Unchecked}));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_EQ(chosenKinds(), (std::vector<int>{kZoom, kRotate}));
    const std::wstring picture = sourcePicture(L"S");
    CDrawPendant* rotate = page->previewPendant(kRotate);
    EXPECT_EQ(rotate->getImagePath(), picture);
    ASSERT_EQ(rotate->getAnimations().size(), 1u);
    EXPECT_FLOAT_EQ(rotate->getAnimations()[0].toValue, 90);
    EXPECT_EQ(rotate->getAnimations()[0].duration, 1000);
    EXPECT_EQ(rotate->getRepeatInterval(), -1);
    EXPECT_FLOAT_EQ(page->previewPendant(kZoom)->getAnimations().at(0).toX, 2);
    // No click changes a check state while two kinds are checked.
    for (int kind = 0; kind < 6; ++kind)
        clickKind(kind);
    EXPECT_EQ(chosenKinds(), (std::vector<int>{kZoom, kRotate}));
    EXPECT_EQ(page->previewPendant(kMove)->getImagePath(), GetDefaultPicturePath());
}

TEST_F(PendantAddPageTest, AStillSourceChecksStaticAndTwoFadesLoadTheFirst) {
    openAddPage(kSources);
    chooseSource(L"T");
    EXPECT_EQ(states(),
              (std::vector<S>{S::Checked, S::Unchecked, S::Unchecked, S::Unchecked, S::Unchecked, S::Unchecked}));
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(chosenKinds(), std::vector<int>{kStatic});

    chooseSource(L"F");
    // The other kinds are offered again for the new source.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_EQ(chosenKinds(), std::vector<int>{kFade});
    CDrawPendant* fade = page->previewPendant(kFade);
    ASSERT_EQ(fade->getAnimations().size(), 1u);
    EXPECT_FLOAT_EQ(fade->getAnimations()[0].toValue, 0.6f);
    EXPECT_EQ(fade->getRepeatInterval(), 300);
    // With one kind checked a click frees it, back to the default picture, and another takes the
    // source's picture.
    clickKind(kFade);
    EXPECT_EQ(states(), kNoneChosen);
    EXPECT_EQ(fade->getImagePath(), GetDefaultPicturePath());
    clickKind(kMove);
    EXPECT_EQ(page->previewPendant(kMove)->getImagePath(), sourcePicture(L"F"));
    // After "next" the page starts from no source: clicks leave the pictures.
    clickNamed(L"ResEditUnlockChangePendantAddNextBtn");
    EXPECT_EQ(page->pictureSource(), 0);
}

TEST_F(PendantAddPageTest, AFrameSourceAtTheFirstPlaceLoadsItsFramesAndChecksFrameAlone) {
    const std::string frames = R"(<image name="R" x="0" y="0" w="100" h="100"><frameAnimation repeat="1">)"
                               R"(<frame src="f.png" duration="100"/><frame src="f1.png" duration="200"/>)"
                               R"(<frame src="f2.png" duration="300"/></frameAnimation></image>)"
                               "\n";
    // The frames of the layout's first pendant are read too.
    openAddPage(frames + kSources, kVersionVexo91);
    chooseSource(L"R");
    EXPECT_EQ(chosenKinds(), std::vector<int>{kFrame});
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false, true}));
    const std::vector<PictureItemInfo>& loaded = page->previewPendant(kFrame)->framePictures();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[2].value, 300u);
    EXPECT_NE(loaded[1].filePath.find(L"f1.png"), std::wstring::npos);
    // The cells of a VEXO9.1 theme stand on its lock wallpaper.
    EXPECT_EQ(page->kindCell(kFrame)->canvas()->backgroundPicture(),
              sys::utf8ToWide(programFolder()) + L"default9.1/wallpaper/unlock_wallpaper_1.jpg");
}

// The grid makes its cells anew whenever it is laid out: the chosen kind and the enables stay
// with the page rather than with the cells.
TEST_F(PendantAddPageTest, ALayoutOfTheGridKeepsTheChosenKinds) {
    openAddPage(kSources);
    chooseSource(L"S");
    CPendantAddPreview* before = page->kindCell(kZoom);
    page->kindGrid()->NeedUpdate();
    backend->pumpUntilIdle();
    ASSERT_NE(page->kindCell(kZoom), before);
    EXPECT_EQ(chosenKinds(), (std::vector<int>{kZoom, kRotate}));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_EQ(page->previewPendant(kZoom)->getImagePath(), sourcePicture(L"S"));
    EXPECT_EQ(page->kindCell(kZoom)->pendant(), page->previewPendant(kZoom));
    EXPECT_TRUE(page->kindCell(kRotate)->canvas()->isPlaybackRunning());
}

TEST_F(PendantAddPageTest, CellsCanvasesAndContentFollowTheScreenWidth) {
    struct Case {
        int width;
        SIZE cell;
        SIZE canvas;
        int cap;
    };
    // From 1280 up the content keeps its own width (0 here): the layout's, as the page opened.
    const Case cases[] = {{1280, {180, 330}, {180, 300}, 0},
                          {1024, {140, 250}, {140, 220}, 924},
                          {1025, {140, 250}, {140, 220}, 924},
                          {1279, {174, 312}, {174, 274}, 1154}};
    openAddPage("", kVersionVexo80, 0, 1280);
    CControlUI* content = named(L"Ver_unlock_add");
    const int uncapped = content->GetMaxWidth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        backend->setFullScreenClientSize(SIZE{c.width, 800});
        clickAddButton();
        page->kindGrid()->NeedUpdate();
        backend->pumpUntilIdle();
        CPendantAddPreview* cell = page->kindCell(kZoom);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetPos().right - cell->GetPos().left, c.cell.cx);
        EXPECT_EQ(cell->GetPos().bottom - cell->GetPos().top, c.cell.cy);
        EXPECT_EQ(cell->canvas()->GetFixedWidth(), c.canvas.cx);
        EXPECT_EQ(cell->canvas()->GetFixedHeight(), c.canvas.cy);
        EXPECT_EQ(content->GetMaxWidth(), c.cap > 0 ? c.cap : uncapped);
    }
}

// Cells left on the page when the designer goes to another tab do not play there.
TEST_F(PendantAddPageTest, TheCellsPlayOnlyWhileTheAddPageShows) {
    openAddPage("");
    clickKind(kMove);
    clickNamed(L"ResEditUnlockSlideBtn");
    for (int kind = kZoom; kind <= kRotate; ++kind) {
        ASSERT_NE(page->kindCell(kind), nullptr);
        EXPECT_FALSE(page->kindCell(kind)->canvas()->isPlaybackRunning()) << kind;
    }
    host->tabs()->SelectItem(UnlockPageTabs::kPendantAddTab);
    backend->pumpUntilIdle();
    for (int kind = kZoom; kind <= kRotate; ++kind)
        EXPECT_TRUE(page->kindCell(kind)->canvas()->isPlaybackRunning()) << kind;
    EXPECT_EQ(chosenKinds(), std::vector<int>{kMove});
}

// The cells a reload makes while the add page is hidden (a language switch, the theme's pages
// filled again) start hidden and play nothing until the page shows.
TEST_F(PendantAddPageTest, AReloadOnTheHiddenAddPageStartsNoPlayback) {
    openAddPage("");
    clickNamed(L"ResEditUnlockSlideBtn");
    broadcast(kNotifyReloadDataMsg);
    tick(50);
    for (int kind = kStatic; kind <= kFrame; ++kind) {
        ASSERT_NE(page->kindCell(kind), nullptr) << kind;
        EXPECT_FALSE(page->kindCell(kind)->canvas()->isPlaybackRunning()) << kind;
    }
    EXPECT_FALSE(win::NextTimerDue().has_value()) << "a playback timer runs on the hidden page";
    host->tabs()->SelectItem(UnlockPageTabs::kPendantAddTab);
    backend->pumpUntilIdle();
    // The still kinds show their picture again as a stopped playback does.
    for (int kind = kStatic; kind <= kFrame; ++kind)
        EXPECT_TRUE(page->kindCell(kind)->canvas()->isPlaybackRunning()) << kind;
}

// However the designer leaves the add page and the edit page after it (Next to the edit page, a
// pendant saved there, a playback there left running, the close button, another tab), no canvas
// keeps its 20 ms playback timer.
TEST_F(PendantAddPageTest, LeavingTheAddPageLeavesNoPlaybackTimer) {
    struct Case {
        const char* what;
        std::function<void()> leave;
        int tab;
    };
    const Case cases[] = {
        {"next to the edit page",
         [&] {
             clickKind(kRotate);
             clickNamed(L"ResEditUnlockChangePendantAddNextBtn");
         },
         UnlockPageTabs::kPendantEditTab},
        {"a picture, next, then the pendant saved on the edit page",
         [&] {
             EXPECT_TRUE(choosePicture(writeProgramFile("designer/moon.png", wholePng(40, 30))).empty());
             clickKind(kRotate);
             clickNamed(L"ResEditUnlockChangePendantAddNextBtn");
             tick(3);
             boxesOf([&] { clickNamed(L"ResEditUnlockChangePendantEditOKBtn"); }, 1);
         },
         UnlockPageTabs::kAmazingTab},
        // The edit page's playback, left running when the designer goes to another tab, ticked on
        // for nobody.
        {"next, play on the edit page, then another tab",
         [&] {
             clickKind(kRotate);
             clickNamed(L"ResEditUnlockChangePendantAddNextBtn");
             tick(3);
             clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
             tick(3);
             ASSERT_TRUE(host->pendantEditPage()->canvas()->isPlaybackRunning());
             clickNamed(L"ResEditUnlockSlideBtn");
         },
         UnlockPageTabs::kSlideTab},
        {"the close button", [&] { clickNamed(L"ResEditUnlockChangePendantAddItemCloseBtn"); },
         UnlockPageTabs::kAmazingTab},
        {"another tab", [&] { clickNamed(L"ResEditUnlockSlideBtn"); }, UnlockPageTabs::kSlideTab},
    };
    openAddPage("", kVersionVexo91);
    for (const Case& c : cases) {
        if (host->tabs()->GetCurSel() != UnlockPageTabs::kPendantAddTab)
            clickAddButton();
        tick(3);
        ASSERT_TRUE(page->kindCell(kRotate)->canvas()->isPlaybackRunning()) << c.what;
        c.leave();
        ASSERT_EQ(host->tabs()->GetCurSel(), c.tab) << c.what;
        // The pointer's one-shot timers end within the second; a playback's would repeat.
        tick(50);
        EXPECT_FALSE(win::NextTimerDue().has_value()) << c.what << ": a playback timer outlived the page";
    }
}

// The grid laid out again with fewer cells in view (the page narrowed by the error panel's toggle)
// lets the cells of the kinds out of view go and destroys them; the pendants they showed are used
// after that (a source pendant restores every kind) and must not reach a destroyed canvas
// (AddressSanitizer reports the use).
TEST_F(PendantAddPageTest, CellsLetGoByALayoutLeaveNoPendantOnTheirCanvas) {
    openAddPage(kSources);
    ZFlowView* grid = page->kindGrid();
    const RECT full = grid->GetPos();
    const SIZE cell = page->cellSize();
    grid->SetPos(RECT{full.left, full.top, full.left + cell.cx + 20, full.top + cell.cy});
    backend->pumpUntilIdle();
    ASSERT_NE(page->kindCell(kStatic), nullptr);
    ASSERT_EQ(page->kindCell(kRotate), nullptr);
    for (int kind = kZoom; kind <= kFrame; ++kind)
        EXPECT_EQ(page->previewPendant(kind)->getOwner(), nullptr) << kind;
    chooseSource(L"S");
    grid->SetPos(full);
    backend->pumpUntilIdle();
    EXPECT_EQ(chosenKinds(), (std::vector<int>{kZoom, kRotate}));
    EXPECT_EQ(page->kindCell(kRotate)->pendant(), page->previewPendant(kRotate));
    EXPECT_EQ(page->previewPendant(kRotate)->getOwner(), page->kindCell(kRotate)->canvas());
}

// Counts the paints of the window.
struct PaintCounter : IMessageFilterUI {
    LRESULT MessageHandler(UINT message, WPARAM, LPARAM, bool&) override {
        paints += message == win::WM_PAINT ? 1 : 0;
        return 0;
    }
    int paints = 0;
};

// A pendant made with a picture (Static, Next, saved), the add page left; then another theme is
// opened, whose reload remakes the add page's kind cells on the tab that does not show: they do
// not play there, and the program, left alone, keeps no timer and paints nothing.
TEST_F(PendantAddPageTest, AnotherThemeOpenedAfterAPendantWasMadePlaysAndPaintsNothing) {
    openAddPage("", kVersionVexo91);
    EXPECT_TRUE(choosePicture(writeProgramFile("designer/moon.png", wholePng(40, 30))).empty());
    clickKind(kStatic);
    clickNamed(L"ResEditUnlockChangePendantAddNextBtn");
    boxesOf([&] { clickNamed(L"ResEditUnlockChangePendantEditOKBtn"); }, 1);
    ASSERT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab);
    clickNamed(L"ResEditUnlockSlideBtn");
    ASSERT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kSlideTab);
    ASSERT_NE(openLayout(kVersionVexo91, ""), nullptr);
    broadcast(kNotifyReloadDataMsg);
    ASSERT_NE(page->kindCell(kRotate), nullptr);
    for (int kind = kZoom; kind <= kRotate; ++kind)
        EXPECT_FALSE(page->kindCell(kind)->canvas()->isPlaybackRunning()) << kind;
    // The pointer's one-shot timers end within the second; a playback's would repeat.
    tick(50);
    EXPECT_FALSE(win::NextTimerDue().has_value()) << "a timer repeats at rest";
    PaintCounter counter;
    pm().AddMessageFilter(&counter);
    tick(50);
    pm().RemoveMessageFilter(&counter);
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(PendantAddPageTest, AReloadOnTheAddTabHidesTheCaptureButtons) {
    openAddPage("");
    for (const wchar_t* name : {L"ScreenCaptureBtn", L"ScreenCaptureBtnNew", L"CoverCaptureBtn"})
        named(name)->SetVisible(true);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(captureButtons(), (std::vector<bool>{false, false, false}));
    // Six records in the current language, not twelve.
    EXPECT_EQ(page->numberOfCells(), 6);
}

// The page's end while its cells play leaves no playing canvas with a pendant of the page
// (AddressSanitizer checks the pendants are not touched after they are gone).
TEST_F(PendantAddPageTest, ThePageDestroyedWhileItsCellsPlayLeavesNoTimerOrPendant) {
    openAddPage(kSources);
    chooseSource(L"S");
    tick(3);
    ASSERT_TRUE(page->kindCell(kRotate)->canvas()->isPlaybackRunning());
    modules->RemoveAll();
    host = nullptr;
    page = nullptr;
    // The pointer's one-shot timers end within the second; a playback's would repeat.
    tick(50);
    EXPECT_FALSE(win::NextTimerDue().has_value()) << "a timer outlived the page";
}

// A layout without pendants, in each language and display scale.
class PendantAddWithoutPendantsTest : public PendantAddPageTest,
                                      public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        PendantAddPageTest::SetUp();
        backend->setScale(std::get<1>(GetParam()));
    }
};

// "Existing pendant" with none to start from opens the picker, which says so and what to do instead
// (it used to open nothing); OK there keeps the picture and name the card shows.
TEST_P(PendantAddWithoutPendantsTest, ExistingPendantSaysThereIsNoneToStartFrom) {
    const auto [language, scale] = GetParam();
    openAddPage("", kVersionVexo80, language);
    ASSERT_TRUE(host->pendantSet()->items().empty());
    EXPECT_TRUE(choosePicture(writeProgramFile("designer/moon.png", wholePng(40, 30))).empty());
    ASSERT_EQ(nameShown(), L"moon");
    const std::optional<std::wstring> reason =
        pickerReason([&] { clickCardButton(L"ResEditUnlockChangePendantAddItemPendBtn"); },
                     "empty_picker_existing_pendant_x" + std::to_string(scale) + (language == 0 ? "_zh.png" : "_en.png"));
    ASSERT_TRUE(reason.has_value()) << "no picker opened";
    EXPECT_EQ(*reason, GetLanguageText(L"kPendant_picker_no_pendant_to_start_from"));
    EXPECT_NE(*reason, L"kPendant_picker_no_pendant_to_start_from") << "the language has the text";
    EXPECT_EQ(nameShown(), L"moon");
    EXPECT_EQ(page->pictureSource(), 1);
}

INSTANTIATE_TEST_SUITE_P(LanguagesScales, PendantAddWithoutPendantsTest,
                         testing::Combine(testing::Values(0, 1), testing::Values(1, 2)));

}  // namespace
}  // namespace zth::test
