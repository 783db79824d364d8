// The amazing wallpaper page driven as the designer drives it: add cells, chosen and dropped
// files, delete buttons, the period combo by keyboard, the switch and the save button, with the
// lists, period and switch read back from the theme opened anew; its layout at 1x and 2x in both
// languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdiplus/pictureCache.h"
#include "editkit/pictures/pictureViewCell.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"
#include "platform/duilib/listLabelElementUI.h"
#include "platform/sys/utf.h"
#include "platform/win/shellDrop.h"
#include "support/faceSet.h"
#include "support/layoutSweep.h"
#include "ui/checkUploadImage.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"
#include "ui/wallpaperBrightness.h"
#include "wallpaperPageFixture.h"

namespace zth::test {
namespace {

// A file left out of an import with the cause of the key.
std::wstring because(const std::wstring& file, const wchar_t* causeKey) {
    return FileRefusalText(file, GetLanguageText(causeKey));
}

// The import's report: how many pictures were added to each list, then each file left out with
// its cause, in the order the page judged them.
std::wstring reportText(int added1920, int added2160, const std::vector<std::wstring>& notAdded) {
    std::wstring text = FormatCountedText(L"kTransformation_lock_picture_wallpapers_batch_added",
                                          std::vector<int>{added1920 + added2160, added1920, added2160});
    if (!notAdded.empty())
        text += L"\n" + FormatCountedText(L"kTransformation_lock_picture_wallpapers_batch_not_added",
                                          std::vector<int>{static_cast<int>(notAdded.size())});
    for (const std::wstring& reason : notAdded)
        text += L"\n" + reason;
    return text;
}

// Removes the file as the grid tells the page of it: the file is gone between the dialog and the add.
struct FileTakenAway {
    std::string path;
    bool onNotify(void* param) {
        if (static_cast<TNotifyUI*>(param)->sType == kAddMultiWallpaperNotify)
            std::filesystem::remove(path);
        return true;
    }
};

TEST(WallpaperPeriodTest, IndexesAndMinutesMapBothWays) {
    EXPECT_EQ(CResEditChangeUnlockPicture::periodMinutes(0), 1);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodMinutes(1), 10);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodMinutes(2), 60);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodMinutes(3), -1);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodMinutes(-1), -1);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodIndex(10), 1);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodIndex(60), 2);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodIndex(-1), 0);
    EXPECT_EQ(CResEditChangeUnlockPicture::periodIndex(5), 0);
}

TEST_F(WallpaperPageTest, ALongerSmallListRefusesItsAddAndTheBigListAddsOneFile) {
    openTheme(kVersionVexo80, 3, 2, 1);
    openPage();
    expectLists(3, 2);
    const std::vector<std::wstring> boxes = boxesOf([&] { click(addButton(page->grid1920())); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_upload_big_wallpaper_pic_first"));
    expectLists(3, 2);
    backend->answerOpenFile({big(7)});
    backend->answerMessageBox(1);
    click(addButton(page->grid2160()));
    backend->pumpUntilIdle();
    ASSERT_GE(backend->dialogs().size(), 2u);
    EXPECT_TRUE(backend->dialogs()[backend->dialogs().size() - 2].multiSelect);
    expectLists(3, 3);
    EXPECT_EQ(lastSystemBox(), reportText(0, 1, {}));
    const std::wstring copy = page->list2160()[2].filePath;
    EXPECT_NE(copy, big(7));
    EXPECT_EQ(TempDir::read(sys::wideToUtf8(copy)), TempDir::read(sys::wideToUtf8(big(7))));
}

// Every add of a list takes several files (it took one at a time while the lists were unequal, or
// with no period chosen): the shorter list is made up first, then both grow in pairs.
TEST_F(WallpaperPageTest, UnequalListsAreMadeUpAndFilledWithSeveralFilesAtOnce) {
    openTheme(kVersionVexo80, 3, 2, 1);
    openPage();
    backend->answerOpenFile({big(7), small(8), big(8), big(9)});
    backend->answerMessageBox(1);
    click(addButton(page->grid2160()));
    backend->pumpUntilIdle();
    expectLists(4, 4);
    EXPECT_EQ(lastSystemBox(), reportText(1, 2, {because(big(9), L"kWarn_wallpaper_batch_unpaired")}));
}

TEST_F(WallpaperPageTest, AddCellsHideAtTheLimitOfThePeriod) {
    openTheme(kVersionVexo80, 6, 6, 10);
    openPage();
    EXPECT_EQ(combo()->GetCurSel(), 1);
    EXPECT_EQ(addButton(page->grid1920()), nullptr);
    EXPECT_EQ(addButton(page->grid2160()), nullptr);
    keyOnCombo(win::VK_UP);
    EXPECT_EQ(storedPeriod(), 1);
    EXPECT_NE(addButton(page->grid1920()), nullptr);
    EXPECT_NE(addButton(page->grid2160()), nullptr);
}

TEST_F(WallpaperPageTest, TheComboIsEnabledOnlyForBalancedListsOfTwoOrMore) {
    const struct {
        int n1920;
        int n2160;
        bool enabled;
    } cases[] = {{1, 1, false}, {3, 2, false}, {2, 2, true}};
    openTheme(kVersionVexo80, 0, 0);
    openPage();
    for (const auto& c : cases) {
        openTheme(kVersionVexo80, c.n1920, c.n2160);
        reloadPage();
        EXPECT_EQ(combo()->IsEnabled(), c.enabled) << c.n1920 << "/" << c.n2160;
    }
}

TEST_F(WallpaperPageTest, ImportsTakePairsAndReportTheCounts) {
    openTheme(kVersionVexo80, 0, 0);
    openPage();
    backend->answerOpenFile({small(0), big(0), small(1), big(1)});
    backend->answerMessageBox(1);
    click(addButton(page->grid1920()));
    backend->pumpUntilIdle();
    expectLists(2, 2);
    EXPECT_EQ(lastSystemBox(), reportText(2, 2, {}));
    EXPECT_EQ(backend->dialogs().back().title, GetLanguageText(L"kTransformation_lock_picture_wallpapers_batch_title"));
}

// Two of one size and one of the other make one pair.
TEST_F(WallpaperPageTest, AnImportWithoutTwinsReportsTheFilesLeftOut) {
    openTheme(kVersionVexo80, 0, 0);
    openPage();
    backend->answerOpenFile({small(2), small(3), big(2)});
    backend->answerMessageBox(1);
    click(addButton(page->grid2160()));
    backend->pumpUntilIdle();
    expectLists(1, 1);
    EXPECT_EQ(lastSystemBox(), reportText(1, 1, {because(small(3), L"kWarn_wallpaper_batch_unpaired")}));
}

// A picture whose header gives the right size but whose image data is cut short is left out, and so
// are a PNG and a JPEG of neither size; the report names each file with its cause.
TEST_F(WallpaperPageTest, AnImportLeavesOutPicturesCutShort) {
    openTheme(kVersionVexo80, 0, 0);
    openPage();
    const auto cut = [this](const std::string& name, int height) {
        return sys::utf8ToWide(
            writeProgramFile("designer/" + name, damagedPicture(Damage::JpegCutWithEndMarker, 1080, height)));
    };
    const std::wstring png = sys::utf8ToWide(writeProgramFile("designer/p.png", wholePng(1080, 1920)));
    const std::wstring odd = jpeg("odd.jpg", 1000, 1000);
    backend->answerOpenFile({small(0), cut("cs.jpg", 1920), big(0), cut("cb.jpg", 2160), small(1), png, odd});
    backend->answerMessageBox(1);
    click(addButton(page->grid1920()));
    backend->pumpUntilIdle();
    expectLists(1, 1);
    const std::wstring oddSize = FileRefusalText(
        odd, FormatIntegersChecked(GetLanguageText(L"kWarn_wallpaper_batch_size"), std::vector<int>{1000, 1000}));
    EXPECT_EQ(lastSystemBox(), reportText(1, 1,
                                          {because(cut("cs.jpg", 1920), L"kWarn_upload_damaged_pic"),
                                           because(cut("cb.jpg", 2160), L"kWarn_upload_damaged_pic"),
                                           because(png, L"kWarn_upload_kind_jpg"), oddSize,
                                           because(small(1), L"kWarn_wallpaper_batch_unpaired")}));
}

// The limit follows the change period: ten pairs changed every minute, six every ten minutes.
TEST_F(WallpaperPageTest, AnImportStopsAtTheListLimitOfThePeriod) {
    const struct {
        int minutes;
        int limit;
    } cases[] = {{1, 10}, {10, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        openTheme(kVersionVexo80, 5, 5, c.minutes);
        if (page == nullptr)
            openPage();
        else
            reloadPage();
        std::vector<std::wstring> files;
        for (int i = 10; i < 18; ++i) {
            files.push_back(small(i));
            files.push_back(big(i));
        }
        backend->answerOpenFile(files);
        backend->answerMessageBox(1);
        click(addButton(page->grid1920()));
        backend->pumpUntilIdle();
        expectLists(c.limit, c.limit);
        std::vector<std::wstring> leftOut;
        for (const bool smallOnes : {true, false})
            for (int i = 10 + c.limit - 5; i < 18; ++i)
                leftOut.push_back(because(smallOnes ? small(i) : big(i), L"kWarn_wallpaper_batch_unpaired"));
        EXPECT_EQ(lastSystemBox(), reportText(c.limit - 5, c.limit - 5, leftOut));
        EXPECT_EQ(addButton(page->grid1920()), nullptr);
    }
}

TEST_F(WallpaperPageTest, OnlyTheLastPairIsDeletedAndItsFilesGo) {
    openTheme(kVersionVexo80, 3, 3, 1);
    openPage();
    EXPECT_EQ(hoverCell(page->grid1920(), 0)->deleteButton(), nullptr) << "the first picture stays";
    const std::vector<std::wstring> refused =
        boxesOf([&] { click(hoverCell(page->grid1920(), 1)->deleteButton()); }, 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], GetLanguageText(L"kWarn_delete_from_lastone"));
    expectLists(3, 3);
    const std::wstring last1920 = page->list1920()[2].filePath;
    const std::wstring last2160 = page->list2160()[2].filePath;
    click(hoverCell(page->grid1920(), 2)->deleteButton());
    backend->pumpUntilIdle();
    expectLists(2, 2);
    EXPECT_FALSE(std::filesystem::exists(sys::wideToUtf8(last1920)));
    EXPECT_FALSE(std::filesystem::exists(sys::wideToUtf8(last2160)));
}

TEST_F(WallpaperPageTest, UnequalListsLoseOnlyTheLongerListsLastPicture) {
    openTheme(kVersionVexo80, 3, 2);
    openPage();
    const std::vector<std::wstring> refused =
        boxesOf([&] { click(hoverCell(page->grid2160(), 1)->deleteButton()); }, 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], GetLanguageText(L"kWarn_delete_remind"));
    expectLists(3, 2);
    click(hoverCell(page->grid1920(), 2)->deleteButton());
    backend->pumpUntilIdle();
    expectLists(2, 2);
}

TEST_F(WallpaperPageTest, TheSaveButtonTellsWhetherTheListsAreBalanced) {
    openTheme(kVersionVexo80, 2, 3);
    openPage();
    g_unlockWallpapersBalanced = true;
    click(saveButton);
    EXPECT_FALSE(g_unlockWallpapersBalanced);
    click(hoverCell(page->grid2160(), 2)->deleteButton());
    backend->pumpUntilIdle();
    click(saveButton);
    EXPECT_TRUE(g_unlockWallpapersBalanced);
}

// The main window reloads a reopened theme while the wallpaper page waits behind another tab:
// the stored period (four pairs each minute: "system.time.min2%4") shows once the page does.
TEST_F(WallpaperPageTest, AReopenedThemeShowsItsPeriodOnAPageThatWasHidden) {
    openTheme(kVersionVexo80, 4, 4, 60);
    openPage();
    EXPECT_EQ(combo()->GetCurSel(), 2);
    page->SetVisible(false);
    openTheme(kVersionVexo80, 4, 4, 1);
    ASSERT_EQ(AmazingLayoutAccess().wallpaperChangePeriod(), 1);
    reloadPage();
    page->SetVisible(true);
    backend->pumpUntilIdle();
    EXPECT_EQ(combo()->GetCurSel(), 0);
    EXPECT_EQ(combo()->GetText().str(), combo()->GetItemAt(0)->GetText().str());
    EXPECT_FALSE(combo()->GetText().IsEmpty());
    EXPECT_EQ(storedPeriod(), 1);
}

// A period chosen by the keys is the designer's choice too: it is stored.
TEST_F(WallpaperPageTest, APeriodChosenByKeyIsStored) {
    openTheme(kVersionVexo80, 3, 3, 1);
    openPage();
    keyOnCombo(win::VK_DOWN);
    EXPECT_EQ(combo()->GetCurSel(), 1);
    EXPECT_EQ(storedPeriod(), 10);
}

// A period the model does not take is no success: a warning, and the combo shows the stored one.
TEST_F(WallpaperPageTest, APeriodTheModelRefusesIsWarnedAndUndone) {
    openTheme(kVersionVexo80, 3, 3, 60);
    openPage();
    auto* unknown = new CListLabelElementUI;
    unknown->SetText(L"2 h");
    combo()->Add(unknown);
    const std::vector<std::wstring> boxes = boxesOf([&] { keyOnCombo(win::VK_DOWN); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_unlock_wallpaper_period_refused"));
    EXPECT_EQ(combo()->GetCurSel(), 2);
    EXPECT_EQ(storedPeriod(), 60);
}

// A picture of the other list's size, or a file gone between the dialog and the add, is left out
// and told in the report; nothing changes.
TEST_F(WallpaperPageTest, RefusedAddsAreReportedAndChangeNothing) {
    openTheme(kVersionVexo80, 3, 2, 1);
    openPage();
    const std::string layout = layoutText();
    // A 1080 x 1920 picture in the big list.
    backend->answerOpenFile({small(5)});
    backend->answerMessageBox(1);
    click(addButton(page->grid2160()));
    backend->pumpUntilIdle();
    EXPECT_EQ(lastSystemBox(), reportText(0, 0, {because(small(5), L"kWarn_wallpaper_batch_unpaired")}));
    FileTakenAway taker{sys::wideToUtf8(big(6))};
    page->OnNotify += duilib::MakeDelegate(&taker, &FileTakenAway::onNotify);
    backend->answerOpenFile({big(6)});
    backend->answerMessageBox(1);
    click(addButton(page->grid2160()));
    backend->pumpUntilIdle();
    page->OnNotify -= duilib::MakeDelegate(&taker, &FileTakenAway::onNotify);
    EXPECT_EQ(lastSystemBox(), reportText(0, 0, {because(big(6), L"kWarn_upload_unreadable_file")}));
    EXPECT_EQ(layoutText(), layout);
    expectLists(3, 2);
}

// A copy the theme cannot take (a folder stands at the next picture's name) is told; the pair
// is not taken and the layout keeps naming only pictures it has.
TEST_F(WallpaperPageTest, AFailedCopyWarnsAndLeavesTheLists) {
    openTheme(kVersionVexo80, 2, 2, 1);
    std::string next;
    {
        auto probe = stored();
        ASSERT_NE(probe, nullptr);
        next = probe->amazing()->wallpaperImagePath(2, sys::wideToUtf8(small(9)), true);
        ASSERT_FALSE(next.empty());
    }
    std::filesystem::remove(next);
    std::filesystem::create_directories(next + "/keep");
    openPage();
    const std::string layout = layoutText();
    backend->answerOpenFile({small(8), big(8)});
    backend->answerMessageBox(1);
    const std::vector<std::wstring> boxes = boxesOf([&] { click(addButton(page->grid1920())); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetLanguageText(L"kWarn_unlock_wallpaper_copy_failed"));
    EXPECT_EQ(lastSystemBox(), reportText(0, 0,
                                          {because(small(8), L"kWarn_wallpaper_batch_not_written"),
                                           because(big(8), L"kWarn_wallpaper_batch_unpaired")}));
    expectLists(2, 2);
    std::vector<std::string> list1920;
    std::vector<std::string> list2160;
    AmazingLayoutAccess().wallpaperPictures(list1920, list2160);
    EXPECT_EQ(list1920.size(), 2u) << "the model names no third picture";
    EXPECT_EQ(list2160.size(), 2u);
    EXPECT_EQ(layoutText(), layout);
}

TEST_F(WallpaperPageTest, ReplacingPictureZeroSurvivesAReopen) {
    openTheme(kVersionVexo80, 3, 3, 1);
    openPage();
    const std::wstring file = small(20);
    backend->answerOpenFile({file});
    click(hoverCell(page->grid1920(), 0)->replaceButton());
    backend->pumpUntilIdle();
    auto theme = stored();
    ASSERT_NE(theme, nullptr);
    std::vector<std::string> list1920;
    std::vector<std::string> list2160;
    theme->amazing()->wallpaperImages(list1920, list2160);
    ASSERT_EQ(list1920.size(), 3u);
    EXPECT_EQ(TempDir::read(list1920[0]), TempDir::read(sys::wideToUtf8(file)));
    reloadPage();
    EXPECT_EQ(sys::wideToUtf8(page->list1920()[0].filePath), list1920[0]);
}

TEST_F(WallpaperPageTest, OnATallThemeASmallPictureShowsItsBigTwin) {
    openTheme(kVersionVexo91, 2, 2, 1);
    openPage();
    click(PictureCellAt(page->grid1920(), 1));
    backend->pumpUntilIdle();
    EXPECT_EQ(background, page->list2160()[1].filePath);
    EXPECT_EQ(canvas->designRect().bottom, 2160);
}

TEST_F(WallpaperPageTest, TheSingleCellShowsTheTemplateForAWrongSizeWallpaper) {
    openTheme(kVersionVexo91, 0, 0);
    ASSERT_EQ(g_currentTheme->setValue({"wallpaper", "image"}, "unlock_wallpaper_1.jpg", sys::wideToUtf8(big(1))), 0);
    const std::wstring own = GetUnlockWallpaperPath();
    ASSERT_NE(own, GetTemplateWallpaperPath(kVersionVexo91, false));
    openPage();
    EXPECT_EQ(page->singleGrid()->items()[0].filePath, own);
    // The theme's file turned into a 1080 x 1920 picture.
    std::filesystem::copy_file(sys::wideToUtf8(small(1)), sys::wideToUtf8(own),
                               std::filesystem::copy_options::overwrite_existing);
    // Rewritten outside the program: a reload sees it once the picture cache looks at the file again.
    backend->clock().advance(zth::gdiplus::PictureCache::kRecheckMs);
    reloadPage();
    EXPECT_EQ(page->singleGrid()->items()[0].filePath, GetTemplateWallpaperPath(kVersionVexo91, false));
}

// A refused wallpaper is told, by name and cause, and cell and preview stay.
TEST_F(WallpaperPageTest, AnyRefusedSingleWallpaperWarnsAndKeepsCellAndPreview) {
    openTheme(kVersionVexo80, 0, 0);
    openPage();
    const std::wstring cellBefore = page->singleGrid()->items()[0].filePath;
    const std::wstring png = sys::utf8ToWide(writeProgramFile("designer/w.png", wholePng(1080, 1920)));
    backend->answerOpenFile({png});
    const std::vector<std::wstring> boxes =
        boxesOf([&] { click(hoverCell(page->singleGrid(), 0)->replaceButton()); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], FileRefusalText(png, GetLanguageText(L"kWarn_upload_kind_jpg")));
    EXPECT_EQ(page->singleGrid()->items()[0].filePath, cellBefore);
    EXPECT_NE(canvas->backgroundPicture(), png);
}

TEST_F(WallpaperPageTest, TheSwitchIsStoredAndDropsFollowIt) {
    openTheme(kVersionVexo80, 0, 0, 0, false);
    openPage();
    DropBroadcast drops(&pm());
    pm().AddMessageFilter(&drops);
    win::DragAcceptFiles(hwnd, true);
    EXPECT_FALSE(switchBox()->GetCheck());
    const POINT at = centre(page);
    ASSERT_TRUE(backend->dropFiles(hwnd, {small(1), big(1)}, at.x, at.y));
    backend->pumpUntilIdle();
    EXPECT_TRUE(page->list1920().empty()) << "ignored while the switch is off";
    click(switchBox());
    backend->pumpUntilIdle();
    EXPECT_TRUE(switchBox()->GetCheck());
    CControlUI* area = pm().FindControl(L"ResEditUnclockWallPaperArrayPaper");
    ASSERT_TRUE(area->IsVisible());
    backend->answerMessageBox(1);
    const POINT inside = centre(area);
    ASSERT_TRUE(backend->dropFiles(hwnd, {small(2), big(2), small(3), big(3)}, inside.x, inside.y));
    backend->pumpUntilIdle();
    expectLists(2, 2);
    EXPECT_EQ(lastSystemBox(), reportText(2, 2, {}));
    EXPECT_TRUE(switchAfterClosing());
    click(switchBox());
    backend->pumpUntilIdle();
    EXPECT_FALSE(switchAfterClosing());
    EXPECT_FALSE(area->IsVisible());
    pm().RemoveMessageFilter(&drops);
}

// The pendant list is 500 wide on any screen (a 1280-wide window leaves it no more room); below
// 1280 pixels of desktop the add row narrows.
TEST_F(WallpaperPageTest, ANarrowScreenNarrowsTheAddRow) {
    openTheme(kVersionVexo80, 0, 0);
    openPage(0, {1200, 900});
    ASSERT_NE(page->pendantPanel(), nullptr);
    EXPECT_EQ(page->pendantPanel()->GetFixedWidth(), 495);
    EXPECT_EQ(pm().FindControl(L"Hor_ResEditUnlockChangePendantPic_AddBTN_up")->GetMaxWidth(), 330);
}

// In the Noto faces, whose line (18 pixels at 13) is taller than the 15-pixel caption lines of the
// picture cells, their format captions ("Format: jpg") keep the descenders of "j", "p" and "g";
// by language.
class WallpaperCaptionFacesTest : public WallpaperPageTest, public ::testing::WithParamInterface<int> {};

TEST_P(WallpaperCaptionFacesTest, TheFormatCaptionsShowWholeInTheNotoFaces) {
    RUN_UNDER_FACE_SET("noto");
    openPendantTheme(2, 2);
    openPage(GetParam());
    std::vector<std::string> captions;
    for (const std::string& finding : CheckLayout(page))
        if (finding.find("jpg") != std::string::npos)
            captions.push_back(finding);
    EXPECT_TRUE(captions.empty()) << FindingLines(captions);
}

INSTANTIATE_TEST_SUITE_P(Languages, WallpaperCaptionFacesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "Chinese" : "English";
                         });

// The page with two pairs and two pendants drawn, at 1x and 2x in both languages: clean, and its
// picture saved.
class WallpaperPageLayout : public LayoutSweepTest<WallpaperPageTest> {};

TEST_P(WallpaperPageLayout, LaysOutCleanly) {
    openPendantTheme(2, 2);
    openPage(language());
    pm().SendNotify(page, kNotifyCreatePendantInPreViewUnlockWallPaper);
    backend->pumpUntilIdle();
    click(page->pendantPanel()->cellOfRow(1)->showBox());
    backend->pumpUntilIdle();
    EXPECT_EQ(page->pendantPanel()->GetFixedWidth(), 495);
    EXPECT_LAYOUT_CLEAN(page);
    savePicture(hwnd, "wallpaper_page_" + SweepConfigName({GetParam(), 0}) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sweep, WallpaperPageLayout, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
