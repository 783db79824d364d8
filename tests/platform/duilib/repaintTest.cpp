// What a change of a control leaves to repaint: a setter given the value the control holds leaves
// nothing, one given another value the control, and a change inside a hidden page nothing until
// the page shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/gdi.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

class RepaintTest : public DuiTest {
protected:
    // A window 300 x 200 whose root is a tab layout of two pages, each a vertical layout holding
    // one label of 120 x 40 (with a padding, a text and a text padding); the first page shows.
    void SetUp() override {
        DuiTest::SetUp();
        tabs = new CTabLayoutUI;
        for (CLabelUI*& label : labels) {
            auto* page = new CVerticalLayoutUI;
            label = new CLabelUI;
            label->SetFixedWidth(120);
            label->SetFixedHeight(40);
            label->SetPadding(RECT{4, 4, 0, 0});
            label->SetText(L"text");
            label->SetTextPadding(RECT{2, 2, 2, 2});
            page->Add(label);
            tabs->Add(page);
        }
        tabs->SelectItem(0);
        hwnd = open(window, tabs, 300, 200);
        ASSERT_NE(hwnd, nullptr);
        backend->pumpUntilIdle();
        ASSERT_FALSE(leftToRepaint());
    }

    bool leftToRepaint() const { return win::GetUpdateRect(hwnd, nullptr, false); }

    HostWindow window;
    CTabLayoutUI* tabs = nullptr;
    CLabelUI* labels[2] = {};
    HWND hwnd = nullptr;
};

struct SetterCase {
    const char* name;
    std::function<void(CLabelUI&)> same;
    std::function<void(CLabelUI&)> other;
};

// Each setter given what the control holds, then something else.
RECT wider(RECT rc) {
    ++rc.left;
    return rc;
}
std::wstring posText(const CLabelUI& c, int extraHeight) {
    const SIZE xy = c.GetFixedXY();
    return std::to_wstring(xy.cx) + L"," + std::to_wstring(xy.cy) + L"," + std::to_wstring(xy.cx + c.GetFixedWidth()) +
           L"," + std::to_wstring(xy.cy + c.GetFixedHeight() + extraHeight);
}

const SetterCase kSetters[] = {
    {"FixedWidth", [](CLabelUI& c) { c.SetFixedWidth(c.GetFixedWidth()); },
     [](CLabelUI& c) { c.SetFixedWidth(c.GetFixedWidth() + 10); }},
    {"FixedHeight", [](CLabelUI& c) { c.SetFixedHeight(c.GetFixedHeight()); },
     [](CLabelUI& c) { c.SetFixedHeight(c.GetFixedHeight() + 10); }},
    {"Padding", [](CLabelUI& c) { c.SetPadding(c.GetPadding()); }, [](CLabelUI& c) { c.SetPadding(wider(c.GetPadding())); }},
    {"FixedXY", [](CLabelUI& c) { c.SetFixedXY(c.GetFixedXY()); },
     [](CLabelUI& c) { c.SetFixedXY(SIZE{c.GetFixedXY().cx + 3, 0}); }},
    {"Text", [](CLabelUI& c) { c.SetText(c.GetText().GetData()); },
     [](CLabelUI& c) { c.SetText((c.GetText().str() + L"x").c_str()); }},
    {"TextPadding", [](CLabelUI& c) { c.SetTextPadding(c.GetTextPadding()); },
     [](CLabelUI& c) { c.SetTextPadding(wider(c.GetTextPadding())); }},
    {"TextColor", [](CLabelUI& c) { c.SetTextColor(c.GetTextColor()); },
     [](CLabelUI& c) { c.SetTextColor(c.GetTextColor() ^ 0xFF); }},
    {"BorderSize", [](CLabelUI& c) { c.SetBorderSize(c.GetBorderSizes()); },
     [](CLabelUI& c) { c.SetBorderSize(wider(c.GetBorderSizes())); }},
    {"PosAttribute", [](CLabelUI& c) { c.SetAttribute(L"pos", posText(c, 0).c_str()); },
     [](CLabelUI& c) { c.SetAttribute(L"pos", posText(c, 4).c_str()); }},
};

// A value set again as the control holds it lays nothing out and leaves nothing to repaint; the
// same setter with another value leaves the control to repaint.
TEST_F(RepaintTest, ASetterGivenTheValueHeldLeavesNothingToRepaint) {
    for (const SetterCase& setter : kSetters) {
        setter.same(*labels[0]);
        EXPECT_FALSE(leftToRepaint()) << setter.name;
        backend->pumpUntilIdle();
        setter.other(*labels[0]);
        EXPECT_TRUE(leftToRepaint()) << setter.name;
        backend->pumpUntilIdle();
    }
}

// A control of the hidden page that changes its size asks for no layout and no repaint of the
// window; the page shows it at its new size once it is selected.
TEST_F(RepaintTest, AChangeInsideAHiddenPageRepaintsNothingUntilThePageShows) {
    labels[1]->SetFixedWidth(150);
    labels[1]->SetPadding(RECT{8, 8, 0, 0});
    labels[1]->SetText(L"hidden");
    EXPECT_FALSE(leftToRepaint());
    tabs->SelectItem(1);
    EXPECT_TRUE(leftToRepaint());
    backend->pumpUntilIdle();
    const RECT pos = labels[1]->GetPos();
    EXPECT_EQ(pos.left, 8);
    EXPECT_EQ(pos.right - pos.left, 150);
}

}  // namespace
}  // namespace zth::duilib::test
