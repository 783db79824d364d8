// A line of text too long for its control, whatever its alignment: its start shows, it ends in an
// ellipsis, and a pointer resting on it shows the whole text as the tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/toolTip.h"
#include "platform/win/window.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

constexpr DWORD kRed = 0xFFFF0000;
// A block at the start, thin letters, then a run of blocks that no 120-pixel control has room for.
const std::wstring kLongText = L"\u2588" + std::wstring(40, L'i') + std::wstring(12, L'\u2588');

class CutTextTest : public ControlTest {
protected:
    // The visible tooltip's text after the pointer rested on the control; empty for none.
    std::wstring tipAfterHover(const CControlUI* control) {
        const POINT at = centre(control);
        backend->mouseMove(hwnd, at.x, at.y);
        backend->advanceClock(win::MOUSE_HOVER_TIME);
        const HWND tip = win::FindWindowW(win::TOOLTIPS_CLASS, nullptr);
        std::wstring text = tip != nullptr && win::IsWindowVisible(tip) ? win::GetWindowTextString(tip) : L"";
        // Away again, so that the next control's tip starts afresh.
        backend->mouseMove(hwnd, 1, 199);
        return text;
    }

    // Whether the block that starts the text shows at the left of the control: several columns in
    // a row of text colour across the middle, which the thin letters never make.
    bool startShown(const RECT& rc) {
        const int middle = (rc.top + rc.bottom) / 2;
        int run = 0;
        for (int x = rc.left; x < rc.left + 12; ++x) {
            run = pixel(x, middle) == kRed ? run + 1 : 0;
            if (run >= 4)
                return true;
        }
        return false;
    }

    int redNearTheEnd(const RECT& rc) {
        int red = 0;
        for (int x = rc.right - 30; x < rc.right; ++x)
            for (int y = rc.top; y < rc.bottom; ++y)
                red += pixel(x, y) == kRed ? 1 : 0;
        return red;
    }
};

// Centred and right-aligned lines used to show their middle or their end, cut at the start.
TEST_F(CutTextTest, ALineTooLongKeepsItsStartAndEndsInAnEllipsisWhateverItsAlignment) {
    struct Case {
        const char* what;
        CLabelUI* control;
        const wchar_t* attributes;
    };
    const Case cases[] = {
        {"label, left", new CLabelUI, L""},
        {"label, centred", new CLabelUI, L"align='center'"},
        {"label, right", new CLabelUI, L"align='right'"},
        {"button", new CButtonUI, L""},
        {"edit, centred", new CEditUI, L"align='center'"},
    };
    auto* column = new CVerticalLayoutUI;
    column->SetBkColor(kWhite);
    for (const Case& c : cases) {
        c.control->ApplyAttributeList(c.attributes);
        c.control->SetFixedWidth(120);
        c.control->SetFixedHeight(30);
        c.control->SetTextColor(kRed);
        c.control->SetText(kLongText.c_str());
        column->Add(c.control);
    }
    column->Add(new CControlUI);
    openWith(column, 300, 200);
    for (const Case& c : cases) {
        const RECT rc = c.control->GetPos();
        EXPECT_TRUE(startShown(rc)) << c.what;
        EXPECT_LT(redNearTheEnd(rc), 150) << c.what << ": the closing blocks stay out of sight";
    }
}

// The whole text on hover when the control shows a part of it; a control's own tooltip stays.
TEST_F(CutTextTest, ThePointerRestingOnACutTextShowsTheWholeTextAsTooltip) {
    struct Case {
        const char* what;
        const wchar_t* text;
        const wchar_t* ownTip;
        std::wstring shownTip;
    };
    const Case cases[] = {
        {"cut", kLongText.c_str(), L"", kLongText},
        {"whole", L"Moon", L"", L""},
        {"cut, with a tooltip of its own", kLongText.c_str(), L"Pendant name", L"Pendant name"},
    };
    std::vector<CLabelUI*> labels;
    auto* column = new CVerticalLayoutUI;
    column->SetBkColor(kWhite);
    for (const Case& c : cases) {
        auto* label = new CLabelUI;
        label->SetAttribute(L"align", L"center");
        label->SetFixedWidth(120);
        label->SetFixedHeight(30);
        label->SetText(c.text);
        label->SetToolTip(c.ownTip);
        labels.push_back(label);
        column->Add(label);
    }
    column->Add(new CControlUI);
    openWith(column, 300, 200);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->GetToolTip().str(), cases[i].shownTip) << cases[i].what;
        EXPECT_EQ(tipAfterHover(labels[i]), cases[i].shownTip) << cases[i].what;
    }
}

}  // namespace
}  // namespace zth::duilib::test
