// The floating box kept inside its parent, built from a layout as the pages build it: at its
// fixed place while the parent holds it, else resting on the parent's far edge, and with its
// beginning in sight when the parent is smaller than the box.
#include "ui/keptInsideLayoutUI.h"

#include <gtest/gtest.h>

#include "platform/duilib/paintManagerUI.h"
#include "support/pageFixture.h"

namespace zth::test {
namespace {

using KeptInsideLayoutTest = PageTest;

TEST_F(KeptInsideLayoutTest, TheBoxLeavesItsPlaceOnlyAsFarAsItsParentIsShort) {
    struct Case {
        SIZE parent;
        RECT box;  // within the parent
    };
    const Case cases[] = {
        {{300, 300}, {40, 100, 100, 180}},  // room enough: the fixed place
        {{100, 180}, {40, 100, 100, 180}},  // exactly enough
        {{80, 150}, {20, 70, 80, 150}},     // short: resting on the right and bottom edges
        {{50, 50}, {0, 0, 60, 80}},         // smaller than the box: its title stays in sight
    };
    CControlUI* root = openLayout(L"<HorizontalLayout><VerticalLayout name=\"column\" width=\"300\" height=\"300\">"
                                  L"<KeptInsideLayout name=\"box\" float=\"true\" pos=\"40,100,0,0\" width=\"60\" "
                                  L"height=\"80\"/></VerticalLayout><Control/></HorizontalLayout>",
                                  400, 400);
    ASSERT_NE(root, nullptr);
    CControlUI* column = pm().FindControl(L"column");
    CControlUI* box = pm().FindControl(L"box");
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetClass(), L"KeptInsideLayoutUI");
    for (const Case& c : cases) {
        // The column alone is laid out again, as when a page changes one of its sizes.
        column->SetFixedWidth(c.parent.cx);
        column->SetFixedHeight(c.parent.cy);
        backend->pumpUntilIdle();
        const RECT at = column->GetPos();
        const RECT got = box->GetPos();
        EXPECT_EQ((RECT{got.left - at.left, got.top - at.top, got.right - at.left, got.bottom - at.top}), c.box)
            << c.parent.cx << " x " << c.parent.cy;
    }
}

}  // namespace
}  // namespace zth::test
