// The simple pages' base driven through a small simple page of the test's own over a VEXO9.1
// theme: its frame at each screen width, the notifications before and after a module is chosen,
// showing and highlighting previews, the batch buttons and dropped files, the capture of a preview
// as the theme's preview picture, and the layer builders. Also pictures of the page in both
// languages for a person to look at.
#include "editkit/simple/colorAndPictureManagerPage.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/textUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "support/faceSet.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "simplePageFixture.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/zFlowView.h"

namespace fs = std::filesystem;

namespace zth::test {
namespace {

using namespace simplepage;
using duilib::test::HostWindow;

// The window stays 1400 wide in each round while only the reported screen width changes, so
// different column widths can come only from the screen.
TEST_F(ManagerPageTest, ColumnsAndCellGapsFollowTheScreenWidth) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    writeSamples("systemui", {"a", "b", "c", "d"});
    // `gapThree` and `gapFour` are the pixels between the first two cells when the page shows
    // three or four previews. The column widths must not depend on that number.
    struct Case {
        int screenWidth;
        int previewColumn, sideColumn, gapThree, gapFour;
    };
    // The widths go in steps. 1920 and 1280 share one row of values, 1024 and 900 share another,
    // and 1152 has its own, so a screen below 1024 gets no narrower columns.
    const Case cases[] = {
        {1920, 890, 280, 87, 34}, {1280, 890, 280, 87, 34}, {1152, 791, 248, 77, 30},
        {1024, 688, 260, 73, 28}, {900, 688, 260, 73, 28},
    };
    for (const Case& c : cases) {
        // Set before the page is created, so the page cannot have worked out its columns from the
        // width of the round before.
        backend->setFullScreenClientSize({c.screenWidth, 700});
        for (const std::size_t count : {3u, 4u}) {
            HostWindow host;
            std::vector<std::string> previews{"a", "b", "c", "d"};
            // Cutting the list to `count` drops "d" in the first round and leaves all four names
            // in the second.
            previews.resize(count);
            auto* simple = new TestSimplePage(&host.manager(), previews);
            simple->setPreviewViewSize(140, 280);
            const HWND window = open(host, simple, 1400, 500);
            ASSERT_NE(window, nullptr);
            simple->selectModuleKey("systemui");
            // The last argument queues the notification instead of handling it inside the call, so
            // the queue has to be pumped before any column or cell is measured.
            host.manager().SendNotify(simple, kRefulshPreviewPictureMsg, 0, 0, true);
            backend->pumpUntilIdle();
            EXPECT_EQ(simple->previewColumn()->GetFixedWidth(), c.previewColumn) << c.screenWidth;
            EXPECT_EQ(simple->sideColumn()->GetFixedWidth(), c.sideColumn) << c.screenWidth;
            ZFlowView* grid = simple->previewGrid();
            ASSERT_GE(grid->cellCount(), 2);
            // Measured from the right edge of cell 0 to the left edge of cell 1: a first cell
            // ending at x = 160 and a second starting at 247 give 87.
            const int gap = grid->cellAt(1)->GetPos().left - grid->cellAt(0)->GetPos().right;
            EXPECT_EQ(gap, count == 3 ? c.gapThree : c.gapFour) << c.screenWidth << " " << count;
            // If the second cell had wrapped to a new row, the horizontal distance above would say
            // nothing about the gap.
            EXPECT_EQ(grid->cellAt(1)->GetPos().top, grid->cellAt(0)->GetPos().top) << "one row";
        }
    }
}

// The page is opened but `choose` is never called. A queued refresh, a grid message, the broadcast
// and a click on an upload button must then build no controls, call none of the recorded hooks and
// open no dialog.
TEST_F(ManagerPageTest, WithoutAModuleThePageStaysEmptyAndIgnoresNotifications) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    pm().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
    pm().SendNotify(page, kMessageSetPreviewIndex);
    pm().SendNotify(nullptr, kReloadHistoryThemes);
    click(otherUpload);
    backend->pumpUntilIdle();
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_TRUE(page->calls.empty());
    EXPECT_EQ(page->previewGrid(), nullptr);
    EXPECT_TRUE(backend->dialogs().empty());
}

TEST_F(ManagerPageTest, ReturningToTheThemeListHidesTheErrorArea) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    auto* root = new ZVerticalBox;
    auto* errorArea = new CControlUI;
    // The page is handed no pointer to this control, so the name is what identifies it in the
    // window.
    errorArea->SetName(L"ResEditErrorHorLayout");
    errorArea->SetFixedHeight(20);
    root->Add(errorArea);
    openWith(root, 600, 300);
    page = new TestSimplePage(&pm(), kSystemuiPreviews);
    root->Add(page);
    // The notification with a sender has to go first: once the area is hidden, nothing would show
    // whether this one had been ignored.
    pm().SendNotify(errorArea, kReloadHistoryThemes);
    EXPECT_TRUE(errorArea->IsVisible()) << "only the broadcast without a sender counts";
    pm().SendNotify(nullptr, kReloadHistoryThemes);
    EXPECT_FALSE(errorArea->IsVisible());
}

// Builds the page twice for the same module, changing the shown preview, the picture entries and
// the language in between. Whatever still has its old value after the second build was kept
// instead of refreshed.
TEST_F(ManagerPageTest, ASecondModuleKeyRefreshesTheSetPagesAndTheHeader) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    useLanguage(0);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    // `calls` records the hooks in the order they run: items, then pictures, then groups, and only
    // then the selection. The last string holds the index and name of the selected preview.
    EXPECT_EQ(page->calls,
              (std::vector<std::string>{"items", "pictures", "groups", "selected 0 drop down notification"}));
    ASSERT_EQ(page->setPages().size(), 3u);
    EXPECT_EQ(page->setPages()[0]->pictureList()->groups()->front().entries.size(), 1u);
    EXPECT_EQ(page->hintText()->GetFixedHeight(), 15);

    // Moves away from preview 0 first, so that the return to 0 after the second build can be seen.
    page->showPreview(L"switch sort", 2);
    EXPECT_EQ(page->currentPreview(), 2);
    // Two entries in place of one: the first group must grow from 1 to 2, which fails if the set
    // page keeps the table of the first build.
    page->entries = {"pic_a.png", "pic_b.png"};
    useLanguage(1);
    page->calls.clear();
    page->selectModuleKey("systemui");
    // `selectModuleKey` by itself ends after the groups. No "selected" entry follows, although the
    // current preview goes back to 0.
    EXPECT_EQ(page->calls, (std::vector<std::string>{"items", "pictures", "groups"}));
    EXPECT_EQ(page->setPages().size(), 3u);
    EXPECT_EQ(page->setPages()[0]->pictureList()->groups()->front().entries.size(), 2u);
    EXPECT_EQ(page->currentPreview(), 0);
    // The hint doubles from 15 to 30 with the language, so the heights must be worked out again in
    // each build, not only in the first.
    EXPECT_EQ(page->hintText()->GetFixedHeight(), 30);
    EXPECT_EQ(page->legendLabel()->GetFixedWidth(), 140);
    EXPECT_EQ(page->titleLabel()->GetText().str(), GetLanguageText(L"kTransformation_lock_preview_or_select_area"));

    // A refresh queued while the page is hidden is dropped: preview 2 stays shown.
    page->showPreview(L"switch sort", 2);
    page->calls.clear();
    // Hidden before the refresh is queued and still hidden when the queue runs. The second pump,
    // after the page is shown again, proves that the refresh was dropped and not merely put off.
    page->SetVisible(false);
    pm().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
    backend->pumpUntilIdle();
    page->SetVisible(true);
    backend->pumpUntilIdle();
    EXPECT_TRUE(page->calls.empty());
    EXPECT_EQ(page->currentPreview(), 2);
    EXPECT_EQ(selectedCells(), (std::vector<bool>{false, false, true}));
}

// In the Noto faces, whose line is taller than that of the faces the page was laid out in, the
// heading over the previews and the hint under it keep their glyphs whole in both languages (the
// Chinese hint lost the lower third of every glyph, the heading's brackets their bottoms).
TEST_F(ManagerPageTest, TheHeadingAndTheHintOverThePreviewsShowWholeInTheNotoFaces) {
    RUN_UNDER_FACE_SET("noto");
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    for (const int language : {0, 1}) {
        useLanguage(language);
        // The page is opened once, in the first language. The second round keeps it and chooses
        // the module again, so the texts are also checked after a change of language on a living
        // page.
        if (page == nullptr)
            openPage("systemui", kSystemuiPreviews);
        choose("systemui");
        const std::vector<std::string> findings = CheckLayout(page);
        // Only findings about these two texts count; `CheckLayout` may report other controls
        // without failing this test.
        for (CControlUI* text :
             {static_cast<CControlUI*>(page->titleLabel()), static_cast<CControlUI*>(page->hintText())}) {
            // A finding is matched by its opening quote and the first six characters of the text,
            // with no closing quote, so a longer quotation still matches. The cut is made on the
            // wide string, since cutting the UTF-8 bytes could split a Chinese character.
            const std::string start = "\"" + sys::wideToUtf8(text->GetText().str().substr(0, 6));
            for (const std::string& finding : findings)
                EXPECT_EQ(finding.find(start), std::string::npos) << language << ": " << finding;
        }
    }
}

// A rebuild that finds no previews (the theme closed) leaves the set pages no picture tables of
// the rebuild before: those were freed, and resizing the pages read them.
TEST_F(ManagerPageTest, ARebuildWithoutPreviewsLeavesTheSetPagesNoFreedPictures) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    ASSERT_EQ(page->setPages().size(), 3u);
    // There must be a table to lose; otherwise the null pointers expected at the end would prove
    // nothing.
    ASSERT_NE(page->setPages()[0]->pictureList()->groups(), nullptr);
    page->previews.clear();
    // Called twice on purpose. The first call rebuilds with no previews, and the second works on
    // what that rebuild left behind, where a pointer to a freed table would be read.
    page->selectModuleKey("systemui");
    page->selectModuleKey("systemui");
    for (CColorAndPictureSetPage* setPage : page->setPages())
        EXPECT_EQ(setPage->pictureList()->groups(), nullptr);
}

TEST_F(ManagerPageTest, ShowingAPreviewFramesItsCellAloneAndSelectsItsSetPage) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    // Three previews make 0 to 2 the valid range. The indexes just outside it, -1 and 3, must give
    // null instead of reading past the cells.
    EXPECT_EQ(page->cellAtIndex(-1), nullptr);
    EXPECT_EQ(page->cellAtIndex(3), nullptr);
    // One frame at a time, also on the two previews that share set page 0: two would not say
    // which of them is shown.
    EXPECT_EQ(selectedCells(), (std::vector<bool>{true, false, false}));

    struct Case {
        const wchar_t* preview;
        int index;
        std::vector<bool> selected;
        int tabPage;
    };
    // The order matters: each step starts from a different preview, so a frame left on the
    // previous cell shows up. The last step moves to "users", whose index is 1 but whose tab page
    // is 0, so the tab cannot simply be the index.
    const Case cases[] = {
        {L"switch sort", 2, {false, false, true}, 2},
        {L"drop down notification", 0, {true, false, false}, 0},
        {L"switch sort", 2, {false, false, true}, 2},
        {L"users", 1, {false, true, false}, 0},
    };
    for (const Case& c : cases) {
        page->calls.clear();
        page->showPreview(c.preview, c.index);
        EXPECT_EQ(selectedCells(), c.selected) << sys::wideToUtf8(c.preview);
        EXPECT_EQ(page->setPageTab()->GetCurSel(), c.tabPage) << sys::wideToUtf8(c.preview);
        EXPECT_EQ(page->currentPreview(), c.index);
        // Exactly one entry for each call, for example "selected 2 switch sort". A second entry
        // would mean that showing a preview selects twice.
        EXPECT_EQ(page->calls,
                  (std::vector<std::string>{"selected " + std::to_string(c.index) + " " + sys::wideToUtf8(c.preview)}));
    }
}

// Each part marks an extra cell by hand and then sends the grid's message. If the extra mark goes,
// the page has selected its preview again; if it stays, the message was ignored.
TEST_F(ManagerPageTest, TheGridsLayoutMessageReselectsOnlyAPreviewBeyondTheFirst) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    // Selected preview 0: nothing changes.
    cell(2)->setSelected(true);
    // With preview 0 current the extra mark on cell 2 survives, giving true, false, true.
    pm().SendNotify(page->previewGrid(), kMessageSetPreviewIndex);
    EXPECT_EQ(selectedCells(), (std::vector<bool>{true, false, true}));

    page->showPreview(L"switch sort", 2);
    // The same trick with preview 2 current: the reselection must take the mark off cell 0 and
    // leave only cell 2 framed.
    cell(0)->setSelected(true);
    pm().SendNotify(page->previewGrid(), kMessageSetPreviewIndex);
    EXPECT_EQ(selectedCells(), (std::vector<bool>{false, false, true}));

    // Only while a simple module is shown.
    moduleButton->Selected(false);
    cell(0)->setSelected(true);
    pm().SendNotify(page->previewGrid(), kMessageSetPreviewIndex);
    EXPECT_EQ(selectedCells(), (std::vector<bool>{true, false, true}));
}

TEST_F(ManagerPageTest, HoveringAPictureHighlightsItsAreasAndTakesTheSelectedFrameOff) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    // Makes a picture row that is never put into the page. It serves only as the sender of the
    // hint messages, and the page reads from it which picture is meant.
    auto row = [](const char* picture) {
        auto item = std::make_unique<CPictureItem>(85, 85);
        SimplePictureEntry entry;
        entry.moduleName = L"systemui";
        entry.moduleTitle = L"drop down notification";
        entry.pictureName = wide(picture);
        item->setData(0, 0, entry);
        return item;
    };
    const auto picA = row("pic_a.png");
    const auto picB = row("pic_b.png");
    CDrawPictrue* first = cell(0)->picture();
    CDrawPictrue* second = cell(1)->picture();
    CDrawPictrue* third = cell(2)->picture();
    // The starting point for the checks below: the shown cell has a frame 2 wide, which a
    // highlight takes to 0 and the reset must bring back.
    ASSERT_EQ(first->GetBorderSize(), 2);

    // Sent without the queueing argument, so the page has handled it when the call returns and no
    // pump is needed before the checks.
    pm().SendNotify(picA.get(), kNotifyPicHint);
    EXPECT_TRUE(first->findItemByName("accent")->selected);
    EXPECT_TRUE(second->findPoint("slot")->selected);
    // Previews 0 and 1 both have an item named "accent", but in preview 1 it belongs to pic_b.
    // Matching by item name alone would wrongly mark it for pic_a.
    EXPECT_FALSE(second->findItemByName("accent")->selected);
    EXPECT_EQ(first->GetBorderSize(), 0) << "the selected cell's frame goes";
    // Cell 1 ("users") is not the one shown: it has no frame.
    EXPECT_EQ(second->GetBorderSize(), 0);
    EXPECT_EQ(page->hoveredPicture().pictureName, L"pic_a.png");

    pm().SendNotify(picA.get(), kNotifyPicHintReset);
    EXPECT_FALSE(first->findItemByName("accent")->selected);
    EXPECT_FALSE(second->findPoint("slot")->selected);
    // Both width and colour are checked, because the frame has to come back as the selection frame
    // and not just as some border.
    EXPECT_EQ(first->GetBorderSize(), 2);
    EXPECT_EQ(first->GetBorderColor(), 0xFF016CFFu);
    EXPECT_TRUE(page->hoveredPicture().pictureName.empty());

    // Preview 2 shown: a highlight in preview 1 leaves every frame alone.
    page->showPreview(L"switch sort", 2);
    // pic_b has its area in preview 1 only. Preview 2 is the shown one and holds no highlight, so
    // it keeps its frame of 2.
    pm().SendNotify(picB.get(), kNotifyPicHint);
    EXPECT_TRUE(second->findItemByName("accent")->selected);
    EXPECT_EQ(second->GetBorderSize(), 0);
    EXPECT_EQ(third->GetBorderSize(), 2);
    // Moving to another picture clears the first highlight.
    pm().SendNotify(picA.get(), kNotifyPicHint);
    EXPECT_FALSE(second->findItemByName("accent")->selected);
    EXPECT_TRUE(first->findItemByName("accent")->selected);
    EXPECT_EQ(third->GetBorderSize(), 2);
}

TEST_F(ManagerPageTest, BatchButtonsAnswerOnlyForTheShownPreview) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    // One byte of text is enough, as the test looks only at which paths reach the page and never
    // decodes them.
    const std::string a = writeProgramFile("in/a.png", "x");
    const std::string b = writeProgramFile("in/b.png", "x");

    // This button does not belong to the shown preview's set page, so the click must open no
    // dialog and start no batch.
    click(otherUpload);
    backend->pumpUntilIdle();
    EXPECT_TRUE(backend->dialogs().empty());
    EXPECT_TRUE(recorder.of("Notify_Drag_File_Simple").empty());

    CColorAndPictureSetPage* setPage = page->setPages()[0];
    showPictureTab(setPage);
    // The answer has to be in place before the click, because the file dialog is opened and
    // answered while the click is being handled.
    backend->answerOpenFile({wide(a), wide(b)});
    expectBatch();
    click(setPage->uploadButton());
    backend->pumpUntilIdle();
    ASSERT_EQ(backend->dialogs().size(), 1u);
    EXPECT_EQ(page->batchFiles(), (std::vector<std::wstring>{wide(a), wide(b)}));
    ASSERT_EQ(batchStarts(), 1u);
    // The batch is announced with the page as sender, not the set page whose button was clicked.
    EXPECT_EQ(recorder.of("Notify_Drag_File_Simple").back().sender, page);

    // A cancelled dialog leaves an empty list; the upload still starts and ends at once.
    backend->answerOpenFile({});
    click(setPage->uploadButton());
    backend->pumpUntilIdle();
    // The two paths of the first upload must be gone; otherwise a cancelled dialog would upload
    // them again.
    EXPECT_TRUE(page->batchFiles().empty());
    EXPECT_EQ(batchStarts(), 2u);
}

// A drop counts only when the picture list is shown and the point lies on the set pages. The first
// drop breaks the first condition, the second breaks the other, and the third meets both.
TEST_F(ManagerPageTest, FilesDroppedOnTheColourListOrBesideTheSetPagesAreIgnored) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openPage("systemui", kSystemuiPreviews);
    choose("systemui");
    DropBroadcast broadcast(&pm());
    pm().AddMessageFilter(&broadcast);
    // A window receives dropped files only after it has been registered for them.
    win::DragAcceptFiles(hwnd, true);
    // Worked out once and used for the first and third drop, so the only difference between those
    // two is which list is shown.
    const POINT onTab = centre(page->setPageTab());
    const POINT onGrid = centre(page->previewGrid()->cellAt(0));
    // Given in the order b, a, so that the a, b expected at the end shows that the page sorts the
    // dropped files.
    const std::vector<std::wstring> files{L"/t/b.png", L"/t/a.png"};

    ASSERT_TRUE(backend->dropFiles(hwnd, files, onTab.x, onTab.y));
    EXPECT_TRUE(page->batchFiles().empty()) << "the colour list is shown";
    showPictureTab(page->setPages()[0]);
    ASSERT_TRUE(backend->dropFiles(hwnd, files, onGrid.x, onGrid.y));
    EXPECT_TRUE(page->batchFiles().empty()) << "dropped on the previews";
    backend->pumpUntilIdle();
    EXPECT_TRUE(recorder.of("Notify_Drag_File_Simple").empty());

    expectBatch();
    ASSERT_TRUE(backend->dropFiles(hwnd, files, onTab.x, onTab.y));
    EXPECT_EQ(page->batchFiles(), (std::vector<std::wstring>{L"/t/a.png", L"/t/b.png"}));
    backend->pumpUntilIdle();
    EXPECT_EQ(batchStarts(), 1u);
    // The filter is a local object known to the manager by its address, and the manager outlives
    // it, so it has to be taken out before the function ends.
    pm().RemoveMessageFilter(&broadcast);
}

// Adds to the page fixture a way to run one capture to its end, message box included, and to find
// the file it writes.
class CaptureTest : public ManagerPageTest {
protected:
    // Captures the shown preview, answering the message box; its text.
    std::wstring capture() {
        std::wstring text;
        // The handler must be registered before the capture starts, since a modal box holds the
        // calling code until it is answered. It fills the local `text`, which is safe only because
        // the box is closed before `capture` returns.
        backend->expectModal([&](HWND box) {
            ShownMessageBox shown;
            if (readMessageBox(box, shown))
                text = shown.text;
            // Pressed even if the box could not be read, as an unanswered box would block the
            // test. The returned text is then empty.
            pressMessageBoxOk(*backend, box);
        });
        page->captureSimplePreview();
        backend->pumpUntilIdle();
        return text;
    }

    std::string captureFile(const std::string& name) const { return programFolder() + "screencapture/" + name; }
};

TEST_F(CaptureTest, TheShownPreviewBecomesThePreviewPictureOfItsModule) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openPage("launcher", {"launcher", "folder", "simple mode"});
    choose("launcher");
    page->showPreview(L"simple mode", 2);
    backend->pumpUntilIdle();
    // The returned text is compared with the language table, so the check holds in whichever
    // language is active.
    EXPECT_EQ(capture(), GetLanguageText(L"kScreen_Capture_remind"));
    // Two numberings meet here. The captured file carries the index of the shown preview, 2, while
    // the theme stores the picture under its own next free number, 0.
    ASSERT_TRUE(fs::exists(captureFile("preview_launcher_2.jpg")));
    // No picture of that name yet: the theme adds it as the next launcher preview picture.
    const std::string stored = theme->getValue({"preview"}, "preview_launcher_0.jpg");
    ASSERT_FALSE(stored.empty());
    // Equal sizes stand in for a comparison of the contents: the theme holds the captured file and
    // not some other picture.
    EXPECT_EQ(fs::file_size(stored), fs::file_size(captureFile("preview_launcher_2.jpg")));
}

TEST_F(CaptureTest, MessagingAlwaysWritesItsFirstPreviewPictureSteppingTheQualityDown) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openPage("mms", {"a", "b", "c"});
    choose("mms");
    // Preview 2 is shown on purpose: the file must still be named preview_mms_0.jpg, unlike the
    // launcher's, which follows the index.
    page->showPreview(L"c", 2);
    backend->pumpUntilIdle();
    // A canvas of noise is too large for the theme as a JPEG of quality 80.
    HBITMAP canvas = cell(2)->picture()->canvasBitmap();
    ASSERT_NE(canvas, nullptr);
    cairo_surface_t* surface = win::GetBitmapSurface(canvas);
    // The pixels are changed behind cairo's back, so pending drawing is flushed first and the
    // surface is marked dirty afterwards. Without the pair cairo may go on using stale contents.
    cairo_surface_flush(surface);
    // The fixed seed gives the same noise, and so the same file sizes, on each run.
    std::mt19937 random(7);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Fills blocks of 4 by 4 pixels with one colour each. The inner loops write up to row y + 3
    // and column x + 3, so the canvas sides must be multiples of four: with a height of 10, the
    // block at y = 8 would reach row 11.
    for (int y = 0; y < cairo_image_surface_get_height(surface); y += 4)
        for (int x = 0; x < cairo_image_surface_get_width(surface); x += 4) {
            // Keeps 24 random bits for the colour and sets the top byte to FF, so each pixel is
            // opaque.
            const std::uint32_t value = 0xFF000000u | (random() & 0xFFFFFFu);
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    *reinterpret_cast<std::uint32_t*>(pixels + (y + dy) * stride + (x + dx) * 4) = value;
        }
    cairo_surface_mark_dirty(surface);
    // The trial file below is written before any capture has run, so the folder has to be made
    // here.
    fs::create_directories(captureFile(""));
    ASSERT_TRUE(saveBitmapAsJpeg(canvas, wide(captureFile("q80.jpg")), 80));
    // Makes sure the noise really exceeds 307200 bytes (300 x 1024) at quality 80. Only then does
    // a captured file within that limit show that a lower quality was used.
    ASSERT_GT(fs::file_size(captureFile("q80.jpg")), 307200u);

    EXPECT_EQ(capture(), GetLanguageText(L"kScreen_Capture_remind"));
    const std::string file = captureFile("preview_mms_0.jpg");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_LE(fs::file_size(file), 307200u);
    const std::string stored = theme->getValue({"preview"}, "preview_mms_0.jpg");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(fs::file_size(stored), fs::file_size(file));
    // Number 1 stays empty, so the capture replaced picture 0 instead of adding another beside it.
    EXPECT_TRUE(theme->getValue({"preview"}, "preview_mms_1.jpg").empty()) << "no picture was added";
}

// Every quality refused: the designer is told, where the capture used to pass silently.
TEST_F(CaptureTest, APictureTheThemeRefusesAtEveryQualityIsReported) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    // Read before the capture, so the last check can show that a refused picture leaves the
    // theme's value as it was.
    const std::string before = theme->getValue({"preview"}, "preview_mms_0.jpg");
    openPage("mms", {"a", "b", "c"});
    // The size is what sets this page apart from the messaging case above. Lowering the JPEG
    // quality leaves width and height as they are, so no step can make the picture acceptable.
    page->setPreviewViewSize(140, 249);
    page->setPreviewSize(1080, 1920);
    page->selectModuleKey("mms");
    pm().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
    backend->pumpUntilIdle();
    EXPECT_EQ(capture(), GetLanguageText(L"kWarn_error_screencapture_pic"));
    // The JPEG stays in the capture folder even though the theme refused it, so the file's
    // existence alone does not mean success.
    EXPECT_TRUE(fs::exists(captureFile("preview_mms_0.jpg")));
    EXPECT_EQ(theme->getValue({"preview"}, "preview_mms_0.jpg"), before);
}

// Calls the layer builders directly on a page that has no window and no previews, and checks the
// layers they append or change. Only the theme, the language and the module key feed them.
class BuilderTest : public PageTest {
protected:
    // A page of no preview for the module, as the builders see it.
    TestSimplePage& pageFor(const std::string& module) {
        // Each call destroys the page of the call before, so a reference returned earlier must not
        // be used after the next `pageFor`. The null manager means that only methods needing no
        // window can be called on it.
        _page = std::make_unique<TestSimplePage>(nullptr, std::vector<std::string>{});
        _page->selectModuleKey(module);
        return *_page;
    }

    // The theme's home wallpaper replaced by a picture of one colour, as large as the brightness
    // test reads.
    void homeWallpaper(ThemeResource& theme, DWORD argb) {
        gdiplus::Bitmap bitmap(1080, 290);
        // The temporary `Graphics` ends with this statement, so the drawing is finished before the
        // bitmap is encoded below.
        gdiplus::Graphics(&bitmap).Clear(gdiplus::Color(argb));
        // Overwrites the file the theme already points to; the theme's own value does not change.
        // The unnamed stream is closed at the end of the statement, so the next reader finds a
        // complete file.
        std::ofstream(theme.getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg"), std::ios::binary)
            << encodedBytes(bitmap, L"image/jpeg", 90);
    }

    std::unique_ptr<TestSimplePage> _page;
};

TEST_F(BuilderTest, TheBackgroundIsThePreviewsSamplePictureOfTheLanguage) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    struct Case {
        int language;
        const char* module;
        const char* preview;
        const char* path;
    };
    // The path is made of language folder, module, preview, and the preview's name again with
    // "_bg1.png". Language 0 reads from "cn" and language 1 from "en".
    const Case cases[] = {
        {1, "contacts", "dial", "skin/ZRThemeDesign/simplepic/en/contacts/dial/dial_bg1.png"},
        {0, "mms", "mms list", "skin/ZRThemeDesign/simplepic/cn/mms/mms list/mms list_bg1.png"},
    };
    for (const Case& c : cases) {
        // Has to come before the builder runs, as the language folder becomes part of the layer's
        // path.
        useLanguage(c.language);
        std::vector<SimpleItem> layers;
        pageFor(c.module).addBackgroundItem(layers, c.preview);
        ASSERT_EQ(layers.size(), 1u);
        const SimpleItem& layer = layers[0];
        EXPECT_EQ(layer.resourceName, std::string(c.preview) + "_bg1.png");
        EXPECT_EQ(layer.picturePath, wide(programFolder() + c.path));
        EXPECT_EQ((std::vector<int>{layer.x, layer.y, layer.width, layer.height}),
                  (std::vector<int>{0, 0, 1080, 2160}));
        EXPECT_FALSE(layer.isColourable);
        EXPECT_FALSE(layer.isBackground) << "drawn scaled into its rectangle";
        EXPECT_EQ(layer.colour, 0x00FFFFFFu);
    }
}

TEST_F(BuilderTest, TheStatusBarFollowsTheModuleGlobalGreyAndTheWallpapersBrightness) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    useLanguage(1);
    // Set once for the contacts module only. Its "#ff112233" must come back as the layer colour
    // 0xFF112233 in each case that yields a layer.
    ASSERT_EQ(theme->setValue({"contacts", "commonSetting", "text"}, "vexo_color_gray_10", "#ff112233"), 0);
    struct Case {
        const char* module;
        DWORD wallpaper;
        const char* picture;  // null: no layer
    };
    // The first two rows differ only in the wallpaper: white picks the "_ss" picture and black the
    // "_qs" one, while the colour stays the same.
    const Case cases[] = {
        {"contacts", 0xFFFFFFFF, "vexo_color_gray_10_ss.png"},
        {"contacts", 0xFF000000, "vexo_color_gray_10_qs.png"},
        // The global settings show the contacts module's colours.
        {"commonSetting", 0xFFFFFFFF, "vexo_color_gray_10_ss.png"},
        // A module without module-global colours has no value.
        {"wallpaper", 0xFFFFFFFF, nullptr},
    };
    for (const Case& c : cases) {
        // Written anew in each round and before the builder runs, since the brightness is taken
        // from the file's contents.
        homeWallpaper(*theme, c.wallpaper);
        std::vector<SimpleItem> layers;
        pageFor(c.module).addStatusBarItems(layers, "dial");
        if (c.picture == nullptr) {
            EXPECT_TRUE(layers.empty()) << c.module;
            continue;
        }
        ASSERT_EQ(layers.size(), 1u) << c.module;
        EXPECT_EQ(layers[0].resourceName, c.picture);
        // The folder follows the module asked for, even for "commonSetting", whose colour value
        // comes from contacts. Only the value is borrowed, not the picture path.
        EXPECT_EQ(layers[0].picturePath,
                  wide(programFolder() + "skin/ZRThemeDesign/simplepic/en/" + c.module + "/dial/" + c.picture));
        EXPECT_EQ(layers[0].colour, 0xFF112233u);
        EXPECT_FALSE(layers[0].isColourable);
        EXPECT_FALSE(layers[0].hasColour);
    }
}

// Contacts and mms get different values. If they were equal, the global settings could read from
// the wrong module and still pass, which the last check rules out.
TEST_F(BuilderTest, ModuleGlobalColoursOfTheGlobalSettingsAreTheContactsOnes) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    ASSERT_EQ(theme->setValue({"contacts", "commonSetting", "text"}, "vexo_color_gray_10", "#ff445566"), 0);
    ASSERT_EQ(theme->setValue({"mms", "commonSetting", "text"}, "vexo_color_gray_10", "#ff778899"), 0);
    // The comparisons use what the theme gives back and not the literal written above, so they do
    // not depend on the form in which it stores a colour.
    const std::string contacts = theme->getValue({"contacts", "commonSetting", "text"}, "vexo_color_gray_10");
    EXPECT_EQ(pageFor("commonSetting").textColorValue("vexo_color_gray_10"), contacts);
    EXPECT_EQ(pageFor("contacts").textColorValue("vexo_color_gray_10"), contacts);
    EXPECT_EQ(pageFor("mms").textColorValue("vexo_color_gray_10"),
              theme->getValue({"mms", "commonSetting", "text"}, "vexo_color_gray_10"));
    EXPECT_NE(contacts, theme->getValue({"mms", "commonSetting", "text"}, "vexo_color_gray_10"));
}

TEST_F(BuilderTest, SetItemPicturePassesOverFixedLayers) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    useLanguage(1);
    // Two modules get two colours, green and blue, so the colour of a layer tells which module it
    // was read from.
    theme->setSimpleModeValue({"contacts", "dial", "highlight color"}, "#ff00aa00");
    theme->setSimpleModeValue({"commonSetting", "dial", "highlight color"}, "#ff0000aa");
    // Both layers start as copies with the same name, so a search by name alone would find either.
    // Only the mark set on the second one keeps them apart.
    std::vector<SimpleItem> layers(2, SimpleItem("highlight color", L"", 0, 0, 10, 10, false, 0, false, false));
    TestSimplePage::commonSettingColor(layers[1], "dial", "highlight color", true);
    ASSERT_TRUE(layers[1].hiddenFromLookup);
    ASSERT_EQ(layers[1].colour, 0xFF0000AAu);
    // Layer 0 takes the contacts path and 0xFF00AA00, while layer 1 must keep its empty path and
    // 0xFF0000AA.
    pageFor("contacts").setItemPicture(layers, "highlight color", "dial");
    EXPECT_EQ(layers[0].picturePath,
              wide(programFolder() + "skin/ZRThemeDesign/simplepic/en/contacts/dial/highlight color.png"));
    EXPECT_EQ(layers[0].colour, 0xFF00AA00u);
    EXPECT_TRUE(layers[0].isColourable && layers[0].hasColour);
    EXPECT_EQ(layers[1].picturePath, L"");
    EXPECT_EQ(layers[1].colour, 0xFF0000AAu);
}

TEST_F(BuilderTest, TheLauncherWallpaperOfAVideoLockScreenIsTheSidePicture) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    TestSimplePage& page = pageFor("launcher");
    const std::string home = theme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg");
    // Both sides are brought to one form first, since the same file may be spelled with different
    // separators or relative parts.
    EXPECT_EQ(fs::weakly_canonical(fs::path(page.previewWallpaperPath())), fs::weakly_canonical(fs::path(home)));

    ASSERT_EQ(theme->setValue({}, "unlock", "video"), 0);
    // Checked before the side file exists: with a video lock screen and no side picture the path
    // falls back to the default theme's wallpaper.
    EXPECT_EQ(page.previewWallpaperPath(), wide(programFolder() + "default9.1/wallpaper/home_wallpaper_0.jpg"));
    const std::string side = theme->sideFilePath("wallpaper.jpg");
    fs::create_directories(fs::path(side).parent_path());
    // The contents are not a real picture. The method only has to find the file and return its
    // path, so any bytes will do.
    std::ofstream(side, std::ios::binary) << "jpeg";
    EXPECT_EQ(fs::weakly_canonical(fs::path(page.previewWallpaperPath())), fs::weakly_canonical(fs::path(side)));

    delete g_currentTheme;
    // `delete` leaves the old address in the global, so it is set to null by hand. The page must
    // then answer with an empty path instead of reading a freed theme.
    g_currentTheme = nullptr;
    EXPECT_TRUE(page.previewWallpaperPath().empty());
}

TEST_F(ManagerPageTest, PicturesOfThePageInBothLanguages) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    for (int language : {0, 1}) {
        const std::string file =
            programFolder() + (language == 0 ? "skin/ZRThemeDesign/Chinese.ini" : "skin/ZRThemeDesign/English.ini");
        // Appended before `useLanguage`, so the names are already in the file when the language is
        // switched. The leading line break keeps the first entry off an unfinished last line.
        std::ofstream(file, std::ios::app)
            << (language == 0 ? "\nsystemui_drop down notification=下拉通知\nsystemui_users=用户\n"
                                "systemui_switch sort=开关排序\n"
                              : "\nsystemui_drop down notification=Drop-down notifications\nsystemui_users=Users\n"
                                "systemui_switch sort=Switch order\n");
        useLanguage(language);
        HostWindow host;
        writeSamples("systemui", kSystemuiPreviews);
        auto* simple = new TestSimplePage(&host.manager(), kSystemuiPreviews);
        simple->setPreviewViewSize(200, 400);
        const HWND shot = open(host, simple, 1280, 620);
        ASSERT_NE(shot, nullptr);
        // The size has to be set before the module is chosen, because choosing it builds the
        // previews.
        simple->setPreviewSize(1080, 2160);
        simple->selectModuleKey("systemui");
        host.manager().SendNotify(simple, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
        simple->showPreview(L"switch sort", 2);
        // Pumped once more after the selection, so the saved picture shows the frame and the set
        // page of preview 2.
        backend->pumpUntilIdle();
        const std::string path =
            savePicture(shot, std::string("colorAndPictureManagerPage-") + (language == 0 ? "zh" : "en") + ".png");
        // Only the file's existence is tested; a wrong-looking page does not fail here.
        EXPECT_TRUE(fs::exists(path));
    }
}

}  // namespace
}  // namespace zth::test
