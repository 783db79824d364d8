// The virtualised grid on the headless backend, fed by a data source that counts the cells it
// makes: which cells exist after a reload, resize or scroll, where they stand, the sections, the
// one-row mode, the scroll bar and the notifications.
#include "ui/zFlowView.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"

namespace zth::duilib::test {
namespace {

// A cell that counts the living cells and, like controls with hover or press states, still
// touches itself after its own handling of an event has run.
class Cell : public CButtonUI {
public:
    // The name carries the data index, not the position in the grid, so tests can tell which data
    // a cell stands for after scrolling.
    Cell(int index, std::shared_ptr<int> live) : _live(std::move(live)) {
        ++*_live;
        SetName((L"cell" + std::to_wstring(index)).c_str());
    }
    ~Cell() override { --*_live; }

    // The write after the base call is the point of this override: if handling the event rebuilt
    // the grid and destroyed this cell at once, it would touch freed memory.
    void DoEvent(TEventUI& event) override {
        CButtonUI::DoEvent(event);
        ++handled;
    }

    int handled = 0;

private:
    std::shared_ptr<int> _live;
};

// Counted together with the cells, so the live count can be compared directly with cellCount,
// which includes the separator too. The fixed name lets named() find it.
class Separator : public CControlUI {
public:
    explicit Separator(std::shared_ptr<int> live) : _live(std::move(live)) {
        ++*_live;
        SetName(L"separator");
    }
    ~Separator() override { --*_live; }

private:
    std::shared_ptr<int> _live;
};

// A cell that holds controls of its own, as the picture cells of the pages do.
class BoxCell : public CContainerUI {
public:
    BoxCell(int index, std::shared_ptr<int> live) : _live(std::move(live)) {
        ++*_live;
        SetName((L"cell" + std::to_wstring(index)).c_str());
        // The child belongs to the cell and goes with it; it is not counted in the live total.
        Add(new CControlUI);
    }
    ~BoxCell() override { --*_live; }

private:
    std::shared_ptr<int> _live;
};

// The tests change these plain fields between reloads. The grid is given only a pointer to the
// source, so a change takes effect the next time the grid asks.
class FlowSource : public ZFlowViewDataSource {
public:
    int numberOfCells() override { return count; }
    SIZE cellSize() override { return size; }
    // Makes a new control on each call and keeps no pointer to it, so the grid owns the result.
    // The index is noted first, which makes the list a record of requests, including repeated
    // ones.
    CControlUI* cellAtIndex(int index) override {
        made.push_back(index);
        if (boxCells)
            return new BoxCell(index, live);
        auto* cell = new Cell(index, live);
        cell->SetBkColor(colour);
        return cell;
    }
    bool hasSecondSection() override { return secondSection; }
    int firstSectionCount() override { return firstSection; }
    CControlUI* sectionSeparator(int width) override {
        separatorWidths.push_back(width);
        return new Separator(live);
    }

    // Data cells only, without the separator. Tests also set it to zero and below.
    int count = 0;
    // With the grid's default gap of 2 this gives steps of 102 pixels in both directions, the
    // number behind most expectations below.
    SIZE size{100, 100};
    DWORD colour = 0;
    bool secondSection = false;
    // Also the data index at which the second section starts: 7 puts cells 0 to 6 in the first
    // section.
    int firstSection = 0;
    bool boxCells = false;
    // The data indexes asked for, in order.
    std::vector<int> made;
    // One entry for each separator made, holding the width the grid passed in.
    std::vector<int> separatorWidths;
    // Cells and separators not yet destroyed; shared, so that it outlives the source.
    std::shared_ptr<int> live = std::make_shared<int>(0);
};

// The end is excluded: indexes(0, 12) holds 0 to 11. The end must not be below the start, or the
// unsigned size becomes huge.
std::vector<int> indexes(int from, int to) {
    std::vector<int> result(static_cast<std::size_t>(to - from));
    std::iota(result.begin(), result.end(), from);
    return result;
}

// "name (l,t,r,b)" of every control of the grid, in creation order.
std::vector<std::string> layoutOf(const ZFlowView* grid) {
    std::vector<std::string> result;
    for (int i = 0; i < grid->cellCount(); ++i)
        result.push_back(narrow(grid->cellAt(i)->GetName()) + " " + show(grid->cellAt(i)->GetPos()));
    return result;
}

// Null means that the control is not built at the moment, which is how the tests see that
// something has been scrolled out or never made.
CControlUI* named(const ZFlowView* grid, const std::wstring& name) {
    for (int i = 0; i < grid->cellCount(); ++i)
        if (grid->cellAt(i)->GetName() == name.c_str())
            return grid->cellAt(i);
    return nullptr;
}

class ZFlowViewTest : public zth::test::PageTest {
protected:
    // Opens a window of the size whose root is a grid fed by the source; `prepare` runs before
    // the grid joins the window.
    ZFlowView* openGrid(FlowSource& source, int width, int height, const std::function<void(ZFlowView*)>& prepare = {}) {
        // The source is set before the grid joins the window, so the first layout already builds
        // cells and a test may look at them without calling reloadData.
        auto* grid = new ZFlowView;
        grid->setDataSource(&source);
        if (prepare)
            prepare(grid);
        openWith(grid, width, height);
        return grid;
    }

    // Opens one more window for a case of a table; its grid lives as long as the test.
    ZFlowView* openExtraGrid(FlowSource& source, int width, int height,
                             const std::function<void(ZFlowView*)>& prepare = {}) {
        auto* grid = new ZFlowView;
        grid->setDataSource(&source);
        if (prepare)
            prepare(grid);
        // Held by pointer so that a window keeps its address when the vector grows.
        _extraWindows.push_back(std::make_unique<HostWindow>());
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(open(*_extraWindows.back(), grid, width, height), nullptr);
        return grid;
    }

    // Both calls are needed: the first stops the wrapping, the second swaps the vertical bar for a
    // horizontal one. Being static, it can be passed straight as the prepare step.
    static void oneRow(ZFlowView* grid) {
        grid->setWrapRows(false);
        grid->EnableScrollBar(false, true);
    }

private:
    // These windows stay until the fixture goes, while the sources of a table are destroyed at the
    // end of each case. Nothing may therefore make such a grid rebuild after its case has ended.
    std::vector<std::unique_ptr<HostWindow>> _extraWindows;
};

TEST_F(ZFlowViewTest, OnlyTheCellsOfTheVisibleRowsAreMade) {
    FlowSource source;
    source.count = 10000;
    ZFlowView* grid = openGrid(source, 420, 400);

    // Three columns of 100 + 2 centred in the 400 pixels left of the bar, four rows in view.
    source.made.clear();
    // Opening the window has already built the cells once, so the list was cleared to count this
    // reload alone. Three columns take 3 * 100 + 2 * 2 = 304 pixels, which leaves a margin of (400
    // - 304) / 2 = 48.
    grid->reloadData();
    EXPECT_EQ(source.made, indexes(0, 12));
    EXPECT_EQ(grid->cellCount(), 12);
    EXPECT_EQ(show(grid->cellAt(0)->GetPos()), "(48,0,148,100)");
    EXPECT_EQ(show(grid->cellAt(4)->GetPos()), "(150,102,250,202)");
    EXPECT_EQ(show(grid->cellAt(11)->GetPos()), "(252,306,352,406)");
    // An index on either side of the valid range gives null, so callers may probe without checking
    // the count.
    EXPECT_EQ(grid->cellAt(-1), nullptr);
    EXPECT_EQ(grid->cellAt(grid->cellCount()), nullptr);
    // Replaced cells are destroyed later through the message queue; before the pump the live count
    // would still include them.
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, 12) << "the cells of earlier reloads are destroyed";

    CScrollBarUI* bar = grid->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    // 10000 cells in rows of three need 3334 rows. At the full range of 339670 the last cell,
    // which ends at 340066, stands with its bottom at 396, four pixels above the edge.
    EXPECT_EQ(bar->GetScrollRange(), 102 * 3334 - 400 + 2);
    EXPECT_EQ(show(bar->GetPos()), "(400,0,410,400)") << "10 pixels inside the right edge";
}

TEST_F(ZFlowViewTest, TheContentLeavesTheInsetAndTheBar) {
    FlowSource source;
    source.count = 10000;
    // The inset is set before the first layout. The right side loses 7 pixels to it and 20 to the
    // bar with its margin, so the content ends at 420 - 27 = 393.
    ZFlowView* grid = openGrid(source, 420, 400, [](ZFlowView* g) { g->SetInset(RECT{5, 6, 7, 8}); });
    // Content (5, 6) to (393, 392): 388 pixels hold three columns, centred 42 pixels in.
    EXPECT_EQ(show(grid->cellAt(0)->GetPos()), "(47,6,147,106)");
    EXPECT_EQ(show(grid->GetVerticalScrollBar()->GetPos()), "(393,6,403,392)");
    EXPECT_EQ(grid->cellCount(), 12);
}

TEST_F(ZFlowViewTest, ScrollingRebuildsTheVisibleBand) {
    // Both first and last are included, and firstTop is where the first built row stands in the
    // window.
    struct Case { int scroll; int first; int last; int firstTop; };
    // At 250 the rows 0 and 1 end above the view, at 100 and 202. Row 2 starts at 204 - 250 = -46
    // and row 6 at 612 - 250 = 362, so cells 6 to 20 are needed. At the very end the last row
    // holds only cell 9999.
    const Case cases[] = {
        {0, 0, 11, 0},
        {102, 3, 14, 0},
        {250, 6, 20, -46},
        {102 * 3334 - 400 + 2, 9990, 9999, -10},
    };
    FlowSource source;
    source.count = 10000;
    ZFlowView* grid = openGrid(source, 420, 400);
    for (const Case& c : cases) {
        // Going back to the top gives each case the same start, so the cells asked for do not
        // depend on the case before.
        grid->SetScrollPos(SIZE{0, 0});
        source.made.clear();
        grid->SetScrollPos(SIZE{0, c.scroll});
        // In the case of 0 the position does not change, so there is no rebuild whose requests
        // could be compared.
        if (c.scroll != 0) {
            EXPECT_EQ(source.made, indexes(c.first, c.last + 1)) << c.scroll;
        }
        EXPECT_EQ(grid->cellCount(), c.last - c.first + 1) << c.scroll;
        EXPECT_EQ(grid->cellAt(0)->GetName(), (L"cell" + std::to_wstring(c.first)).c_str()) << c.scroll;
        EXPECT_EQ(grid->cellAt(0)->GetPos().top, c.firstTop) << c.scroll;
        EXPECT_EQ(grid->GetVerticalScrollBar()->GetScrollPos(), c.scroll);
    }
}

TEST_F(ZFlowViewTest, CellsWrapByTheContentWidthAndTheSpacing) {
    // The last three fields are results: the left edge of the first column, the width of a cell
    // and the distance from one row to the next.
    struct Case { int width; SIZE cell; int horizontal; int vertical; int columns; int left; int cellWidth; int rowStep; };
    const Case cases[] = {
        {400, {100, 100}, 2, 2, 3, 48, 100, 102},
        {400, {100, 100}, 0, 0, 4, 0, 100, 100},
        {400, {50, 40}, 10, 5, 6, 25, 50, 45},
        // Narrower than one cell: one column that starts left of the content by half the overhang.
        {90, {100, 100}, 2, 2, 1, -5, 100, 102},
        // Sizes below 1 are 30; negative gaps are 0.
        {400, {0, -4}, 0, 0, 13, 5, 30, 30},
        {400, {0, 0}, -5, 3, 13, 5, 30, 33},
    };
    for (const Case& c : cases) {
        FlowSource source;
        source.size = c.cell;
        // One cell more than fits in a row, so the last one shows where the second row begins.
        source.count = c.columns + 1;
        ZFlowView* grid = openExtraGrid(source, c.width, 400, [&](ZFlowView* g) { g->setSpacing(c.horizontal, c.vertical); });
        const std::string label = std::to_string(c.width) + " / " + std::to_string(c.cell.cx) + " / " +
                                  std::to_string(c.horizontal);
        ASSERT_EQ(grid->cellCount(), c.columns + 1) << label;
        // No bar is shown, so the full window width is content; that is why the table uses 400
        // where other tests open 420. For cells of 50 with a gap of 10 this gives (400 + 10) / 60
        // = 6 columns.
        EXPECT_FALSE(grid->GetVerticalScrollBar()->IsVisible()) << label;
        // A negative gap counts as 0 in the columns as well, so cells touch but never overlap.
        const int columnStep = c.cellWidth + std::max(0, c.horizontal);
        for (int i = 0; i < c.columns; ++i)
            EXPECT_EQ(grid->cellAt(i)->GetPos().left, c.left + i * columnStep) << label << " cell " << i;
        const RECT next = grid->cellAt(c.columns)->GetPos();
        EXPECT_EQ(next.left, c.left) << label;
        EXPECT_EQ(next.top, c.rowStep) << label;
        EXPECT_EQ(next.right - next.left, c.cellWidth) << label;
    }
}

TEST_F(ZFlowViewTest, ContentThatFitsHidesTheBarAndShowsItsTop) {
    FlowSource source;
    source.count = 100;
    ZFlowView* grid = openGrid(source, 420, 400);
    grid->SetScrollPos(SIZE{0, 500});
    // Makes sure there is a position to lose; otherwise the zero expected below would prove
    // nothing.
    ASSERT_EQ(grid->GetVerticalScrollBar()->GetScrollPos(), 500);

    // Nine cells in three columns take 306 of the 400 pixels.
    source.count = 9;
    source.made.clear();
    grid->reloadData();
    EXPECT_FALSE(grid->GetVerticalScrollBar()->IsVisible());
    EXPECT_EQ(grid->GetVerticalScrollBar()->GetScrollPos(), 0);
    // The source is asked just once for each cell, even though the bar disappears during this
    // reload.
    EXPECT_EQ(source.made, indexes(0, 9));
    EXPECT_EQ(grid->cellAt(0)->GetPos().top, 0);
    // Looks again after the queued layout has run, since that must not bring the old offset back.
    backend->pumpUntilIdle();
    EXPECT_EQ(grid->cellCount(), 9);
    EXPECT_EQ(grid->cellAt(0)->GetPos().top, 0);
}

TEST_F(ZFlowViewTest, TheCountsOfTheSourceMayChangeBetweenReloads) {
    FlowSource source;
    source.count = 100;
    ZFlowView* grid = openGrid(source, 420, 400);
    // Scrolls to the end: 100 cells make 34 rows, so the position is 3070, far outside the range
    // that 20 cells allow.
    grid->EndDown();
    EXPECT_EQ(grid->GetVerticalScrollBar()->GetScrollPos(), 102 * 34 - 400 + 2);

    // Fewer rows: the position is pulled into the new range and the last rows show.
    source.count = 20;
    source.made.clear();
    grid->reloadData();
    // Twenty cells make 7 rows and a range of 316. Row 2 ends at 304 and is out of view, row 3
    // ends at 406, so building starts at cell 9.
    EXPECT_EQ(grid->GetVerticalScrollBar()->GetScrollPos(), 102 * 7 - 400 + 2);
    EXPECT_EQ(source.made, indexes(9, 20));

    source.count = 0;
    grid->reloadData();
    EXPECT_EQ(grid->cellCount(), 0);

    // Filling the grid again after it was empty must start from the top, with nothing left of the
    // earlier position.
    source.count = 5;
    source.made.clear();
    grid->reloadData();
    EXPECT_EQ(source.made, indexes(0, 5));
    EXPECT_FALSE(grid->GetVerticalScrollBar()->IsVisible());

    source.count = -3;
    grid->reloadData();
    EXPECT_EQ(grid->cellCount(), 0) << "a negative count is no cell";
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, 0);
}

TEST_F(ZFlowViewTest, ResizingTheWindowRebuildsTheCells) {
    FlowSource source;
    source.count = 100;
    ZFlowView* grid = openGrid(source, 420, 400);
    ASSERT_EQ(grid->cellCount(), 12);
    // Drops the notices sent while the window opened, so that those found below come from the
    // resize.
    recorder.seen.clear();

    win::SetWindowPos(hwnd, nullptr, 0, 0, 624, 400, win::SWP_NOMOVE | win::SWP_NOZORDER);
    backend->pumpUntilIdle();
    // 604 pixels left of the bar hold five columns.
    EXPECT_EQ(grid->cellCount(), 20);
    // The margin is again 48, now from (604 - 508) / 2 with five columns; the cell at the start of
    // the second row shows that the columns did change.
    EXPECT_EQ(show(grid->cellAt(0)->GetPos()), "(48,0,148,100)");
    EXPECT_EQ(show(grid->cellAt(5)->GetPos()), "(48,102,148,202)");
    const std::vector<Seen> previews = recorder.of("MESSAGE_SET_PREVIEW_INDEX");
    ASSERT_FALSE(previews.empty());
    // A resize may send the notice more than once, so only the last one is looked at.
    EXPECT_EQ(previews.back().sender, grid);
    EXPECT_EQ(previews.back().wParam, 0u);
    EXPECT_EQ(previews.back().lParam, 0);
}

TEST_F(ZFlowViewTest, TheSecondSectionStartsOnANewRowBelowTheSeparator) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 12;
    source.secondSection = true;
    source.firstSection = 7;
    ZFlowView* grid = openGrid(source, 330, 400);

    // Five columns of 62 centred 11 pixels in; slots 7 to 9 stay empty, data index 7 starts the
    // third row 40 pixels below its slot, and the separator spans the band and that row.
    const std::vector<std::string> expected = {
        "cell0 (11,0,71,60)",      "cell1 (73,0,133,60)",     "cell2 (135,0,195,60)",
        "cell3 (197,0,257,60)",    "cell4 (259,0,319,60)",    "cell5 (11,62,71,122)",
        "cell6 (73,62,133,122)",   "separator (11,124,291,224)", "cell7 (11,164,71,224)",
        "cell8 (73,164,133,224)",  "cell9 (135,164,195,224)", "cell10 (197,164,257,224)",
        "cell11 (259,164,319,224)",
    };
    EXPECT_EQ(layoutOf(grid), expected);
    // Twelve cells and one separator share the same numbering, so from the second section on a
    // position in the grid is one ahead of the data index.
    EXPECT_EQ(grid->cellCount(), 13) << "the separator counts";
    // The source is told the full content width, although the separator is then placed 280 pixels
    // wide.
    EXPECT_EQ(source.separatorWidths.back(), 330);
    EXPECT_FALSE(grid->GetVerticalScrollBar()->IsVisible());

    struct Hit { POINT point; const wchar_t* name; };
    // The point (20, 170) lies in both the separator and cell 7, and the cell must win. (11, 0) is
    // the corner of cell 0, so left and top edges belong to a cell. (72, 30) falls into the gap
    // between columns.
    const Hit probes[] = {
        {{100, 140}, L"separator"}, {{285, 150}, L"separator"}, {{20, 170}, L"cell7"},
        {{11, 0}, L"cell0"},        {{5, 5}, nullptr},          {{72, 30}, nullptr},
    };
    for (const Hit& p : probes) {
        CControlUI* found = grid->cellAtPoint(p.point);
        if (p.name == nullptr)
            EXPECT_EQ(found, nullptr) << show(RECT{p.point.x, p.point.y, 0, 0});
        else
            EXPECT_EQ(found, named(grid, p.name)) << narrow(p.name);
    }
}

TEST_F(ZFlowViewTest, TheSectionBoundaryIsTheSameAfterScrollingAwayAndBack) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 60;
    source.secondSection = true;
    source.firstSection = 7;
    ZFlowView* grid = openGrid(source, 350, 400);
    // Twelve rows, the band and the row the split adds.
    EXPECT_EQ(grid->GetVerticalScrollBar()->GetScrollRange(), 62 * 12 - 400 + 2 + 60 + 40 + 2);
    // Seven cells fill two rows and the other 53 need eleven, 13 in all instead of 12. That row of
    // 62 and the band of 40 bring the range to 448.
    const std::vector<std::string> atTop = layoutOf(grid);
    ASSERT_EQ(atTop[7], "separator (11,124,291,224)");
    ASSERT_EQ(atTop[8], "cell7 (11,164,71,224)");

    // At 400 cell 7, which ends at 224, is far above the view, so the way back has to build the
    // boundary anew.
    grid->SetScrollPos(SIZE{0, 400});
    EXPECT_EQ(named(grid, L"cell7"), nullptr);
    grid->SetScrollPos(SIZE{0, 0});
    EXPECT_EQ(layoutOf(grid), atTop);
}

TEST_F(ZFlowViewTest, ASecondSectionCellWhoseShiftedPartShowsIsMade) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 60;
    source.secondSection = true;
    source.firstSection = 7;
    ZFlowView* grid = openGrid(source, 350, 400);
    // The third row's slot ends at 184, above the band, but its cells are drawn down to 224.
    source.made.clear();
    grid->SetScrollPos(SIZE{0, 200});
    ASSERT_FALSE(source.made.empty());
    // Everything in the first section ends by 122, above the offset of 200, so data index 7 must
    // be the first one asked for. Choosing rows by their unshifted slots would skip it.
    EXPECT_EQ(source.made.front(), 7);
    ASSERT_NE(named(grid, L"cell7"), nullptr);
    // The drawn top of 164 less the offset of 200 gives -36, leaving the lowest 24 pixels in view.
    EXPECT_EQ(show(named(grid, L"cell7")->GetPos()), "(11,-36,71,24)");
    EXPECT_EQ(show(named(grid, L"separator")->GetPos()), "(11,-76,291,24)");
}

TEST_F(ZFlowViewTest, TheBarShowsWhenOnlyTheSectionBandOverflows) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 6;
    source.secondSection = true;
    source.firstSection = 3;
    // Two rows take 124 of the 140 pixels, but the band pushes the second one down to 162.
    ZFlowView* grid = openGrid(source, 350, 140);
    CScrollBarUI* bar = grid->GetVerticalScrollBar();
    ASSERT_TRUE(bar->IsVisible());
    // The rows alone would give a negative range; the 40 pixels of the band turn it into 26.
    EXPECT_EQ(bar->GetScrollRange(), 124 - 140 + 2 + 40);
    grid->EndDown();
    ASSERT_NE(named(grid, L"cell5"), nullptr);
    // The second row starts at 62 + 40 = 102, and the full scroll of 26 brings it to 76.
    EXPECT_EQ(show(named(grid, L"cell5")->GetPos()), "(135,76,195,136)");
}

// A first section that fills its last row needs no extra row: counting one would show a bar and
// a blank row below the cells.
TEST_F(ZFlowViewTest, SectionsOfWholeRowsThatFitShowNoBar) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 8;
    source.secondSection = true;
    source.firstSection = 5;
    // Five columns: a full first row, the band, then the three cells of the second section.
    ZFlowView* grid = openGrid(source, 350, 170);
    // The second row ends at 62 + 40 + 60 = 162, inside the 170 pixels.
    EXPECT_FALSE(grid->GetVerticalScrollBar()->IsVisible());
    ASSERT_NE(named(grid, L"cell7"), nullptr);
    // Without a bar the width is the full 350, so the margin is (350 - 308) / 2 = 21 and the third
    // column starts at 21 + 124 = 145.
    EXPECT_EQ(show(named(grid, L"cell7")->GetPos()), "(145,102,205,162)");
}

TEST_F(ZFlowViewTest, AFirstSectionOutsideTheCellsAsksForNoOtherIndex) {
    struct Case { int first; bool separator; int cells; };
    // A first section of zero or less is empty, and the separator still appears. One that takes in
    // all 12 cells or more leaves the second section empty, so there is no separator.
    const Case cases[] = {{-3, true, 13}, {0, true, 13}, {12, false, 12}, {100, false, 12}};
    for (const Case& c : cases) {
        FlowSource source;
        source.size = SIZE{60, 60};
        source.count = 12;
        source.secondSection = true;
        source.firstSection = c.first;
        ZFlowView* grid = openExtraGrid(source, 330, 400);
        // A section count outside the data must not leak into the indexes, neither as -3 nor as
        // anything from 12 up.
        for (int index : source.made)
            EXPECT_TRUE(index >= 0 && index < 12) << c.first << ": " << index;
        EXPECT_EQ(named(grid, L"separator") != nullptr, c.separator) << c.first;
        EXPECT_EQ(grid->cellCount(), c.cells) << c.first;
    }
}

TEST_F(ZFlowViewTest, OneRowScrollsSideways) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 50;
    ZFlowView* grid = openGrid(source, 400, 100, &ZFlowViewTest::oneRow);
    // One-row mode has no vertical bar at all, not just a hidden one, so code shared by both modes
    // must check for null.
    EXPECT_EQ(grid->GetVerticalScrollBar(), nullptr);
    CScrollBarUI* bar = grid->GetHorizontalScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible());
    // The last cell ends at 62 * 50 - 2 = 3098. At the full range of 2700 its right edge stands at
    // 398.
    EXPECT_EQ(bar->GetScrollRange(), 62 * 50 - 2 - 400 + 2);
    EXPECT_EQ(show(bar->GetPos()), "(0,84,400,100)");
    // The row starts at 0 instead of being centred. Cell 6 begins at 372 and is cut by the edge at
    // 400, cell 7 would begin at 434.
    EXPECT_EQ(grid->cellCount(), 7);
    EXPECT_EQ(show(grid->cellAt(6)->GetPos()), "(372,0,432,60)");

    source.made.clear();
    grid->SetScrollPos(SIZE{100, 0});
    // At 100 cell 0, which ends at 60, is gone. Cell 8 starts at 496 - 100 = 396 and just shows.
    EXPECT_EQ(source.made, indexes(1, 9));
    EXPECT_EQ(show(grid->cellAt(0)->GetPos()), "(-38,0,22,60)");
}

TEST_F(ZFlowViewTest, OneRowPutsTheSeparatorInTheBandAlongTheRow) {
    FlowSource source;
    source.size = SIZE{60, 60};
    source.count = 6;
    source.secondSection = true;
    source.firstSection = 3;
    // No slots stay empty here as they do with wrapped rows: the second section goes on in the
    // same row, moved 40 pixels along. Cell 3 stands at 3 * 62 + 40 = 226.
    ZFlowView* grid = openGrid(source, 500, 100, &ZFlowViewTest::oneRow);
    const std::vector<std::string> expected = {
        "cell0 (0,0,60,60)",     "cell1 (62,0,122,60)",   "cell2 (124,0,184,60)", "separator (186,0,226,60)",
        "cell3 (226,0,286,60)",  "cell4 (288,0,348,60)",  "cell5 (350,0,410,60)",
    };
    EXPECT_EQ(layoutOf(grid), expected);
    // The row ends at 410, band included, so it fits into 500.
    EXPECT_FALSE(grid->GetHorizontalScrollBar()->IsVisible());
}

TEST_F(ZFlowViewTest, AnEmptySourceLeavesTheGridEmptyWithTheBarHidden) {
    struct Case { bool wrapRows; bool secondSection; };
    const Case cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Case& c : cases) {
        FlowSource source;
        source.size = SIZE{60, 60};
        source.count = 100;
        source.secondSection = c.secondSection;
        ZFlowView* grid = openExtraGrid(source, 300, 300, [&](ZFlowView* g) {
            if (!c.wrapRows)
                oneRow(g);
        });
        CScrollBarUI* bar = c.wrapRows ? grid->GetVerticalScrollBar() : grid->GetHorizontalScrollBar();
        // Sets both directions at once; the mode decides which one has a bar to follow it.
        grid->SetScrollPos(SIZE{200, 200});
        // Shows that the grid really was scrolled before the data went away.
        ASSERT_EQ(bar->GetScrollPos(), 200) << c.wrapRows << c.secondSection;

        source.count = 0;
        source.made.clear();
        source.separatorWidths.clear();
        grid->reloadData();
        EXPECT_EQ(grid->cellCount(), 0) << c.wrapRows << c.secondSection;
        EXPECT_FALSE(bar->IsVisible()) << c.wrapRows << c.secondSection;
        EXPECT_EQ(bar->GetScrollPos(), 0) << c.wrapRows << c.secondSection;
        // With no data the source must be asked neither for a cell nor for a separator, even when
        // it says that it has a second section.
        EXPECT_TRUE(source.made.empty());
        EXPECT_TRUE(source.separatorWidths.empty());
    }
}

TEST_F(ZFlowViewTest, WithoutADataSourceAReloadEmptiesTheGrid) {
    FlowSource source;
    source.count = 30;
    ZFlowView* grid = openGrid(source, 420, 400);
    ASSERT_GT(grid->cellCount(), 0);
    grid->setDataSource(nullptr);
    // The cells already built stay the grid's to clean up, so after the pump none may be alive
    // although the source is no longer known to the grid.
    grid->reloadData();
    EXPECT_EQ(grid->cellCount(), 0);
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, 0);
}

TEST_F(ZFlowViewTest, ANegativeContentSizeStillGivesOneColumnOfVisibleCells) {
    FlowSource source;
    source.count = 10000;
    // The inset is wider than the grid; the content is empty, never negative.
    ZFlowView* grid = openGrid(source, 100, 400, [](ZFlowView* g) { g->SetInset(RECT{150, 0, 150, 0}); });
    // A content width of 0 still gets one column, and four rows of it show in 400 pixels.
    EXPECT_EQ(grid->cellCount(), 4);
    // The content starts at 150 and is 0 wide, so a cell of 100 centred on it starts 50 pixels
    // further left, at 100.
    EXPECT_EQ(show(grid->cellAt(0)->GetPos()), "(100,0,200,100)");
    EXPECT_EQ(show(grid->cellAt(1)->GetPos()), "(100,102,200,202)");
}

TEST_F(ZFlowViewTest, AGridWithoutAPaintManagerBuildsHiddenCellsAndSendsNothing) {
    FlowSource source;
    source.count = 100;
    ZFlowView grid;
    grid.setDataSource(&source);
    // Switched on deliberately: without a paint manager there is nothing to queue the notice with,
    // and the build must still go through.
    grid.setNotifyIconCreatShow(true);
    // Without a window SetPos is what triggers the build, so no reload is needed before counting.
    grid.SetPos(RECT{0, 0, 420, 400});
    ASSERT_EQ(grid.cellCount(), 12);
    for (int i = 0; i < grid.cellCount(); ++i) {
        EXPECT_FALSE(grid.cellAt(i)->IsVisible()) << i;
        // The grid places its cells itself, so they are floating and stay out of the normal flow
        // of a container.
        EXPECT_TRUE(grid.cellAt(i)->IsFloat()) << i;
        EXPECT_EQ(grid.cellAt(i)->GetParent(), &grid) << i;
    }
    grid.reloadData();
    EXPECT_EQ(*source.live, 12) << "without a paint manager the old cells go at once";
}

TEST_F(ZFlowViewTest, TheIconNoticeIsQueuedAfterEveryReloadWhenOn) {
    FlowSource source;
    source.count = 20;
    ZFlowView* grid = openGrid(source, 420, 400);
    // Opening has already built the cells, so an empty list shows that the notice is off by
    // default.
    EXPECT_TRUE(recorder.of("Notify_Dynamic_IconCreatShow").empty());

    grid->setNotifyIconCreatShow(true);
    grid->reloadData();
    EXPECT_TRUE(recorder.of("Notify_Dynamic_IconCreatShow").empty()) << "queued, not sent at once";
    backend->pumpUntilIdle();
    const std::vector<Seen> notices = recorder.of("Notify_Dynamic_IconCreatShow");
    // Exactly one, since one reload ran while the notice was on; the build during opening must not
    // be made up for later.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].sender, nullptr);
    EXPECT_EQ(notices[0].wParam, 0u);
    EXPECT_EQ(notices[0].lParam, 0);
}

TEST_F(ZFlowViewTest, TheWheelOverACellScrollsAndTheCellOutlivesItsEvent) {
    FlowSource source;
    source.count = 10000;
    ZFlowView* grid = openGrid(source, 420, 400);
    const POINT point = centre(grid->cellAt(0));
    // Moves the mouse onto the cell first, so that the wheel event goes to a cell that the
    // scrolling then replaces.
    backend->mouseMove(hwnd, point.x, point.y);
    backend->wheel(hwnd, point.x, point.y, -120);
    // One notch of -120 scrolls down by one line of the bar.
    EXPECT_EQ(grid->GetVerticalScrollBar()->GetScrollPos(), grid->GetVerticalScrollBar()->GetLineSize());
    EXPECT_EQ(grid->cellAt(0)->GetPos().top, -grid->GetVerticalScrollBar()->GetLineSize());
    // The replaced cell may go only now. While the wheel event was still being handled,
    // Cell::DoEvent wrote to it after the grid had rebuilt.
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, grid->cellCount());
}

TEST_F(ZFlowViewTest, DraggingTheThumbScrollsTheCells) {
    FlowSource source;
    source.count = 10000;
    ZFlowView* grid = openGrid(source, 420, 400);
    CScrollBarUI* bar = grid->GetVerticalScrollBar();
    const RECT thumb = bar->GetThumbRect();
    const POINT from{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    ASSERT_TRUE(PtInRect(thumb, from));
    backend->mouseMove(hwnd, from.x, from.y);
    backend->mouseDown(hwnd, from.x, from.y);
    backend->mouseMove(hwnd, from.x, from.y + 100);
    backend->mouseUp(hwnd, from.x, from.y + 100);

    const int position = bar->GetScrollPos();
    // The track is far shorter than the range of 339670, so 100 pixels of dragging must move the
    // content by much more than 100.
    ASSERT_GT(position, 100);
    // The first row whose bottom lies below the offset, three cells a row.
    const int firstRow = (position - 100) / 102 + 1;
    // A row r ends at 102 * r + 100. For a position of 250 the formula gives (250 - 100) / 102 + 1
    // = 2, which is cell 6, as in the scrolling table.
    EXPECT_EQ(grid->cellAt(0)->GetName(), (L"cell" + std::to_wstring(3 * firstRow)).c_str());
    EXPECT_EQ(grid->cellAt(0)->GetPos().top, 102 * firstRow - position);
    // The exact position depends on the thumb, so only the upper limit is checked: at most five
    // rows of three can touch 400 pixels.
    EXPECT_LE(grid->cellCount(), 15);
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, grid->cellCount());
}

TEST_F(ZFlowViewTest, ACellClickedIntoAReloadOutlivesTheNotification) {
    FlowSource source;
    source.count = 100;
    ZFlowView* grid = openGrid(source, 420, 400);
    std::vector<std::string> log;
    std::string seenByOther;
    // Reloads the grid in the middle of the click notification, which replaces the very cell that
    // sent it.
    LogNotifier reloader(log, "page", [grid](TNotifyUI& msg) {
        if (msg.sType == DUI_MSGTYPE_CLICK)
            grid->reloadData();
    });
    // Reads the sender's name after the reload has happened, which works only because the cell is
    // released later. The order of the two AddNotifier calls matters for that.
    LogNotifier observer(log, "other", [&seenByOther](TNotifyUI& msg) {
        if (msg.sType == DUI_MSGTYPE_CLICK)
            seenByOther = narrow(msg.pSender->GetName());
    });
    pm().AddNotifier(&reloader);
    pm().AddNotifier(&observer);

    click(grid->cellAt(4));
    EXPECT_EQ(seenByOther, "cell4") << "the sender is alive for every notifier";
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, grid->cellCount());
    // Both notifiers are locals and the paint manager keeps only their addresses, so they are
    // taken out before they go out of scope.
    pm().RemoveNotifier(&reloader);
    pm().RemoveNotifier(&observer);
}

TEST_F(ZFlowViewTest, ReleasedCellsOutliveAGridDestroyedBeforeTheirCleanUp) {
    FlowSource source;
    source.count = 100;
    // Cells with children and a separator are used, so the late clean-up has to deal with whole
    // subtrees.
    source.boxCells = true;
    source.secondSection = true;
    source.firstSection = 5;
    auto* page = new CVerticalLayoutUI;
    auto* grid = new ZFlowView;
    grid->setDataSource(&source);
    page->Add(grid);
    openWith(page, 420, 400);
    // Opening made the first cells; this second build releases them, and without a pump they are
    // still waiting.
    grid->reloadData();
    ASSERT_GT(*source.live, grid->cellCount()) << "the cells of the first build await their clean-up";
    // The page takes the grid out and destroys it itself, before the clean-up has run.
    ASSERT_TRUE(page->Remove(grid, true));
    delete grid;
    // The pending clean-up runs when the grid no longer exists, so it must hold the released cells
    // without going back to the grid.
    backend->pumpUntilIdle();
    // Covers both kinds: the cells released earlier and those that were still in the grid when it
    // was deleted.
    EXPECT_EQ(*source.live, 0);
}

// A control beside the grid that counts its paints.
class PaintCounter : public CControlUI {
public:
    // A container skips children outside the area being painted, so the count rises only when the
    // repainted area reaches this control.
    void DoPaint(HDC hDC, const RECT& rcPaint) override {
        ++paints;
        CControlUI::DoPaint(hDC, rcPaint);
    }
    int paints = 0;
};

TEST_F(ZFlowViewTest, AReloadRepaintsTheGridAloneWhenItsOldCellsAreCleanedUp) {
    FlowSource source;
    source.count = 100;
    source.boxCells = true;
    auto* root = new CHorizontalLayoutUI;
    auto* beside = new PaintCounter;
    // Leaves 420 pixels for the grid, the same width as in the other tests.
    beside->SetFixedWidth(100);
    root->Add(beside);
    auto* grid = new ZFlowView;
    grid->setDataSource(&source);
    root->Add(grid);
    openWith(root, 520, 400);
    backend->pumpUntilIdle();
    const int before = beside->paints;
    // Shows that the counter does react to painting; without it, two zeros would satisfy the
    // comparison at the end.
    ASSERT_GT(before, 0);
    grid->reloadData();
    // Asks for a repaint of the grid's own area, so the pump has something to paint and only the
    // control beside it must stay untouched.
    grid->Invalidate();
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, grid->cellCount()) << "the old cells are gone";
    EXPECT_EQ(beside->paints, before) << "destroying the old cells repainted the whole window";
}

TEST_F(ZFlowViewTest, EventsReachTheParentOrTheMenuAsTheGridHandlesThem) {
    struct Case { int type; bool mouseEnabled; bool menuUsed; bool parentSees; bool menuSent; };
    // Enter and leave end at the grid. A button press goes on to the parent when the grid takes no
    // mouse input, and a context menu event goes either to the notifiers or to the parent, never
    // to both.
    const Case cases[] = {
        {UIEVENT_MOUSEENTER, true, false, false, false},
        {UIEVENT_MOUSELEAVE, true, false, false, false},
        {UIEVENT_BUTTONDOWN, false, false, true, false},
        {UIEVENT_CONTEXTMENU, true, true, false, true},
        {UIEVENT_CONTEXTMENU, true, false, true, false},
    };
    FlowSource source;
    source.count = 10;
    auto* parent = new ProbeLayoutUI(L"ProbeLayoutUI", L"parent");
    auto* grid = new ZFlowView;
    grid->setDataSource(&source);
    parent->Add(grid);
    openWith(parent, 420, 400);
    for (const Case& c : cases) {
        parent->events.clear();
        recorder.seen.clear();
        grid->SetMouseEnabled(c.mouseEnabled);
        grid->SetContextMenuUsed(c.menuUsed);
        // The event is built by hand and given to the grid directly, so neither hit testing nor
        // the window takes part.
        TEventUI event;
        event.Type = c.type;
        event.pSender = grid;
        // Two arbitrary, different values, so that a menu notice that drops or swaps them is
        // caught.
        event.wParam = 7;
        event.lParam = 9;
        grid->Event(event);
        EXPECT_EQ(parent->count(c.type) == 1, c.parentSees) << c.type;
        const std::vector<Seen> menus = recorder.of("menu");
        ASSERT_EQ(menus.size(), c.menuSent ? 1u : 0u) << c.type;
        if (c.menuSent) {
            EXPECT_EQ(menus[0].sender, grid);
            EXPECT_EQ(menus[0].wParam, 7u);
            EXPECT_EQ(menus[0].lParam, 9);
        }
    }
}

TEST_F(ZFlowViewTest, TheGridsScrollBarIsThinWithTheSkinThumbAndNoArrows) {
    struct Case { bool wrapRows; };
    for (const Case c : {Case{true}, Case{false}}) {
        // The source stays empty: the bar has its look before there is anything to scroll.
        FlowSource source;
        ZFlowView* grid = openExtraGrid(source, 300, 300, [&](ZFlowView* g) {
            if (!c.wrapRows)
                oneRow(g);
        });
        CScrollBarUI* bar = c.wrapRows ? grid->GetVerticalScrollBar() : grid->GetHorizontalScrollBar();
        ASSERT_NE(bar, nullptr);
        const std::wstring thumb = L"file='" + CPaintManagerUI::GetResourcePath().str() +
                                   L"scroll.png' source='0, 0, 6, 72' corner='0, 10, 4, 10'";
        // The fixed width is 10 for both bars. For the horizontal one this does not set its
        // thickness, which is 16 pixels in the test of the single row.
        EXPECT_EQ(bar->GetFixedWidth(), 10) << c.wrapRows;
        EXPECT_EQ(std::wstring(bar->GetThumbNormalImage()), thumb);
        EXPECT_EQ(std::wstring(bar->GetThumbHotImage()), thumb);
        EXPECT_EQ(std::wstring(bar->GetThumbPushedImage()), thumb);
        EXPECT_FALSE(bar->GetShowButton1());
        EXPECT_FALSE(bar->GetShowButton2());
    }
}

TEST_F(ZFlowViewTest, CellsAndTheSkinThumbArePainted) {
    FlowSource source;
    source.count = 10000;
    source.colour = 0xFF3366CC;
    auto* root = new CVerticalLayoutUI;
    // The grid paints no background of its own, so wherever no cell stands the white of the root
    // shows through.
    root->SetBkColor(kWhite);
    auto* grid = new ZFlowView;
    grid->setDataSource(&source);
    root->Add(grid);
    openWith(root, 420, 400);
    EXPECT_EQ(pixel(98, 50), 0xFF3366CCu) << "cell 0";
    // The first column ends at 148 and the second starts at 150, so 149 is in the gap; row 101
    // below is chosen the same way.
    EXPECT_EQ(pixel(149, 50), kWhite) << "between the columns";
    EXPECT_EQ(pixel(98, 101), kWhite) << "between the rows";
    // The point is in cell 11, which runs from 306 to 406 and so reaches past the window's lower
    // edge.
    EXPECT_EQ(pixel(302, 390), 0xFF3366CCu) << "the fourth row, cut by the bottom";
    // The thumb at the top of the bar, from scroll.png.
    EXPECT_EQ(pixel(405, 10), 0xFFA9ADB8u);
    EXPECT_EQ(pixel(415, 10), kWhite) << "the margin right of the bar";
}

TEST_F(ZFlowViewTest, TheGridAnswersItsClassAndInterfaces) {
    ZFlowView grid;
    EXPECT_EQ(std::wstring(grid.GetClass()), L"ZFlowView");
    EXPECT_EQ(grid.GetInterface(L"ZFlowView"), &grid);
    // Each base class may start at a different address within the grid, so the expected pointer is
    // cast to the interface asked for before it is compared.
    EXPECT_EQ(grid.GetInterface(L"IContainer"), static_cast<IContainerUI*>(&grid));
    EXPECT_EQ(grid.GetInterface(L"Control"), static_cast<CControlUI*>(&grid));
    // The grid does not answer to this name, so code that looks for a plain container this way
    // will not take it for one.
    EXPECT_EQ(grid.GetInterface(L"Container"), nullptr);
    EXPECT_EQ(grid.cellCount(), 0) << "no cells before the first reload";
}

}  // namespace
}  // namespace zth::duilib::test
