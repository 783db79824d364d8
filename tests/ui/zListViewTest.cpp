// The sectioned list view on the headless backend, filled by a data source of the test: which
// rows exist for a scroll position, the scroll range, section and list headers, selection by
// press and keys, hover, reloads of a changing source, and pages that reload from notifications.
#include "ui/zListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "ui/zListBody.h"
#include "ui/zListCell.h"

namespace zth::duilib::test {
namespace {

// A cell that counts the cells alive (the count outlives the source: the tree goes last).
class CountedCell : public ZListCell {
public:
    // The counter is shared and not referenced, so that a cell destroyed after its source still
    // has a valid number to decrease.
    explicit CountedCell(std::shared_ptr<int> live) : _live(std::move(live)) { ++*_live; }
    ~CountedCell() override { --*_live; }

private:
    std::shared_ptr<int> _live;
};

// The height and the presence of a header are separate on purpose: a section may claim 25 pixels
// for a header and then return no view for it, which is a case the body has to cope with.
struct SectionShape {
    int headerHeight;
    bool hasHeader;
    std::vector<int> rowHeights;
    // Rows for which the source makes no cell.
    std::set<int> nullRows;
};

// Section headers are named "H<section>", rows "<section>.<row>". Questions past the last section
// or row throw, so that a body asking past the end fails the test.
class TableSource : public ZListViewDataSource {
public:
    explicit TableSource(std::vector<SectionShape> shapes) : sections(std::move(shapes)) {}

    int numberOfSections() override { return static_cast<int>(sections.size()); }
    // The checked access also catches negative numbers, since -1 converted to the vector's
    // unsigned index is far past its end.
    int sectionHeaderHeight(int section) override { return sections.at(section).headerHeight; }
    ZListCell* sectionHeaderView(int section) override {
        return sections.at(section).hasHeader ? cell(L"H" + std::to_wstring(section)) : nullptr;
    }
    int numberOfRows(int section) override { return static_cast<int>(sections.at(section).rowHeights.size()); }
    int rowHeight(int section, int row) override { return sections.at(section).rowHeights.at(row); }
    // The row is checked by hand because nothing else here would index rowHeights with it: without
    // the check a row past the end would get a cell and the mistake would go unnoticed.
    ZListCell* cellForRow(int section, int row) override {
        const SectionShape& shape = sections.at(section);
        if (row < 0 || row >= static_cast<int>(shape.rowHeights.size()))
            throw std::out_of_range("a cell past the last row");
        if (shape.nullRows.count(row) != 0)
            return nullptr;
        return cell(std::to_wstring(section) + L"." + std::to_wstring(row));
    }
    int listHeaderHeight() override { return listHeader; }
    CControlUI* listHeaderView() override {
        if (listHeader == 0)
            return nullptr;
        auto* header = new CControlUI;
        header->SetBkColor(0xFF123456);
        return header;
    }

    // Public so that a test can change the content under a living view; the view learns of it on
    // its next reload.
    std::vector<SectionShape> sections;
    // The list header's height; 0 for none.
    int listHeader = 0;
    std::shared_ptr<int> live = std::make_shared<int>(0);

private:
    // The name carries the section and row the cell was asked for, so the tests can tell from the
    // names alone which rows were built and in which order.
    ZListCell* cell(const std::wstring& name) {
        auto* made = new CountedCell(live);
        made->SetName(name.c_str());
        return made;
    }
};

// Uniform rows in one section without a header.
std::vector<SectionShape> oneSection(int rows, int height) {
    return {SectionShape{0, false, std::vector<int>(static_cast<std::size_t>(rows), height), {}}};
}

// Most tests open one view in the fixture's window and read the notifications from its recorder.
// Tests that run several cases with fresh views make a HostWindow and a Recorder of their own for
// each case.
class ZListViewTest : public zth::test::PageTest {
protected:
    // A view built as the pages build it, before it joins a window.
    static ZListView* newView(ZListViewDataSource* source, bool verticalBar = true) {
        // The scroll bar setting has to come before createContent, because a body that already
        // exists does not take up a later change, not even on a reload.
        auto* view = new ZListView;
        view->setDataSource(source);
        view->setVerticalScrollBar(verticalBar);
        view->createContent();
        return view;
    }

    // The fixture's window of the size, whose page holds the view.
    ZListView* openView(ZListViewDataSource* source, int width, int height, bool verticalBar = true) {
        // The source is only pointed to, so the tests declare it as a local of their own and
        // change it through that variable while the view is open.
        ZListView* view = newView(source, verticalBar);
        auto* page = new CVerticalLayoutUI;
        page->Add(view);
        openWith(page, width, height);
        return view;
    }

    // "name@top" of each control of the body, in order, tops relative to the body's content.
    static std::vector<std::string> placed(ZListBody* body) {
        // A row cut off at the upper edge gets a negative top: a row at 40 in a list scrolled by
        // 56 reads as "@-16".
        std::vector<std::string> result;
        for (int i = 0; i < body->GetCount(); ++i) {
            CControlUI* item = body->GetItemAt(i);
            result.push_back(narrow(item->GetName()) + "@" +
                             std::to_string(item->GetPos().top - body->contentRect().top));
        }
        return result;
    }

    // A missing cell is recorded as a failure but does not stop the test, so a caller that goes on
    // to use the result must check for null.
    ZListCell* cellNamed(ZListBody* body, const wchar_t* name) {
        for (int i = 0; i < body->GetCount(); ++i)
            if (body->GetItemAt(i)->GetName() == name)
                return static_cast<ZListCell*>(body->GetItemAt(i));
        ADD_FAILURE() << "no cell " << narrow(name);
        return nullptr;
    }

    // The notifications of one type as "sender wParam lParam", parameters read as ints.
    std::vector<std::string> sent(const std::string& type) const {
        // The parameters carry -1 for "no section" or "no row". WPARAM is unsigned, so without the
        // cast to int it would print as a huge number.
        std::vector<std::string> result;
        for (const Seen& s : recorder.of(type))
            result.push_back(narrow(s.sender->GetName()) + " " + std::to_string(static_cast<int>(s.wParam)) + " " +
                             std::to_string(static_cast<int>(s.lParam)));
        return result;
    }
};

// Sections of varied heights: a header, rows of 30, 50 and 40; a 25-pixel section whose header
// view is null; an empty section with a header; a header and rows of 100, 10, 10, 10. The total,
// 425, counts the null header; the layout gives it no room, so rows end at 400.
std::vector<SectionShape> variedSections() {
    // As laid out, section 0 covers 0 to 140, rows 1.0 and 1.1 cover 140 to 200 and 200 to 230, H2
    // and H3 follow at 230 and 250, and the last four rows run from 270 to 400.
    return {
        SectionShape{20, true, {30, 50, 40}, {}},
        SectionShape{25, false, {60, 30}, {}},
        SectionShape{20, true, {}, {}},
        SectionShape{20, true, {100, 10, 10, 10}, {}},
    };
}

TEST_F(ZListViewTest, OnlyRowsMeetingTheVisibleBandExist) {
    // The band is half open. Scrolled to 100 it covers 100 to 250, so row 0.1, which ends at 100,
    // and header H3, which starts at 250, are both left out, while H2 from 230 to 250 is in.
    struct Case { int scrollY; std::vector<std::string> expected; };
    const Case cases[] = {
        {0, {"H0@0", "0.0@20", "0.1@50", "0.2@100", "1.0@140"}},
        {100, {"0.2@0", "1.0@40", "1.1@100", "H2@130"}},
        {200, {"1.1@0", "H2@30", "H3@50", "3.0@70"}},
        {275, {"3.0@-5", "3.1@95", "3.2@105", "3.3@115"}},
        // Beyond the range the bar stops at its end.
        {5000, {"3.0@-5", "3.1@95", "3.2@105", "3.3@115"}},
    };
    TableSource source(variedSections());
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    ASSERT_NE(body, nullptr);
    // The null header's 25 pixels are part of this range, so at its end, 275, the last row stops
    // at 125 and the lowest 25 pixels of the body stay blank.
    EXPECT_EQ(body->GetScrollRange().cy, 425 - 150);
    for (const Case& c : cases) {
        view->setScrollY(c.scrollY);
        backend->pumpUntilIdle();
        // The cells are compared by name and top together, so a row built twice, left out or put
        // in the wrong order fails as well as a misplaced one.
        EXPECT_EQ(placed(body), c.expected) << "scroll " << c.scrollY;
        // Cells of earlier rebuilds and section headers outside the band are gone.
        EXPECT_EQ(*source.live, body->GetCount()) << "scroll " << c.scrollY;
    }
}

TEST_F(ZListViewTest, WithoutASourceItShowsTheDemonstrationList) {
    ZListView* view = openView(nullptr, 200, 400);
    ZListBody* body = view->body();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->GetCount(), 10);
    for (int row = 0; row < 10; ++row) {
        auto* cell = static_cast<ZListCell*>(body->GetItemAt(row));
        // The header takes the first 30 pixels and ten rows of 30 end at 330. That fits into 400,
        // so no bar is needed and the rows keep the full width of 200.
        EXPECT_EQ(cell->GetPos(), (RECT{0, 30 + 30 * row, 200, 60 + 30 * row})) << row;
        EXPECT_EQ(cell->section(), 0);
        EXPECT_EQ(cell->row(), row);
        // The cell's child is known only as a control, so its container side is asked for by
        // interface name; the text is the second item in it.
        auto* box = static_cast<CContainerUI*>(cell->GetItemAt(0)->GetInterface(L"Container"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetBkColor(), 0xFF889988u);
        EXPECT_EQ(narrow(box->GetItemAt(1)->GetText()), "Cell" + std::to_string(row));
    }
    // The names of a view's header and body end in the view's address written as a decimal number,
    // which keeps several views in one window apart.
    const std::wstring address = std::to_wstring(reinterpret_cast<std::intptr_t>(view));
    CControlUI* header = pm().FindControl((L"ZListView_Header@" + address).c_str());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetPos(), (RECT{0, 0, 200, 30}));
    EXPECT_EQ(header->GetBkColor(), 0xFF555555u);
    auto* headerBox = static_cast<CContainerUI*>(header->GetInterface(L"Container"));
    ASSERT_NE(headerBox, nullptr);
    EXPECT_EQ(narrow(headerBox->GetItemAt(1)->GetText()), "CellHeader");
    EXPECT_EQ(pm().FindControl((L"ZListView_Body@" + address).c_str()), body);
    EXPECT_FALSE(body->GetVerticalScrollBar()->IsVisible());
}

TEST_F(ZListViewTest, TheScrollBarShowsOnlyWhileRowsOverflow) {
    // The body is 150 pixels high.
    struct Case { std::vector<SectionShape> sections; bool shown; int range; };
    // Five rows of 30 and six of 25 fill the 150 pixels exactly and need no bar, while six of 26
    // make 156 and leave a range of 6. In the fifth case the header without a view still counts:
    // 40 + 50 + 70 - 150 = 10.
    const Case cases[] = {
        {oneSection(5, 30), false, 0},
        {oneSection(6, 25), false, 0},
        {oneSection(10, 30), true, 150},
        {oneSection(6, 26), true, 6},
        {{SectionShape{40, false, {50, 70}, {}}}, true, 10},
        {{}, false, 0},
        {{SectionShape{20, true, {}, {}}, SectionShape{0, false, {}, {}}}, false, 0},
    };
    // The view opens on a source without sections, so the first case also covers a list that goes
    // from empty to filled.
    TableSource source({});
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    CScrollBarUI* bar = body->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        // Scrolled as far as the previous list allowed; the new range bounds that position.
        view->setScrollY(1000);
        // Read after the scroll, which stops at the old list's end. With ten rows of 30 that is
        // 150, and the next list's range of 6 pulls it back to 6; the list after that has a range
        // of 10 and leaves the position at 6.
        const int before = body->GetScrollPos().cy;
        source.sections = c.sections;
        view->reloadData(false);
        backend->pumpUntilIdle();
        EXPECT_EQ(bar->IsVisible(), c.shown) << c.sections.size() << " sections, range " << c.range;
        EXPECT_EQ(body->GetScrollRange().cy, c.range) << c.range;
        EXPECT_EQ(body->GetScrollPos().cy, c.shown ? std::min(before, c.range) : 0) << c.range;
        // The rows take the width the bar leaves.
        EXPECT_EQ(body->contentRect().right, c.shown ? 195 : 200) << c.range;
        EXPECT_EQ(*source.live, body->GetCount());
    }
}

TEST_F(ZListViewTest, ANullRowTakesNoRoomAndTheRowsBelowMoveUp) {
    // Row 1 has a height in the source but no cell. Row 2 therefore lands at 30, where row 1 would
    // have been, and not at 60.
    TableSource source({SectionShape{0, false, {30, 30, 30, 30}, {1}}});
    ZListView* view = openView(&source, 200, 150);
    EXPECT_EQ(placed(view->body()), (std::vector<std::string>{"0.0@0", "0.2@30", "0.3@60"}));
}

TEST_F(ZListViewTest, RowsAreRebuiltWhenTheViewIsResized) {
    TableSource source({SectionShape{0, false, std::vector<int>(20, 40), {}}});
    ZListView* view = openView(&source, 200, 100);
    ZListBody* body = view->body();
    EXPECT_EQ(placed(body), (std::vector<std::string>{"0.0@0", "0.1@40", "0.2@80"}));
    // Remembered so that the check below counts only what the resize adds, whatever the opening of
    // the window has sent already.
    const std::size_t before = recorder.of("afterComboCreated").size();
    ASSERT_TRUE(win::SetWindowPos(hwnd, nullptr, 0, 0, 300, 170, win::SWP_NOMOVE | win::SWP_NOZORDER));
    backend->pumpUntilIdle();
    // At a height of 170 rows 3 and 4 join in; row 4 begins at 160 and shows only its first 10
    // pixels, which is enough for it to exist.
    EXPECT_EQ(placed(body), (std::vector<std::string>{"0.0@0", "0.1@40", "0.2@80", "0.3@120", "0.4@160"}));
    EXPECT_EQ(body->GetItemAt(0)->GetPos().right, 295);
    // Twenty rows of 40 make 800, so the range shrinks from 700 to 630 as the body grows.
    EXPECT_EQ(body->GetScrollRange().cy, 800 - 170);
    EXPECT_GT(recorder.of("afterComboCreated").size(), before);
    EXPECT_EQ(recorder.of("afterComboCreated").back().sender, body);
    EXPECT_EQ(*source.live, body->GetCount());
}

TEST_F(ZListViewTest, AReloadFollowsASourceWhoseCountsChanged) {
    TableSource source({SectionShape{20, true, {30, 30}, {}}});
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    EXPECT_EQ(placed(body), (std::vector<std::string>{"H0@0", "0.0@20", "0.1@50"}));
    source.sections.push_back(SectionShape{10, true, {40, 40, 40}, {}});
    // Counted anew only on reload.
    EXPECT_EQ(body->GetCount(), 3);
    // The rows are checked straight after this call, before the queue is run: a reload builds the
    // new rows at once and leaves only the clean-up of the old ones for later.
    view->reloadData(false);
    EXPECT_EQ(placed(body), (std::vector<std::string>{"H0@0", "0.0@20", "0.1@50", "H1@80", "1.0@90", "1.1@130"}));
    // 20 + 30 + 30 for the first section and 10 + 3 * 40 for the second make 210. Row 1.2 would
    // start at 170, below the body, and so is not built.
    EXPECT_EQ(body->GetScrollRange().cy, 210 - 150);
    // Taking out the first section renumbers the other one, so its header must come back as H0 and
    // its rows as 0.0 to 0.2. A body that kept its old counts would ask for section 1 and make the
    // source throw.
    source.sections.erase(source.sections.begin());
    view->reloadData(false);
    backend->pumpUntilIdle();
    EXPECT_EQ(placed(body), (std::vector<std::string>{"H0@0", "0.0@10", "0.1@50", "0.2@90"}));
    EXPECT_FALSE(body->GetVerticalScrollBar()->IsVisible());
    EXPECT_EQ(*source.live, body->GetCount());
}

// A source that signs its content: a reload that finds the signature the rows were built of
// keeps them; another signature, or none, builds them anew.
TEST_F(ZListViewTest, AReloadOfTheSameSignedContentKeepsTheRows) {
    class SignedSource : public TableSource {
    public:
        using TableSource::TableSource;
        // Answers with whatever the test has stored at that moment, so changing the field stands
        // for changed content while the rows themselves stay the same.
        std::string contentSignature() override { return signature; }
        std::string signature = "first";
    };
    SignedSource source(oneSection(3, 30));
    source.listHeader = 20;
    ZListView* view = openView(&source, 200, 150);
    // Gives the first case a known start: after this reload the rows are those built under
    // "first".
    view->reloadData(true);
    ZListBody* body = view->body();
    struct Case {
        const char* signature;
        bool kept;
    };
    // The order matters, since each case is judged against the signature left by the one before.
    // The first "second" replaces the rows and is remembered, so the next "second" finds its own
    // rows and keeps them.
    const Case cases[] = {{"first", true}, {"second", false}, {"second", true}, {"", false}, {"", false}};
    for (const Case& c : cases) {
        // A row built anew carries no mark.
        body->GetItemAt(0)->SetUserData(L"built before");
        source.signature = c.signature;
        view->reloadData(true);
        EXPECT_EQ(body->GetItemAt(0)->GetUserData() == L"built before", c.kept) << '"' << c.signature << '"';
    }
    backend->pumpUntilIdle();
    EXPECT_EQ(*source.live, body->GetCount());
}

TEST_F(ZListViewTest, APressSelectsTheCellUnderThePointer) {
    // Body 150 high: header 0-20, rows 20-50, 50-90, nothing below 90.
    TableSource source({SectionShape{20, true, {30, 40}, {}}});
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    struct Case { POINT point; std::string notified; int section; int row; };
    // The cases build on one another, as each notification reports the selection before it: the
    // first press gives -1 -1, and the press on the header gives 0 1 for row 0.1. A header is
    // selected as row -1 of its section, so the last case reports 0 -1. Its point at 89 is the
    // last pixel of the row from 50 to 90.
    const Case cases[] = {
        {{10, 30}, "0.0 -1 -1", 0, 0},
        {{10, 60}, "0.1 0 0", 0, 1},
        {{10, 5}, "H0 0 1", 0, -1},
        // Below the last row: nothing changes.
        {{10, 120}, "", 0, -1},
        {{10, 89}, "0.1 0 -1", 0, 1},
    };
    for (const Case& c : cases) {
        // Without this the list would still hold the earlier presses, and the case below the last
        // row could not show that nothing was sent.
        recorder.seen.clear();
        click(c.point);
        const std::vector<std::string> got = sent("listbodyselectitem");
        EXPECT_EQ(got, c.notified.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notified})
            << c.point.y;
        EXPECT_EQ(body->selectedSection(), c.section) << c.point.y;
        EXPECT_EQ(body->selectedRow(), c.row) << c.point.y;
    }
}

TEST_F(ZListViewTest, APressClearsTheSelectedStateOfTheSelectedCell) {
    TableSource source({SectionShape{0, false, {30, 30, 30}, {}}});
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    ZListCell* first = cellNamed(body, L"0.0");
    ZListCell* second = cellNamed(body, L"0.1");
    // The state is put on by hand, as a page would do it; the press on the other cell then has to
    // take it off again.
    ASSERT_TRUE(first->setSelected(true));
    click(centre(second));
    EXPECT_FALSE(first->isSelected());
    // The body sets no cell's selected state itself.
    EXPECT_FALSE(second->isSelected());
}

TEST_F(ZListViewTest, UpAndDownKeysComeFromTheSelectedCellWhileTheListScrolls) {
    struct Case { int rows; bool select; WPARAM key; std::string notified; bool reachesPage; };
    // The third field is the key, and the number after the sender's name is the same key as sent:
    // 40 for down and 38 for up. Ten rows of 40 overflow the 150 pixels, whereas three make 120
    // and fit, so that list has no bar and leaves the key to the page.
    const Case cases[] = {
        {10, true, win::VK_DOWN, "0.1 40 0", false},
        {10, true, win::VK_UP, "0.1 38 0", false},
        // Nothing selected: nothing sent, but the key ends in the body.
        {10, false, win::VK_UP, "", false},
        // Without a scroll bar the keys pass on to the page.
        {3, true, win::VK_DOWN, "", true},
        {10, true, win::VK_LEFT, "", true},
    };
    for (const Case& c : cases) {
        TableSource source(oneSection(c.rows, 40));
        // Declared after the source and therefore destroyed before it, so the source is there for
        // as long as the window and its view are.
        HostWindow host;
        ZListView* view = newView(&source);
        // Stands in for the page and notes the events that reach it, which shows whether the body
        // kept a key or passed it up.
        auto* column = new ProbeLayoutUI(L"PageUI", L"page");
        column->Add(view);
        const HWND window = open(host, column, 200, 150);
        ASSERT_NE(window, nullptr);
        Recorder seen;
        host.manager().AddNotifier(&seen);
        ZListBody* body = view->body();
        if (c.select) {
            // The pointer is at 60, inside row 0.1 from 40 to 80. The press selects that row and
            // also makes the key presses that follow arrive in the list.
            backend->mouseMove(window, 10, 60);
            backend->click(window, 10, 60);
        } else {
            // With no press there is nothing to bring the keys to the body, so it gets the focus
            // directly and stays without a selection.
            host.manager().SetFocus(body);
        }
        // Forgets the events caused by opening, clicking and focusing, so only the key under test
        // is counted.
        column->events.clear();
        backend->key(window, c.key);
        std::vector<std::string> got;
        for (const Seen& s : seen.of("listbodyvkupdown"))
            got.push_back(narrow(s.sender->GetName()) + " " + std::to_string(s.wParam) + " " +
                          std::to_string(s.lParam));
        EXPECT_EQ(got, c.notified.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notified})
            << c.rows << " rows, key " << c.key;
        EXPECT_EQ(column->count(UIEVENT_KEYDOWN) > 0, c.reachesPage) << c.rows << " rows, key " << c.key;
        // The recorder is destroyed before the window it listens to, so it has to be taken off the
        // manager first.
        host.manager().RemoveNotifier(&seen);
    }
}

TEST_F(ZListViewTest, BodyAndCellEventsReachThePageOnlyWhenTheyDoNotHandleThem) {
    struct Case { bool toCell; int type; WPARAM key; bool mouseEnabled; bool enabled; bool pageSees; int selectedRow; };
    // The fields are the target, event, key, mouse and enabled flags, whether the page sees the
    // event, and the row selected afterwards. A disabled body passes on a press and a key but
    // still keeps a double click, so the rule is not the same for all events.
    const Case cases[] = {
        // A body that takes no mouse input passes a press on without selecting.
        {false, UIEVENT_BUTTONDOWN, 0, false, true, true, -1},
        {false, UIEVENT_BUTTONDOWN, 0, true, false, true, -1},
        {false, UIEVENT_BUTTONDOWN, 0, true, true, false, 1},
        {false, UIEVENT_DBLCLICK, 0, true, true, false, -1},
        {false, UIEVENT_DBLCLICK, 0, true, false, false, -1},
        {false, UIEVENT_KEYDOWN, win::VK_RETURN, true, true, false, -1},
        {false, UIEVENT_KEYDOWN, win::VK_RETURN, true, false, true, -1},
        {true, UIEVENT_KEYDOWN, win::VK_RETURN, true, true, false, -1},
        // A cell that takes no mouse input hands the press to the body, which selects it.
        {true, UIEVENT_BUTTONDOWN, 0, false, true, false, 1},
    };
    for (const Case& c : cases) {
        TableSource source(oneSection(10, 40));
        HostWindow host;
        ZListView* view = newView(&source);
        auto* page = new ProbeLayoutUI(L"PageUI", L"page");
        page->Add(view);
        ASSERT_NE(open(host, page, 200, 150), nullptr);
        ZListBody* body = view->body();
        ZListCell* cell = cellNamed(body, L"0.1");
        ASSERT_NE(cell, nullptr);
        // The cast gives both branches of the choice one common type, the base class of cell and
        // body.
        CControlUI* target = c.toCell ? static_cast<CControlUI*>(cell) : body;
        target->SetMouseEnabled(c.mouseEnabled);
        target->SetEnabled(c.enabled);
        page->events.clear();
        // The event is filled in by hand and given straight to the target. Sent through the
        // window, it might go to another control, because the target here may be disabled or
        // closed to the mouse.
        TEventUI event;
        event.Type = c.type;
        event.pSender = target;
        event.chKey = static_cast<TCHAR>(c.key);
        // The point lies in row 0.1 even when the body is the target, which is why a press that
        // the body handles selects row 1.
        event.ptMouse = centre(cell);
        target->Event(event);
        const std::string label = std::string(c.toCell ? "cell " : "body ") + std::to_string(c.type) + " key " +
                                  std::to_string(c.key) + " mouse " + std::to_string(c.mouseEnabled) + " enabled " +
                                  std::to_string(c.enabled);
        EXPECT_EQ(page->count(c.type) > 0, c.pageSees) << label;
        EXPECT_EQ(body->selectedRow(), c.selectedRow) << label;
    }
}

TEST_F(ZListViewTest, ThePointerEnteringAndLeavingACellIsNotified) {
    TableSource source({SectionShape{0, false, {30, 30, 30}, {}}});
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    ZListCell* first = cellNamed(body, L"0.0");
    ZListCell* second = cellNamed(body, L"0.1");
    // Hot tracking off stops the cell from becoming hot but not from reporting the pointer, so
    // both notifications are still expected from it.
    second->setHotTrack(false);
    recorder.seen.clear();
    backend->mouseMove(hwnd, 10, 10);
    EXPECT_TRUE(first->isHot());
    backend->mouseMove(hwnd, 10, 40);
    EXPECT_FALSE(first->isHot());
    EXPECT_FALSE(second->isHot());
    // Leaving the window has to end the hover on the last cell too; no other cell is entered that
    // could bring this about.
    backend->mouseLeave();
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{"listitemmousenter:0.0", "listitemmousleave:0.0",
                                                        "listitemmousenter:0.1", "listitemmousleave:0.1"}));
    for (const Seen& s : recorder.seen) {
        EXPECT_EQ(s.wParam, 0u);
        EXPECT_EQ(s.lParam, 0);
    }
}

TEST_F(ZListViewTest, ARightClickOnACellWithItsMenuInUseSendsMenu) {
    TableSource source({SectionShape{0, false, {30, 30}, {}}});
    ZListView* view = openView(&source, 200, 150);
    // Only the second cell has its menu in use. Both get a right click, so the single entry
    // expected below shows that the first one stays silent.
    cellNamed(view->body(), L"0.1")->SetContextMenuUsed(true);
    backend->click(hwnd, 10, 10, win::MouseButton::Right);
    backend->click(hwnd, 10, 40, win::MouseButton::Right);
    std::vector<std::string> menus;
    for (const Seen& s : recorder.of("menu"))
        menus.push_back(narrow(s.sender->GetName()));
    EXPECT_EQ(menus, (std::vector<std::string>{"0.1"}));
}

TEST_F(ZListViewTest, TheBodysScrollBarIsAThinThumbWithoutArrows) {
    ZListView* view = openView(nullptr, 200, 150);
    CScrollBarUI* bar = view->body()->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetFixedWidth(), 5);
    // All three states are checked against one and the same image, so the thumb looks alike
    // whether it is idle, hovered or pressed.
    const std::wstring thumb = L"file='" + CPaintManagerUI::GetResourcePath().str() +
                               L"scroll.png' source='0, 0, 6, 72' corner='0, 10, 4, 10'";
    EXPECT_EQ(std::wstring(bar->GetThumbNormalImage()), thumb);
    EXPECT_EQ(std::wstring(bar->GetThumbHotImage()), thumb);
    EXPECT_EQ(std::wstring(bar->GetThumbPushedImage()), thumb);
    EXPECT_FALSE(bar->GetShowButton1());
    EXPECT_FALSE(bar->GetShowButton2());
    EXPECT_TRUE(bar->IsVisible());
    // The bar starts at 30, below the demonstration list's header, and belongs to the body alone.
    // The ten rows need 300 pixels and the body has 120, so it shows.
    EXPECT_EQ(bar->GetPos(), (RECT{195, 30, 200, 150}));
}

TEST_F(ZListViewTest, ACellPaintsItsNormalHotAndSelectedColours) {
    TableSource source({SectionShape{0, false, {30, 30}, {}}});
    ZListView* view = openView(&source, 200, 150);
    ZListCell* cell = cellNamed(view->body(), L"0.0");
    struct Case { bool hot; bool selected; DWORD expected; };
    // Being selected wins over being hot: the last two cases expect the same colour wherever the
    // pointer is.
    const Case cases[] = {
        {false, false, 0xFF0000AA},
        {true, false, 0xFF00AA00},
        {false, true, 0xFFAA0000},
        {true, true, 0xFFAA0000},
    };
    cell->setNormalColor(0xFF0000AA);
    cell->setHotColor(0xFF00AA00);
    cell->setSelectedColor(0xFFAA0000);
    for (const Case& c : cases) {
        // The point at 10 lies in the cell, and the one at 100 lies below both rows, which end at
        // 60, so no cell is hot then.
        backend->mouseMove(hwnd, c.hot ? 10 : 100, c.hot ? 10 : 100);
        cell->setSelected(c.selected);
        EXPECT_EQ(pixel(50, 15), c.expected) << c.hot << c.selected;
    }
    // A disabled cell refuses a change of its selection.
    cell->SetEnabled(false);
    // The last case left the cell selected, so a refusal shows both in the result and in the state
    // that stays.
    EXPECT_FALSE(cell->setSelected(false));
    EXPECT_TRUE(cell->isSelected());
}

TEST_F(ZListViewTest, TheWheelScrollsByALineStepAndRebuildsTheRows) {
    TableSource source(oneSection(10, 40));
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    backend->wheel(hwnd, 50, 50, -120);
    // One notch down moves the list by 56. Row 1, at 40, then stands at -16 and row 5, at 200,
    // stands at 144, with 6 pixels showing; row 0 has ended at 40 and is gone.
    EXPECT_EQ(body->GetScrollPos().cy, 56);
    EXPECT_EQ(placed(body), (std::vector<std::string>{"0.1@-16", "0.2@24", "0.3@64", "0.4@104", "0.5@144"}));
    backend->wheel(hwnd, 50, 50, 120);
    // The first notch up is already enough to come back from 56 to 0; the second one shows that
    // the position stops there.
    backend->wheel(hwnd, 50, 50, 120);
    EXPECT_EQ(body->GetScrollPos().cy, 0);
    EXPECT_EQ(*source.live, body->GetCount());
}

TEST_F(ZListViewTest, ASelectionTheSourceNoLongerHasIsDropped) {
    struct Case { std::vector<SectionShape> after; int section; int row; };
    // Row 3 is selected each time. Three rows no longer contain it, while four rows have it as
    // their last, which is the boundary at which the selection must be kept.
    const Case cases[] = {
        {oneSection(3, 30), -1, -1},
        {oneSection(4, 30), 0, 3},
        {{}, -1, -1},
        {{SectionShape{0, false, {}, {}}}, -1, -1},
    };
    for (const Case& c : cases) {
        TableSource source(oneSection(6, 30));
        HostWindow host;
        ZListView* view = newView(&source);
        const HWND window = open(host, view, 200, 150);
        ASSERT_NE(window, nullptr);
        Recorder seen;
        host.manager().AddNotifier(&seen);
        // At 100 the pointer is in row 3, which covers 90 to 120.
        backend->mouseMove(window, 10, 100);
        backend->click(window, 10, 100);
        ZListBody* body = view->body();
        ASSERT_EQ(body->selectedRow(), 3);
        source.sections = c.after;
        view->reloadData(false);
        EXPECT_EQ(body->selectedSection(), c.section) << c.after.size();
        EXPECT_EQ(body->selectedRow(), c.row) << c.after.size();
        // The next press reports what is selected now as the previous selection.
        if (body->GetCount() > 0) {
            // Presses the first row, whose notification must carry the selection as the reload
            // left it: -1 -1 where it was dropped, and 0 3 where it was kept.
            backend->click(window, 10, 5);
            ASSERT_FALSE(seen.of("listbodyselectitem").empty());
            EXPECT_EQ(static_cast<int>(seen.of("listbodyselectitem").back().wParam), c.section);
            EXPECT_EQ(static_cast<int>(seen.of("listbodyselectitem").back().lParam), c.row);
        }
        host.manager().RemoveNotifier(&seen);
    }
}

TEST_F(ZListViewTest, APageMayReloadTheListFromACellsNotification) {
    const char* const types[] = {"listitemmousenter", "listitemmousleave", "listbodyselectitem", "listbodyvkupdown"};
    for (const char* type : types) {
        TableSource source(oneSection(10, 40));
        HostWindow host;
        ZListView* view = newView(&source);
        const HWND window = open(host, view, 200, 150);
        ASSERT_NE(window, nullptr);
        Recorder seen;
        std::vector<int> rowsOfSenders;
        seen.onNotify = [&](TNotifyUI& msg) {
            // Each pass reloads from one type of notification only, so a failure can be traced to
            // the type named in the message.
            if (narrow(msg.sType) != type)
                return;
            // Replaces the rows while the sender's own event is still being handled, and the
            // scroll after it replaces them once more. The sender must survive both, since the
            // next statement reads its row.
            view->reloadData(false);
            view->setScrollY(40);
            // The sender left the list but still lives while its notification runs.
            rowsOfSenders.push_back(static_cast<ZListCell*>(msg.pSender)->row());
        };
        host.manager().AddNotifier(&seen);
        // The four inputs cover every type in the list: the move enters row 1, the press selects
        // it, the key comes from the selection, and the last move leaves the row the pointer was
        // on.
        backend->mouseMove(window, 10, 50);
        backend->click(window, 10, 50);
        backend->key(window, win::VK_DOWN);
        backend->mouseMove(window, 10, 120);
        ASSERT_FALSE(rowsOfSenders.empty()) << type;
        // Only the first sender is certain to be row 1, at 40 to 80 under the pointer. The reload
        // and the scroll to 40 then put other rows in its place, so later senders may differ.
        EXPECT_EQ(rowsOfSenders.front(), 1) << type;
        EXPECT_EQ(*source.live, view->body()->GetCount()) << type;
        host.manager().RemoveNotifier(&seen);
    }
}

TEST_F(ZListViewTest, ReleasedRowsAndHeaderOutliveAViewDestroyedBeforeTheirCleanUp) {
    TableSource source(oneSection(10, 40));
    source.listHeader = 20;
    ZListView* view = openView(&source, 200, 150);
    // Releases the first build's rows and header without running the queue, so that old and new
    // ones are alive together when the view goes.
    view->reloadData(true);
    ASSERT_GT(*source.live, view->body()->GetCount()) << "the rows of the first build await their clean-up";
    // The page takes the view out and destroys it itself, before the clean-up has run.
    auto* page = static_cast<CContainerUI*>(view->GetParent()->GetInterface(L"Container"));
    // With true as its second argument the call only takes the view out and leaves it to the
    // caller, hence the delete that follows.
    ASSERT_TRUE(page->Remove(view, true));
    delete view;
    backend->pumpUntilIdle();
    // Counts the rows of both builds: those the view still held and those that were waiting for
    // their clean-up when it was destroyed.
    EXPECT_EQ(*source.live, 0);
}

TEST_F(ZListViewTest, KeysKeepWorkingAfterTheRowsWereRebuilt) {
    TableSource source(oneSection(10, 40));
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    // A page that reloads its list on each key (the rows are made anew, the pressed one with them).
    std::vector<std::string> keys;
    recorder.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == L"listbodyvkupdown") {
            // The name is taken before the reload, as the sender is one of the rows that the
            // reload replaces.
            keys.push_back(narrow(msg.pSender->GetName()) + " " + std::to_string(msg.wParam));
            view->reloadData(false);
        }
    };
    click(POINT{10, 50});
    backend->key(hwnd, win::VK_DOWN);
    // Scrolling rebuilds the rows a second time, now without a reload. Row 0.1 is still partly in
    // view at -16, and the next key has to come from its new cell.
    backend->wheel(hwnd, 50, 50, -120);
    backend->key(hwnd, win::VK_DOWN);
    backend->key(hwnd, win::VK_UP);
    EXPECT_EQ(keys, (std::vector<std::string>{"0.1 40", "0.1 40", "0.1 38"}));
    // The position reached by the wheel must outlast the two reloads that the later keys set off.
    EXPECT_EQ(body->GetScrollPos().cy, 56);
}

TEST_F(ZListViewTest, WithoutTheVerticalBarTheBodyShowsTheFirstRowsOnly) {
    TableSource source(oneSection(10, 40));
    ZListView* view = openView(&source, 200, 150, false);
    ZListBody* body = view->body();
    EXPECT_EQ(body->GetVerticalScrollBar(), nullptr);
    // Rows 0 to 3 meet the 150 pixels, the last of them cut off at 120 + 40. The other six are not
    // built and, without a bar, cannot be scrolled to.
    EXPECT_EQ(placed(body), (std::vector<std::string>{"0.0@0", "0.1@40", "0.2@80", "0.3@120"}));
    // Switching the bar on now is too late: the body was made without one, and a reload fills the
    // body anew but does not make a new one.
    view->setVerticalScrollBar(true);
    view->reloadData(false);
    EXPECT_EQ(body->GetVerticalScrollBar(), nullptr);
    backend->wheel(hwnd, 50, 50, -120);
    EXPECT_EQ(body->GetItemAt(0)->GetName(), L"0.0");
}

// The header alone signed: a reload keeps the header of the same signature and builds the rows
// anew all the same.
TEST_F(ZListViewTest, AReloadOfTheSameHeaderSignatureKeepsTheHeaderAndRebuildsTheRows) {
    class HeaderSignedSource : public TableSource {
    public:
        using TableSource::TableSource;
        // Signs the header only. The content stays unsigned, which is why the rows have to be
        // rebuilt in all the cases, even where the header is kept.
        std::string headerSignature() override { return signature; }
        std::string signature = "first";
    };
    HeaderSignedSource source(oneSection(3, 30));
    source.listHeader = 20;
    ZListView* view = openView(&source, 200, 150);
    view->reloadData(true);
    // The name depends on the view alone, so it finds whichever header the view has at the moment,
    // be it the kept one or its replacement.
    const std::wstring name = L"ZListView_Header@" + std::to_wstring(reinterpret_cast<std::intptr_t>(view));
    struct Case {
        const char* signature;
        bool kept;
    };
    const Case cases[] = {{"first", true}, {"second", false}, {"second", true}, {"", false}, {"", false}};
    for (const Case& c : cases) {
        // A header or a row built anew carries no mark.
        CControlUI* header = pm().FindControl(name.c_str());
        ASSERT_NE(header, nullptr) << '"' << c.signature << '"';
        header->SetUserData(L"built before");
        view->body()->GetItemAt(0)->SetUserData(L"built before");
        source.signature = c.signature;
        view->reloadData(true);
        backend->pumpUntilIdle();
        // Looked up again because the reload may have replaced the header, and the pointer from
        // before would then belong to a released control.
        header = pm().FindControl(name.c_str());
        ASSERT_NE(header, nullptr) << '"' << c.signature << '"';
        EXPECT_EQ(header->GetUserData() == L"built before", c.kept) << '"' << c.signature << '"';
        EXPECT_TRUE(header->IsVisible()) << '"' << c.signature << '"';
        // A kept header must also stay in its place: the reload may not hide it or change its 20
        // pixels above the body.
        EXPECT_EQ(header->GetPos(), (RECT{0, 0, 200, 20})) << '"' << c.signature << '"';
        EXPECT_NE(view->body()->GetItemAt(0)->GetUserData(), L"built before") << '"' << c.signature << '"';
    }
}

TEST_F(ZListViewTest, TheListHeaderComesFromTheSourceOnAHeaderReload) {
    TableSource source(oneSection(2, 30));
    ZListView* view = openView(&source, 200, 150);
    ZListBody* body = view->body();
    // No header: the body takes the whole view.
    EXPECT_EQ(body->GetPos().top, 0);
    source.listHeader = 24;
    // A reload without the header leaves the new height unasked for, so the body still starts at 0
    // until the reload with true below.
    view->reloadData(false);
    backend->pumpUntilIdle();
    EXPECT_EQ(body->GetPos().top, 0);
    view->reloadData(true);
    backend->pumpUntilIdle();
    const std::wstring name = L"ZListView_Header@" + std::to_wstring(reinterpret_cast<std::intptr_t>(view));
    CControlUI* header = pm().FindControl(name.c_str());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsVisible());
    EXPECT_EQ(header->GetPos(), (RECT{0, 0, 200, 24}));
    EXPECT_EQ(body->GetPos().top, 24);
    // The tops are relative to the body, so the rows read 0 and 30 as they would without a header,
    // although the body itself now starts at 24.
    EXPECT_EQ(placed(body), (std::vector<std::string>{"0.0@0", "0.1@30"}));
    source.listHeader = 0;
    view->reloadData(true);
    backend->pumpUntilIdle();
    // A height of 0 takes the header out of the window altogether and does not just hide it, and
    // the body moves back to the top.
    EXPECT_EQ(pm().FindControl(name.c_str()), nullptr);
    EXPECT_EQ(body->GetPos().top, 0);
}

TEST_F(ZListViewTest, TwoViewsInOneWindowFindTheirOwnBodies) {
    TableSource left(oneSection(3, 30));
    TableSource right(oneSection(5, 20));
    auto* row = new CHorizontalLayoutUI;
    ZListView* views[2] = {new ZListView, new ZListView};
    views[0]->setDataSource(&left);
    views[1]->setDataSource(&right);
    for (ZListView* view : views) {
        view->createContent();
        row->Add(view);
    }
    openWith(row, 200, 150);
    ASSERT_NE(views[0]->body(), views[1]->body());
    EXPECT_EQ(views[0]->body()->GetCount(), 3);
    EXPECT_EQ(views[1]->body()->GetCount(), 5);
    // The two views share the 200 pixels, 100 each. At a height of 50 the right one, with rows of
    // 20, is in row 2 and the left one, with rows of 30, in row 1; asked for a point in the other
    // half, a view finds nothing.
    EXPECT_EQ(views[1]->cellAtPoint(POINT{150, 50}), views[1]->body()->GetItemAt(2));
    EXPECT_EQ(views[0]->cellAtPoint(POINT{150, 50}), nullptr);
    EXPECT_EQ(views[0]->cellAtPoint(POINT{50, 50}), views[0]->body()->GetItemAt(1));
    EXPECT_EQ(views[0]->cellAtPoint(POINT{50, 120}), nullptr);
}

TEST_F(ZListViewTest, APointOverTheListHeaderFindsNoRowScrolledUnderIt) {
    TableSource source(oneSection(10, 40));
    source.listHeader = 30;
    ZListView* view = openView(&source, 200, 150);
    view->setScrollY(20);
    ZListBody* body = view->body();
    ASSERT_EQ(placed(body).front(), "0.0@-20");
    struct Case { POINT point; const wchar_t* expected; };
    // Scrolled by 20 under a header of 30, row 0 reaches from 10 to 50 in the window. The point at
    // 15 is inside that range but over the header, so it must find nothing. The point at x 197 is
    // on the scroll bar, and y 150 is just past the body's last pixel.
    const Case cases[] = {
        {{50, 15}, nullptr},
        {{50, 31}, L"0.0"},
        {{50, 60}, L"0.1"},
        {{197, 60}, nullptr},
        {{50, 150}, nullptr},
    };
    for (const Case& c : cases) {
        CControlUI* found = view->cellAtPoint(c.point);
        if (c.expected == nullptr)
            EXPECT_EQ(found, nullptr) << c.point.x << "," << c.point.y;
        else
            EXPECT_TRUE(found != nullptr && found->GetName() == c.expected) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ZListViewTest, BeforeItsContentTheViewHasNoBody) {
    // A view without createContent has no body to pass its calls to, so each of the calls below
    // has to do nothing and leave the view empty.
    ZListView view;
    EXPECT_EQ(view.body(), nullptr);
    EXPECT_EQ(view.cellAtPoint(POINT{1, 1}), nullptr);
    view.setScrollY(10);
    view.initScrollBar();
    view.reloadData(true);
    EXPECT_EQ(view.GetCount(), 0);
}

TEST_F(ZListViewTest, ViewAndBodyAppendButRefuseInsertingAtAPlace) {
    ZListView view;
    view.createContent();
    ZListBody* body = view.body();
    ASSERT_NE(body, nullptr);
    for (CContainerUI* container : {static_cast<CContainerUI*>(&view), static_cast<CContainerUI*>(body)}) {
        auto* control = new CControlUI;
        // A refused control is not taken over, so the same one can be given to Add right after;
        // from then on it belongs to the container.
        EXPECT_FALSE(container->AddAt(control, 0));
        // The view already holds its own content at this point, so the new control is expected at
        // the end of what is there and not at 0.
        const int before = container->GetCount();
        EXPECT_TRUE(container->Add(control));
        EXPECT_EQ(container->GetCount(), before + 1);
        EXPECT_EQ(container->GetItemAt(before), control);
    }
    EXPECT_EQ(view.GetInterface(L"ZListView"), &view);
    EXPECT_EQ(body->GetInterface(L"ZListBody"), body);
    // The container interface is a base of the view and may lie at another address within it, so
    // the expected pointer is converted before the two are compared.
    EXPECT_EQ(view.GetInterface(L"IContainer"), static_cast<IContainerUI*>(&view));
    EXPECT_EQ(std::wstring(view.GetClass()), L"ZListView");
    EXPECT_EQ(std::wstring(body->GetClass()), L"ZListBody");
}

}  // namespace
}  // namespace zth::duilib::test
