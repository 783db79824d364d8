// The layout check on columns that scroll down: a control still cut by its column with the scroll
// at its end is found; a control below the visible area that the scroll brings into view is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/duilib/verticalLayoutUI.h"
#include "support/duiFixture.h"
#include "support/layoutCheck.h"

namespace zth::test {
namespace {

using duilib::CContainerUI;
using duilib::CControlUI;
using duilib::CVerticalLayoutUI;
using win::RECT;

// A column whose scroll range leaves out the last `shortBy` pixels of its content, as a container
// that measures its content short does.
class ShortRangeColumn : public CVerticalLayoutUI {
public:
    explicit ShortRangeColumn(int shortBy) : _shortBy(shortBy) {}

protected:
    void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired) override {
        CVerticalLayoutUI::ProcessScrollBar(rc, cxRequired, cyRequired - _shortBy);
    }

private:
    int _shortBy;
};

// A column of the name that scrolls down.
CVerticalLayoutUI* scrolling(CVerticalLayoutUI* column, const wchar_t* name) {
    column->SetName(name);
    column->EnableScrollBar(true, false);
    return column;
}

// "First" and "Last", 150 pixels high each, added to the box.
CContainerUI* withTwoRows(CContainerUI* box) {
    for (const wchar_t* name : {L"First", L"Last"}) {
        auto* child = new CControlUI;
        child->SetName(name);
        child->SetFixedHeight(150);
        box->Add(child);
    }
    return box;
}

class LayoutCheckScrollEndTest : public duilib::test::DuiTest {};

// Each tree in a window of 300 x 200, scrolled to its end or left at its top.
TEST_F(LayoutCheckScrollEndTest, AControlCutWithTheScrollAtItsEndIsFound) {
    struct Case {
        const char* what;
        std::function<CContainerUI*()> make;
        bool scrolledToEnd;
        std::vector<std::string> starts;
    };
    const auto column = [](int shortBy) { return withTwoRows(scrolling(new ShortRangeColumn(shortBy), L"Column")); };
    // The column scrolls, but the box stretched in it gets the visible height only, whatever its
    // rows need: the column never scrolls.
    const auto stretchedBox = [] {
        CVerticalLayoutUI* outer = scrolling(new CVerticalLayoutUI, L"Column");
        auto* box = new CVerticalLayoutUI;
        box->SetName(L"Box");
        outer->Add(withTwoRows(box));
        return outer;
    };
    // The same box scrolling itself.
    const auto nestedColumn = [] {
        CVerticalLayoutUI* outer = scrolling(new CVerticalLayoutUI, L"Column");
        outer->Add(withTwoRows(scrolling(new CVerticalLayoutUI, L"Inner")));
        return outer;
    };
    const Case cases[] = {
        {"a column at its top: the last row lies below, within reach", [&] { return column(0); }, false, {}},
        {"a column at its end", [&] { return column(0); }, true, {}},
        {"a range 30 short, scrolled to its end", [&] { return column(30); }, true,
         {"Last: ends at 230 with the scroll at its end, below the visible bottom 200 of Column"}},
        {"a range 30 short, at its top", [&] { return column(30); }, false,
         {"Last: ends at 230 with the scroll at its end"}},
        {"a range 1 short, scrolled to its end", [&] { return column(1); }, true,
         {"Last: ends at 201 with the scroll at its end"}},
        {"a box stretched in a scrolling column, its rows taller than the box", stretchedBox, true,
         {"Last: (0,150,", "Last: ends at 300 with the scroll at its end, below the visible bottom 200 of Column"}},
        {"a column in a column, the inner one scrolling", nestedColumn, true, {}},
    };
    for (const Case& c : cases) {
        duilib::test::HostWindow window;
        CContainerUI* root = c.make();
        ASSERT_NE(open(window, root, 300, 200), nullptr) << c.what;
        if (c.scrolledToEnd) {
            root->EndDown();
            if (auto* inner = dynamic_cast<CContainerUI*>(root->GetItemAt(0)))
                inner->EndDown();
            backend->pumpUntilIdle();
        }
        const std::vector<std::string> findings = CheckLayout(root);
        ASSERT_EQ(findings.size(), c.starts.size()) << c.what << "\n" << FindingLines(findings);
        for (std::size_t i = 0; i < findings.size(); ++i)
            EXPECT_EQ(findings[i].rfind(c.starts[i], 0), 0u) << c.what << ": " << findings[i];
    }
}

// A row that grew after its column placed it (as a view that measures its lines as they come
// into view grows) needs its new height: until the column follows, its end is out of reach.
TEST_F(LayoutCheckScrollEndTest, ARowThatGrewAfterItWasPlacedIsFoundUntilTheRangeFollows) {
    duilib::test::HostWindow window;
    CContainerUI* root = withTwoRows(scrolling(new CVerticalLayoutUI, L"Column"));
    ASSERT_NE(open(window, root, 300, 200), nullptr);
    root->EndDown();
    backend->pumpUntilIdle();
    ASSERT_TRUE(CheckLayout(root).empty()) << FindingLines(CheckLayout(root));
    root->GetItemAt(1)->SetFixedHeight(180);
    const std::vector<std::string> findings = CheckLayout(root);
    ASSERT_EQ(findings.size(), 1u) << FindingLines(findings);
    EXPECT_EQ(findings[0].rfind("Last: ends at 230 with the scroll at its end, below the visible bottom 200 of Column", 0), 0u)
        << findings[0];
    backend->pumpUntilIdle();
    EXPECT_TRUE(CheckLayout(root).empty()) << FindingLines(CheckLayout(root));
}

}  // namespace
}  // namespace zth::test
