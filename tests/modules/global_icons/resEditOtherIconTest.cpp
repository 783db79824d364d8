// The other apps' icons sub-page with its icon style and icon picture pages on the headless
// backend: the preview's size for the theme, the narrow screens, the batch upload by dialog and by
// drop (on the worker above 500 files), replace, delete and empty all, the capture, the wallpaper of
// the video lock screen, and the background numbering of the style page.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "iconsPageFixture.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/otherIconRules.h"
#include "modules/global_icons/resEditOtherIcon.h"
#include "modules/global_icons/resEditOtherIconPicture.h"
#include "modules/global_icons/resEditOtherIconSample.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/shellDrop.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "support/pictureHeaderBytes.h"
#include "ui/shellWorkers.h"
#include "ui/zFlowView.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Turns the window's dropped files into the main window's "Notify_Drag_File" broadcast.
class DropBroadcast : public IMessageFilterUI {
public:
    // The manager is held as a bare pointer, so it has to outlive this filter's use. The fixture
    // registers the filter on the first drop and takes it off again in TearDown.
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        // The window message's wParam is the drop handle, and it is passed on unchanged so that a
        // receiver of the broadcast can read the file list from it. Other messages fall through
        // with the handled flag as the caller set it.
        if (message == win::WM_DROPFILES)
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
        return 0;
    }

private:
    CPaintManagerUI* _manager;
};

// Hosts the icons page and drives its second tab as a designer would: files are written to a
// temporary folder, then uploaded, dropped or put in place of a cell's picture. Answers to dialogs
// are queued before the action that opens them, because the dialog appears while that action is
// still running.
class OtherIconsTest : public IconsPageTest {
protected:
    void TearDown() override {
        // The manager was given the raw filter pointer, while the filter itself dies only with the
        // fixture object, after TearDown. It is therefore taken off while the manager still
        // exists, before the base class tears the page down. A test that dropped nothing has no
        // filter to remove.
        if (_broadcast != nullptr)
            pm().RemoveMessageFilter(_broadcast.get());
        IconsPageTest::TearDown();
    }

    // The other apps' icons tab of a theme of the version.
    void showOtherTab(int version, int language = 0, SIZE screen = {1280, 1024}) {
        // The page must be hosted before a theme is opened into it, and the tab is chosen last so
        // that it shows with the theme already loaded. The default width of 1280 is one at which
        // the page sets no width limits.
        hostPage(language, screen);
        openTheme(version);
        choose(L"ResEditIconOtherBtn");
    }
    void showPictureTab() { choose(L"ResEditIconOtherPictureBtn"); }
    CTabLayoutUI* pages() { return static_cast<CTabLayoutUI*>(named(L"ResEditIconOtherModule")); }
    // Tab 0 is the style page and tab 1 the picture page. A control of another type at that index
    // gives null, which the callers do not test for.
    CResEditOtherIconSample* sample() { return dynamic_cast<CResEditOtherIconSample*>(pages()->GetItemAt(0)); }
    CResEditOtherIconPicture* pictures() { return dynamic_cast<CResEditOtherIconPicture*>(pages()->GetItemAt(1)); }
    CDrawPreview* otherPreview() { return otherIcons()->preview(); }

    // An icon file of the name and size: the header is all the model reads.
    std::string icon(const std::string& name, int side = 192, const std::string& folder = "in") {
        // The folder argument makes it possible to have two files of the same name, such as
        // a/com.same.png and b/com.same.png. Writing the same folder and name again reuses the
        // path.
        return _files.write(folder + "/" + name, wholePng(side, side));
    }
    std::string realIcon(const std::string& name, DWORD colour) {
        // The subfolder has to exist before the picture is written into it. Unlike icon(), this
        // makes a one-colour picture meant to be drawn, for tests where a cell, a layer or a
        // screenshot shows it.
        fs::create_directories(fs::path(_files.path()) / "real");
        return duilib::test::solidPng(_files, "real/" + name, 192, 192, colour);
    }
    std::vector<std::wstring> icons(int count) {
        std::vector<std::wstring> paths;
        // Numbering starts at 1000 so that names all have four digits and sort in the order of
        // their index: icons(45) gives com.batch.app1000.png to com.batch.app1044.png, and index
        // 25 is app1025.
        for (int i = 0; i < count; ++i)
            paths.push_back(sys::utf8ToWide(icon("com.batch.app" + std::to_string(1000 + i) + ".png")));
        return paths;
    }
    // Counts what the theme itself holds, independent of the page's list, so a test can compare
    // the two.
    std::size_t themeIcons() { return g_currentTheme->getChildren({"icons", "thirdparty", "image"}).size(); }

    // Files dropped on the point; the window accepts files from the first drop on.
    void drop(const std::vector<std::wstring>& paths, POINT at) {
        // The filter is installed once and kept for later drops; a second registration would send
        // the broadcast twice for one drop.
        if (_broadcast == nullptr) {
            _broadcast = std::make_unique<DropBroadcast>(&pm());
            pm().AddMessageFilter(_broadcast.get());
            win::DragAcceptFiles(hwnd, true);
        }
        // A failed assertion leaves this helper only, not the test that called it. The pump
        // afterwards lets the window take the drop message and finish the work it starts.
        ASSERT_TRUE(backend->dropFiles(hwnd, paths, at.x, at.y));
        backend->pumpUntilIdle();
    }
    POINT onGrid() { return centre(named(L"ResEditIconOtherPicFirst")); }

    // The situation box's text after `action`; empty when no box was shown.
    std::wstring situationAfter(const std::function<void()>& action) {
        // The number of dialogs is remembered first, because the backend keeps earlier ones too
        // and only a higher count proves that this action showed a box.
        const std::size_t before = backend->dialogs().size();
        backend->answerMessageBox(win::IDOK);
        action();
        backend->pumpUntilIdle();
        if (backend->dialogs().size() == before) {
            backend->answerMessageBox(win::IDOK);  // dropped below: nothing asked
            return L"";
        }
        // If the action showed several boxes, this is the text of the last one.
        return backend->dialogs().back().text;
    }

    // The designer replaces the cell's picture with the file through the cell's file button.
    void replace(ZResPicturePage* grid, int index, const std::string& path) {
        // The grid makes the cells it shows: scroll down until the cell is there.
        const RECT view = grid->flowView()->GetPos();
        // A cell counts as shown only when it lies wholly within the view from top to bottom,
        // since a cut-off cell could put the click point outside the visible part.
        auto shown = [&](CPictureViewCell* cell) {
            return cell != nullptr && cell->GetPos().top >= view.top && cell->GetPos().bottom <= view.bottom;
        };
        CPictureViewCell* cell = PictureCellAt(grid, index);
        // Scrolls from the top in steps of 80 and looks the cell up anew after each step, because
        // the grid may have made it only then. The bound of 20000 ends the search for an index
        // that does not exist. A cell already in view needs no scrolling.
        for (int y = 0; !shown(cell) && y < 20000; y += 80) {
            grid->flowView()->SetScrollPos(SIZE{0, y});
            backend->pumpUntilIdle();
            cell = PictureCellAt(grid, index);
        }
        ASSERT_NE(cell, nullptr) << "cell " << index;
        const POINT over = centre(cell->labelControl());
        backend->mouseMove(hwnd, over.x, over.y);
        backend->pumpUntilIdle();
        // The file choice is queued before the click, as the click opens the file dialog and waits
        // for its result.
        backend->answerOpenFile({sys::utf8ToWide(path)});
        click(cell->replaceButton());
        backend->pumpUntilIdle();
    }

    // Holds the source files that icon() and realIcon() write, so their paths stay usable for the
    // whole test.
    TempDir _files;
    // Null until the first drop; drop() and TearDown both use that to tell whether the filter is
    // registered.
    std::unique_ptr<DropBroadcast> _broadcast;
};

TEST_F(OtherIconsTest, ThePreviewFitsTheThemeVersion) {
    struct Case {
        int version;
        int width;
        int designHeight;
        const char* padding;
    };
    // The preview's height is 506 for both versions, so the taller design gets the narrower
    // preview: 252 wide for 2160, 285 wide for 1920. The narrower one has the larger left padding.
    const Case cases[] = {{kVersionVexo91, 252, 2160, "(46,14,0,0)"}, {kVersionVexo80, 285, 1920, "(30,14,0,0)"}};
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        openTheme(c.version);
        EXPECT_EQ(otherPreview()->GetFixedWidth(), c.width);
        EXPECT_EQ(otherPreview()->GetFixedHeight(), 506);
        EXPECT_EQ(otherPreview()->designRect().bottom, c.designHeight);
        EXPECT_EQ(duilib::test::show(named(L"ResEditIconOtherPreviewPic")->GetPadding()), c.padding);
    }
}

// The full-screen width, and the widths of the pages' area and the style area with its top padding.
struct ScreenCase {
    int screen;
    // In this field and the next, 0 means that the page set no limit; the test turns a control's
    // default maximum width into 0 before comparing.
    int pages;
    int style;
    int styleTop;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one the fixture already has.
class OtherIconsScreenTest : public OtherIconsTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(OtherIconsScreenTest, NarrowScreensNarrowThePagesAndTheStyleArea) {
    const ScreenCase& c = GetParam();
    showOtherTab(kVersionVexo80, 0, SIZE{c.screen, 900});
    // A freshly made control still has the default maximum width, which serves here as the mark
    // for "not limited" without writing the number down.
    const int unlimited = CControlUI().GetMaxWidth();
    const int pages = named(L"Ver_icon_other")->GetMaxWidth();
    EXPECT_EQ(pages == unlimited ? 0 : pages, c.pages);
    CControlUI* style = named(L"Hor_other_samlpe");
    EXPECT_EQ(style->GetMaxWidth() == unlimited ? 0 : style->GetMaxWidth(), c.style);
    EXPECT_EQ(style->GetPadding().top, c.styleTop);
}

// At 1100 both areas are limited but the style area keeps no top padding; at 1024 they are
// narrower still and the padding becomes 28. At 1280 neither width is limited.
INSTANTIATE_TEST_SUITE_P(Screens, OtherIconsScreenTest,
                         testing::Values(ScreenCase{1100, 617, 601, 0}, ScreenCase{1024, 575, 560, 28},
                                         ScreenCase{1280, 0, 0, 0}));

TEST_F(OtherIconsTest, TheUploadReportsTotalSucceededAndFailed) {
    showOtherTab(kVersionVexo91);
    showPictureTab();
    // Only the last file can be stored. The first differs from it by its Chinese name, the second
    // by a side of 100 instead of 192, so the box must report 3 in total, 1 stored and 2 failed.
    const std::vector<std::wstring> chosen{sys::utf8ToWide(icon("微信.png")),
                                           sys::utf8ToWide(icon("com.small.png", 100)),
                                           sys::utf8ToWide(icon("com.good.app.png"))};
    backend->answerOpenFile(chosen);
    const std::wstring text = situationAfter([&] { clickNamed(L"ResEditIconOtherPictureRuleLoadBtn"); });
    EXPECT_EQ(text, L"共上传 3 个图标：成功 1 个，失败 2 个。");
    EXPECT_EQ(backend->dialogs().back().title, L"预览图");
    // Asserted rather than expected, because the next lines read element 0.
    ASSERT_EQ(pictures()->pictures().size(), 1u);
    EXPECT_EQ(pictures()->pictures()[0].resourceName, L"com.good.app.png");
    EXPECT_EQ(pictures()->pictures()[0].formatText, L"尺寸：192*192") << "the first line of a VEXO9.1 cell";
}

TEST_F(OtherIconsTest, TwoFilesOfOneNameCountTwiceButSucceedOnce) {
    showOtherTab(kVersionVexo80);
    showPictureTab();
    // Two folders keep the files apart on disk, while their equal names compete for one entry in
    // the theme. Both count towards the total, but at most one towards the successes.
    const std::vector<std::wstring> files{sys::utf8ToWide(icon("com.same.png", 192, "a")),
                                          sys::utf8ToWide(icon("com.same.png", 192, "b"))};
    situationAfter([&] { drop(files, onGrid()); });
    EXPECT_EQ(pictures()->lastTotal(), 2);
    EXPECT_LE(pictures()->lastSucceeded(), 1);
}

// Up to 500 files are stored at once; above that the worker stores them behind the wait window,
// and the box comes after the window closed, also when the window gave up before the worker ended.
TEST_F(OtherIconsTest, LargeDropsAreStoredByTheWorkerBehindTheWaitWindow) {
    struct Case {
        int files;
        bool waits;
        bool timeOut;
    };
    // 500 is the last count stored without the wait window and 501 the first one that needs it.
    // The third case repeats 501 with the clock moved past the window's limit.
    const Case cases[] = {{500, false, false}, {501, true, false}, {501, true, true}};
    showOtherTab(kVersionVexo80);
    showPictureTab();
    const std::vector<std::wstring> all = icons(501);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + (c.timeOut ? " timed out" : ""));
        const std::vector<std::wstring> files(all.begin(), all.begin() + c.files);
        // A worker that ends before the wait window's loop first goes idle closes the window
        // before the designer could act in it: such a try is made again.
        for (int attempt = 0;; ++attempt) {
            // Each try starts from an empty theme, including a repeated one whose earlier attempt
            // already stored its files; otherwise the counts below would not belong to this drop.
            ASSERT_EQ(g_currentTheme->clearThirdPartyIcons(), 0);
            bool waited = false;
            bool boxAfterWindow = true;
            const std::size_t dialogsBefore = backend->dialogs().size();
            // Registered before the drop, since the wait window opens during it. For 500 files
            // nothing is registered and waited stays false.
            if (c.waits)
                backend->expectModal([&](HWND) {
                    waited = true;
                    // Checked while the wait window is open: an unchanged dialog count means that
                    // the result box has not come up yet.
                    boxAfterWindow = backend->dialogs().size() == dialogsBefore;
                    if (c.timeOut)
                        backend->advanceClock((CResEditOtherIconPicture::kWaitSeconds + 1) * 1000);
                    // The condition never becomes true, so it is not what ends this wait; the
                    // window has to be closed by the worker's end or by its own time limit.
                    backend->pumpUntil([] { return false; });
                });
            const std::wstring text = situationAfter([&] { drop(files, onGrid()); });
            // After a timeout the worker may outlast the window. It is joined before the theme is
            // counted, and before another try clears the theme under it.
            JoinShellWorkers();
            // Attempts 0 to 4 may be repeated; the sixth is judged as it is and fails if the
            // window was still not met. The unused window action is dropped first, so that it does
            // not remain queued beside the one the next try registers.
            if (c.waits && !waited && attempt < 5) {
                backend->clearModalActions();
                continue;
            }
            EXPECT_EQ(backend->pendingModalActions(), 0u);
            EXPECT_EQ(waited, c.waits);
            EXPECT_TRUE(boxAfterWindow);
            // Exactly one box per drop, also when the window timed out: neither the time limit nor
            // the late end of the worker may add a second.
            EXPECT_EQ(backend->dialogs().size(), dialogsBefore + 1);
            EXPECT_EQ(text, L"共上传 " + std::to_wstring(c.files) + L" 个图标：成功 " + std::to_wstring(c.files) +
                                L" 个，失败 0 个。");
            EXPECT_EQ(themeIcons(), static_cast<std::size_t>(c.files));
            EXPECT_EQ(pictures()->pictures().size(), static_cast<std::size_t>(c.files));
            break;
        }
    }
}

TEST_F(OtherIconsTest, DropsOutsideTheGridOrOnAHiddenTabUploadNothing) {
    showOtherTab(kVersionVexo80);
    showPictureTab();
    const std::vector<std::wstring> files{sys::utf8ToWide(icon("com.good.app.png"))};
    EXPECT_EQ(situationAfter([&] { drop(files, centre(named(L"ResEditIconOtherPreviewPic"))); }), L"");
    // The point is read while the grid is still on show, then used after the tab has changed, so
    // the drop lands where the hidden grid was.
    const POINT grid = onGrid();
    choose(L"ResEditIconOtherSampleBtn");
    EXPECT_EQ(situationAfter([&] { drop(files, grid); }), L"");
    EXPECT_EQ(themeIcons(), 0u);
}

TEST_F(OtherIconsTest, AReplaceShowsItsPreviewPageAndOnTheSamePageOnlyRepaints) {
    showOtherTab(kVersionVexo80);
    showPictureTab();
    situationAfter([&] { drop(icons(45), onGrid()); });
    ZResPicturePage* grid = pictures()->grid();
    // Taken after the drop, whose own layouts must not count towards the replaces below.
    const int builds = pictures()->previewBuilds();
    // A preview page holds 20 icons, so index 25 lies on the second page, indexes 20 to 39. That
    // page must show app1020 and app1039, but neither app1019 before it nor app1040 after it.
    replace(grid, 25, realIcon("first.png", 0xFF00FF00));
    EXPECT_EQ(pictures()->currentIndex(), 25);
    EXPECT_EQ(pictures()->previewBuilds(), builds + 1);
    EXPECT_NE(otherPreview()->findItem("com.batch.app1020.png"), nullptr);
    EXPECT_NE(otherPreview()->findItem("com.batch.app1039.png"), nullptr);
    EXPECT_EQ(otherPreview()->findItem("com.batch.app1019.png"), nullptr);
    EXPECT_EQ(otherPreview()->findItem("com.batch.app1040.png"), nullptr);
    // Index 30 is on the page already shown, 20 to 39, so the current index moves while the number
    // of layouts stays the same.
    replace(grid, 30, realIcon("second.png", 0xFFFF0000));
    EXPECT_EQ(pictures()->currentIndex(), 30);
    EXPECT_EQ(pictures()->previewBuilds(), builds + 1) << "the same page is only repainted";
    EXPECT_EQ(pictures()->pictures()[30].resourceName, L"com.batch.app1030.png") << "a replace never renames";
}

// A reload lays the first preview page out again only when what it shows changed: one of its
// pictures, a change made through the canvas, or another page shown before.
TEST_F(OtherIconsTest, AReloadLaysTheFirstPreviewPageOutOnlyWhenWhatItShowsChanged) {
    showOtherTab(kVersionVexo80);
    showPictureTab();
    situationAfter([&] { drop(icons(25), onGrid()); });
    // Sends the notification that makes the page read its pictures again and returns the total of
    // layouts so far, so the checks compare totals rather than single events.
    const auto reload = [&] {
        pm().SendNotify(pictures(), kNofitySelectOtherPicture);
        backend->pumpUntilIdle();
        return pictures()->previewBuilds();
    };
    // The first reload only brings the page to a settled state; the count it returns is the
    // baseline for the next one.
    int builds = reload();
    EXPECT_EQ(reload(), builds) << "nothing changed";

    // The file carries the name of an icon the theme already has, at index 3 and thus on the first
    // preview page, so adding it replaces that icon behind the page's back.
    const std::string replaced = realIcon("com.batch.app1003.png", 0xFF00FF00);
    ASSERT_EQ(g_currentTheme->addThirdPartyIcons({replaced}).at("com.batch.app1003.png"), 0);
    // The expected total is raised along with the check, and the reload after it must leave the
    // total alone: one change causes one layout, not one at each later reload.
    EXPECT_EQ(reload(), ++builds) << "a picture of the page was stored anew";
    EXPECT_EQ(reload(), builds);

    otherPreview()->removeItem("com.batch.app1003.png");
    EXPECT_EQ(reload(), ++builds) << "the canvas was changed";
    EXPECT_NE(otherPreview()->findItem("com.batch.app1003.png"), nullptr);

    // Index 22 is on the second preview page, and showing it adds to the total itself. The
    // baseline is therefore read again before the reload that goes back to the first page and
    // index 0.
    replace(pictures()->grid(), 22, realIcon("later.png", 0xFFFF0000));
    builds = pictures()->previewBuilds();
    EXPECT_EQ(reload(), builds + 1) << "the second page was shown";
    EXPECT_EQ(pictures()->currentIndex(), 0);
}

TEST_F(OtherIconsTest, EmptyAllAsksAndClearsOnlyOnOk) {
    struct Case {
        int icons;
        int answer;
        std::size_t left;
        bool asked;
    };
    // With no icons in the theme there is nothing to confirm, so the button must not open a box at
    // all.
    const Case cases[] = {{3, kMessageBoxOk, 0, true}, {3, kMessageBoxCancel, 3, true}, {0, kMessageBoxOk, 0, false}};
    showOtherTab(kVersionVexo80);
    showPictureTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.icons) + " icons, answer " + std::to_string(c.answer));
        ASSERT_EQ(g_currentTheme->clearThirdPartyIcons(), 0);
        // The theme was cleared directly through the model, so the page has to be told to read it
        // again before the case begins.
        pm().SendNotify(pictures(), kNofitySelectOtherPicture);
        if (c.icons > 0)
            situationAfter([&] { drop(icons(c.icons), onGrid()); });
        // The paths are collected before the button is pressed, because a cleared theme can no
        // longer name its files.
        std::vector<std::string> files;
        for (const auto& [name, path] : g_currentTheme->getChildren({"icons", "thirdparty", "image"}))
            files.push_back(path);
        bool asked = false;
        if (c.asked)
            backend->expectModal([&](HWND box) {
                // Set from inside the box's handler, so it stays false if the button opens no box.
                asked = true;
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                EXPECT_EQ(shown.text, L"确定要删除全部第三方图标吗？");
                if (c.answer == kMessageBoxOk)
                    pressMessageBoxOk(*backend, box);
                else
                    pressMessageBoxCancel(*backend, box);
            });
        clickNamed(L"ResEditIconOtherPicEmptyBtn");
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(themeIcons(), c.left);
        EXPECT_EQ(pictures()->pictures().size(), c.left);
        // The files on disk must follow the answer: gone after OK, still there after Cancel.
        for (const std::string& file : files)
            EXPECT_EQ(fs::exists(fs::u8path(file)), c.left != 0) << file;
    }
}

TEST_F(OtherIconsTest, TheCaptureStoresThePreviewOnlyWhileThisTabIsShown) {
    showOtherTab(kVersionVexo80);
    const std::vector<std::wstring> other = capture();
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0], GetLanguageText(L"kScreen_Capture_remind"));
    const std::string stored = g_currentTheme->getValue({"preview"}, "preview_icons_0.jpg");
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(fs::exists(fs::u8path(stored)));
    // The stored picture is removed so that a capture in the other module would show itself by
    // creating the file again.
    fs::remove(fs::u8path(stored));
    choose(L"ResEditWallpaperBtn");
    pm().SendNotify(named(L"ScreenCaptureBtn"), kNotifyScreenCaptureMsg);
    backend->pumpUntilIdle();
    EXPECT_FALSE(fs::exists(fs::u8path(stored))) << "another module is shown: nothing captured";
}

TEST_F(OtherIconsTest, TheVideoLockScreenWithoutItsPictureFallsBack) {
    showOtherTab(kVersionVexo80);
    choose(L"UserItSelfUnlockVideo_Check");
    // A precondition for both fallbacks below: the theme has no wallpaper.jpg of its own for the
    // video lock screen.
    ASSERT_FALSE(fs::exists(fs::u8path(g_currentTheme->sideFilePath("wallpaper.jpg"))));
    otherIcons()->onShown();
    const std::string home = g_currentTheme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg");
    // Compares the files themselves rather than the text of the paths, so different spellings of
    // one path still match.
    EXPECT_TRUE(fs::equivalent(fs::u8path(sys::wideToUtf8(otherPreview()->backgroundPicture())), fs::u8path(home)))
        << "onShown: the home wallpaper";
    otherIcons()->setVideoUnlock(true);
    EXPECT_EQ(sys::wideToUtf8(otherPreview()->backgroundPicture()),
              programFolder() + "default8.0/wallpaper/home_wallpaper_0.jpg")
        << "setVideoUnlock: the template's";
}

// The style page numbers new backgrounds after every number the theme uses, never 0.
TEST_F(OtherIconsTest, NewBackgroundsTakeAnUnusedNumber) {
    struct Case {
        const char* existing;
        const char* added;
    };
    // The new number is one above the existing background's: 03 is followed by 04, and the name
    // without a number by 01.
    const Case cases[] = {{"icon_background_03.png", "icon_background_04.png"},
                          {"icon_background.png", "icon_background_01.png"}};
    hostPage();
    openTemplateTheme(kVersionVexo80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        // The template's own backgrounds are taken out first, since their numbers would also count
        // when the next free one is sought.
        for (const auto& [name, path] : g_currentTheme->getChildren({"icons", "thirdparty", "mode"}))
            if (name.find("icon_background") != std::string::npos)
                g_currentTheme->removeIconBackground(CResEditOtherIconSample::BackgroundNumber(sys::utf8ToWide(name)));
        const int number = CResEditOtherIconSample::BackgroundNumber(sys::utf8ToWide(c.existing));
        ASSERT_EQ(g_currentTheme->setIconBackground(number, realIcon("old.png", 0xFF0000FF)), 0);
        // The background was set through the model, so the page learns of it only by this
        // broadcast.
        broadcast(kNotifyReloadDataMsg);
        choose(L"ResEditIconOtherBtn");
        // One background and, after it at index 1, the placeholder for adding another.
        ASSERT_EQ(sample()->backgrounds().size(), 2u);
        backend->answerOpenFile({sys::utf8ToWide(realIcon("new.png", 0xFF00FF00))});
        // The click goes to index 1, the placeholder's cell, and wParam names the grid it happened
        // in. The new background then takes index 1 and the placeholder moves to 2.
        pm().SendNotify(sample(), kNotifyClickPictures, reinterpret_cast<WPARAM>(sample()->backgroundGrid()), 1);
        backend->pumpUntilIdle();
        const auto style = g_currentTheme->getChildren({"icons", "thirdparty", "mode"});
        EXPECT_TRUE(style.contains(c.existing));
        EXPECT_TRUE(style.contains(c.added));
        ASSERT_EQ(sample()->backgrounds().size(), 3u);
        EXPECT_EQ(sys::wideToUtf8(sample()->backgrounds()[1].resourceName), c.added);
        EXPECT_TRUE(sample()->backgrounds()[2].fixed) << "the placeholder moved on";
    }
}

TEST_F(OtherIconsTest, SixBackgroundsShowFourAndTheLastOneCannotBeDeleted) {
    hostPage();
    openTemplateTheme(kVersionVexo80);
    for (const auto& [name, path] : g_currentTheme->getChildren({"icons", "thirdparty", "mode"}))
        if (name.find("icon_background") != std::string::npos)
            g_currentTheme->removeIconBackground(CResEditOtherIconSample::BackgroundNumber(sys::utf8ToWide(name)));
    // The gaps are deliberate: the page shows the four lowest numbers, 1, 2, 5 and 7, so index 3
    // is number 07 while 9 and 12 stay unseen. Adding the number to the colour makes each picture
    // different.
    for (int number : {1, 2, 5, 7, 9, 12})
        ASSERT_EQ(g_currentTheme->setIconBackground(
                      number, realIcon("b" + std::to_string(number) + ".png", 0xFF000000u + number)),
                  0);
    broadcast(kNotifyReloadDataMsg);
    choose(L"ResEditIconOtherBtn");
    ASSERT_EQ(sample()->backgrounds().size(), 4u);
    for (const PictureItemInfo& entry : sample()->backgrounds())
        EXPECT_FALSE(entry.fixed) << "no placeholder";
    EXPECT_EQ(sample()->backgrounds()[3].resourceName, L"icon_background_07.png");

    // Deleting icon_background_12.png, which the page does not show, goes through the model.
    ASSERT_EQ(g_currentTheme->removeIconBackground(12), 0);
    EXPECT_FALSE(g_currentTheme->getChildren({"icons", "thirdparty", "mode"}).contains("icon_background_12.png"));

    auto deleteFirst = [&] {
        pm().SendNotify(sample(), kDelPictureNotify, reinterpret_cast<WPARAM>(sample()->backgroundGrid()), 0);
        backend->pumpUntilIdle();
    };
    // Removes 1, 2 and 5 from the four shown. Number 7 and the returned placeholder remain, and
    // number 9 is not brought in to fill the list.
    for (int i = 0; i < 3; ++i)
        deleteFirst();
    ASSERT_EQ(sample()->backgrounds().size(), 2u);
    EXPECT_TRUE(sample()->backgrounds()[1].fixed);
    const std::size_t before = backend->dialogs().size();
    backend->answerMessageBox(win::IDOK);
    deleteFirst();
    ASSERT_EQ(backend->dialogs().size(), before + 1);
    EXPECT_EQ(backend->dialogs().back().text, L"Only One");
    EXPECT_EQ(backend->dialogs().back().title, L"Remind");
    EXPECT_EQ(sample()->backgrounds().size(), 2u);
}

TEST_F(OtherIconsTest, AMaskReplaceChangesOnlyLayerTwo) {
    showOtherTab(kVersionVexo80);
    CDrawItem* icon = otherPreview()->findItem("com.sina.weibo.png");
    ASSERT_NE(icon, nullptr);
    // The layers beside the mask are noted before the replace, to be compared afterwards: 1 is the
    // background, 2 the mask and 3 the cover.
    const std::wstring background = icon->layerPicture(1);
    const std::wstring cover = icon->layerPicture(3);
    const std::string mask = realIcon("mask.png", 0xFF123456);
    replace(sample()->maskGrid(), 0, mask);
    // Looked up anew, since the replace may have laid the preview out again and the earlier
    // pointer could then be out of date.
    icon = otherPreview()->findItem("com.sina.weibo.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->layerPicture(1), background);
    // The preview shows the chosen file by its own path, whereas the theme keeps the mask under
    // the fixed name icon_mask.png.
    EXPECT_EQ(sys::wideToUtf8(icon->layerPicture(2)), mask);
    EXPECT_EQ(icon->layerPicture(3), cover);
    EXPECT_EQ(g_currentTheme->getChildren({"icons", "thirdparty", "mode"}).count("icon_mask.png"), 1u);
}

// For a person to look at: the style and the pictures tab of a VEXO9.1 theme with a few icons of
// other apps, in both languages.
TEST_F(OtherIconsTest, StyleAndPicturesTabScreenshots) {
    hostPage();
    openTemplateTheme(kVersionVexo91);
    // A style that shows: a blue background and a mask that keeps the whole picture.
    ASSERT_EQ(g_currentTheme->setIconBackground(1, realIcon("background.png", 0xFF007DFF)), 0);
    ASSERT_EQ(g_currentTheme->setValue({"icons", "thirdparty", "mode"}, "icon_mask.png",
                                       realIcon("icon_mask.png", 0xFF808080)),
              0);
    broadcast(kNotifyReloadDataMsg);
    choose(L"ResEditIconOtherBtn");
    const DWORD colours[] = {0xFF1AAD19, 0xFFE6162D, 0xFF00A3FF, 0xFFFF9900, 0xFF7B3FE4};
    // These pictures are drawn in the screenshots, so they come from realIcon() in five different
    // colours.
    std::vector<std::wstring> files;
    for (int i = 0; i < 5; ++i)
        files.push_back(sys::utf8ToWide(realIcon("com.sample.app" + std::to_string(i) + ".png", colours[i])));
    showPictureTab();
    situationAfter([&] { drop(files, onGrid()); });
    for (int language : {0, 1}) {
        showLanguage(language);
        // Sent after each change of language so that the page is filled again before its tabs are
        // pictured.
        broadcast(kNotifyReloadDataMsg);
        for (const wchar_t* tab : {L"ResEditIconOtherSampleBtn", L"ResEditIconOtherPictureBtn"}) {
            choose(tab);
            savePicture(hwnd, std::string("otherIcons") +
                                  (tab == std::wstring(L"ResEditIconOtherSampleBtn") ? "Style" : "Pictures") +
                                  (language == 0 ? "Chinese" : "English") + ".png");
            EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        }
    }
}

TEST(OtherIconRules, TheListHas85RowsInBothLanguages) {
    EXPECT_EQ(OtherIconRuleRows().size(), 85u);
    int unnamed = 0;
    // A row may lack a Chinese name and still belong to the list; 78 of the 85 have one.
    for (const OtherIconRuleRow& row : OtherIconRuleRows())
        unnamed += row.chineseName == nullptr ? 1 : 0;
    EXPECT_EQ(unnamed, 7);
    const std::wstring english = OtherIconRuleText(1);
    EXPECT_NE(english.find(L"\r\n com.tencent.mm.png -- Wechat\r\n"), std::wstring::npos);
    // A row without a name to show keeps its dashes and ends right after them, without a trailing
    // space.
    EXPECT_NE(english.find(L"\r\n com.letv.android.client.png --\r\n"), std::wstring::npos);
    const std::wstring chinese = OtherIconRuleText(0);
    // The spacing is part of the check: the Chinese text sets two spaces before
    // com.netease.mail.png, where the English lines checked above have one.
    EXPECT_NE(chinese.find(L"\n \n cmb.pb.png -- 招商银行\r\n"), std::wstring::npos);
    EXPECT_NE(chinese.find(L"\r\n  com.netease.mail.png -- "), std::wstring::npos);
}

}  // namespace
}  // namespace zth::test
