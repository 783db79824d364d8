// The picture grid on the headless backend, in windows of the control library, with pictures the
// tests generate: its lists, which buttons its cells get and show under the pointer, the second
// section, the button names, the borders and the grid that the animation editors make.
#include "editkit/pictures/zResPicturePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/labelImageUI.h"
#include "editkit/pictures/picturePageHelpers.h"
#include "editkit/pictures/pictureViewCell.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/fileChanges.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

using duilib::test::HostWindow;
using duilib::test::narrow;
using duilib::test::show;
using duilib::test::solidPng;

using Prepare = std::function<void(ZResPicturePage&)>;

// Ties a page to the window it is the root of. Pointer moves go to `hwnd` and cells are read from
// `page`, so mixing the two from different grids would hover one window and check another.
struct Grid {
    ZResPicturePage* page = nullptr;
    HWND hwnd = nullptr;
};

// Shared ground for the tests. `openGrid` makes a page, sets its flags and lists and passes it to
// `showGrid`, which opens the window and builds the cells. The static helpers then read the cells
// back from the page's flow view, and `hover` and `leave` drive the pointer.
class ZResPicturePageTest : public PageTest {
protected:
    // The extra windows go first, while what the base fixture set up is still there; only then
    // does the base tear that down.
    void TearDown() override {
        _extraWindows.clear();
        PageTest::TearDown();
    }

    // A generated 40 x 40 picture of one colour; its full path.
    std::wstring picture(const std::string& name, DWORD colour = 0xFF3070C0, int width = 40, int height = 40) {
        // The file is named after the picture alone, so a second call with the same name gives the
        // same path and writes over the earlier picture.
        return sys::utf8ToWide(solidPng(_pictures, name + ".png", width, height, colour));
    }

    // The index is left at its default of -1, which means no place in a list. A test that needs a
    // place sets it itself, as `entries` does.
    PictureItemInfo entry(const std::string& name, bool fixed = false) {
        PictureItemInfo e;
        e.filePath = picture(name);
        e.displayName = sys::utf8ToWide(name);
        e.resourceName = sys::utf8ToWide(name) + L".png";
        e.fixed = fixed;
        return e;
    }

    // `count` entries "p0", "p1" ... numbered by their place.
    std::vector<PictureItemInfo> entries(int count) {
        // With a count of 2 this gives p0 with index 0 and p1 with index 1, backed by the files
        // p0.png and p1.png.
        std::vector<PictureItemInfo> list;
        for (int i = 0; i < count; ++i) {
            list.push_back(entry("p" + std::to_string(i)));
            list.back().index = i;
        }
        return list;
    }

    // A grid set up by `prepare`, given the lists, in a window (see showGrid).
    Grid openGrid(const Prepare& prepare, const std::vector<PictureItemInfo>& first,
                  const std::vector<PictureItemInfo>& second = {}, int width = 420, int height = 400) {
        // The cell size given here is ignored: pages set theirs with setCellSize.
        auto* page = new ZResPicturePage(nullptr, false, nullptr, 120, 120, 0, 0);
        // Both `nullptr` and `{}` arrive here as an empty function, and calling one would throw.
        // The settings are applied before the lists, so `setItems` already finds the flags in
        // place.
        if (prepare)
            prepare(*page);
        page->setItems(first, false);
        // The flag `true` addresses the second section. An empty second list is not passed on at
        // all, so the grid stays as one that was never given samples.
        if (!second.empty())
            page->setItems(second, true);
        return showGrid(page, width, height);
    }

    // The grid on white as the root of a window, reloaded: the fixture's own window the first
    // time in a test (its pixels can be read), a new one after.
    Grid showGrid(ZResPicturePage* page, int width = 420, int height = 400) {
        // Known white behind the cells lets a test tell painted pixels from background, as the ink
        // count over the separator does.
        page->SetBkColor(duilib::test::kWhite);
        Grid grid{page, nullptr};
        // `hwnd` belongs to the fixture and is null until its window opens. In a loop over cases
        // the first grid therefore lands in the fixture's window and each later one in a window of
        // its own.
        if (hwnd == nullptr) {
            openWith(page, width, height);
            grid.hwnd = hwnd;
        } else {
            // The windows are kept until the test ends rather than replaced, so the pages and
            // cells of earlier grids in the same test stay usable.
            _extraWindows.push_back(std::make_unique<HostWindow>());
            grid.hwnd = open(*_extraWindows.back(), page, width, height);
        }
        // The reload builds the cells from the lists, and pumping lets pending layout and paint
        // finish. Positions or pixels read before that would not be settled.
        page->reload();
        backend->pumpUntilIdle();
        return grid;
    }

    // The picture cells of the grid by their index.
    static std::map<int, CPictureViewCell*> pictureCells(const Grid& grid) {
        // Two cells with the same index would fall into one map entry, so the size checks in the
        // tests also catch duplicate numbering.
        std::map<int, CPictureViewCell*> cells;
        for (int i = 0; i < grid.page->flowView()->cellCount(); ++i) {
            // The cast gives null for the add cell. The separator passes it, because it is a
            // picture cell too, and has to be told apart by its state flag.
            auto* cell = dynamic_cast<CPictureViewCell*>(grid.page->flowView()->cellAt(i));
            if (cell != nullptr && !cell->options().state.separator)
                cells[cell->index()] = cell;
        }
        return cells;
    }

    // Gives null when the grid has no add cell, and tests use that as the answer to whether one is
    // there.
    static CButtonAddCell* addCell(const Grid& grid) {
        for (int i = 0; i < grid.page->flowView()->cellCount(); ++i)
            if (auto* cell = dynamic_cast<CButtonAddCell*>(grid.page->flowView()->cellAt(i)))
                return cell;
        return nullptr;
    }

    // The separator has the same class as the picture cells, so only its option flag identifies
    // it. Null means that the grid has no second section on show.
    static CPictureViewCell* separator(const Grid& grid) {
        for (int i = 0; i < grid.page->flowView()->cellCount(); ++i) {
            auto* cell = dynamic_cast<CPictureViewCell*>(grid.page->flowView()->cellAt(i));
            if (cell != nullptr && cell->options().state.separator)
                return cell;
        }
        return nullptr;
    }

    // The pointer moves onto the middle of the cell's picture.
    void hover(const Grid& grid, const CPictureViewCell* cell) {
        // The aim is the picture and not the middle of the cell, which in a tall cell could fall
        // on the name field or the text lines below it.
        const RECT& rc = cell->labelControl()->GetPos();
        backend->mouseMove(grid.hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        backend->pumpUntilIdle();
    }

    // The pointer moves to the window's bottom corner, below every cell.
    void leave(const Grid& grid) {
        // The point suits the default size of 420 by 400, ten short of each far edge. A grid
        // opened smaller, or one with enough cells to reach that corner, would need another point.
        backend->mouseMove(grid.hwnd, 410, 390);
        backend->pumpUntilIdle();
    }

    // The buttons a cell shows: S save, R replace, D delete; "-" for none.
    static std::string shown(const CPictureViewCell* cell) {
        // A button that was never created and one that is merely hidden both leave no letter. The
        // letters are tried in a fixed order, so the text can be "SRD" or "RD" but not "DR".
        std::string text;
        for (auto [button, letter] : {std::pair{cell->saveButton(), 'S'}, std::pair{cell->replaceButton(), 'R'},
                                      std::pair{cell->deleteButton(), 'D'}})
            if (button != nullptr && button->IsVisible())
                text += letter;
        return text.empty() ? "-" : text;
    }

    // What each picture cell shows while the pointer is over it, in index order.
    std::vector<std::string> shownOnHover(const Grid& grid) {
        std::vector<std::string> result;
        // The map is ordered by index, which gives the order of the result. The pointer goes
        // straight from one cell to the next, so each cell has to react without the pointer
        // resting outside in between.
        for (auto [index, cell] : pictureCells(grid)) {
            hover(grid, cell);
            result.push_back(shown(cell));
        }
        // Puts the pointer outside the cells again, so that the caller can check that the last
        // cell hides its buttons too.
        leave(grid);
        return result;
    }

    // Takes the stored numbers as they are, in list order, so a gap or a number left over from
    // before a change shows up in the comparison.
    static std::vector<int> indexesOf(const std::vector<PictureItemInfo>& list) {
        std::vector<int> result;
        for (const PictureItemInfo& e : list)
            result.push_back(e.index);
        return result;
    }

    // Declared before the windows, so it is destroyed after them and the picture files outlast the
    // grids that show them.
    TempDir _pictures;

private:
    std::vector<std::unique_ptr<HostWindow>> _extraWindows;
};

// Stands as a plain function so that it can be passed to `openGrid` by name wherever the add cell
// is the only setting.
void withAddCell(ZResPicturePage& page) { page.setShowAddCell(true); }

// A reload of the same entries and flags over the same picture files keeps the cells it built;
// an entry, a flag or a picture file replaced under its name builds them anew.
TEST_F(ZResPicturePageTest, AReloadKeepsTheCellsUntilAnEntryAFlagOrAPictureFileChanges) {
    const Grid grid = openGrid(nullptr, entries(2));
    struct Case {
        const char* name;
        std::function<void()> change;
        bool kept;
    };
    // The rows run in this order on one grid and their changes add up: the add cell switched on by
    // the third row is still there in the fourth. Each row is compared with the cells the previous
    // reload left.
    const Case cases[] = {
        {"NothingChanged", [] {}, true},
        {"ACaption", [&] { grid.page->items()[0].sizeText = L"80*80"; }, false},
        {"AFlag", [&] { grid.page->setShowAddCell(!grid.page->showsAddCell()); }, false},
        {"APictureFile",
         [&] {
             // Same path and same size, other colour: the entry does not differ in any field, so
             // only the change of the file itself can cause the rebuild.
             solidPng(_pictures, "p0.png", 40, 40, 0xFFC03070);
             // Follows the write, so that the reload after it learns that files have changed. The
             // entries alone would give it no reason to look.
             sys::noteFileChanged();
         },
         false},
    };
    for (const Case& c : cases) {
        // A cell built anew carries no mark.
        ASSERT_NE(pictureCells(grid)[0], nullptr) << c.name;
        // The cell is looked up afresh before and after the reload instead of being held in a
        // variable, because a rebuild replaces it and a held pointer would no longer be valid.
        pictureCells(grid)[0]->SetUserData(L"built before");
        c.change();
        // Drops what earlier rows and the opening of the window recorded, so the count below
        // covers this one reload.
        recorder.seen.clear();
        grid.page->reload();
        backend->pumpUntilIdle();
        ASSERT_NE(pictureCells(grid)[0], nullptr) << c.name;
        EXPECT_EQ(pictureCells(grid)[0]->GetUserData() == L"built before", c.kept) << c.name;
        // Cells that stay cost the window no notification either.
        EXPECT_EQ(recorder.of("Reload_Picture_Lists").size(), c.kept ? 0u : 1u) << c.name;
    }
}

TEST_F(ZResPicturePageTest, AnEmptyListWithTheAddCellShowsTheAddCellAlone) {
    const Grid grid = openGrid(withAddCell, {});
    // The placeholder for the add cell is an entry of the list but does not count as a picture.
    EXPECT_EQ(grid.page->pictureCount(), 0);
    ASSERT_EQ(grid.page->flowView()->cellCount(), 1);
    CButtonAddCell* add = addCell(grid);
    ASSERT_NE(add, nullptr);
    // The add cell takes the place after the last picture, which is 0 when there are none.
    EXPECT_EQ(add->index(), 0);
    // The separator carries "true" in the same field, so this text tells the two special cells
    // apart.
    EXPECT_EQ(add->GetUserData().str(), L"false");
    const RECT rc = add->GetPos();
    // `openGrid` passes 120 to the constructor. Without a call of `setCellSize` the width stays at
    // the default of 80.
    EXPECT_EQ(rc.right - rc.left, 80) << "the constructor's cell size is not taken";
    EXPECT_EQ(add->addButton()->GetPos().bottom, rc.bottom);
}

// Each case starts from three pictures; the lists afterwards are told by the entries' indexes
// and names (the add placeholder as "+").
TEST_F(ZResPicturePageTest, ListOperationsKeepTheEntriesNumberedAndRefuseEntriesWithoutAFile) {
    // `accepted` is what the operation returns. Removing and clearing give no result to check, so
    // their rows return true themselves and are judged by the lists alone.
    struct Case {
        const char* what;
        bool addCellOn;
        std::function<bool(ZResPicturePage&)> change;
        bool accepted;
        std::vector<int> indexes;
        std::string names;
        int pictureCount;
    };
    // With the add cell on, the starting list has four entries, p0 to p2 at 0 to 2 and the
    // placeholder at 3. Adding a picture puts it at 3 and moves the placeholder to 4, which is why
    // that row expects 0 to 4.
    const Case cases[] = {
        {"addItem with an empty filePath", true,
         [](ZResPicturePage& page) { return page.addItem(PictureItemInfo{}); }, false,
         {0, 1, 2, 3}, "p0 p1 p2 +", 3},
        {"addItem before the placeholder", true,
         [this](ZResPicturePage& page) { return page.addItem(entry("new")); }, true,
         {0, 1, 2, 3, 4}, "p0 p1 p2 new +", 4},
        {"addItem without the add cell", false,
         [this](ZResPicturePage& page) { return page.addItem(entry("new")); }, true,
         {0, 1, 2, 3}, "p0 p1 p2 new", 4},
        {"updateItem with index -1", true,
         [this](ZResPicturePage& page) { return page.updateItem(entry("new")); }, false,
         {0, 1, 2, 3}, "p0 p1 p2 +", 3},
        {"updateItem with an empty filePath", true,
         [](ZResPicturePage& page) {
             PictureItemInfo e;
             // Index 1 is a valid place, so the empty path is the sole reason for the refusal.
             e.index = 1;
             return page.updateItem(e);
         },
         false, {0, 1, 2, 3}, "p0 p1 p2 +", 3},
        {"updateItem past both lists", false,
         [this](ZResPicturePage& page) {
             PictureItemInfo e = entry("new");
             // Three pictures fill the places 0 to 2, so 3 is the first place past the end. The
             // entry has a real file, which leaves the index as the only ground for refusing it.
             e.index = 3;
             return page.updateItem(e);
         },
         false, {0, 1, 2}, "p0 p1 p2", 3},
        {"updateItem in place", false,
         [this](ZResPicturePage& page) {
             PictureItemInfo e = entry("new");
             e.index = 1;
             return page.updateItem(e);
         },
         true, {0, 1, 2}, "p0 new p2", 3},
        {"removeItemAt the last picture", true,
         [](ZResPicturePage& page) {
             // The placeholder stood at 3 and moves up to 2, so the numbers stay without a gap.
             page.removeItemAt(2);
             return true;
         },
         true, {0, 1, 2}, "p0 p1 +", 2},
        {"removeItemAt the first picture", false,
         [](ZResPicturePage& page) {
             // The pictures behind the removed one move up: p1 goes from 1 to 0 and p2 from 2 to
             // 1.
             page.removeItemAt(0);
             return true;
         },
         true, {0, 1}, "p1 p2", 2},
        {"removeItemAt outside", true,
         [](ZResPicturePage& page) {
             // The list ends at 3, so 7 names no entry, and the call has to leave everything as it
             // was.
             page.removeItemAt(7);
             return true;
         },
         true, {0, 1, 2, 3}, "p0 p1 p2 +", 3},
        {"clearItems keeps the placeholder", true,
         [](ZResPicturePage& page) {
             // Clearing drops the pictures but does not renumber what stays: the placeholder keeps
             // the 3 it had behind three pictures, unlike after a removal.
             page.clearItems();
             return true;
         },
         true, {3}, "+", 0},
    };
    for (const Case& c : cases) {
        const Grid grid = openGrid([&](ZResPicturePage& page) { page.setShowAddCell(c.addCellOn); }, entries(3));
        // No reload and no pumping follows the change, so the cells checked below are those the
        // operation itself leaves behind.
        EXPECT_EQ(c.change(*grid.page), c.accepted) << c.what;
        std::string names;
        // The placeholder is recognised by its empty file path, the very thing that `addItem` and
        // `updateItem` refuse from outside.
        for (const PictureItemInfo& e : grid.page->items())
            names += (names.empty() ? "" : " ") + (e.filePath.empty() ? std::string("+") : sys::wideToUtf8(e.displayName));
        EXPECT_EQ(indexesOf(grid.page->items()), c.indexes) << c.what;
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(grid.page->pictureCount(), c.pictureCount) << c.what;
        // The grid shows the lists as they are now: one cell per picture, and the add cell.
        EXPECT_EQ(pictureCells(grid).size(), static_cast<std::size_t>(c.pictureCount)) << c.what;
        EXPECT_EQ(addCell(grid) != nullptr, c.addCellOn) << c.what;
    }
}

TEST_F(ZResPicturePageTest, EntriesAreLookedUpOverBothSections) {
    // The numbering runs on from the first section into the second: p0 and p1 have 0 and 1, so the
    // sample is found at 2 and 3 is already past the end.
    const Grid grid = openGrid({}, entries(2), {entry("s0", true)});
    struct Case {
        int index;
        const char* name;
    };
    // The order matters: the lookup of 3 comes right after a successful one, so it shows that a
    // failed selection clears the earlier one instead of keeping it.
    const Case cases[] = {{0, "p0"}, {1, "p1"}, {2, "s0"}, {3, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        PictureItemInfo* found = grid.page->selectItem(c.index);
        if (c.name == nullptr) {
            EXPECT_EQ(found, nullptr) << c.index;
            EXPECT_EQ(grid.page->selectedItem(), nullptr) << c.index;
        } else {
            ASSERT_NE(found, nullptr) << c.index;
            EXPECT_EQ(sys::wideToUtf8(found->displayName), c.name);
            // Compares addresses and not contents: both calls have to give the same entry, so that
            // a change made through one is seen through the other.
            EXPECT_EQ(grid.page->selectedItem(), found) << c.index;
        }
    }
}

// Which buttons each picture cell shows while the pointer is over it.
TEST_F(ZResPicturePageTest, TheGridsSettingsDecideWhichButtonsACellShowsOnHover) {
    // `shownOnHover` has one text per picture cell in index order, in the letters of `shown`. The
    // add cell has no text of its own in it.
    struct Case {
        const char* what;
        Prepare prepare;
        std::vector<PictureItemInfo> first;
        std::vector<std::string> shownOnHover;
    };
    // The second entry loses its path but stays in the list, which gives a picture cell without a
    // picture.
    std::vector<PictureItemInfo> withoutFile = entries(2);
    withoutFile[1].filePath.clear();
    std::vector<PictureItemInfo> withFixed = entries(3);
    withFixed[1].fixed = true;
    // No row expects an S, because this test opens no theme and sets no module tabs, and the save
    // button needs both. The last row sets one flag only and expects the same buttons as the first
    // row does with two.
    const Case cases[] = {
        {"file and delete buttons", [](ZResPicturePage& p) {
             p.setShowFileButtons(true);
             p.setShowDeleteButton(true);
         },
         entries(2), {"RD", "RD"}},
        {"deleteLastOnly", [](ZResPicturePage& p) {
             p.setShowFileButtons(true);
             p.setShowDeleteButton(true);
             p.setDeleteLastOnly(true);
         },
         entries(3), {"R", "R", "RD"}},
        {"deleteLastOnly before the add cell", [](ZResPicturePage& p) {
             // The placeholder follows at 3, yet the delete button belongs to the picture at 2:
             // last means the last picture and not the last entry.
             p.setShowAddCell(true);
             p.setShowDeleteButton(true);
             p.setDeleteLastOnly(true);
         },
         entries(3), {"-", "-", "D"}},
        {"keepOnePicture, one picture and the add cell", [](ZResPicturePage& p) {
             // The add cell does not count as a picture to keep, so the single picture cannot be
             // deleted.
             p.setShowAddCell(true);
             p.setShowDeleteButton(true);
             p.setKeepOnePicture(true);
         },
         entries(1), {"-"}},
        {"keepOnePicture, two pictures without the add cell", [](ZResPicturePage& p) {
             // Without the add cell it is the first picture that is kept, so it has no delete
             // button even while a second one is there.
             p.setShowDeleteButton(true);
             p.setKeepOnePicture(true);
         },
         entries(2), {"-", "D"}},
        {"keepOnePicture, two pictures and the add cell", [](ZResPicturePage& p) {
             // With the add cell and two pictures both can be deleted. The protection sets in when
             // one is left, as the row with a single picture shows.
             p.setShowAddCell(true);
             p.setShowDeleteButton(true);
             p.setKeepOnePicture(true);
         },
         entries(2), {"D", "D"}},
        {"firstPictureFixed, three pictures and the add cell", [](ZResPicturePage& p) {
             // This setting takes only the delete button from the first picture, and its file can
             // still be replaced. A fixed entry, in contrast, loses both.
             p.setShowAddCell(true);
             p.setShowFileButtons(true);
             p.setShowDeleteButton(true);
             p.setFirstPictureFixed(true);
         },
         entries(3), {"R", "RD", "RD"}},
        {"firstPictureFixed, one picture", [](ZResPicturePage& p) {
             p.setShowDeleteButton(true);
             p.setFirstPictureFixed(true);
         },
         entries(1), {"-"}},
        {"a fixed entry among editable ones", [](ZResPicturePage& p) {
             p.setShowFileButtons(true);
             p.setShowDeleteButton(true);
         },
         withFixed, {"RD", "-", "RD"}},
        {"delete only on a cell with a picture", [](ZResPicturePage& p) {
             // Replacing stays possible on the empty cell, since that is how it can get a picture,
             // while there is nothing on it to delete.
             p.setShowFileButtons(true);
             p.setShowDeleteButton(true);
         },
         withoutFile, {"RD", "R"}},
        {"full cells", [](ZResPicturePage& p) { p.setEditableCells(true); }, entries(2), {"RD", "RD"}},
    };
    for (const Case& c : cases) {
        // Each row gets a page of its own, so no flag carries over from the row before.
        const Grid grid = openGrid(c.prepare, c.first);
        EXPECT_EQ(shownOnHover(grid), c.shownOnHover) << c.what;
        for (auto [index, cell] : pictureCells(grid))
            EXPECT_EQ(shown(cell), "-") << c.what << ": cell " << index << " after the pointer left";
    }
}

TEST_F(ZResPicturePageTest, AFixedEntryGetsNeitherFileNorDeleteButtons) {
    std::vector<PictureItemInfo> list = entries(2);
    list[0].fixed = true;
    const Grid grid = openGrid(
        [](ZResPicturePage& p) {
            p.setShowFileButtons(true);
            p.setShowDeleteButton(true);
        },
        list);
    const auto cells = pictureCells(grid);
    ASSERT_EQ(cells.size(), 2u);
    // Null and not just hidden: the buttons are not created for a fixed entry, so code that
    // reaches for them has to check first.
    for (CButtonUI* button : {cells.at(0)->saveButton(), cells.at(0)->replaceButton(), cells.at(0)->deleteButton()})
        EXPECT_EQ(button, nullptr);
    // The save button exists here although nothing would make it show. Whether it is created
    // depends on the grid's flags, and whether it shows is decided on hover.
    for (CButtonUI* button : {cells.at(1)->saveButton(), cells.at(1)->replaceButton(), cells.at(1)->deleteButton()})
        EXPECT_NE(button, nullptr);
}

TEST_F(ZResPicturePageTest, SaveShowsOnlyWithTheExportDialogClosedOnAVexo80ThemeOnModulePages3To7) {
    struct Case {
        bool exportOpen;
        int version;
        int modulePage;
        bool saveShown;
    };
    // The rows take both ends of the page range, 3 and 7, and the pages just outside it, 2 and 8.
    // The versions on either side of the wanted one fail as well, so the match is exact and not a
    // minimum. Rows of one version stand together, so each theme is opened once.
    const Case cases[] = {
        {false, kVersionVexo80, 3, true},  {false, kVersionVexo80, 7, true},  {false, kVersionVexo80, 5, true},
        {true, kVersionVexo80, 3, false},  {false, kVersionVexo80, 2, false}, {false, kVersionVexo80, 8, false},
        {false, kVersionVexo50, 3, false}, {false, kVersionVexo91, 3, false}, {false, kVersionNone, 3, false},
    };
    auto tabs = std::make_unique<CTabLayoutUI>();
    // Nine tabs give the pages 0 to 8, so that page 8, just past the range, can really be
    // selected.
    for (int i = 0; i < 9; ++i)
        tabs->Add(new CControlUI);
    // The global only borrows the tabs, which this test owns. It is set back to null at the end,
    // before they are destroyed.
    g_moduleTabLayout = tabs.get();
    const Grid grid = openGrid([](ZResPicturePage& p) { p.setShowFileButtons(true); }, entries(1));
    // The same cell serves for all rows and the grid is not reloaded in between, so the save
    // button has to follow the state at the time of the hover and not the state when the cell was
    // built.
    CPictureViewCell* cell = pictureCells(grid).at(0);
    int openVersion = kVersionNone;
    for (const Case& c : cases) {
        // Opens a theme only when the version differs from the row before. The start value means
        // no theme, which is how the test begins.
        if (c.version != openVersion) {
            if (c.version == kVersionNone) {
                // The global owns the theme, so getting to the state without one takes both steps:
                // without the second it would point to freed memory.
                delete g_currentTheme;
                g_currentTheme = nullptr;
            } else {
                ASSERT_NE(openTemplateTheme(c.version), nullptr);
            }
            openVersion = c.version;
        }
        g_exportDialogOpen = c.exportOpen;
        tabs->SelectItem(c.modulePage);
        hover(grid, cell);
        EXPECT_EQ(shown(cell), c.saveShown ? "SR" : "R")
            << "export " << c.exportOpen << ", version " << c.version << ", page " << c.modulePage;
        // The pointer has to go out before the next row. The buttons are worked out as it enters,
        // and a move within a cell it is already on would not count as entering.
        leave(grid);
        EXPECT_EQ(shown(cell), "-");
    }
    g_moduleTabLayout = nullptr;
}

// The pointer goes from the picture onto the cell's own buttons and out of the cell from there.
TEST_F(ZResPicturePageTest, TheButtonsStayWhileThePointerIsOnThemAndGoWhenItLeavesTheCell) {
    const Grid grid = openGrid(
        [](ZResPicturePage& p) {
            // The name serves the failure texts: buttons of an unnamed grid have empty names, and
            // the messages below could not tell which one failed.
            p.setName(L"P");
            p.setShowFileButtons(true);
            p.setShowDeleteButton(true);
        },
        entries(2));
    CPictureViewCell* cell = pictureCells(grid).at(0);
    hover(grid, cell);
    // The save button is left out because it stays hidden without a theme, and a pointer cannot
    // rest on it.
    for (CButtonUI* button : {cell->replaceButton(), cell->deleteButton()}) {
        const RECT rc = button->GetPos();
        // The first move enters the button from the picture and the next two stay on it, each one
        // pixel further. This catches buttons that go at once as well as ones that flicker with
        // each move.
        for (int step = 0; step < 3; ++step) {
            backend->mouseMove(grid.hwnd, (rc.left + rc.right) / 2 + step, (rc.top + rc.bottom) / 2);
            backend->pumpUntilIdle();
            EXPECT_EQ(shown(cell), "RD") << narrow(button->GetName()) << " step " << step;
        }
        // Leaves straight from the button without crossing the picture again, so the cell has to
        // notice the exit through its child control.
        leave(grid);
        EXPECT_EQ(shown(cell), "-") << "left from " << narrow(button->GetName());
        // Brings the buttons back for the next round, which starts from a hovered picture just as
        // the first did.
        hover(grid, cell);
    }
    leave(grid);
}

TEST_F(ZResPicturePageTest, CellsLaidOutWhenAllCellsFlagIsSetShowNoButtons) {
    const Grid grid = openGrid(
        [](ZResPicturePage& p) {
            p.setShowFileButtons(true);
            p.setShowDeleteButton(true);
        },
        entries(2));
    CPictureViewCell* first = pictureCells(grid).at(0);
    hover(grid, first);
    EXPECT_EQ(shown(first), "RD");
    // The pointer does not move and nothing is pumped before the check, so the call itself has to
    // hide the buttons on show.
    grid.page->setAllCellsFlag(true);
    EXPECT_EQ(shown(first), "-") << "the buttons shown go";
    EXPECT_EQ(shownOnHover(grid), (std::vector<std::string>{"-", "-"}));
    // `first` is not used from here on, because the reload makes new cells. The check looks them
    // up again through the grid.
    grid.page->reload();
    EXPECT_EQ(shownOnHover(grid), (std::vector<std::string>{"RD", "RD"})) << "cells made after it are not touched";
}

TEST_F(ZResPicturePageTest, ASecondSectionStartsBelowALineAndTheSamplesTitle) {
    const Grid grid = openGrid({}, entries(2), {entry("s0", true), entry("s1", true)});
    CPictureViewCell* line = separator(grid);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetUserData().str(), L"true");
    std::vector<std::wstring> texts;
    // A `std::function` is used because the lambda calls itself by name for the children. It
    // gathers labels at any depth, so the check does not depend on how the separator nests its
    // title.
    std::function<void(CControlUI*)> collect = [&](CControlUI* control) {
        if (auto* label = dynamic_cast<CLabelUI*>(control))
            texts.push_back(label->GetText().str());
        if (auto* container = dynamic_cast<CContainerUI*>(control))
            for (int i = 0; i < container->GetCount(); ++i)
                collect(container->GetItemAt(i));
    };
    collect(line);
    // The whole list is compared, so a second label in the separator would fail the test too.
    EXPECT_EQ(texts, std::vector<std::wstring>{GetLanguageText(L"kTransformation_icon_static_special")});
    // Were the text missing from the language table, both sides above could be empty and still
    // agree. This rules that out.
    EXPECT_FALSE(texts.front().empty());
    const RECT rc = line->GetPos();
    // Reads the top row of the separator, ten pixels in from its left end, where the line is
    // drawn. This works because the grid is the first of the test and so stands in the fixture's
    // window.
    EXPECT_EQ(pixel(rc.left + 10, rc.top), 0xFFBCBCBCu) << show(rc);
    EXPECT_EQ(pictureCells(grid).size(), 4u);
    // Index 2 is the first sample, as the first section holds 0 and 1. The 40 pixels below the
    // separator's top leave room for the line and the title.
    EXPECT_GE(pictureCells(grid).at(2)->GetPos().top, rc.top + 40) << "the samples stand below the title";

    // With the add cell the second section shows its separator but no samples.
    const Grid withAdd = openGrid(withAddCell, entries(2), {entry("s0", true)});
    EXPECT_NE(separator(withAdd), nullptr);
    EXPECT_EQ(pictureCells(withAdd).size(), 2u);
    EXPECT_NE(addCell(withAdd), nullptr);
}

TEST_F(ZResPicturePageTest, CellButtonsAreNamedAfterTheGridsName) {
    struct Case {
        const wchar_t* name;
        std::wstring add, replace, remove, check;
    };
    // A grid that was never named and one named with an empty text must behave alike: the suffixes
    // are not used on their own, and the buttons stay without a name.
    const Case cases[] = {
        {nullptr, L"", L"", L"", L""},
        {L"", L"", L"", L"", L""},
        {L"P", L"P_ITEM_BTN_ADD", L"P_ITEM_BTN_REP", L"P_ITEM_BTN_DEL", L"P_ITEM_BTN_CHECK"},
    };
    for (const Case& c : cases) {
        const Grid grid = openGrid(
            [&](ZResPicturePage& p) {
                if (c.name != nullptr)
                    p.setName(c.name);
                p.setShowAddCell(true);
                p.setShowFileButtons(true);
                p.setShowDeleteButton(true);
                p.setShowCheckButton(true);
            },
            entries(1));
        const std::string what = c.name != nullptr ? sys::wideToUtf8(c.name) : "never named";
        EXPECT_EQ(grid.page->name(), c.name != nullptr ? c.name : L"") << what;
        CPictureViewCell* cell = pictureCells(grid).at(0);
        EXPECT_EQ(addCell(grid)->addButton()->GetName().str(), c.add) << what;
        EXPECT_EQ(cell->replaceButton()->GetName().str(), c.replace) << what;
        EXPECT_EQ(cell->deleteButton()->GetName().str(), c.remove) << what;
        EXPECT_EQ(cell->checkButton()->GetName().str(), c.check) << what;
        // The buttons carry their cell.
        EXPECT_EQ(cell->replaceButton()->GetTag(), reinterpret_cast<UINT_PTR>(cell)) << what;
        EXPECT_EQ(addCell(grid)->addButton()->GetTag(), reinterpret_cast<UINT_PTR>(addCell(grid))) << what;
    }
}

TEST_F(ZResPicturePageTest, AMissingFileIsFramedRedAndOnlyBorderedCellsCanBeMarked) {
    std::vector<PictureItemInfo> list = entries(3);
    // The picture file does exist, since `entries` writes it. The red frame follows the flag in
    // the entry and not a look at the disk.
    list[0].fileMissing = true;
    const Grid bordered = openGrid([](ZResPicturePage& p) { p.setShowCellBorder(true); }, list);
    const auto cells = pictureCells(bordered);
    // The colour of the picture's left edge, halfway down.
    const auto edge = [&](const CPictureViewCell* cell) {
        // The border is one pixel wide and lies on the outermost column of the picture's box, so
        // its colour is read at exactly `rc.left`.
        const RECT& rc = cell->labelControl()->GetPos();
        return pixel(rc.left, (rc.top + rc.bottom) / 2);
    };
    EXPECT_EQ(edge(cells.at(0)), kMissingFileBorderColor);
    EXPECT_EQ(edge(cells.at(1)), kCellBorderColor);
    // A mark has no colour of its own and borrows that of a missing file, so the two look the same
    // on screen and only `isMarked` tells them apart.
    cells.at(1)->setMarked(true);
    EXPECT_TRUE(cells.at(1)->isMarked());
    EXPECT_EQ(edge(cells.at(1)), kMissingFileBorderColor);
    cells.at(1)->setMarked(false);
    EXPECT_EQ(edge(cells.at(1)), kCellBorderColor);
    EXPECT_EQ(edge(cells.at(2)), kCellBorderColor) << "marking one cell leaves the others";

    // Without the border only the missing file is framed, and marking changes nothing.
    const Grid plain = openGrid({}, list);
    const auto plainCells = pictureCells(plain);
    // This second grid stands in an extra window, whose pixels `edge` does not read, so the border
    // is checked through the control's properties instead.
    EXPECT_EQ(plainCells.at(0)->labelControl()->GetBorderSize(), 1);
    EXPECT_EQ(plainCells.at(0)->labelControl()->GetBorderColor(), kMissingFileBorderColor);
    // Without the border setting the call has no effect at all: the mark is not even remembered,
    // so `isMarked` stays false.
    plainCells.at(1)->setMarked(true);
    EXPECT_FALSE(plainCells.at(1)->isMarked());
    EXPECT_EQ(plainCells.at(1)->labelControl()->GetBorderSize(), 0);
}

TEST_F(ZResPicturePageTest, ACellShowsItsEntrysTextsTooltipsAndTick) {
    std::vector<PictureItemInfo> list = entries(2);
    list[0].formatText = L"Format:png";
    list[0].sizeText = L"Size:168*168";
    list[0].toolTip = L"the picture's tip";
    list[0].ticked = true;
    const Grid grid = openGrid(
        [](ZResPicturePage& p) {
            p.setShowInfoArea(true);
            // Passed on to the name field of each cell, where the check of the text style below
            // finds it again.
            p.setNameAttribute(L"align", L"center");
            p.setShowFirstLabel(true);
            p.setShowSecondLabel(true);
            p.setShowCheckButton(true);
            p.setCellSize(90, 150);
        },
        list);
    const auto cells = pictureCells(grid);
    CPictureViewCell* first = cells.at(0);
    EXPECT_EQ(first->nameField()->GetText().str(), L"p0");
    EXPECT_EQ(first->nameField()->GetToolTip().str(), L"p0");
    EXPECT_TRUE(first->nameField()->IsReadOnly());
    // Masks the style so that the other text flags, which are of no interest here, cannot affect
    // the comparison.
    EXPECT_EQ(first->nameField()->GetTextStyle() & DT_CENTER, static_cast<UINT>(DT_CENTER)) << "the name attribute";
    EXPECT_EQ(first->firstLabel()->GetText().str(), L"Format:png");
    EXPECT_EQ(first->secondLabel()->GetText().str(), L"Size:168*168");
    EXPECT_EQ(first->labelControl()->GetToolTip().str(), L"the picture's tip");
    EXPECT_EQ(cells.at(1)->labelControl()->GetToolTip().str(), L"") << "an empty tip is not set";
    // The ticked image has "-x" before its extension, so neither file name contains the other and
    // the two searches cannot be confused.
    EXPECT_NE(std::wstring(first->checkButton()->GetBkImage()).find(L"png/ryx-x.png"), std::wstring::npos);
    EXPECT_NE(std::wstring(cells.at(1)->checkButton()->GetBkImage()).find(L"png/ryx.png"), std::wstring::npos);
    EXPECT_TRUE(first->checkButton()->IsVisible()) << "the check button always shows";
    // The name field and the lines stand under the picture, one below the other.
    const RECT picture = first->labelControl()->GetPos();
    // The cell is 90 wide, but without a picture size of its own the picture box keeps its 80.
    EXPECT_EQ(picture.right - picture.left, 80);
    // The name field touches the picture, while each text line keeps a gap of 5 to what stands
    // above it. Together they need the cell height of 150 set above.
    EXPECT_EQ(first->nameField()->GetPos().top, picture.bottom);
    EXPECT_EQ(first->firstLabel()->GetPos().top, first->nameField()->GetPos().bottom + 5);
    EXPECT_EQ(first->secondLabel()->GetPos().top, first->firstLabel()->GetPos().bottom + 5);
}

TEST_F(ZResPicturePageTest, ThePictureBoxTakesThePictureSizeOnlyWhenBothSidesAreSet) {
    struct Case {
        int width, height;
        const char* box;
    };
    // One side alone is ignored and not combined with the default: 100 by 0 gives 80 by 80 and not
    // 100 by 80.
    const Case cases[] = {{0, 0, "80x80"}, {100, 0, "80x80"}, {0, 60, "80x80"}, {100, 60, "100x60"}};
    for (const Case& c : cases) {
        const Grid grid = openGrid(
            [&](ZResPicturePage& p) {
                // Large enough for the largest box asked for, 100 by 60, so that the cell does not
                // limit it.
                p.setCellSize(120, 120);
                p.setPictureSize(c.width, c.height);
            },
            entries(1));
        const RECT rc = pictureCells(grid).at(0)->labelControl()->GetPos();
        EXPECT_EQ(std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top), c.box)
            << c.width << "x" << c.height;
    }
}

TEST_F(ZResPicturePageTest, CollectingTheItemsGivesEachPictureItsContextTooltip) {
    // The keys are the resource names of the entries followed by "_context". The file is written
    // before the language is chosen, so that the tables are read with these lines in them.
    writeProgramFile("skin/ZRThemeDesign/Chinese.ini", "p0.png_context=first tip\np1.png_context=second tip\n");
    useLanguage(0);
    const Grid grid = openGrid(withAddCell, entries(2));
    std::vector<PictureItemInfo> list;
    CollectPictureItems(list, grid.page);
    // Two pictures and the placeholder: the collected list includes the entry for the add cell,
    // which callers have to reckon with.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].toolTip, L"first tip");
    EXPECT_EQ(list[1].toolTip, L"second tip");
    backend->pumpUntilIdle();
    // Deliberately: the grid gets its pictures back without a second add placeholder.
    EXPECT_EQ(grid.page->items().size(), 3u);
    EXPECT_EQ(grid.page->pictureCount(), 2);
    // The tip has reached the cell as well and not just the collected copy, so collecting also
    // changes what the grid shows.
    EXPECT_EQ(pictureCells(grid).at(1)->labelControl()->GetToolTip().str(), L"second tip");

    std::vector<PictureItemInfo> untouched = entries(1);
    // A null page is accepted and leaves the caller's list as it is instead of emptying it.
    CollectPictureItems(untouched, nullptr);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(ZResPicturePageTest, TheAnimationEditorsGridIsFramedWithItsScrollBarAndButtonsByFlags) {
    struct Case {
        bool hideFileButtons;
        bool verticalScroll;
    };
    // Two rows are enough to see both values of each flag. As the flags are opposite in each row,
    // one wired to the other's place would fail both.
    const Case cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        // This page does not go through `openGrid`, since its settings come from the function
        // under test. The lists are set afterwards and `showGrid` does the rest.
        ZResPicturePage* page = CreatePicturePage(nullptr, L"Anim", 100, 120, c.hideFileButtons, false, c.verticalScroll);
        page->setItems(entries(2), false);
        const Grid made = showGrid(page);
        const std::string what = "hide " + std::to_string(c.hideFileButtons) + ", scroll " + std::to_string(c.verticalScroll);
        // The flag has to reach both the page and the flow view inside it, while the horizontal
        // bars stay absent from both in either row.
        EXPECT_EQ(page->GetVerticalScrollBar() != nullptr, c.verticalScroll) << what;
        EXPECT_EQ(page->flowView()->GetVerticalScrollBar() != nullptr, c.verticalScroll) << what;
        EXPECT_EQ(page->GetHorizontalScrollBar(), nullptr) << what;
        EXPECT_EQ(page->flowView()->GetHorizontalScrollBar(), nullptr) << what;
        EXPECT_EQ(page->fileFilter(), 2) << what;
        const auto cells = pictureCells(made);
        ASSERT_EQ(cells.size(), 2u) << what;
        CPictureViewCell* cell = cells.at(0);
        const RECT rc = cell->GetPos();
        // The rectangle is moved to the origin before it is compared, so only the cell's size
        // counts and not where the grid placed it.
        EXPECT_EQ(show(RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top}), "(0,0,100,120)") << what;
        EXPECT_EQ(cell->labelControl()->GetBorderSize(), 1) << what;
        EXPECT_EQ(cell->labelControl()->GetBorderColor(), kCellBorderColor) << what;
        // The fitting is a property of the image label, so the cast has to succeed before it can
        // be asked. It also shows which kind of control the cell uses for its picture.
        auto* image = dynamic_cast<CLabelImageUI*>(cell->labelControl());
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->fitByHeight()) << what;
        EXPECT_FALSE(image->fitByWidth()) << what;
        EXPECT_EQ(cell->saveButton() != nullptr, !c.hideFileButtons) << what;
        EXPECT_EQ(cell->replaceButton() != nullptr, !c.hideFileButtons) << what;
        if (!c.hideFileButtons) {
            EXPECT_EQ(cell->replaceButton()->GetName().str(), L"Anim_ITEM_BTN_REP");
        }
    }
}

// The grid of generated pictures a person looks at: a missing file, a sample, the second section
// and the add cell, with the pointer over the first picture.
TEST_F(ZResPicturePageTest, PaintsAGridOfPicturesWithItsSectionsAndAddCell) {
    // The theme and, further down, module page 3 fulfil the conditions of the save button, so the
    // saved picture can show it beside the others.
    ASSERT_NE(openTemplateTheme(kVersionVexo80), nullptr);
    auto tabs = std::make_unique<CTabLayoutUI>();
    for (int i = 0; i < 4; ++i)
        tabs->Add(new CControlUI);
    tabs->SelectItem(3);
    g_moduleTabLayout = tabs.get();

    const std::wstring format = GetLanguageText(L"kIcon_systemIcon_static_format");
    const std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    // Takes the entry by value, so the texts are added to a copy that is then returned, and the
    // call can stand directly inside `push_back`.
    auto described = [&](PictureItemInfo e, const wchar_t* sizeText) {
        e.formatText = format + L"png";
        e.sizeText = size + sizeText;
        return e;
    };
    std::vector<PictureItemInfo> first;
    first.push_back(described(entry("wide"), L"168*168"));
    // `entry` has already written a 40 by 40 file under this name. This call writes over it with
    // 120 by 60, so a wide picture has to be fitted into the box, as the next one does with a tall
    // picture.
    first.back().filePath = picture("wide", 0xFF2E86DE, 120, 60);
    first.push_back(described(entry("tall"), L"54*54"));
    first.back().filePath = picture("tall", 0xFF10AC84, 40, 90);
    first.push_back(described(entry("missing"), L"168*168"));
    first.back().fileMissing = true;
    first.back().filePath = picture("default", 0xFFC8D6E5);
    first.push_back(described(entry("fixed", true), L"168*168"));
    first.back().filePath = picture("fixed", 0xFFEE5253);
    std::vector<PictureItemInfo> second = {described(entry("sample", true), GetLanguageText(L"kIcon_no_size").c_str())};
    second.back().filePath = picture("sample", 0xFFFF9F43);

    const Grid grid = openGrid(
        [](ZResPicturePage& p) {
            p.setName(L"Grid");
            p.setCellSize(90, 150);
            p.setShowFileButtons(true);
            p.setShowDeleteButton(true);
            p.setShowInfoArea(true);
            p.setShowNameEdit(true);
            p.setShowFirstLabel(true);
            p.setShowSecondLabel(true);
            p.setFramedPictureStyle();
        },
        first, second, 420, 400);
    // The add cell and the second section do not stand together: the samples come from a grid
    // without the add cell, the add cell from the same grid switched to it.
    hover(grid, pictureCells(grid).at(0));
    // Saved while the pointer is still on the first picture, so that its buttons are part of the
    // image. The colours below are read from this saved file and not from the window.
    const SavedPicture shot(savePicture(grid.hwnd, "pictureGrid.png"));
    const RECT missing = pictureCells(grid).at(2)->labelControl()->GetPos();
    EXPECT_EQ(shot.color(missing.left, (missing.top + missing.bottom) / 2), kMissingFileBorderColor);
    const RECT wide = pictureCells(grid).at(0)->labelControl()->GetPos();
    // The middle of the box shows the plain colour of the generated file, which proves that the
    // picture is painted there and that the buttons leave its middle free.
    EXPECT_EQ(shot.color((wide.left + wide.right) / 2, (wide.top + wide.bottom) / 2), 0xFF2E86DEu);
    // Counts the pixels that differ from white. It only proves that something is drawn in the
    // separator, without fixing how the text looks.
    EXPECT_GT(shot.inkIn(separator(grid)->GetPos(), 0xFFFFFFFF), 0);

    // The flag is set before the list, in the same order as in `openGrid`, and the reload then
    // builds the cells for both changes together.
    grid.page->setShowAddCell(true);
    grid.page->setItems(first, false);
    grid.page->reload();
    // The pointer goes out first, so the second image shows the grid at rest, without buttons over
    // the pictures.
    leave(grid);
    savePicture(grid.hwnd, "pictureGridWithAddCell.png");
    ASSERT_NE(addCell(grid), nullptr);
    g_moduleTabLayout = nullptr;
}

}  // namespace
}  // namespace zth::test
