// The layout check of a window's control tree, for page tests: a text that does not show whole in
// its control (measured as the control paints it), a text that runs into a sibling's text (floating
// siblings too), a picture placed in a control that runs into its text or a sibling's, a visible
// control that overlaps a visible sibling where the layout does not float either, a control that
// reaches outside its parent; the rows of list views as any other controls; and the lists that the
// drop-downs open. Also a one-line text whose glyphs its control cuts at the top or the bottom (a
// text in Latin letters measured with the tallest and deepest of them), a text that shows no start
// (cut on both sides, or at its start), a control below a vertically scrolling container that the
// container still cuts with the scroll at its end, a card or cell that the right or bottom edge of
// its row cuts where the row does not scroll that way, and a floating control over the last row of
// a list scrolled to its end. And a control that no scroll brings whole into view (clipped by a
// container around it that does not scroll, beyond the range of the one that does, or cut by the
// window's edge), a scroll bar shown with nothing to scroll, and a drop-down without its arrow.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/controlUI.h"
#include "platform/win/winTypes.h"

namespace zth::test {

// One line per finding under `root` (the control's name, or its class, text and the nearest
// named control around it; the skin layout that names it, when one does), sorted. Invisible
// controls and what they hold are passed over.
std::vector<std::string> CheckLayout(duilib::CControlUI* root);

// Each shown, enabled drop-down (combo) under `root` opened in turn, `settle` run, its list
// checked as CheckLayout checks a tree (and inside its window), and closed again.
std::vector<std::string> CheckDropDowns(duilib::CControlUI* root, const std::function<void()>& settle);

// The same for every page that the tab layouts below `root` can show: each tab selected in turn
// (nested ones within each page), `settle` run to lay the window out and paint it, the tree
// checked with the lists of its drop-downs; the tabs are put back as they were. Each finding once.
std::vector<std::string> CheckLayoutAllTabs(duilib::CControlUI* root, const std::function<void()>& settle);

// The containers under `root` that scroll sideways as they stand: a page that has to fit its
// room across (beside the error panel) needs no sideways scroll at rest. Each page that the tab
// layouts below `root` can show, as CheckLayoutAllTabs selects them, the whole tree looked at with
// each (a container around a tab layout scrolls by the width of the page it shows).
std::vector<std::string> CheckFitsAcrossAllTabs(duilib::CControlUI* root, const std::function<void()>& settle);

// Runs `visit` on `root` and then on each page that the tab layouts below it can show, as
// CheckLayoutAllTabs selects them (with the tab layout that shows the page).
void ForEveryTab(duilib::CControlUI* root, const std::function<void()>& settle,
                 const std::function<void(duilib::CControlUI*)>& visit);

// Scrolls each container around the control that `find` names (the nearest first) so that the
// control comes into the part it shows, `settle` run after each scroll and the control looked up
// again (a scroll may make it anew); true when it then shows whole within every container around
// it and the window: what a user reaches by scrolling.
bool ScrollIntoView(const std::function<duilib::CControlUI*()>& find, const std::function<void()>& settle);

// A text a user sees: a control's text or tooltip, with the control as the findings name it.
struct ShownText {
    std::string control;
    std::wstring text;
};
// The texts and tooltips of the visible controls under `root` (invisible ones and what they hold
// passed over), in tree order.
std::vector<ShownText> ShownTexts(duilib::CControlUI* root);

// The same for a window of the window layer's own controls (a dialog of child windows such as
// the colour dialog): each shown child's text, overlaps between children, children outside the
// client area.
std::vector<std::string> CheckWindowLayout(win::HWND window);

// How the findings name a control: its name, or its class, text and the nearest named control
// around it; the skin layout that names it first.
std::string DescribeControl(const duilib::CControlUI* control);
// Where a control's text shows: the text as laid out, within the rectangle it is drawn in; empty
// for a control without text.
win::RECT ShownTextRectOf(duilib::CControlUI* control);
// The part of a container that shows its children: its rectangle less its inset and shown bars.
win::RECT ShownPartOf(duilib::CContainerUI* container);

// The findings as one message, a line each.
std::string FindingLines(const std::vector<std::string>& findings);

}  // namespace zth::test

// The one line of a page test: no finding in the window's tree.
#define EXPECT_LAYOUT_CLEAN(root)                                                         \
    do {                                                                                  \
        const std::vector<std::string> layoutFindings = ::zth::test::CheckLayout(root);   \
        EXPECT_TRUE(layoutFindings.empty()) << ::zth::test::FindingLines(layoutFindings); \
    } while (false)
