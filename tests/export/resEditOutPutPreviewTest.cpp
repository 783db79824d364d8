// The export dialog's preview pictures on the headless backend, over a theme made from a template
// in the test's own program folder with generated JPEGs of exact pixel and byte sizes: the list's
// order and tool tips, the add menu, add and replace through the grid's buttons, the cover that
// follows the first lock-screen screenshot, and batches dropped on the grid with their result box.
#include "export/resEditOutPutDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// 300 * 1024 bytes. A picture of exactly this size is expected to be written, and one of 307201
// bytes is expected to be refused by the theme.
constexpr std::size_t kLimitBytes = 307200;

// Each test first opens a theme with theme(), then prepares files, then acts inside show(), whose
// script runs while the dialog's modal loop is active. Answers to file choosers, menus and message
// boxes have to be scripted before the click or drop that brings them up. Files to choose or drop
// go under "in/", apart from the theme's own folder under "res/", so a test can tell its source
// from what was written.
class ExportPreviewTest : public PageTest {
protected:
    // The layout is opened first because its paint window becomes g_mainWindowHandle, which show()
    // later passes to showModal() as the owner.
    void SetUp() override {
        PageTest::SetUp();
        openLayout(L"<HorizontalLayout />", 900, 800);
        g_mainWindowHandle = pm().GetPaintWindow();
        g_exportDialogOpen = true;
    }

    // EXPECT rather than ASSERT, because a function that returns a value cannot use the ASSERT
    // macros. A failed open is therefore recorded and null is returned.
    ThemeResource* theme(int version, bool small = false, const std::string& name = "t") {
        ThemeResource* opened = openTemplateTheme(version, small, true, name);
        EXPECT_NE(opened, nullptr);
        return opened;
    }

    // Ends with a slash, so callers append the file name directly. It has to name the same folder
    // that placeScreenshot() writes to relative to the program folder.
    std::string previewFolder(const std::string& name = "t") const {
        return programFolder() + "res/" + name + "/preview/";
    }

    // A JPEG header declaring the size, padded to `bytes` (a header alone when 0), outside the theme.
    std::wstring jpeg(const std::string& name, int width, int height, std::size_t bytes = 0) {
        // The file keeps the given name, which matters for drops: a batch decides by the file name
        // where a picture goes.
        return sys::utf8ToWide(writeProgramFile("in/" + name, paddedTo(wholeJpeg(width, height), bytes)));
    }

    // A JPEG that decodes: two bands, red above and blue below.
    std::wstring bandedJpeg(const std::string& name, int width, int height) {
        // Rows 0 to height / 2 - 1 are red, so 0 to 1079 for a height of 2160. Tests that expect a
        // cover rendered from the screenshot use this instead of jpeg(), since rendering needs
        // real pixels.
        auto bitmap = makeBitmap(width, height, [&](int, int y) { return y < height / 2 ? 0xFFFF0000u : 0xFF0000FFu; });
        return sys::utf8ToWide(writeProgramFile("in/" + name, encodedBytes(*bitmap, L"image/jpeg", 90)));
    }

    // A screenshot put straight into the theme's preview folder, as an earlier session left it.
    void placeScreenshot(const std::string& name, const std::string& themeName = "t") {
        // Goes past the open ThemeResource, which is not told about the file. The dialog's list
        // shows such files without a reopen, but a test that depends on the theme's own knowledge
        // calls reopen() afterwards.
        writeProgramFile("res/" + themeName + "/preview/" + name, wholeJpeg(1080, 1920));
    }

    // Opens the theme again from its folder, so that it knows the screenshots placed there.
    void reopen(const std::string& name) {
        // The global owns the theme: the old one is deleted here and release() hands the new one
        // over. A pointer obtained earlier from theme() must not be used after this.
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open(name, true, "").release();
        // A failed assertion leaves just this helper, not the calling test.
        ASSERT_NE(g_currentTheme, nullptr);
    }

    // Shows the dialog modally over the main window and runs `script` in its loop; the script's
    // end closes it.
    void show(const std::function<void(CResEditOutPutDlg&)>& script) {
        CResEditOutPutDlg dialog(&pm());
        dialog.setTitleText(L"导出主题");
        dialog.setOkText(L"导出");
        // Registered before showModal(), which does not return until the dialog is closed, so
        // nothing after that call could drive the dialog.
        backend->expectModal([&](HWND) {
            script(dialog);
            // Reached even when an ASSERT in the script fails, because that returns from the
            // script alone. Without it the modal loop would keep running.
            dialog.Close(2);
        });
        dialog.showModal(g_mainWindowHandle, L"导出主题");
    }

    // The grid of the preview row (the tenth row: label, grid, help button).
    static ZResPicturePage* grid(CResEditOutPutDlg& dialog) {
        // The row and the grid are found by position, so inserting or moving a row in the dialog's
        // layout means changing the index 9 here.
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        auto* row = static_cast<CContainerUI*>(root->GetItemAt(9));
        // The checked cast gives null when the control at this place is not the picture grid. The
        // callers use the result without testing it.
        return dynamic_cast<ZResPicturePage*>(row->GetItemAt(1));
    }

    // The file names the grid lists, in order.
    static std::vector<std::string> listed(CResEditOutPutDlg& dialog) {
        std::vector<std::string> names;
        // Items without a path are skipped, so a position in the returned list matches a position
        // in items() only as long as no such item comes before it.
        for (const PictureItemInfo& item : grid(dialog)->items())
            if (!item.filePath.empty())
                names.push_back(fs::path(sys::wideToUtf8(item.filePath)).filename().string());
        return names;
    }

    void clickAt(CResEditOutPutDlg& dialog, const CControlUI* control) {
        ASSERT_NE(control, nullptr);
        // The pointer is moved to the spot before the button goes down there, as with a real
        // mouse, so the control has seen the pointer arrive.
        const POINT at = centre(control);
        backend->mouseMove(dialog.GetHWND(), at.x, at.y);
        backend->click(dialog.GetHWND(), at.x, at.y);
    }

    // The designer replaces the picture of the cell with the file.
    void replaceCell(CResEditOutPutDlg& dialog, int index, const std::wstring& file) {
        ZResPicturePage* page = grid(dialog);
        CPictureViewCell* cell = PictureCellAt(page, index);
        ASSERT_NE(cell, nullptr);
        // The pointer rests on the picture and the messages are pumped before the replace button
        // is used. The cell is then looked up again by index rather than reusing the pointer from
        // before the pumping.
        const POINT at = centre(cell->labelControl());
        backend->mouseMove(dialog.GetHWND(), at.x, at.y);
        backend->pumpUntilIdle();
        // Has to be queued before the click, because the click itself opens the file chooser.
        backend->answerOpenFile({file});
        clickAt(dialog, PictureCellAt(page, index)->replaceButton());
        backend->pumpUntilIdle();
    }

    // The designer chooses the menu entry of the add button, then the file.
    void addThroughMenu(CResEditOutPutDlg& dialog, int entry, const std::wstring& file) {
        ZResPicturePage* page = grid(dialog);
        CButtonUI* add = nullptr;
        // Looks for the add cell by its type, since its position shifts with the number of
        // pictures. The loop ends at the first one found.
        for (int i = 0; i < page->flowView()->cellCount() && add == nullptr; ++i)
            if (auto* cell = dynamic_cast<CButtonAddCell*>(page->flowView()->cellAt(i)))
                add = cell->addButton();
        ASSERT_NE(add, nullptr);
        backend->answerOpenFile({file});
        backend->expectModal([this, entry](HWND menu) {
            // Menu rows are taken as 35 pixels high with the first one hit at y = 18, so entry 1
            // is clicked at y = 53. A change of the menu's row height breaks this.
            backend->mouseMove(menu, 50, 18 + 35 * entry);
            backend->click(menu, 50, 18 + 35 * entry);
        });
        clickAt(dialog, add);
        backend->pumpUntilIdle();
    }

    // The files dropped on the grid; the result box is answered and its text returned.
    std::wstring drop(CResEditOutPutDlg& dialog, const std::vector<std::wstring>& files) {
        backend->answerMessageBox(win::IDOK);
        // The count from before the drop shows whether exactly one box came up because of it.
        const std::size_t before = backend->dialogs().size();
        const POINT at = centre(grid(dialog));
        EXPECT_TRUE(backend->dropFiles(dialog.GetHWND(), files, at.x, at.y));
        backend->pumpUntilIdle();
        // Returns a marker that matches no expected text, so a missing or additional box fails the
        // caller's comparison with a readable message instead of reading the wrong entry.
        if (backend->dialogs().size() != before + 1)
            return L"(no box)";
        const auto& box = backend->dialogs().back();
        EXPECT_EQ(box.title, GetLanguageText(L"vexo_message_text_color"));
        return box.text;
    }

    // The result box's text for the counts.
    static std::wstring result(int total, int written) {
        // A complete batch has a text of its own; any shortfall uses the other one. For instance
        // result(1, 1) takes the first and result(1, 0) the second.
        const std::wstring format =
            GetLanguageText(total == written ? L"kTransformation_lock_picture_wallpapers_batch_result_suc"
                                             : L"kTransformation_lock_picture_time_cut_batch_upload_result");
        // The order is total, written, not written, so result(1, 0) fills in 1, 0, 1. The
        // placeholders in the language texts rely on this order.
        const int values[] = {total, written, total - written};
        return FormatIntegersChecked(format, values);
    }

    // Each warning box is recorded by its text and closed with OK.
    void expectWarning() {
        // One call covers one box, so it is made once for each expected warning, ahead of the
        // action that causes it.
        backend->expectModal([this](HWND box) {
            ShownMessageBox shown;
            EXPECT_TRUE(readMessageBox(box, shown));
            warnings.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    // Collects over the whole test, so a test that loops over cases clears it at the start of
    // each.
    std::vector<std::wstring> warnings;
};

// Number 10 comes before number 2 because the names are compared byte by byte and '1' is less than
// '2'.
TEST_F(ExportPreviewTest, ListsTheScreenshotsByModuleAndWithinOneByTheBytesOfTheirNames) {
    theme(kVersionVexo80);
    placeScreenshot("preview_unlock_10.jpg");
    placeScreenshot("preview_unlock_2.jpg");
    show([&](CResEditOutPutDlg& dialog) {
        const std::vector<std::string> expected = {
            "preview_unlock_0.jpg", "preview_unlock_10.jpg",  "preview_unlock_2.jpg", "preview_widget_0.jpg",
            "preview_icons_0.jpg",  "preview_contacts_0.jpg", "preview_mms_0.jpg",    "preview_systemui_0.jpg",
        };
        EXPECT_EQ(listed(dialog), expected) << "cover and small icons are never listed";
        // Index 1 is the placed number 10, which checks that the tool tip carries the number from
        // the file name and not the position in the list.
        const PictureItemInfo& second = grid(dialog)->items().at(1);
        EXPECT_EQ(second.toolTip,
                  GetLanguageText(L"preview_unlock") + L"10 " + GetLanguageText(L"name") + L": preview_unlock_10.jpg");
        EXPECT_EQ(second.filePath, sys::utf8ToWide(previewFolder() + "preview_unlock_10.jpg"));
        EXPECT_EQ(grid(dialog)->menuEntries().size(), 6u);
    });
}

TEST_F(ExportPreviewTest, ContactsScreenshotsOneAndTwoAreListedOnlyForVexo91) {
    struct Case {
        int version;
        bool listed;
    };
    for (const Case c : {Case{kVersionVexo80, false}, Case{kVersionVexo91, true}}) {
        SCOPED_TRACE(c.version);
        theme(c.version);
        placeScreenshot("preview_contacts_1.jpg");
        placeScreenshot("preview_contacts_2.jpg");
        show([&](CResEditOutPutDlg& dialog) {
            const std::vector<std::string> names = listed(dialog);
            // Counting instead of searching also catches a screenshot that is listed twice.
            EXPECT_EQ(std::count(names.begin(), names.end(), "preview_contacts_1.jpg"), c.listed ? 1 : 0);
            EXPECT_EQ(std::count(names.begin(), names.end(), "preview_contacts_2.jpg"), c.listed ? 1 : 0);
        });
    }
}

TEST_F(ExportPreviewTest, ASmallThemeOffersThreeModulesAndSkipsADroppedMessagingScreenshot) {
    theme(kVersionVexo80, true);
    // The file lies in the theme's folder and must still not be listed, since the small theme
    // offers no messaging module.
    placeScreenshot("preview_mms_0.jpg");
    show([&](CResEditOutPutDlg& dialog) {
        const std::vector<std::string> names = listed(dialog);
        EXPECT_EQ(std::count(names.begin(), names.end(), "preview_mms_0.jpg"), 0);
        EXPECT_EQ(grid(dialog)->menuEntries(),
                  (std::map<int, std::string>{{0, "kMenu_unlock"}, {1, "kMenu_widget"}, {2, "kMenu_icons"}}));
        // The size is the one a VEXO8.0 theme takes, so the refusal comes from the module and not
        // from the dimensions. The box still counts the file: one in total, none written, one left
        // over.
        EXPECT_EQ(drop(dialog, {jpeg("preview_mms_1.jpg", 1080, 1920)}), result(1, 0));
    });
    EXPECT_FALSE(fs::exists(previewFolder() + "preview_mms_1.jpg"));
}

TEST_F(ExportPreviewTest, ReplacingTheFirstLockScreenScreenshotAlsoMakesTheCover) {
    struct Case {
        int version;
        int height;
        bool sameFile;
    };
    // With 1920 rows the screenshot already has the cover's size and the cover holds the same
    // bytes. With 2160 rows the cover has to be rendered anew at 1080 x 1920.
    for (const Case c : {Case{kVersionVexo80, 1920, true}, Case{kVersionVexo91, 2160, false}}) {
        SCOPED_TRACE(c.version);
        theme(c.version);
        const std::wstring chosen = bandedJpeg("shot.jpg", 1080, c.height);
        show([&](CResEditOutPutDlg& dialog) {
            ASSERT_EQ(listed(dialog).at(0), "preview_unlock_0.jpg");
            replaceCell(dialog, 0, chosen);
            // After a replace the item points to the file the designer chose, not to the copy in
            // the theme's folder.
            EXPECT_EQ(grid(dialog)->items().at(0).filePath, chosen);
        });
        const std::string chosenBytes = TempDir::read(sys::wideToUtf8(chosen));
        EXPECT_EQ(TempDir::read(previewFolder() + "preview_unlock_0.jpg"), chosenBytes);
        const std::string cover = previewFolder() + "cover.jpg";
        if (c.sameFile) {
            EXPECT_EQ(TempDir::read(cover), chosenBytes);
            continue;
        }
        const sys::PixelSize size = sys::readJpegSize(cover);
        EXPECT_EQ(size.width, 1080u);
        EXPECT_EQ(size.height, 1920u);
        EXPECT_LE(fs::file_size(cover), kLimitBytes);
        // Rendered from the screenshot: its top is the red band.
        gdiplus::Bitmap rendered(cover);
        gdiplus::Color top;
        // Row 200 lies well inside the red half whether the 2160 rows were scaled or cropped to
        // 1920. The loose bounds below leave room for JPEG loss.
        rendered.GetPixel(540, 200, &top);
        EXPECT_GT(top.GetR(), 200);
        EXPECT_LT(top.GetB(), 60);
    }
}

TEST_F(ExportPreviewTest, AScreenshotOfWrongSizeIsRefusedWithTheVersionsWarning) {
    struct Case {
        int version;
        int height;
        const wchar_t* key;
    };
    // Each version is given the height that the other one accepts, so the test also fails if the
    // two rules or their warnings are swapped.
    for (const Case c : {Case{kVersionVexo80, 2160, L"kWarn_upload_correct_unlock_pic"},
                         Case{kVersionVexo91, 1920, L"kWarn_upload_correct_unlock_pic_nine"}}) {
        SCOPED_TRACE(c.version);
        theme(c.version);
        const std::string before = TempDir::read(previewFolder() + "preview_widget_0.jpg");
        warnings.clear();
        show([&](CResEditOutPutDlg& dialog) {
            expectWarning();
            // Cell 1 is preview_widget_0.jpg, because the template lists one lock-screen
            // screenshot before it. That is the file whose bytes are compared before and after.
            replaceCell(dialog, 1, jpeg("wrong.jpg", 1080, c.height));
        });
        EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(c.key)});
        EXPECT_EQ(TempDir::read(previewFolder() + "preview_widget_0.jpg"), before);
    }
}

TEST_F(ExportPreviewTest, AJpegOfExactly300KBIsTakenByAddReplaceAndBatch) {
    theme(kVersionVexo80);
    // Only the lock-screen screenshot stays listed, so that the add cell is in view.
    for (const char* name : {"preview_widget_0.jpg", "preview_icons_0.jpg", "preview_contacts_0.jpg",
                             "preview_mms_0.jpg", "preview_systemui_0.jpg"})
        fs::remove(previewFolder() + name);
    const std::wstring full = jpeg("full.jpg", 1080, 1920, kLimitBytes);
    show([&](CResEditOutPutDlg& dialog) {
        replaceCell(dialog, 0, full);
        EXPECT_EQ(fs::file_size(previewFolder() + "preview_unlock_0.jpg"), kLimitBytes) << "replace";
        // The widgets entry: the module decides the name, not the file.
        addThroughMenu(dialog, 1, full);
        // The new widget screenshot gets number 1 although the file with number 0 was removed
        // above. The theme has not been reopened since then.
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"preview_unlock_0.jpg", "preview_widget_1.jpg"}));
        EXPECT_EQ(fs::file_size(previewFolder() + "preview_widget_1.jpg"), kLimitBytes) << "add";
        // The dropped name selects the module but not the number: preview_icons_7.jpg is stored as
        // preview_icons_1.jpg.
        EXPECT_EQ(drop(dialog, {jpeg("preview_icons_7.jpg", 1080, 1920, kLimitBytes)}), result(1, 1));
        EXPECT_EQ(fs::file_size(previewFolder() + "preview_icons_1.jpg"), kLimitBytes) << "batch";
        EXPECT_EQ(listed(dialog),
                  (std::vector<std::string>{"preview_unlock_0.jpg", "preview_widget_1.jpg", "preview_icons_1.jpg"}));
    });
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ExportPreviewTest, ABatchWritesByNameUpToTenListedPicturesAndCountsTheRest) {
    struct Case {
        const char* what;
        std::vector<std::string> placed;
        std::vector<std::pair<std::string, std::pair<int, int>>> files;
        int written;
        std::vector<std::string> expectWritten;
        std::vector<std::string> expectAbsent;
    };
    // With the template's six screenshots, ten listed.
    const std::vector<std::string> ten = {"preview_unlock_1.jpg", "preview_unlock_2.jpg", "preview_icons_1.jpg",
                                          "preview_icons_2.jpg"};
    // The first two cases both start from a full list of ten. A file that would add an eleventh is
    // refused, while one with a listed name replaces that picture and leaves the count at ten. The
    // other cases cover the small icon and the cover, which are written without being listed.
    const Case cases[] = {
        {"ten listed, an unmatched widget file",
         ten,
         {{"preview_widget_5.jpg", {1080, 1920}}},
         0,
         {},
         {"preview_widget_1.jpg"}},
        {"ten listed, a matching name still replaces",
         ten,
         {{"preview_unlock_2.jpg", {1080, 1920}}},
         1,
         {"preview_unlock_2.jpg"},
         {}},
        {"small icon of its size", {}, {{"icon_small.jpg", {510, 345}}}, 1, {"icon_small.jpg"}, {}},
        {"small icon turned round", {}, {{"icon_small.jpg", {345, 510}}}, 0, {}, {}},
        {"cover of the screen's size", {}, {{"cover.jpg", {1080, 1920}}}, 1, {"cover.jpg"}, {}},
    };
    // Each dropped file has this size, which no template picture has; larger than a whole JPEG of
    // the screen's size.
    constexpr std::size_t kMarkedBytes = 20000;
    // Numbers the theme names b0, b1 and so on, so what one case writes cannot influence the next.
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "b" + std::to_string(number++);
        theme(kVersionVexo80, false, name);
        for (const std::string& placed : c.placed)
            placeScreenshot(placed, name);
        // Has to follow the placing and precede show(), so that the batch is judged against a
        // theme that knows all the listed pictures.
        reopen(name);
        std::vector<std::wstring> files;
        // This name is the dropped file's and hides the theme's name inside the loop only;
        // previewFolder(name) further down means the theme again.
        for (const auto& [name, size] : c.files)
            files.push_back(jpeg(name, size.first, size.second, kMarkedBytes));
        show([&](CResEditOutPutDlg& dialog) {
            EXPECT_EQ(listed(dialog).size(), 6 + c.placed.size());

            EXPECT_EQ(drop(dialog, files), result(static_cast<int>(files.size()), c.written));
        });
        for (const std::string& written : c.expectWritten)
            EXPECT_EQ(fs::file_size(previewFolder(name) + written), kMarkedBytes) << written;
        for (const std::string& absent : c.expectAbsent)
            EXPECT_FALSE(fs::exists(previewFolder(name) + absent)) << absent;
        // For a refused file the target may be absent or may still be the template's picture.
        // Either is fine as long as it does not have the marked size.
        if (c.written == 0) {
            for (const auto& [file, size] : c.files) {
                const std::string path = previewFolder(name) + file;
                // A missing file counts as 0 bytes, because file_size() would throw for it.
                EXPECT_NE(fs::exists(path) ? fs::file_size(path) : 0u, kMarkedBytes) << file;
            }
        }
    }
}

TEST_F(ExportPreviewTest, ABatchMakesTheCoverFromTheFirstLockScreenScreenshotOnlyWhenThatWasWritten) {
    struct Case {
        const char* what;
        int version;
        bool accepted;
    };
    const Case cases[] = {
        {"VEXO8.0, refused by the theme", kVersionVexo80, false},
        {"VEXO9.1, refused by the theme", kVersionVexo91, false},
        {"VEXO9.1, written", kVersionVexo91, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "c" + std::to_string(number++);
        theme(c.version, false, name);
        const int height = c.version == kVersionVexo91 ? 2160 : 1920;
        // One byte over the theme's limit still rounds down to 300 KB for the dialog's check.
        const std::wstring file = c.accepted ? bandedJpeg("preview_unlock_0.jpg", 1080, height)
                                             : jpeg("preview_unlock_0.jpg", 1080, height, kLimitBytes + 1);
        const std::string cover = previewFolder(name) + "cover.jpg";
        const std::string coverBefore = TempDir::read(cover);
        show([&](CResEditOutPutDlg& dialog) { EXPECT_EQ(drop(dialog, {file}), result(1, c.accepted ? 1 : 0)); });
        // Checks both directions at once: the cover must be unchanged when the screenshot was
        // refused and changed when it was written.
        EXPECT_EQ(TempDir::read(cover) == coverBefore, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(sys::readJpegSize(cover).height, 1920u);
        }
    }
}

TEST_F(ExportPreviewTest, ShowsThePicturesOfSeveralModulesInTheirCells) {
    theme(kVersionVexo80);
    // Listed in the order the grid shows them, lock screen first, so that entry i can be compared
    // with cell i below.
    const std::pair<const char*, std::uint32_t> pictures[] = {
        {"preview_unlock_0.jpg", 0xFFE04040u},
        {"preview_unlock_1.jpg", 0xFFF0A030u},
        {"preview_widget_0.jpg", 0xFF40B060u},
        {"preview_icons_0.jpg", 0xFF4070E0u},
    };
    // The lambda copies the colour into c because a structured binding cannot be captured directly
    // before C++20.
    for (const auto& [name, colour] : pictures)
        writeProgramFile("res/t/preview/" + std::string(name),
                         encodedBytes(*makeBitmap(108, 192, [c = colour](int, int) { return c; }), L"image/jpeg", 90));
    show([&](CResEditOutPutDlg& dialog) {
        backend->pumpUntilIdle();
        const std::string saved = savePicture(dialog.GetHWND(), "exportPreviewList.png");
        gdiplus::Bitmap shot(saved);
        for (int i = 0; i < 4; ++i) {
            // The control's centre is used directly as a position in the saved picture, so that
            // picture has to show the window at one pixel per pixel from its top left corner.
            const POINT at = centre(PictureCellAt(grid(dialog), i)->labelControl());
            gdiplus::Color shown;
            shot.GetPixel(at.x, at.y, &shown);
            const std::uint32_t expected = pictures[i].second;
            // The tolerance absorbs the loss from JPEG coding and scaling. For 0xFFE04040 the red
            // part is 224, so 212 to 236 passes.
            EXPECT_NEAR(shown.GetR(), (expected >> 16) & 0xFF, 12) << pictures[i].first;
            EXPECT_NEAR(shown.GetG(), (expected >> 8) & 0xFF, 12) << pictures[i].first;
            EXPECT_NEAR(shown.GetB(), expected & 0xFF, 12) << pictures[i].first;
        }
    });
}

// The box's text takes its numbers only where the text asks for them: a stray "%s" stays as text.
TEST_F(ExportPreviewTest, TheResultTextIsFilledAsTextNeverAsAFormat) {
    std::string texts = TempDir::read(programFolder() + "skin/ZRThemeDesign/Chinese.ini");
    // The text and its form for one file.
    for (const std::string key : {"kTransformation_lock_picture_time_cut_batch_upload_result=",
                                  "kTransformation_lock_picture_time_cut_batch_upload_result_one="}) {
        // The key includes its equals sign, so the shorter key does not match the line of the one
        // ending in "_one".
        const std::size_t line = texts.find(key);
        ASSERT_NE(line, std::string::npos) << key;
        // Replaces the line up to its line feed, which stays. On a last line without one the count
        // runs past the end and replace() cuts it to the text's length.
        texts.replace(line, texts.find('\n', line) - line, key + "%s %d/%d/%d");
    }
    writeProgramFile("skin/ZRThemeDesign/Chinese.ini", texts);
    // Selected after the file was written, so that the changed texts are the ones loaded.
    useLanguage(0);
    theme(kVersionVexo80);
    // The name other.jpg belongs to no module, so nothing is written and the text for an
    // incomplete batch appears with 1, 0 and 1. Used as a printf format, the "%s" would have
    // consumed the first number.
    show([&](CResEditOutPutDlg& dialog) { EXPECT_EQ(drop(dialog, {jpeg("other.jpg", 1080, 1920)}), L"%s 1/0/1"); });
}

}  // namespace
}  // namespace zth::test
