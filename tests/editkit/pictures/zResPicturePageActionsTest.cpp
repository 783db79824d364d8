// The picture grid's actions on the headless backend, driven as a designer drives them: clicks on
// the cell buttons, the add menu, answered file dialogs and message boxes, presses and drags. A
// log beside the owner control records each notification the grid sends it, with whether it came
// at once or from the queue.
#include "editkit/pictures/zResPicturePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/pendantPicker.h"
#include "editkit/pictures/pictureUploadReport.h"
#include "editkit/pictures/pictureViewCell.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;
using duilib::test::narrow;
using duilib::test::solidPng;

// Drives picture grids with mouse, menu and dialog input and checks what they tell their owner.
// openGrids builds the grids under owner controls, attaches the log and empties it, so a test
// compares what follows from its own input. Answers for dialogs, menus and message boxes are
// queued on the backend before the press that needs them, and pumpUntilIdle then lets queued
// notifications reach the log. The derived fixtures add the setup for the theme list menu, frame
// import, batch replace and the save button. The log, the warnings and the current window are
// shared within a test and start anew with each opening.
constexpr UINT kGridClickMessage = 2049;

// The parameters are kept as raw numbers whose meaning depends on the type. For the add, replace
// and delete notifications wParam is the grid and lParam the entry's index, with 0 for an add. For
// Add_Multi_Wallpaper_Notify wParam is the address of a list the log has already freed, so a
// stored entry must not be used to reach it.
struct Logged {
    std::string type;
    std::string owner;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool queued = false;
    // The grid's chosen file when the notification arrived.
    std::wstring chosen;
};

// Records the notifications whose sender is an owner control; a queued one is recognised by the
// paint manager's message that delivers it.
class NotifyLog : public INotifyUI, public IMessageFilterUI {
public:
    void Notify(TNotifyUI& msg) override {
        // The flag is taken and lowered before the sender is looked at. A queued notification from
        // some other control would otherwise leave it raised and mark the next owner notification
        // as queued.
        const bool queued = _queuedNext;
        _queuedNext = false;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: owner0 and owner1 pass, and a notification without a sender is dropped.
        if (msg.pSender == nullptr || msg.pSender->GetName().str().rfind(L"owner", 0) != 0)
            return;
        Logged entry{narrow(msg.sType), narrow(msg.pSender->GetName()), msg.wParam, msg.lParam, queued, L""};
        // For a queued notification this is the chosen file at delivery, not at the time it was
        // posted, which is also what a real receiver would read.
        if (grid != nullptr)
            entry.chosen = grid->chosenFile();
        if (entry.type == "Add_Multi_Wallpaper_Notify") {
            // The receiver owns the list.
            std::unique_ptr<std::vector<std::wstring>> paths(reinterpret_cast<std::vector<std::wstring>*>(msg.wParam));
            // The paths are copied before the unique_ptr frees the list at the end of this block,
            // so tests compare this member and not the pointer.
            multiPaths = *paths;
        }
        seen.push_back(entry);
    }
    LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM, bool&) override {
        // A message filter sees the message before the paint manager acts on it, so the flag is
        // already up when Notify runs for that delivery. The handled flag is left untouched so
        // that the message goes on and the notification is still delivered.
        if (uMsg == duilib::CPaintManagerUI::WM_DUI_ASYNCNOTIFY)
            _queuedNext = true;
        return 0;
    }

    std::vector<std::string> types() const {
        std::vector<std::string> result;
        for (const Logged& l : seen)
            result.push_back(l.type);
        return result;
    }

    std::vector<Logged> seen;
    std::vector<std::wstring> multiPaths;
    // Points to the first grid of the window opened last, without owning it. In a window with
    // several grids, entries from the other owners still carry the chosen file of this one.
    ZResPicturePage* grid = nullptr;

private:
    bool _queuedNext = false;
};

// A picker that ticks the first `ticks` pictures it is offered and closes with OK.
class TickingPicker : public PendantPicker {
public:
    TickingPicker(int ticks, std::vector<std::wstring>& offered) : _ticks(ticks), _offered(offered) {}
    void setPictureFiles(const std::vector<std::wstring>& names) override { _offered = names; }
    int showModal(HWND, const std::wstring&) override { return 1; }
    // All offered pictures are returned, ticked or not, so the grid has to pick out the ticked
    // ones itself. With _ticks 2 and three names, indexes 0 and 1 are ticked and 2 is not.
    std::vector<PictureItemInfo> chosenPictures() override {
        std::vector<PictureItemInfo> result;
        for (std::size_t i = 0; i < _offered.size(); ++i) {
            PictureItemInfo e;
            e.index = static_cast<int>(i);
            e.displayName = _offered[i];
            e.ticked = static_cast<int>(i) < _ticks;
            result.push_back(e);
        }
        return result;
    }

private:
    int _ticks;
    // Refers to the test's own list, so the offered names can be checked after the picker is gone.
    // That list has to outlive the picker.
    std::vector<std::wstring>& _offered;
};

class GridActionsTest : public PageTest {
protected:
    void TearDown() override {
        // The picker maker and the tab layout pointer are global and would carry over into the
        // next test. The pointer is cleared before the tabs it refers to are destroyed.
        SetPendantPickerMaker({});
        g_moduleTabLayout = nullptr;
        _tabs.reset();
        // The log is taken off each manager while the windows still exist. Once _extraWindows is
        // cleared, the managers of those windows are gone and the stored pointers can no longer be
        // used.
        for (CPaintManagerUI* manager : _managers) {
            manager->RemoveNotifier(&log);
            manager->RemoveMessageFilter(&log);
        }
        _extraWindows.clear();
        PageTest::TearDown();
    }

    // The content is a PNG of a single colour whatever extension the name has, so a file called
    // w0.jpg holds PNG data as well.
    std::wstring picture(const std::string& name, int width = 40, int height = 40) {
        return sys::utf8ToWide(solidPng(_files, name, width, height, 0xFF3070C0));
    }

    // A GIF of `frames` frames of 2 x 2 pixels.
    std::wstring gif(const std::string& name, int frames) {
        std::vector<GifFrame> list;
        // The first pixel runs through the values 0 to 3, so neighbouring frames differ and the
        // value stays in that range even for a hundred frames.
        for (int i = 0; i < frames; ++i)
            list.push_back(GifFrame{0, 0, 2, 2, 10, {static_cast<std::uint8_t>(i % 4), 0, 1, 2}});
        return sys::utf8ToWide(_files.write(name, gifBytes(2, 2, list)));
    }

    // Position, index and file name agree: entry 2 has index 2 and the file p2.png, so a path
    // tells which entry it came from. A count of 0 gives an empty list.
    std::vector<PictureItemInfo> gridItems(int count) {
        std::vector<PictureItemInfo> list;
        for (int i = 0; i < count; ++i) {
            PictureItemInfo e;
            e.index = i;
            e.filePath = picture("p" + std::to_string(i) + ".png");
            e.resourceName = L"p" + std::to_wstring(i) + L".png";
            list.push_back(e);
        }
        return list;
    }

    // Grids named `name` under owner controls "owner0", "owner1" ..., set up by `prepare` and
    // shown in one window with the log listening, emptied; the log reads the first grid's chosen
    // file. The fixture's window the first time in a test, a new one after.
    std::vector<ZResPicturePage*> openGrids(int count, const std::function<void(ZResPicturePage&)>& prepare,
                                            const std::vector<PictureItemInfo>& items,
                                            const std::wstring& name = L"G", HWND ownerWindow = nullptr,
                                            bool withOwner = true, bool dropReorder = false) {
        // Containers take over the controls added to them and the window takes the root, so
        // nothing created with new here is deleted by hand.
        auto* root = new CVerticalLayoutUI;
        std::vector<ZResPicturePage*> grids;
        for (int i = 0; i < count; ++i) {
            CControlUI* owner = nullptr;
            // Without an owner control the grid gets a null owner and the log has no sender to
            // recognise, so such a grid can be observed only through its owner window.
            if (withOwner) {
                owner = new CControlUI;
                owner->SetName((L"owner" + std::to_wstring(i)).c_str());
                owner->SetFixedHeight(1);
                root->Add(owner);
            }
            auto* grid = new ZResPicturePage(owner, dropReorder, ownerWindow, 120, 120, 0, 0);
            grid->setName(name);
            grid->enableScrollBar(true, false);
            if (prepare)
                prepare(*grid);
            grid->setItems(items, false);
            // The sizes have to fit the window height of 500. Two grids with their owners need 1 +
            // 380 + 1 + 100 = 482; a third would need 101 more and end up outside, where its cells
            // could not be pressed.
            if (i == 0)
                grid->SetFixedHeight(380);
            else
                grid->SetFixedHeight(100);
            root->Add(grid);
            grids.push_back(grid);
        }
        CPaintManagerUI* manager = nullptr;
        // The fixture's hwnd is null until openWith has run. Windows opened earlier stay open
        // until TearDown, so a test that opens one grid per case does not destroy the grid of the
        // case before.
        if (hwnd == nullptr) {
            openWith(root, 500, 500);
            _window = hwnd;
            manager = &pm();
        } else {
            _extraWindows.push_back(std::make_unique<duilib::test::HostWindow>());
            _window = open(*_extraWindows.back(), root, 500, 500);
            manager = &_extraWindows.back()->manager();
        }
        manager->AddNotifier(&log);
        manager->AddMessageFilter(&log);
        _managers.push_back(manager);
        // The clearing comes before the reload, so a notification caused by the reload itself
        // would show up in the test's log. It also lets a test that opens a grid for each case
        // compare complete lists without leftovers.
        log.seen.clear();
        log.multiPaths.clear();
        warnings.clear();
        log.grid = grids.front();
        for (ZResPicturePage* grid : grids)
            grid->reload();
        backend->pumpUntilIdle();
        return grids;
    }

    ZResPicturePage* openGrid(const std::function<void(ZResPicturePage&)>& prepare,
                              const std::vector<PictureItemInfo>& items, const std::wstring& name = L"G") {
        return openGrids(1, prepare, items, name).front();
    }

    // As a user does it, in the window of the grids opened last.
    void press(POINT at) { clickIn(_window, at); }
    void press(const CControlUI* control) { press(centre(control)); }

    // Picture cells and the add cell share one flow view, so the add cell is found by its type and
    // not by a position, which depends on the number of pictures. The result is null for a grid
    // without one, so setShowAddCell(true) has to come first.
    static CButtonUI* addButtonOf(ZResPicturePage* grid) {
        for (int i = 0; i < grid->flowView()->cellCount(); ++i)
            if (auto* cell = dynamic_cast<CButtonAddCell*>(grid->flowView()->cellAt(i)))
                return cell->addButton();
        return nullptr;
    }

    // Moves the mouse onto the picture and lets the grid react. The tests do this before they
    // press a cell's replace, delete or save button, and they need the cell to be laid out by
    // then.
    void hover(ZResPicturePage* grid, int index) {
        const POINT at = centre(PictureCellAt(grid, index)->labelControl());
        backend->mouseMove(_window, at.x, at.y);
        backend->pumpUntilIdle();
    }

    // The next message box is read into `warnings` and closed with OK.
    void expectWarning() {
        // Has to be queued before the action that opens the box: the box is modal, so the action
        // does not return until something has closed it. One call covers one box.
        backend->expectModal([this](HWND box) {
            ShownMessageBox shown;
            EXPECT_TRUE(readMessageBox(box, shown));
            warnings.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    static std::wstring text(const wchar_t* key) { return GetLanguageText(key); }

    // Counts over the backend's whole record, which also holds the dialogs of earlier cases. A
    // test that loops over cases therefore compares the difference from a count taken before the
    // press.
    std::size_t openDialogs() const {
        std::size_t count = 0;
        for (const auto& d : backend->dialogs())
            count += d.kind == win::HeadlessBackend::DialogKind::OpenFile ? 1 : 0;
        return count;
    }

    NotifyLog log;
    std::vector<std::wstring> warnings;
    TempDir _files;
    // Owns the tabs that g_moduleTabLayout points to, so it must live as long as that pointer is
    // set.
    std::unique_ptr<CTabLayoutUI> _tabs;
    // The window that press and hover act on. It is the one opened last and differs from the
    // fixture's hwnd as soon as a test opens a second one.
    HWND _window = nullptr;

private:
    std::vector<std::unique_ptr<duilib::test::HostWindow>> _extraWindows;
    std::vector<CPaintManagerUI*> _managers;
};

// Each case clicks one button of a grid of three pictures with the add cell and answers the
// file dialog as given.
TEST_F(GridActionsTest, CellButtonsNotifyTheOwnerAsTheirActionsEnd) {
    struct Case {
        const char* what;
        bool addAllowed;
        const char* button;  // "add", or "rep"/"del" of entry 1
        bool answer;         // the dialog chooses a file (else it is cancelled)
        std::vector<std::string> types;
        bool queued;
        LPARAM lParam;
        bool chosenSet;
        std::size_t dialogs;
    };
    // A refused add is reported at once and opens no dialog, while the other reports are queued. A
    // cancelled add still notifies the owner, with an empty chosen file. The index in lParam is
    // that of entry 1 for replace and delete, and 0 for an add.
    const Case cases[] = {
        {"add refused", false, "add", false, {"Cannot_Add_Msg"}, false, 0, false, 0},
        {"add cancelled", true, "add", false, {"Add_Picture_Notify"}, true, 0, false, 1},
        {"add chosen", true, "add", true, {"Add_Picture_Notify"}, true, 0, true, 1},
        {"replace chosen", true, "rep", true, {"Replace_Picture_Notify"}, true, 1, true, 1},
        // A cancelled replace tells nobody.
        {"replace cancelled", true, "rep", false, {}, true, 0, false, 1},
        {"delete", true, "del", false, {"Del_Picture_Notify"}, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring chosen = picture("chosen.png");
        ZResPicturePage* grid = openGrid(
            [&](ZResPicturePage& g) {
                g.setShowAddCell(true);
                g.setShowFileButtons(true);
                g.setShowDeleteButton(true);
                g.setAddAllowed(c.addAllowed);
            },
            gridItems(3));
        const std::string button = c.button;
        const std::size_t dialogsBefore = openDialogs();
        // Only the cases that open a dialog get an answer. An answer queued for a delete or a
        // refused add would remain and be taken by a later case. An empty list stands for a
        // cancelled dialog.
        if (button != "del" && c.addAllowed)
            backend->answerOpenFile(c.answer ? std::vector<std::wstring>{chosen} : std::vector<std::wstring>{});
        if (button == "add") {
            press(addButtonOf(grid));
        } else {
            hover(grid, 1);
            CPictureViewCell* cell = PictureCellAt(grid, 1);
            press(button == "rep" ? cell->replaceButton() : cell->deleteButton());
        }
        backend->pumpUntilIdle();
        EXPECT_EQ(log.types(), c.types);
        EXPECT_EQ(openDialogs() - dialogsBefore, c.dialogs);
        if (!log.seen.empty()) {
            EXPECT_EQ(log.seen[0].queued, c.queued);
            EXPECT_EQ(log.seen[0].wParam, reinterpret_cast<WPARAM>(grid));
            EXPECT_EQ(log.seen[0].lParam, c.lParam);
            EXPECT_EQ(log.seen[0].chosen, c.chosenSet ? chosen : L"");
        }
    }
}

// Presses with notifyClicks on: the picture tells the owner, its delete and replace buttons do not.
TEST_F(GridActionsTest, APressOnACellsButtonSelectsTheEntryWithoutAClickNotification) {
    ZResPicturePage* grid = openGrid(
        [](ZResPicturePage& g) {
            g.setShowFileButtons(true);
            g.setShowDeleteButton(true);
            g.setNotifyClicks(true);
        },
        gridItems(4));
    struct Case {
        const char* what;
        int index;
        std::vector<std::string> types;
    };
    const Case cases[] = {{"delete", 2, {}}, {"replace", 3, {}}, {"picture", 1, {"Notify_ClickPictures"}}};
    for (const Case& c : cases) {
        log.seen.clear();
        hover(grid, c.index);
        CPictureViewCell* cell = PictureCellAt(grid, c.index);
        const std::string what = c.what;
        POINT at = centre(cell->labelControl());
        if (what == "delete")
            at = centre(cell->deleteButton());
        else if (what == "replace")
            at = centre(cell->replaceButton());
        // Press and release are sent separately instead of as one click, because the selection and
        // the click notification have to be there while the button is still down.
        backend->mouseMove(hwnd, at.x, at.y);
        backend->mouseDown(hwnd, at.x, at.y);
        backend->pumpUntilIdle();
        EXPECT_EQ(grid->selectedIndex(), c.index) << c.what;
        std::vector<std::string> pressed;
        // Only click notifications are collected, so a case does not depend on what else the press
        // may report.
        for (const Logged& l : log.seen)
            if (l.type == "Notify_ClickPictures") {
                pressed.push_back(l.type);
                EXPECT_TRUE(l.queued);
                EXPECT_EQ(l.lParam, c.index);
            }
        EXPECT_EQ(pressed, c.types) << c.what;
        // Released away from the button, which so runs no action of its own.
        backend->mouseMove(hwnd, 495, 495);
        backend->mouseUp(hwnd, 495, 495);
        backend->pumpUntilIdle();
    }
}

TEST_F(GridActionsTest, DraggingEntryTwoOntoFiveSwapsThemAndTellsTheTarget) {
    const std::vector<PictureItemInfo> list = gridItems(7);
    // Called directly because openGrid has no parameter for dropReorder, which is the last
    // argument here.
    ZResPicturePage* grid = openGrids(1, {}, list, L"G", nullptr, true, true).front();

    const POINT from = centre(PictureCellAt(grid, 2)->labelControl());
    const POINT to = centre(PictureCellAt(grid, 5)->labelControl());
    backend->mouseMove(hwnd, from.x, from.y);
    backend->mouseDown(hwnd, from.x, from.y);
    // The button stays down over two moves, so the grid sees a drag under way before the release
    // lands on entry 5.
    backend->mouseMove(hwnd, (from.x + to.x) / 2, (from.y + to.y) / 2);
    backend->mouseMove(hwnd, to.x, to.y);
    backend->mouseUp(hwnd, to.x, to.y);
    backend->pumpUntilIdle();

    EXPECT_EQ(grid->items()[2].filePath, list[5].filePath);
    EXPECT_EQ(grid->items()[5].filePath, list[2].filePath);
    // The index belongs to the place and not to the picture: the two entries have exchanged their
    // files, yet the one at place 2 still carries index 2.
    EXPECT_EQ(grid->items()[2].index, 2);
    EXPECT_EQ(grid->items()[5].index, 5);
    EXPECT_EQ(PictureCellAt(grid, 2)->entry().filePath, list[5].filePath) << "the laid-out cells show the swap";
    EXPECT_EQ(PictureCellAt(grid, 5)->entry().filePath, list[2].filePath);
    ASSERT_EQ(log.types(), std::vector<std::string>{"DropItemPictures"});
    // The parameter is the entry dropped on, 5, and not the dragged one, 2.
    EXPECT_EQ(log.seen[0].lParam, 5);
    EXPECT_TRUE(log.seen[0].queued);
    EXPECT_EQ(grid->selectedIndex(), 0) << "a release ends the drag";
}

TEST_F(GridActionsTest, AGridWithOnlyAnOwnerWindowSendsItTheClickMessage) {
    win::test::TestWindow ownerWindow(journal);
    const HWND owner = ownerWindow.create(L"picker", win::WS_POPUP, RECT{0, 0, 100, 100});
    ZResPicturePage* grid = openGrids(
        1,
        [](ZResPicturePage& g) {
            g.setNotifyClicks(true);
            g.setShowAddCell(true);
            g.setAddAllowed(false);
        },
        gridItems(3), L"G", owner, false).front();
    const POINT at = centre(PictureCellAt(grid, 1)->labelControl());
    // Two actions follow: a click on entry 1 and a press on the refused add. Only the first
    // reaches the owner window. The refusal, which a grid with an owner control reports as
    // Cannot_Add_Msg, leaves neither a second message of this number nor a log entry.
    click(at);
    press(addButtonOf(grid));
    backend->pumpUntilIdle();
    const auto sent = PageTest::entries(kGridClickMessage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].hwnd, owner);
    EXPECT_EQ(sent[0].wParam, reinterpret_cast<WPARAM>(grid));
    EXPECT_EQ(sent[0].lParam, 1);
    EXPECT_TRUE(log.seen.empty()) << "no other action is reported";
}

// The theme list of the export dialog: its add menu takes one file as a plain add, more as a
// list. Each test shows one menu.
class ThemeListMenuTest : public GridActionsTest {
protected:
    // The type is the notification expected for that number of files. The grid starts without
    // pictures, so the add cell is its only cell.
    void addThroughMenu(int files, const char* type) {
        ZResPicturePage* grid = openGrid(
            [](ZResPicturePage& g) {
                g.setShowAddCell(true);
                g.setUseAddMenu(true);
                g.setMultiWallpaperMode(true);
                g.setMenuEntries({{0, "replace_file"}});
            },
            {}, L"ResEditOutPutThemeList");
        std::vector<std::wstring> paths;
        for (int i = 0; i < files; ++i)
            paths.push_back(picture("w" + std::to_string(i) + ".jpg"));
        // Both answers are in place before the press. The press opens the menu, the handler below
        // clicks its first item, and that item opens the file dialog, which then returns these
        // paths.
        backend->answerOpenFile(paths);
        // The first item of the menu.
        backend->expectModal([this](HWND menu) {
            // The point is in the menu window's own coordinates and has to fall on the first item.
            // A menu with other margins or item heights would need another point.
            backend->mouseMove(menu, 50, 18);
            backend->click(menu, 50, 18);
        });
        press(addButtonOf(grid));
        backend->pumpUntilIdle();
        EXPECT_EQ(grid->chosenMenuIndex(), 0);
        ASSERT_EQ(log.types(), std::vector<std::string>{type});
        EXPECT_TRUE(log.seen[0].queued);
        ASSERT_FALSE(backend->dialogs().empty());
        EXPECT_TRUE(backend->dialogs().back().multiSelect);
        // One path can travel as the grid's chosen file. Several come in the list, which must keep
        // the order in which the dialog returned them.
        if (files == 1)
            EXPECT_EQ(log.seen[0].chosen, paths[0]);
        else
            EXPECT_EQ(log.multiPaths, paths);
    }
};

TEST_F(ThemeListMenuTest, OneFileIsAPlainAdd) { addThroughMenu(1, "Add_Picture_Notify"); }

TEST_F(ThemeListMenuTest, TwoFilesGoAsAList) { addThroughMenu(2, "Add_Multi_Wallpaper_Notify"); }

TEST_F(GridActionsTest, TwoGridsOfOneNameBothReactToAButtonOfThatName) {
    std::vector<ZResPicturePage*> grids = openGrids(
        2,
        [](ZResPicturePage& g) {
            g.setShowAddCell(true);
            g.setAddAllowed(false);
        },
        gridItems(1));
    // Grids recognise a button by its name and both are called G, so one press on the first grid's
    // button is answered twice, in the order the grids were added. Each answer carries its own
    // grid in wParam.
    press(addButtonOf(grids[0]));
    backend->pumpUntilIdle();
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[0].owner, "owner0");
    EXPECT_EQ(log.seen[1].owner, "owner1");
    EXPECT_EQ(log.seen[1].wParam, reinterpret_cast<WPARAM>(grids[1]));
}

TEST_F(GridActionsTest, UploadResultsShowTheFileOrWarnByCode) {
    std::vector<PictureItemInfo> list = gridItems(2);
    // Entry 1 starts as a missing file with a border colour of its own, so the successful upload
    // at the end has both a flag and a colour to reset.
    list[1].fileMissing = true;
    ZResPicturePage* grid = openGrid([](ZResPicturePage& g) { g.setShowCellBorder(true); }, list);
    ASSERT_EQ(PictureCellAt(grid, 1)->labelControl()->GetBorderColor(), kMissingFileBorderColor);

    struct Case {
        int code;
        const wchar_t* key;
    };
    const Case warned[] = {{-20, L"kWarn_upload_lessthenoneM_png_pic"},
                           {-23, L"KWarn_upload_JPGPNG"},
                           {-14, L"kWarn_upload_systemui_pic"}};
    const std::wstring newPath = picture("new.png");
    for (const Case& c : warned) {
        warnings.clear();
        expectWarning();
        // The report gets a copy of the entry, so the check on items() afterwards shows only what
        // was written into the grid.
        PictureItemInfo entry = grid->items()[1];
        ReportPictureUploadResult(c.code, entry, newPath, grid);
        ASSERT_EQ(warnings.size(), 1u) << c.code;
        EXPECT_EQ(warnings[0], text(c.key)) << c.code;
        // Guards the comparison before it: if the key had no text, both sides could be empty and
        // still be equal.
        EXPECT_FALSE(text(c.key).empty()) << c.code;
        EXPECT_EQ(grid->items()[1].filePath, list[1].filePath) << c.code;
    }
    PictureItemInfo entry = grid->items()[1];
    // Code 0 is the success case. No message box is expected, and the new path goes into the
    // grid's entry 1.
    ReportPictureUploadResult(0, entry, newPath, grid);
    backend->pumpUntilIdle();
    EXPECT_EQ(grid->items()[1].filePath, newPath);
    EXPECT_FALSE(grid->items()[1].fileMissing);
    EXPECT_EQ(PictureCellAt(grid, 1)->labelControl()->GetBorderColor(), kCellBorderColor) << "the red border is gone";
}

class FrameImportTest : public GridActionsTest {
protected:
    ZResPicturePage* openFrameGrid(bool reserveOne = false) {
        return openGrid(
            [reserveOne](ZResPicturePage& g) {
                g.setShowAddCell(true);
                g.setFrameMode(true);
                g.setReserveOneFrame(reserveOne);
            },
            {});
    }

    // Dialog answers and expected warnings have to be queued before this call. A refused choice of
    // files opens the dialog again, so the tests for such refusals queue a second, empty answer
    // that ends the import.
    void add(ZResPicturePage* grid) {
        press(addButtonOf(grid));
        backend->pumpUntilIdle();
    }

    // Counts everything in the GifToImage folder. A folder that does not exist gives 0, and the
    // error_code overload keeps that check from throwing.
    std::size_t framesWritten() const {
        const fs::path folder = fs::path(programFolder()) / "GifToImage";
        std::error_code error;
        if (!fs::is_directory(folder, error))
            return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    // Filled by the TickingPicker with the names the grid offers, and still readable once the
    // picker has been destroyed.
    std::vector<std::wstring> offered;
};

TEST_F(FrameImportTest, TwoGifsAtOnceAreRefusedAndTheDialogOpensAgain) {
    ZResPicturePage* grid = openFrameGrid();
    backend->answerOpenFile({gif("a.gif", 2), gif("b.gif", 2)});
    expectWarning();
    backend->answerOpenFile({});
    add(grid);
    EXPECT_EQ(warnings, std::vector<std::wstring>{text(L"kWarn_frame_upload_gifonlyone")});
    EXPECT_EQ(openDialogs(), 2u);
    EXPECT_EQ(grid->frameCount(), 0);
    EXPECT_EQ(framesWritten(), 0u);
    // The cancelled second dialog ends the add like any other cancel: the owner gets a single
    // notification, with an empty chosen file.
    ASSERT_EQ(log.types(), std::vector<std::string>{"Add_Picture_Notify"});
    EXPECT_EQ(log.seen[0].chosen, L"");
}

// The frame count is read from the file before any frame is written.
TEST_F(FrameImportTest, AGifOfAHundredFramesIsRefusedBeforeAFrameIsWritten) {
    ZResPicturePage* grid = openFrameGrid();
    backend->answerOpenFile({gif("long.gif", 100)});
    expectWarning();
    backend->answerOpenFile({});
    add(grid);
    EXPECT_EQ(warnings, std::vector<std::wstring>{text(L"kWarn_frame_upload_hundred")});
    EXPECT_EQ(framesWritten(), 0u);
    EXPECT_EQ(openDialogs(), 2u);
}

TEST_F(FrameImportTest, WithOneFrameReservedATenthPictureIsRefused) {
    ZResPicturePage* grid = openFrameGrid(true);
    std::vector<std::wstring> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(picture("f" + std::to_string(i) + ".png"));
    backend->answerOpenFile(nine);
    add(grid);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(grid->frameCount(), 9);
    ASSERT_EQ(log.seen.size(), 1u);
    // For a frame import the chosen value is the folder the pictures lie in and not one of the
    // files; the pictures themselves are listed by frameFiles().
    EXPECT_EQ(log.seen[0].chosen, sys::utf8ToWide(_files.path()));
    EXPECT_EQ(grid->frameFiles().size(), 9u);

    // Nine frames are held already, so one more would make ten, which is too many while one frame
    // is reserved.
    backend->answerOpenFile({picture("tenth.png")});
    expectWarning();
    backend->answerOpenFile({});
    add(grid);
    EXPECT_EQ(warnings, std::vector<std::wstring>{text(L"kWarn_frame_upload_tenpicture")});
    EXPECT_EQ(grid->frameCount(), 9) << "the refused picture is not counted";
}

TEST_F(FrameImportTest, ElevenTickedFramesAreRefusedAndNothingIsImported) {
    SetPendantPickerMaker([this] { return std::make_unique<TickingPicker>(11, offered); });
    ZResPicturePage* grid = openFrameGrid();
    // Eleven frames get past the check of the file's frame count, so the picker is shown, and the
    // refusal comes only when eleven ticks return from it. The file dialog is not opened again, so
    // one answer is enough here.
    backend->answerOpenFile({gif("eleven.gif", 11)});
    expectWarning();
    add(grid);
    EXPECT_EQ(offered.size(), 11u);
    EXPECT_EQ(warnings, std::vector<std::wstring>{text(L"kWarn_frame_upload_tenpicture")});
    EXPECT_EQ(openDialogs(), 1u) << "no new dialog after this refusal";
    EXPECT_EQ(grid->frameCount(), 0);
    EXPECT_FALSE(grid->isImporting());
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].chosen, L"");
}

TEST_F(FrameImportTest, TheTickedFramesOfAGifAreImportedFromTheFrameFolder) {
    SetPendantPickerMaker([this] { return std::make_unique<TickingPicker>(2, offered); });
    ZResPicturePage* grid = openFrameGrid();
    backend->answerOpenFile({gif("three.gif", 3)});
    add(grid);
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(offered.size(), 3u);
    // All three frames are written before the picker offers them, and only the two ticked ones are
    // imported. The folder therefore holds three files while the grid counts two.
    EXPECT_EQ(framesWritten(), 3u);
    for (std::size_t n = 0; n < offered.size(); ++n) {
        EXPECT_EQ(offered[n].rfind(L"GifToPic", 0), 0u) << n;
        EXPECT_TRUE(fs::exists(fs::path(programFolder()) / "GifToImage" / sys::wideToUtf8(offered[n]))) << n;
    }
    EXPECT_TRUE(grid->isImporting());
    EXPECT_EQ(grid->frameCount(), 2);
    EXPECT_EQ(grid->frameFiles(), (std::vector<std::wstring>{offered[0], offered[1]}));
    ASSERT_EQ(log.seen.size(), 1u);
    // The owner is sent to the folder the frames were written to, not to the one that holds the
    // GIF.
    EXPECT_EQ(log.seen[0].chosen, sys::utf8ToWide(programFolder()) + L"GifToImage/");
}

// After a GIF's frames were imported, a cancelled import reports no folder and no import, so the
// owner does not take the former frames again.
TEST_F(FrameImportTest, AnImportCancelledAfterAGifImportsNothing) {
    SetPendantPickerMaker([this] { return std::make_unique<TickingPicker>(2, offered); });
    ZResPicturePage* grid = openFrameGrid();
    backend->answerOpenFile({gif("three.gif", 3)});
    add(grid);
    ASSERT_TRUE(grid->isImporting());
    backend->answerOpenFile({});
    add(grid);
    EXPECT_FALSE(grid->isImporting());
    ASSERT_EQ(log.seen.size(), 2u);
    EXPECT_EQ(log.seen[1].chosen, L"");
}

// The frames a frame grid holds, counted at each reload: not the add cell, nor a first entry that
// is the program's default picture.
TEST_F(FrameImportTest, AReloadCountsTheFramesOfTheFirstList) {
    struct Case {
        const char* what;
        bool addCell;
        bool defaultFirst;
        int pictures;
        int frames;
    };
    // In the fourth case three pictures and the add cell make four cells. Leaving out the add cell
    // and the default picture gives 2.
    const Case cases[] = {
        {"empty", false, false, 0, 0},        {"three", false, false, 3, 3},
        {"three and add", true, false, 3, 3}, {"default first and add", true, true, 3, 2},
        {"add alone", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<PictureItemInfo> list = gridItems(c.pictures);
        // The path alone makes this entry the default picture; the test writes no such file.
        if (c.defaultFirst)
            list[0].filePath = sys::utf8ToWide(programFolder()) + L"default.png";
        ZResPicturePage* grid = openGrid(
            [&](ZResPicturePage& g) {
                g.setFrameMode(true);
                g.setShowAddCell(c.addCell);
            },
            list);
        EXPECT_EQ(grid->frameTotal(), c.frames) << c.what;
    }
}

class BatchReplaceTest : public GridActionsTest {
protected:
    struct File {
        const char* name;
        int width;
        int height;
    };
    struct Reported {
        std::string name;
        LPARAM entry;
        bool operator==(const Reported&) const = default;
    };

    std::vector<std::wstring> write(const std::vector<File>& files) {
        std::vector<std::wstring> paths;
        for (const File& f : files)
            paths.push_back(picture(f.name, f.width, f.height));
        return paths;
    }

    // Reduces each chosen path to its file name, so the expected lists do not depend on the
    // temporary folder. The order is that of the reports, and the closing notification is left
    // out.
    std::vector<Reported> replaced() const {
        std::vector<Reported> result;
        for (const Logged& l : log.seen)
            if (l.type == "Replace_Picture_Notify") {
                EXPECT_FALSE(l.queued) << "each picture is reported at once";
                result.push_back({sys::wideToUtf8(PictureBatchImporter::pathFileName(l.chosen)), l.lParam});
            }
        return result;
    }
};

TEST_F(BatchReplaceTest, DroppedFilesGoToTheEntriesTheirNamesAsk) {
    struct Case {
        const char* what;
        bool digits;
        std::vector<File> files;
        std::vector<Reported> expected;
        std::vector<int32_t> counts;
    };
    // With levels, the number in the name picks the entry: 10 goes to entry 0 and 100 to entry 9.
    // plain.png then takes entry 1, the lowest one still free, but alone it goes nowhere because
    // no name in the batch has a level. With digits, d5.png goes to entry 6 and narrow.png to
    // entry 0. The first two counts equal the number of pictures placed, so the dropped d3.png
    // does not appear in them.
    const Case cases[] = {
        {"level: 100 before 10, no level fills a free slot",
         false,
         {{"a100.png", 40, 40}, {"b10.png", 40, 40}, {"plain.png", 40, 40}},
         {{"a100.png", 9}, {"b10.png", 0}, {"plain.png", 1}},
         {3, 3, 0, 0, 0, 0, 0}},
        {"level: no level at all", false, {{"plain.png", 40, 40}}, {}, {0, 0, 0, 0, 0, 0, 0}},
        {"digits: too wide dropped, no digit is the narrow picture",
         true,
         {{"d3.png", 300, 400}, {"narrow.png", 50, 100}, {"d5.png", 100, 100}},
         {{"narrow.png", 0}, {"d5.png", 6}},
         {2, 2, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZResPicturePage* grid =
            openGrid([&](ZResPicturePage& g) { g.setBatchReplaceNotify(c.digits); }, gridItems(c.digits ? 11 : 10));
        grid->importDroppedFiles(write(c.files));
        backend->pumpUntilIdle();
        EXPECT_EQ(replaced(), c.expected);
        EXPECT_EQ(grid->batchReplaceResult(), c.counts);
        ASSERT_FALSE(log.seen.empty());
        // The pictures are reported at once while the closing notification waits in the queue, so
        // it comes last. It is sent even when no picture was placed.
        const Logged& finish = log.seen.back();
        EXPECT_EQ(finish.type, "Replace_Finish_Batch_Picture_Notify");
        EXPECT_TRUE(finish.queued);
        // With levels the parameter is the address of the grid's own counts. Unlike the list of a
        // multiple add, the receiver must not free it.
        EXPECT_EQ(finish.lParam, c.digits ? 0 : reinterpret_cast<LPARAM>(&grid->batchReplaceResult()));
    }
}

TEST_F(BatchReplaceTest, ASecondLevelBatchMatchingNoLevelImportsNothing) {
    ZResPicturePage* grid = openGrid({}, gridItems(10));
    grid->importDroppedFiles(write({{"x20.png", 40, 40}}));
    backend->pumpUntilIdle();
    ASSERT_EQ(replaced(), (std::vector<Reported>{{"x20.png", 1}}));
    EXPECT_TRUE(grid->slotsMatched());
    log.seen.clear();
    // The same grid is used again, so the match left by x20.png must not count for this batch. If
    // it did, other.png would be put into a free entry.
    grid->importDroppedFiles(write({{"other.png", 40, 40}}));
    backend->pumpUntilIdle();
    EXPECT_TRUE(replaced().empty());
    EXPECT_FALSE(grid->slotsMatched());
}

// Names are taken after the last "/", or the last "\" in a path without "/".
TEST_F(BatchReplaceTest, ChoosingSeveralFilesForAReplaceRunsTheBatch) {
    ZResPicturePage* grid = openGrid(
        [](ZResPicturePage& g) {
            g.setReplaceByBatch(true);
            g.setShowFileButtons(true);
        },
        gridItems(10));
    // Two files turn the replace into a batch in which the names decide: level 30 goes to entry 2
    // and level 40 to entry 3. Entry 4, whose button is pressed, gets neither.
    backend->answerOpenFile(write({{"s30.png", 40, 40}, {"s40.png", 40, 40}}));
    hover(grid, 4);
    press(PictureCellAt(grid, 4)->replaceButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(replaced(), (std::vector<Reported>{{"s30.png", 2}, {"s40.png", 3}}));
    ASSERT_FALSE(backend->dialogs().empty());
    EXPECT_EQ(backend->dialogs().back().filters,
              (std::vector<win::FileFilter>{{L"png文件(*.png)", L"*.png"}}));
}

class SaveButtonTest : public GridActionsTest {
protected:
    // The save button shows on a VEXO8.0 theme on the fourth module page.
    ZResPicturePage* openSavingGrid() {
        EXPECT_NE(openTemplateTheme(kVersionVexo80), nullptr);
        _tabs = std::make_unique<CTabLayoutUI>();
        for (int i = 0; i < 4; ++i)
            _tabs->Add(new CControlUI);
        // Pages count from 0, so index 3 is the fourth and all four have to exist before it is
        // selected. The theme and the page are both set before the grid opens.
        _tabs->SelectItem(3);
        g_moduleTabLayout = _tabs.get();
        return openGrid([](ZResPicturePage& g) { g.setShowFileButtons(true); }, gridItems(2));
    }

    void save(ZResPicturePage* grid) {
        hover(grid, 0);
        CButtonUI* button = PictureCellAt(grid, 0)->saveButton();
        // A failed assertion leaves only this helper and not the calling test, so the button is
        // not pressed but the caller's checks still run.
        ASSERT_TRUE(button->IsVisible());
        press(button);
        backend->pumpUntilIdle();
    }

    // Binary mode keeps line ends as they are, so the comparison is exact. A file that cannot be
    // opened gives an empty string.
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SaveButtonTest, WritesACopyUnderANewName) {
    ZResPicturePage* grid = openSavingGrid();
    TempDir target;
    const std::string path = target / "copy.png";
    backend->answerSaveFile(sys::utf8ToWide(path));
    save(grid);
    EXPECT_EQ(bytesOf(path), bytesOf(sys::wideToUtf8(grid->items()[0].filePath)));
    ASSERT_FALSE(backend->dialogs().empty());
    EXPECT_EQ(backend->dialogs().back().title, L"下载");
    EXPECT_EQ(backend->dialogs().back().defaultExtension, L"png");
    EXPECT_TRUE(warnings.empty());
}

// The save dialog is titled in the program's language. (It was titled in Chinese in both.)
TEST_F(SaveButtonTest, TheDialogIsTitledInTheProgramsLanguage) {
    ZResPicturePage* grid = openSavingGrid();
    const std::pair<int, const wchar_t*> cases[] = {{0, L"下载"}, {1, L"Save a copy"}};
    for (const auto& [language, title] : cases) {
        useLanguage(language);
        // An empty path cancels the dialog, so only its title matters and no file is written. The
        // grid stays open over both languages, which shows that the title is looked up each time
        // the dialog opens.
        backend->answerSaveFile(L"");
        save(grid);
        ASSERT_FALSE(backend->dialogs().empty()) << language;
        EXPECT_EQ(backend->dialogs().back().title, title) << language;
    }
}

TEST_F(SaveButtonTest, ACopyThatCannotBeWrittenWarnsAndLeavesNoFile) {
    ZResPicturePage* grid = openSavingGrid();
    TempDir target;
    const fs::path blocked = fs::path(target.path()) / "copy.png";
    // A directory under the target name makes the write fail even though the question about
    // overwriting is answered with yes. It has to survive the attempt and be the only thing left
    // in the folder.
    fs::create_directory(blocked);
    backend->answerSaveFile(sys::utf8ToWide(blocked.string()));
    backend->answerOverwrite(true);
    expectWarning();
    save(grid);
    EXPECT_EQ(warnings, std::vector<std::wstring>{text(L"kWarn_save_picture_fail")});
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_EQ(std::distance(fs::directory_iterator(target.path()), fs::directory_iterator()), 1)
        << "no temporary is left beside it";
}

}  // namespace
}  // namespace zth::test
