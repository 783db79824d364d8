// Boxes built in code on the headless backend: where their lines, spacers and stretches put things.
#include "ui/linesAndBoxes.h"

#include <gtest/gtest.h>

#include "platform/duilib/labelUI.h"
#include "support/pageFixture.h"

namespace zth::duilib::test {
namespace {

using LinesAndBoxesTest = zth::test::PageTest;

TEST_F(LinesAndBoxesTest, ALineSpansTheBoxBetweenItsMargins) {
    struct Case { int left; int right; RECT expected; };
    const Case cases[] = {
        {10, 10, RECT{10, 20, 190, 21}},
        {0, 0, RECT{0, 20, 200, 21}},
        {30, 5, RECT{30, 20, 195, 21}},
    };
    for (const Case& c : cases) {
        HostWindow window;
        auto* box = new ZVerticalBox;
        box->addSpacing(20);
        ZHLine* line = box->addLine(0xFFCC0000, c.left, c.right);
        box->addStretch();
        ASSERT_NE(open(window, box, 200, 100), nullptr);
        EXPECT_EQ(line->GetPos(), c.expected) << c.left << ", " << c.right;
        EXPECT_EQ(line->GetBkColor(), 0xFFCC0000u);
        EXPECT_EQ(line->GetParent(), box);
    }
}

TEST_F(LinesAndBoxesTest, TwoStretchesCentreAFixedWidthLabel) {
    HostWindow window;
    auto* row = new ZHorizontalBox;
    row->addStretch();
    auto* label = new CLabelUI;
    label->SetFixedWidth(50);
    row->Add(label);
    row->addStretch();
    ASSERT_NE(open(window, row, 200, 40), nullptr);
    EXPECT_EQ(label->GetPos(), (RECT{75, 0, 125, 40}));
}

TEST_F(LinesAndBoxesTest, SpacersKeepTheirSizeAndStretchesShareTheRest) {
    HostWindow window;
    auto* column = new ZVerticalBox;
    auto* row = new ZHorizontalBox;
    row->SetFixedHeight(30);
    row->addSpacing(20);
    auto* first = new CControlUI;
    row->Add(first);
    row->addSpacing(10);
    row->addStretch();
    column->Add(row);
    column->addSpacing(15);
    auto* below = new CControlUI;
    column->Add(below);
    column->addStretch();
    ASSERT_NE(open(window, column, 200, 115), nullptr);
    // 170 pixels of free width go half to the control, half to the stretch.
    EXPECT_EQ(first->GetPos(), (RECT{20, 0, 105, 30}));
    // Below the row and the 15-pixel spacer, 70 free pixels shared by the control and the stretch.
    EXPECT_EQ(below->GetPos(), (RECT{0, 45, 200, 80}));
}

}  // namespace
}  // namespace zth::duilib::test
