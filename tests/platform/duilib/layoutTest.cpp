// The box model of the layouts: fixed and stretching sizes, padding, inset, child padding, float
// with fixed positions (negative ones anchored to the far edges), minimum and maximum, tab pages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/duilib/boxLayout.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/windowPlacement.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

// Rectangles are compared through this text, so a failed check prints both sets of coordinates,
// such as "(0,50,200,270)".
std::string show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// One row of the layout tables. The rectangles in it share one coordinate system: a container at
// (100, 100) expects children offset by 100, not relative to its corner.
struct LayoutCase {
    const char* name;
    const wchar_t* tag;
    const wchar_t* containerAttributes;
    // One attribute list per child, added in this order. An empty list gives a child without fixed
    // size, which stretches.
    std::vector<const wchar_t*> children;
    RECT position;
    // One entry per child, hidden ones included, since children and rectangles are matched by
    // index. A hidden child has {} as a placeholder that is not compared.
    std::vector<RECT> expected;
};

// Builds the container and its children from attribute lists, lays it out at the position and
// compares the children's rectangles.
void checkLayout(const LayoutCase& c) {
    std::unique_ptr<CControlUI> container(createRegisteredControl(c.tag));
    // A fatal failure here returns from this helper only; the calling loop still goes on to the
    // next case.
    ASSERT_NE(container, nullptr) << c.name;
    // The tag decides the class at run time, so the container is held as a plain control and its
    // item interface is asked for by name.
    auto* items = static_cast<IContainerUI*>(container->GetInterface(L"IContainer"));
    for (const wchar_t* attributes : c.children) {
        auto* child = new CControlUI;
        child->ApplyAttributeList(attributes);
        items->Add(child);
    }
    // Applied after the children are added, so that selectedid='1' meets a container that already
    // holds a page 1.
    container->ApplyAttributeList(c.containerAttributes);
    // Lays the children out at once. No window or message loop takes part, so the rectangles can
    // be read straight away.
    container->SetPos(c.position);
    // Guards the loop below, which indexes both lists with the same i.
    ASSERT_EQ(static_cast<std::size_t>(items->GetCount()), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        CControlUI* child = items->GetItemAt(static_cast<int>(i));
        if (!child->IsVisible())
            continue;
        EXPECT_EQ(show(child->GetPos()), show(c.expected[i])) << c.name << ", child " << i;
    }
}

TEST(LayoutTest, VerticalLayoutStacksFixedAndStretchingChildren) {
    // The stretching child gets what is left: 300 - 50 - 30 = 220, hence 50 to 270. Of 100 shared
    // by three, two get 33 and the last 34. The child with padding ends at 6 + 40 = 46, and its
    // bottom padding of 8 puts the next at 54. A hidden child also drops its gap: the third row
    // starts at 20 + 4 = 24, not 28.
    const LayoutCase cases[] = {
        {"fixed, stretch, fixed", L"VerticalLayout", L"", {L"height='50'", L"", L"height='30'"}, {0, 0, 200, 300},
         {{0, 0, 200, 50}, {0, 50, 200, 270}, {0, 270, 200, 300}}},
        {"three stretching share with the remainder last", L"VerticalLayout", L"", {L"", L"", L""}, {0, 0, 200, 100},
         {{0, 0, 200, 33}, {0, 33, 200, 66}, {0, 66, 200, 100}}},
        {"inset and child padding", L"VerticalLayout", L"inset='10,20,30,40' childpadding='5'",
         {L"height='50'", L""}, {0, 0, 200, 300}, {{10, 20, 170, 70}, {10, 75, 170, 260}}},
        {"the child's padding is kept around it", L"VerticalLayout", L"",
         {L"width='100' height='40' padding='5,6,7,8'", L"height='10'"}, {0, 0, 200, 300},
         {{5, 6, 105, 46}, {0, 54, 200, 64}}},
        {"a maximum gives its share to the others", L"VerticalLayout", L"", {L"maxheight='50'", L""},
         {0, 0, 200, 300}, {{0, 0, 200, 50}, {0, 50, 200, 300}}},
        {"a minimum takes its share from the others", L"VerticalLayout", L"", {L"minheight='200'", L"", L""},
         {0, 0, 200, 300}, {{0, 0, 200, 200}, {0, 200, 200, 250}, {0, 250, 200, 300}}},
        {"fixed height within minimum and maximum", L"VerticalLayout", L"",
         {L"height='10' minheight='20'", L"height='90' maxheight='40'"}, {0, 0, 200, 300},
         {{0, 0, 200, 20}, {0, 20, 200, 60}}},
        {"a narrower fixed width stays at the left", L"VerticalLayout", L"", {L"width='80' height='20'"},
         {10, 10, 210, 310}, {{10, 10, 90, 30}}},
        {"hidden children take no room", L"VerticalLayout", L"childpadding='4'",
         {L"height='20'", L"height='20' visible='false'", L"height='20'"}, {0, 0, 100, 100},
         {{0, 0, 100, 20}, {}, {0, 24, 100, 44}}},
        {"children beyond the height keep their size", L"VerticalLayout", L"", {L"height='80'", L"height='80'"},
         {0, 0, 100, 100}, {{0, 0, 100, 80}, {0, 80, 100, 160}}},
    };
    for (const LayoutCase& c : cases)
        checkLayout(c);
}

TEST(LayoutTest, HorizontalLayoutLinesUpFixedAndStretchingChildren) {
    // In the inset case the inner width is 200 - 5 - 7 = 188. Two fixed 20s and two gaps of 10
    // leave 128 for the middle child, 135 to 263. With limits, 150 and 20 are settled first and
    // the last child takes the remaining 130.
    const LayoutCase cases[] = {
        {"fixed, stretch, fixed", L"HorizontalLayout", L"", {L"width='50'", L"", L"width='30'"}, {0, 0, 300, 40},
         {{0, 0, 50, 40}, {50, 0, 270, 40}, {270, 0, 300, 40}}},
        {"inset and child padding", L"HorizontalLayout", L"inset='5,6,7,8' childpadding='10'",
         {L"width='20'", L"", L"width='20'"}, {100, 100, 300, 150},
         {{105, 106, 125, 142}, {135, 106, 263, 142}, {273, 106, 293, 142}}},
        {"minimum and maximum widths", L"HorizontalLayout", L"", {L"minwidth='150'", L"maxwidth='20'", L""},
         {0, 0, 300, 40}, {{0, 0, 150, 40}, {150, 0, 170, 40}, {170, 0, 300, 40}}},
        {"a lower fixed height stays at the top with its padding", L"HorizontalLayout", L"",
         {L"width='30' height='10' padding='2,3,4,5'", L"width='30'"}, {0, 0, 300, 40},
         {{2, 3, 32, 13}, {36, 0, 66, 40}}},
    };
    for (const LayoutCase& c : cases)
        checkLayout(c);
}

TEST(LayoutTest, FloatingChildrenLieAtTheirFixedPositionsAnchoredByTheirSign) {
    // The parent lies at (100, 100) - (300, 400); the children float over it.
    const LayoutCase cases[] = {
        {"from the top-left corner", L"VerticalLayout", L"", {L"float='true' pos='10,20,60,50'"},
         {100, 100, 300, 400}, {{110, 120, 160, 150}}},
        {"top-right corner (-1, 0)", L"VerticalLayout", L"", {L"float='true' pos='-1,0,20,21'"},
         {100, 100, 300, 400}, {{279, 100, 300, 121}}},
        {"above the bottom edge (0, -18)", L"VerticalLayout", L"", {L"float='true' pos='0,-18,80,-2'"},
         {100, 100, 300, 400}, {{100, 367, 180, 383}}},
        {"bottom-right corner (-1, -1)", L"VerticalLayout", L"", {L"float='true' pos='-1,-1,80,15'"},
         {100, 100, 300, 400}, {{219, 384, 300, 400}}},
        {"floating children take no room in the box", L"HorizontalLayout", L"inset='5,5,5,5'",
         {L"float='true' pos='1,1,16,16'", L"width='40'"}, {0, 0, 100, 50}, {{1, 1, 16, 16}, {5, 5, 45, 45}}},
        {"a float without size fills to the far edges", L"TabLayout", L"", {L"float='true' pos='10,10,0,0'"},
         {0, 0, 100, 50}, {{10, 10, 100, 50}}},
    };
    // The size of a float is the difference of its pos values, and a negative start counts back
    // from the far edge, with -1 touching it. So '-1,0,20,21' is 21 wide and ends at 300, starting
    // at 279; '0,-18,80,-2' is 16 high and ends at 400 - 18 + 1 = 383. With '10,10,0,0' the
    // difference is negative, and the far edges are used instead.
    for (const LayoutCase& c : cases)
        checkLayout(c);
}

TEST(LayoutTest, TabLayoutGivesTheSelectedPageTheInnerRectangle) {
    // The inset leaves 100 - 4 = 96 and 80 - 5 = 75 as the far edges. A page with a fixed size
    // keeps it inside that rectangle: padding 1,2 and 30 by 20 give (1,2,31,22).
    const LayoutCase cases[] = {
        {"first page selected", L"TabLayout", L"inset='2,3,4,5'", {L"", L""}, {0, 0, 100, 80},
         {{2, 3, 96, 75}, {}}},
        {"second page selected", L"TabLayout", L"selectedid='1'", {L"", L"width='30' height='20' padding='1,2,0,0'"},
         {0, 0, 100, 80}, {{}, {1, 2, 31, 22}}},
    };
    for (const LayoutCase& c : cases)
        checkLayout(c);
}

TEST(LayoutTest, TabSelectionShowsOnePageAndFollowsReordering) {
    CTabLayoutUI tab;
    // Stays in creation order a, b, c whatever the tab does, so pages[2] means "c" even after the
    // reordering. A page is not touched again once it has been removed.
    std::vector<CControlUI*> pages;
    for (const wchar_t* name : {L"a", L"b", L"c"}) {
        auto* page = new CControlUI;
        page->SetName(name);
        pages.push_back(page);
        ASSERT_TRUE(tab.Add(page));
    }
    // One character per page in the tab's current order, a dot for a hidden one, so a single
    // string checks order, count and selection.
    const auto visiblePages = [&] {
        std::string shown;
        for (int i = 0; i < tab.GetCount(); ++i)
            shown += tab.GetItemAt(i)->IsVisible() ? narrow(tab.GetItemAt(i)->GetName()) : std::string(".");
        return shown;
    };
    // The first page added is selected without any SelectItem call.
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_EQ(visiblePages(), "a..");
    EXPECT_TRUE(tab.SelectItem(2));
    EXPECT_EQ(visiblePages(), "..c");
    // With three pages the valid indexes are 0 to 2. A refused index leaves the selection alone,
    // as the check for 2 below confirms.
    EXPECT_FALSE(tab.SelectItem(3));
    EXPECT_FALSE(tab.SelectItem(-1));
    EXPECT_EQ(tab.GetCurSel(), 2);

    // Swapping pages keeps the selected one selected.
    EXPECT_TRUE(tab.SetItemIndex(pages[2], 0));
    // The index follows the page from 2 to 0. The others move up one place, giving c, a, b, which
    // is why "a" comes first once "c" is removed.
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_EQ(visiblePages(), "c..");

    // Removing the selected page selects its neighbour; removing one before it keeps it.
    EXPECT_TRUE(tab.Remove(pages[2]));
    // The index is still 0 but now stands for "a", which has moved into the freed place.
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_EQ(visiblePages(), "a.");
    EXPECT_TRUE(tab.SelectItem(1));
    EXPECT_TRUE(tab.Remove(pages[0]));
    // Page "b" was selected at 1. With "a" gone from before it, the same page is now at 0.
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_EQ(visiblePages(), "b");
    tab.RemoveAll();
    // An empty tab has no selection, reported as -1.
    EXPECT_EQ(tab.GetCurSel(), -1);
}

// IsVisible answers for the control together with the containers above it, while SetVisible
// changes the control's own flag. The test keeps the two apart by hiding and showing at different
// levels.
TEST(LayoutTest, AHiddenContainerHidesItsChildrenWithoutChangingTheirOwnFlags) {
    CVerticalLayoutUI outer;
    auto* inner = new CVerticalLayoutUI;
    auto* shown = new CControlUI;
    auto* hidden = new CControlUI;
    hidden->SetVisible(false);
    inner->Add(shown);
    inner->Add(hidden);
    outer.Add(inner);
    const auto state = [&] {
        return std::string(inner->IsVisible() ? "I" : "i") + (shown->IsVisible() ? "S" : "s") +
               (hidden->IsVisible() ? "H" : "h");
    };
    EXPECT_EQ(state(), "ISh");
    outer.SetVisible(false);
    EXPECT_EQ(state(), "ish");
    // A control added to a hidden container is hidden with it, and shown with it again.
    auto* late = new CControlUI;
    inner->Add(late);
    EXPECT_FALSE(late->IsVisible());
    outer.SetVisible(true);
    // The h stays lower case: showing the outer layout must not override the control's own hidden
    // flag.
    EXPECT_EQ(state(), "ISh");
    EXPECT_TRUE(late->IsVisible());
    // Moved from a hidden container to a shown one, a control shows.
    inner->SetVisible(false);
    // The second argument keeps the control alive after removal, which is needed because it is
    // read and added elsewhere below.
    ASSERT_TRUE(inner->Remove(late, true));
    EXPECT_FALSE(late->IsVisible());
    outer.Add(late);
    EXPECT_TRUE(late->IsVisible());
}

// A page kept hidden (a tab layout's other page) is left as it is while the layouts above it
// come and go: whatever lies in it shows when it shows, and only then.
TEST(LayoutTest, APageKeptHiddenShowsItsControlsOnlyWhenItShows) {
    // The chain is outer, page, deep, leaf, so a change at the top has to pass through the hidden
    // page to reach the two below it.
    CVerticalLayoutUI outer;
    auto* page = new CVerticalLayoutUI;
    auto* deep = new CHorizontalLayoutUI;
    auto* leaf = new CControlUI;
    deep->Add(leaf);
    page->Add(deep);
    outer.Add(page);
    page->SetVisible(false);
    const auto state = [&] {
        return std::string(page->IsVisible() ? "P" : "p") + (deep->IsVisible() ? "D" : "d") +
               (leaf->IsVisible() ? "L" : "l");
    };
    EXPECT_EQ(state(), "pdl");
    // A full hide and show of the outer layout must not reveal the page, whose own flag is still
    // off.
    outer.SetVisible(false);
    outer.SetVisible(true);
    EXPECT_EQ(state(), "pdl");
    page->SetVisible(true);
    EXPECT_EQ(state(), "PDL");
    outer.SetVisible(false);
    // Here the page's own flag is on, and everything below outer is hidden only because outer is.
    EXPECT_EQ(state(), "pdl");
    // Shown again while the outer layout is hidden, the page still shows nothing.
    deep->SetVisible(false);
    deep->SetVisible(true);
    EXPECT_EQ(state(), "pdl");
    outer.SetVisible(true);
    // All own flags are on by now, so showing the outer layout is enough to bring back all three.
    EXPECT_EQ(state(), "PDL");
}

TEST(LayoutTest, SharingTheFreeLengthRespectsLimits) {
    struct Case {
        const char* name;
        int available;
        // Each item is given as minimum and maximum; its length is filled in by the call.
        std::vector<StretchItem> items;
        std::vector<int> expected;
    };
    // In "both limits" an even share of 90 would be 30 each. The first is raised to its minimum of
    // 50, the second cut to 10, and the last gets the remaining 30. With -20 available, items fall
    // back to their minimums, 0 and 5.
    const Case cases[] = {
        {"even", 90, {{0, 9999}, {0, 9999}, {0, 9999}}, {30, 30, 30}},
        {"remainder to the last", 10, {{0, 9999}, {0, 9999}, {0, 9999}}, {3, 3, 4}},
        {"maximum", 100, {{0, 10}, {0, 9999}}, {10, 90}},
        {"minimum", 100, {{80, 9999}, {0, 9999}, {0, 9999}}, {80, 10, 10}},
        {"both limits", 90, {{50, 9999}, {0, 10}, {0, 9999}}, {50, 10, 30}},
        {"nothing left", -20, {{0, 9999}, {5, 9999}}, {0, 5}},
        {"a maximum below the minimum counts as the minimum", 100, {{40, 10}, {0, 9999}}, {40, 60}},
    };
    for (const Case& c : cases) {
        // The call writes the lengths into the items, so it works on a copy of the constant case.
        std::vector<StretchItem> items = c.items;
        ShareStretchLength(items, c.available);
        std::vector<int> lengths;
        for (const StretchItem& item : items)
            lengths.push_back(item.length);
        EXPECT_EQ(lengths, c.expected) << c.name;
    }
}

TEST(LayoutTest, ContentBeyondTheContainerShowsAScrollBarAndScrolls) {
    CVerticalLayoutUI list;
    list.ApplyAttributeList(L"vscrollbar='true' inset='0,0,0,0'");
    std::vector<CControlUI*> rows;
    for (int i = 0; i < 3; ++i) {
        auto* row = new CControlUI;
        row->SetFixedHeight(50);
        list.Add(row);
        rows.push_back(row);
    }
    CScrollBarUI* bar = list.GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    list.SetPos(RECT{0, 0, 200, 100});
    EXPECT_TRUE(bar->IsVisible());
    // Three rows of 50 make 150 in a height of 100, so 50 can be scrolled; nothing overflows
    // sideways.
    EXPECT_EQ(list.GetScrollRange(), (SIZE{0, 50}));
    const int barWidth = bar->GetFixedWidth();
    EXPECT_EQ(show(bar->GetPos()), show(RECT{200 - barWidth, 0, 200, 100}));
    // The rows give up the bar's width on the right instead of lying under it.
    EXPECT_EQ(show(rows[1]->GetPos()), show(RECT{0, 50, 200 - barWidth, 100}));

    struct Step {
        const char* name;
        std::function<void()> action;
        int expectedPos;
    };
    // The steps run in order on one list, each starting where the last one ended. Page up, for
    // instance, starts from 50, and the wheel step needs the 0 it leaves. The position 80 is cut
    // to the range's end, 50.
    const Step steps[] = {
        {"line down", [&] { list.LineDown(); }, bar->GetLineSize()},
        {"end", [&] { list.EndDown(); }, 50},
        {"beyond the range", [&] { list.SetScrollPos(SIZE{0, 80}); }, 50},
        {"page up", [&] { list.PageUp(); }, 0},
        {"wheel down", [&] {
             TEventUI wheel;
             wheel.Type = UIEVENT_SCROLLWHEEL;
             wheel.wParam = SB_LINEDOWN;
             // Sent to a row, not to the list: the wheel has to scroll the container even when the
             // event arrives at a plain child.
             rows[0]->Event(wheel);
         }, bar->GetLineSize()},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(list.GetScrollPos().cy, step.expectedPos) << step.name;
        // Scrolling moves the rows themselves, at once and without another SetPos: at position 50
        // the first row's top is -50.
        EXPECT_EQ(rows[0]->GetPos().top, -step.expectedPos) << step.name;
    }

    // Once the content fits, the bar goes and the position returns to 0.
    list.Remove(rows[2]);
    list.Remove(rows[1]);
    // The same rectangle again, to lay out the one remaining row. The wheel step left the list
    // scrolled, so the checks below show that the position is really reset.
    list.SetPos(RECT{0, 0, 200, 100});
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(list.GetScrollPos().cy, 0);
    EXPECT_EQ(show(rows[0]->GetPos()), show(RECT{0, 0, 200, 50}));
}

using WindowLayoutTest = DuiTest;

// The window's client area is the root's rectangle, and a resize lays it out again.
TEST_F(WindowLayoutTest, TheRootFillsTheWindowAndFollowsItsSize) {
    HostWindow window;
    auto* root = new CHorizontalLayoutUI;
    auto* left = new CControlUI;
    left->SetFixedWidth(100);
    auto* rest = new CControlUI;
    root->Add(left);
    root->Add(rest);
    const HWND hwnd = open(window, root, 400, 300);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(show(root->GetPos()), show(RECT{0, 0, 400, 300}));
    EXPECT_EQ(show(rest->GetPos()), show(RECT{100, 0, 400, 300}));

    // The flags make the call ignore the position and the nullptr window order, so only the size
    // changes.
    win::SetWindowPos(hwnd, nullptr, 0, 0, 600, 200, win::SWP_NOMOVE | win::SWP_NOZORDER);
    // The new layout is in place only after the pending messages have run, so the rectangle is
    // read after pumping.
    backend->pumpUntilIdle();
    EXPECT_EQ(show(rest->GetPos()), show(RECT{100, 0, 600, 200}));

    // A change of a child's box lays its parent out again before the next paint.
    left->SetFixedWidth(250);
    backend->pumpUntilIdle();
    // The neighbour starts at the new width of 250 and still ends at 600, though only the left
    // control was changed.
    EXPECT_EQ(show(rest->GetPos()), show(RECT{250, 0, 600, 200}));
}

}  // namespace
}  // namespace zth::duilib::test
