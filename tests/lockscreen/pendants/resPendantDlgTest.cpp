// The pendant picker on the headless backend: which pendants it offers for an option and with
// which tick, the ticking of cells pressed with the mouse, its two buttons, its sizes, the frame
// import of a picture grid through the picker it installs, and its picture in both languages.
#include "lockscreen/pendants/resPendantDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/pendantPicker.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/layoutSweep.h"
#include "support/pageFixture.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "ui/buttonGifUI.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// A test fills a dialog, runs it through show() and reads the outcome from chosenPictures()
// afterwards. Whatever needs the window or its controls has to happen inside the script, because
// the window is gone once show() returns.
class PendantPickerTest : public PageTest {
protected:
    void TearDown() override {
        // The maker is set through a free function and so outlives a single test. Clearing it here
        // keeps a picker installed by one test from being used in the next.
        SetPendantPickerMaker({});
        PageTest::TearDown();
    }

    // Pendants "p0", "p1" ... with a small picture each, bound to no option.
    std::vector<PendantRecord> pendants(int count) {
        // Ids start at 10 and display indexes at 1, so the two never coincide: pendants(2) gives
        // ids 10 and 11 with display indexes 1 and 2.
        std::vector<PendantRecord> list;
        for (int i = 0; i < count; ++i) {
            PendantRecord p;
            p.id = 10 + i;
            p.displayIndex = i + 1;
            p.name = L"p" + std::to_wstring(i);
            // Each picture gets its own shade by adding 0x30 to the lowest colour byte: p0 has
            // 0x60 and p3 has 0xF0. A fifth pendant would carry into the next byte, which still
            // gives a different colour.
            p.picturePath = sys::utf8ToWide(duilib::test::solidPng(_files, "p" + std::to_string(i) + ".png", 24, 24,
                                                  0xFF20A060 + static_cast<DWORD>(i) * 0x30));
            list.push_back(p);
        }
        return list;
    }

    // Shows the dialog modally and runs `script` in its loop; the script must close it.
    int show(CResPendantDlg& dialog, const std::function<void(HWND)>& script) {
        // The action has to be registered first, since showModal returns only after the dialog has
        // been closed, and closing it is the script's work.
        backend->expectModal([&](HWND window) {
            EXPECT_EQ(window, dialog.GetHWND());
            script(window);
        });
        // The result is the code the dialog was closed with: 1 for OK or Return, 2 for the close
        // button or Escape.
        return dialog.showModal(nullptr, L"");
    }

    // The grid is found by its position, as the first child of the root's second child. The casts
    // are unchecked, so a change to the order of the dialog's rows has to be repeated here.
    static ZResPicturePage* gridOf(CResPendantDlg& dialog) {
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        return static_cast<ZResPicturePage*>(static_cast<CContainerUI*>(root->GetItemAt(1))->GetItemAt(0));
    }

    // Clicks the middle of the rectangle the layout gave the control, so the press takes the same
    // way through the window as a real one. The control must already be laid out. Pumping
    // afterwards lets posted messages take effect before the caller looks at the result.
    void clickAt(HWND window, const CControlUI* control) {
        ASSERT_NE(control, nullptr);
        const RECT& rc = control->GetPos();
        backend->click(window, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        backend->pumpUntilIdle();
    }

    // Presses the picture of the grid's cell with the mouse.
    void pressCell(CResPendantDlg& dialog, int index) {
        CPictureViewCell* cell = PictureCellAt(gridOf(dialog), index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        clickAt(dialog.GetHWND(), cell->labelControl());
    }

    // A name that is not found arrives in clickAt as null and fails there without a click, so a
    // script that meant to close the dialog with it has not closed it.
    void pressNamed(CResPendantDlg& dialog, const wchar_t* name) {
        clickAt(dialog.GetHWND(), dialog.paintManager().FindControl(name));
    }

    static std::vector<bool> ticks(const std::vector<PictureItemInfo>& list) {
        std::vector<bool> result;
        for (const PictureItemInfo& item : list)
            result.push_back(item.ticked);
        return result;
    }

    TempDir _files;
};

// Ids {3}, option 9: who is offered, with which tick, and what the caller's own list is told.
TEST_F(PendantPickerTest, OffersThePendantsOfTheOptionAndThoseBoundToNone) {
    struct Case {
        const char* what;
        int id;
        int option;
        bool bound;
        bool offered;
        bool ticked;
    };
    // Only the first case is both bound to option 9 and listed among the chosen ids. The second
    // shows that a pendant bound to nothing is offered whatever option it still carries, and gets
    // no tick even though its number 3 is in the list.
    const Case cases[] = {
        {"id 3, option 9", 3, 9, true, true, true},
        {"id 3, option 4, bound to nothing", 3, 4, false, true, false},
        {"bound to option 4", 3, 4, true, false, false},
        {"id 5, bound to option 9", 5, 9, true, false, false},
        {"id 5, bound to nothing", 5, 0, false, true, false},
    };
    std::vector<PendantRecord> items;
    for (const Case& c : cases) {
        PendantRecord item;
        // All records share id 40 while the display index carries the number of the case, so a
        // match with the chosen list can only come from the display index.
        item.id = 40;
        item.displayIndex = c.id;
        item.visibilityOption = c.option;
        item.inUse = c.bound;
        // Each record starts with the opposite of the expected tick, so the dialog has to write
        // false as well as true into the caller's list; leaving a value alone would fail.
        item.ticked = !c.ticked;
        item.name = sys::utf8ToWide(c.what);
        items.push_back(item);
    }
    CResPendantDlg dialog;
    // The 7 matches no record and must do no harm, and the matching 3 is deliberately not the
    // first in the list.
    dialog.setItemsMarkChosen(items, {7, 3}, 9);
    const std::vector<PictureItemInfo> offered = dialog.chosenPictures();
    // Counts the offered entries while i walks over the cases: the cases at 0, 1 and 4 are offered
    // and have to turn up at 0, 1 and 2.
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(items[i].ticked, c.ticked) << c.what << ": the caller's list";
        if (!c.offered)
            continue;
        ASSERT_LT(next, offered.size()) << c.what;
        EXPECT_EQ(offered[next].displayName, sys::utf8ToWide(c.what));
        EXPECT_EQ(offered[next].ticked, c.ticked) << c.what;
        EXPECT_EQ(offered[next].index, static_cast<int>(next)) << c.what << ": numbered without gaps";
        ++next;
    }
    // Catches surplus entries at the end, which the loop above would not look at.
    EXPECT_EQ(next, offered.size());

    // The same dialog is filled again, which replaces the earlier offer. The first record was
    // ticked by the call before and its display index is in the list given here, yet it must come
    // out without a tick, in the caller's list too.
    dialog.setItems(items, {3});
    ASSERT_EQ(dialog.chosenPictures().size(), items.size()) << "setItems offers every item";
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_FALSE(items[i].ticked) << cases[i].what;
        EXPECT_FALSE(dialog.chosenPictures()[i].ticked) << cases[i].what;
        EXPECT_EQ(dialog.chosenPictures()[i].index, static_cast<int>(i));
    }
}

// The files are appended after what is offered already; each entry is numbered by its place in
// the whole offered list, so that `index` stays its position for the caller.
TEST_F(PendantPickerTest, PictureFilesAreAppendedFromTheFrameFolder) {
    // One pendant takes index 0, so the two files have to be numbered 1 and 2 and not start again
    // from 0.
    std::vector<PendantRecord> items = pendants(1);
    CResPendantDlg dialog;
    dialog.setItems(items, {});
    dialog.setPictureFiles({L"a.jpg", L"b.jpg"});
    const std::vector<PictureItemInfo> offered = dialog.chosenPictures();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].displayName, L"p0");
    const std::wstring folder = sys::utf8ToWide(programFolder()) + L"GifToImage/";
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(offered[i].index, static_cast<int>(i));
        EXPECT_FALSE(offered[i].ticked);
    }
    EXPECT_EQ(offered[1].displayName, L"a.jpg");
    EXPECT_EQ(offered[1].filePath, folder + L"a.jpg");
    EXPECT_EQ(offered[2].filePath, folder + L"b.jpg");
}

TEST_F(PendantPickerTest, PressedCellsAreTickedOneAtATimeOrToggled) {
    struct Case {
        const char* what;
        bool single;
        std::vector<int> presses;
        std::vector<bool> expected;
    };
    // In the last case the presses 0, 2, 3, 0 switch the first cell on and off again, which leaves
    // the third and fourth ticked.
    const Case cases[] = {
        {"single: the tick moves", true, {0, 2}, {false, false, true, false}},
        {"single: a second press keeps it", true, {1, 1}, {false, true, false, false}},
        {"several: each press toggles", false, {0, 2, 3, 0}, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        std::vector<PendantRecord> items = pendants(4);
        CResPendantDlg dialog;
        dialog.setSingleChoice(c.single);
        dialog.setItems(items, {});
        const int result = show(dialog, [&](HWND) {
            for (int index : c.presses)
                pressCell(dialog, index);
            // The cells are compared while the window is open and the dialog's own list after it
            // has closed, so a tick that is only drawn, or only stored, is noticed.
            EXPECT_EQ(ticks(gridOf(dialog)->items()), c.expected) << c.what << ": the cells";
            pressNamed(dialog, L"ResPendantDlgOKBtn");
        });
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_EQ(ticks(dialog.chosenPictures()), c.expected) << c.what;
    }
}

// The pick message is taken only from the dialog's own grid: a null or foreign first parameter
// is passed on untouched and never read as a grid.
TEST_F(PendantPickerTest, APickMessageFromAnotherSenderChangesNothing) {
    std::vector<PendantRecord> items = pendants(2);
    CResPendantDlg dialog;
    dialog.setItems(items, {});
    // A real grid with two entries that belongs to no window. Had the dialog taken the message for
    // it, a tick on its second entry would show in the last check.
    ZResPicturePage stranger(nullptr, false, nullptr, 80, 80, 0, 0);
    std::vector<PictureItemInfo> strangerEntries;
    for (const PendantRecord& pendant : pendants(2))
        strangerEntries.push_back(PendantGridEntry(pendant));
    stranger.setItems(strangerEntries, false);
    show(dialog, [&](HWND hwnd) {
        // The message carries the sending grid in its first parameter and the cell's index in its
        // second. Both foreign senders name cell 1, so a tick on the second pendant would mean one
        // of them was obeyed.
        for (WPARAM sender : {WPARAM{0}, reinterpret_cast<WPARAM>(&stranger)})
            win::SendMessageW(hwnd, win::WM_GRID_TO_PICKER, sender, 1);
        // The same message from the dialog's own grid, for cell 0, does tick. This shows that the
        // two before it were turned down because of their sender.
        win::SendMessageW(hwnd, win::WM_GRID_TO_PICKER, reinterpret_cast<WPARAM>(gridOf(dialog)), 0);
        pressNamed(dialog, L"ResPendantDlgOKBtn");
    });
    EXPECT_EQ(ticks(dialog.chosenPictures()), (std::vector<bool>{true, false}));
    EXPECT_EQ(ticks(stranger.items()), (std::vector<bool>{false, false}));
}

TEST_F(PendantPickerTest, OkGivesOneAndTheCloseButtonTwo) {
    struct Case {
        const char* what;
        int pendants;
        const wchar_t* button;
        WPARAM key;
        int expected;
    };
    // Return and Escape answer as in the program's other dialogs.
    const Case cases[] = {
        {"empty, OK", 0, L"ResPendantDlgOKBtn", 0, 1},
        {"two, OK", 2, L"ResPendantDlgOKBtn", 0, 1},
        {"two, close", 2, L"btn_Pendant_Close", 0, 2},
        {"two, Return", 2, nullptr, win::VK_RETURN, 1},
        {"two, Escape", 2, nullptr, win::VK_ESCAPE, 2},
    };
    for (const Case& c : cases) {
        std::vector<PendantRecord> items = pendants(c.pendants);
        CResPendantDlg dialog;
        dialog.setItemsMarkChosen(items, {}, 3);
        HWND window = nullptr;
        const int result = show(dialog, [&](HWND hwnd) {
            // Kept outside the script so that the handle can still be tested after the dialog has
            // closed.
            window = hwnd;
            if (c.button != nullptr)
                pressNamed(dialog, c.button);
            else
                backend->key(hwnd, c.key);
        });
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_FALSE(win::IsWindow(window)) << c.what;
        // The offered entries stay readable after the window is gone, whichever way it was closed.
        EXPECT_EQ(dialog.chosenPictures().size(), static_cast<std::size_t>(c.pendants)) << c.what;
    }
}

// The tall window keeps its OK button inside: less space above it than in the regular window.
TEST_F(PendantPickerTest, OpensAtItsSizeNeverSmallerAndNeverMaximised) {
    struct Case {
        bool tall;
        int height;
        int gridRow;
    };
    for (const Case& c : {Case{false, 280, 150}, Case{true, 300, 200}}) {
        std::vector<PendantRecord> items = pendants(2);
        CResPendantDlg dialog;
        // The layout is chosen before the dialog is shown, and the window's height and the height
        // of the grid's row both follow from it.
        dialog.tallLayout = c.tall;
        dialog.setItems(items, {});
        show(dialog, [&](HWND hwnd) {
            RECT before;
            win::GetWindowRect(hwnd, &before);
            EXPECT_EQ(before.right - before.left, 554) << c.tall;
            EXPECT_EQ(before.bottom - before.top, c.height) << c.tall;
            // The smallest size equals the opening size, so the window cannot be dragged smaller
            // than its layout needs.
            EXPECT_EQ(dialog.paintManager().GetMinInfo().cx, 554);
            EXPECT_EQ(dialog.paintManager().GetMinInfo().cy, c.height);
            // The grid's parent is the row being measured. The regular window leaves 280 - 150 =
            // 130 for everything else and the tall one 300 - 200 = 100.
            const RECT row = gridOf(dialog)->GetParent()->GetPos();
            EXPECT_EQ(row.bottom - row.top, c.gridRow) << c.tall;
            // This is the command the system sends for maximising, so refusing it here covers more
            // than a missing button would.
            win::SendMessageW(hwnd, win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
            EXPECT_FALSE(win::IsZoomed(hwnd));
            // WM_NCHITTEST takes screen coordinates, so the point in the title row is converted
            // first. The answer HTCAPTION is what lets the user drag the window by that row.
            POINT title{100, 20};
            win::ClientToScreen(hwnd, &title);
            EXPECT_EQ(win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(title.x, title.y)),
                      win::HTCAPTION);
            EXPECT_LAYOUT_CLEAN(dialog.paintManager().GetRoot());
            pressNamed(dialog, L"btn_Pendant_Close");
        });
    }
}

// Through the seam, as the picture grid's frame import uses it.
class FramePickerTest : public PendantPickerTest {
protected:
    // Builds an empty grid in frame mode, so its add cell is what a test can press. The settings
    // are made before the window opens, and the reload and the pump afterwards make sure the cells
    // exist when the grid is returned.
    ZResPicturePage* openFrameGrid() {
        CControlUI* owner = fixed(new CControlUI, L"owner", 0, 1);
        auto* grid = new ZResPicturePage(owner, false, nullptr, 80, 80, 0, 0);
        grid->setName(L"frames");
        grid->setShowAddCell(true);
        grid->setFrameMode(true);
        grid->SetFixedHeight(200);
        grid->setItems({}, false);
        openColumnOf({owner, grid}, 400, 300);
        grid->reload();
        backend->pumpUntilIdle();
        return grid;
    }

    // Presses the grid's add cell with a 3-frame GIF chosen; the picker gets `script`.
    void importThreeFrames(ZResPicturePage* grid, const std::function<void(CResPendantDlg&)>& script) {
        // The frames differ in the first value of their data, so no two of them are the same
        // picture.
        std::vector<GifFrame> frames;
        for (std::uint8_t i = 0; i < 3; ++i)
            frames.push_back(GifFrame{0, 0, 2, 2, 10, {i, 0, 1, 2}});
        // Both answers are queued before the click, in the order they are used: first the file
        // dialog, then the picker that the grid opens for the frames.
        backend->answerOpenFile({sys::utf8ToWide(_files.write("three.gif", gifBytes(2, 2, frames)))});
        backend->expectModal([&](HWND window) {
            // The import creates the dialog itself, so the test can reach it only through its
            // window. duilib keeps the window object in the user data as a CWindowWnd pointer. It
            // has to be read back as that type before the dynamic_cast, which gives null if
            // another kind of window came up.
            auto* dialog = dynamic_cast<CResPendantDlg*>(
                reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr);
            script(*dialog);
        });
        CControlUI* add = nullptr;
        // The search stops at the first add cell; picture cells fail the cast and are passed over.
        for (int i = 0; i < grid->flowView()->cellCount() && add == nullptr; ++i)
            if (auto* cell = dynamic_cast<CButtonAddCell*>(grid->flowView()->cellAt(i)))
                add = cell->addButton();
        ASSERT_NE(add, nullptr);
        click(add);
        backend->pumpUntilIdle();
        // The checks of a test sit in the script, so a picker that never opened would otherwise
        // let them be skipped without a failure.
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "the picker was shown";
    }
};

TEST_F(FramePickerTest, TheTickedFramesOfAGifAreImported) {
    InstallPendantPicker();
    ZResPicturePage* grid = openFrameGrid();
    std::vector<std::wstring> offered;
    importThreeFrames(grid, [&](CResPendantDlg& dialog) {
        RECT rc;
        win::GetWindowRect(dialog.GetHWND(), &rc);
        // The height of 300 shows that the import asks for the tall layout.
        EXPECT_EQ(rc.bottom - rc.top, 300) << "tall";
        EXPECT_EQ(gridOf(dialog)->pictureCount(), 3);
        pressCell(dialog, 0);
        pressCell(dialog, 2);
        // The names are copied while the dialog is open, since it belongs to the import and cannot
        // be asked afterwards.
        for (const PictureItemInfo& entry : dialog.chosenPictures())
            offered.push_back(entry.displayName);
        pressNamed(dialog, L"ResPendantDlgOKBtn");
    });
    // Stops the test before offered[2] is read from a list that is too short.
    ASSERT_EQ(offered.size(), 3u);
    for (const std::wstring& name : offered)
        EXPECT_TRUE(fs::exists(fs::path(programFolder()) / "GifToImage" / sys::wideToUtf8(name)));
    // Cells 0 and 2 were ticked, so the first and third names remain, in the order they were
    // offered, and the frame in the middle is dropped.
    EXPECT_EQ(grid->frameFiles(), (std::vector<std::wstring>{offered[0], offered[2]}));
    EXPECT_EQ(grid->frameCount(), 2);
    EXPECT_TRUE(grid->isImporting());
    // The grid reports the folder of the extracted frames here and not the GIF that was chosen.
    EXPECT_EQ(grid->chosenFile(), sys::utf8ToWide(programFolder()) + L"GifToImage/");
}

TEST_F(FramePickerTest, ClosingThePickerImportsNothing) {
    InstallPendantPicker();
    ZResPicturePage* grid = openFrameGrid();
    importThreeFrames(grid, [&](CResPendantDlg& dialog) {
        // A frame is ticked before closing, so the test shows that the tick is discarded and not
        // merely that nothing had been picked.
        pressCell(dialog, 1);
        pressNamed(dialog, L"btn_Pendant_Close");
    });
    EXPECT_FALSE(grid->isImporting());
    EXPECT_EQ(grid->chosenFile(), L"") << "the owner is told of no folder to import from";
}

// Four pendants, the second one ticked, at 1x and 2x in both languages.
class PendantPickerLayoutTest : public LayoutSweepTest<PendantPickerTest> {};

TEST_P(PendantPickerLayoutTest, ShowsFourPendantsWithTheirTicks) {
    std::vector<PendantRecord> items = pendants(4);
    // The third pendant has display index 3 as well, but is bound to nothing. It is still offered
    // without a tick, so only the second one matches both the list and option 9.
    items[1].displayIndex = 3;
    items[1].visibilityOption = 9;
    items[1].inUse = true;
    CResPendantDlg dialog;
    dialog.setItemsMarkChosen(items, {3}, 9);
    show(dialog, [&](HWND hwnd) {
        backend->pumpUntilIdle();
        savePicture(hwnd, "pendant_picker_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
        EXPECT_EQ(gridOf(dialog)->pictureCount(), 4);
        CPictureViewCell* ticked = PictureCellAt(gridOf(dialog), 1);
        ASSERT_NE(ticked, nullptr);
        EXPECT_TRUE(ticked->checkButton() != nullptr && ticked->checkButton()->IsVisible());
        EXPECT_EQ(dialog.paintManager().FindControl(L"ResNewDlgNewBuildTheme")->GetText().str(),
                  GetLanguageText(L"select_pendent"));
        EXPECT_EQ(dialog.paintManager().FindControl(L"ResPendantDlgOKBtn")->GetText().str(),
                  GetLanguageText(L"kTransformation_lock_new_pendant_page_ok"));
        // Layout findings are only collected here and reported by expectClean() after the dialog
        // has closed, so a finding does not cut the script short.
        add("picker", CheckLayout(dialog.paintManager().GetRoot()));
        pressNamed(dialog, L"btn_Pendant_Close");
    });
    expectClean();
}

// A picker with nothing to offer says, in the grid's place, why it is empty and what makes a
// pendant appear there, instead of an empty white box.
TEST_P(PendantPickerLayoutTest, AnEmptyPickerSaysWhyAndWhatMakesAPendantAppear) {
    // Both pendants are in use under another option than the one asked for and none is chosen, so
    // the list has entries but nothing can be offered. That must give a different text from an
    // empty list.
    std::vector<PendantRecord> applied = pendants(2);
    for (PendantRecord& pendant : applied) {
        pendant.inUse = true;
        pendant.visibilityOption = kVisibilityAlways;
    }
    struct Case {
        const char* name;
        std::vector<PendantRecord> items;
        // Filled as the add page fills it, for a pendant to start a new one from.
        bool startFrom;
        const wchar_t* key;
    };
    const Case cases[] = {
        {"none", {}, false, L"kPendant_picker_no_pendant"},
        {"all_applied", applied, false, L"kPendant_picker_every_pendant_taken"},
        // The add page is where a pendant is made: the text there says what to do instead.
        {"none_to_start_from", {}, true, L"kPendant_picker_no_pendant_to_start_from"},
    };
    for (const Case& c : cases) {
        std::vector<PendantRecord> items = c.items;
        CResPendantDlg dialog;
        dialog.setSingleChoice(true);
        // The first and the last case both pass an empty list, so the text must depend on which of
        // the two calls filled the dialog.
        if (c.startFrom)
            dialog.setItems(items, {});
        else
            dialog.setItemsMarkChosen(items, {}, kVisibilityOnUnlockArea);
        EXPECT_EQ(show(dialog,
                       [&](HWND hwnd) {
                           backend->pumpUntilIdle();
                           savePicture(hwnd, std::string("pendant_picker_empty_") + c.name + "_x" +
                                                 std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
                           CControlUI* reason = dialog.paintManager().FindControl(L"ResPendantDlgEmptyReason");
                           EXPECT_TRUE(reason != nullptr && reason->IsVisible()) << c.name;
                           // If the key gave an empty text, the comparison below could hold
                           // although the user sees nothing.
                           EXPECT_FALSE(GetLanguageText(c.key).empty()) << c.name;
                           // A plain check and not an assertion: the script has to go on to the OK
                           // button even without the control, or the modal loop would not end.
                           if (reason != nullptr) {
                               EXPECT_EQ(reason->GetText().str(), GetLanguageText(c.key)) << c.name;
                           }
                           add(std::string("empty picker ") + c.name, CheckLayout(dialog.paintManager().GetRoot()));
                           pressNamed(dialog, L"ResPendantDlgOKBtn");
                       }),
                  1)
            << c.name;
        EXPECT_TRUE(dialog.chosenPendants().empty()) << c.name;
    }
    expectClean();
}

// Runs both layout tests once for each configuration of the sweep.
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PendantPickerLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
