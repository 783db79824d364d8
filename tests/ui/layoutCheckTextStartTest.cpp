// The layout check's finding of a text that shows no start, on small generated trees: a line
// centred or right-aligned in too narrow a rectangle is named with the side it is cut on; a line
// that keeps its start (left-aligned, or ending in an ellipsis) is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/duilib/renderEngine.h"
#include "support/duiFixture.h"
#include "support/layoutCheck.h"

namespace zth::test {
namespace {

using duilib::CControlUI;
using win::HDC;
using win::RECT;
using win::UINT;

// A control that paints its text in the style given, as a control drawing text of its own does.
class TextProbe : public CControlUI {
public:
    TextProbe(const wchar_t* name, UINT style, const wchar_t* text) : _style(style) {
        SetName(name);
        SetText(text);
        SetFixedWidth(60);
        SetFixedHeight(24);
    }
    bool GetPaintedText(duilib::TPaintedText& text) const override {
        text = duilib::TPaintedText{m_sText, m_rcItem, -1, _style};
        return true;
    }
    void PaintText(HDC hDC) override {
        RECT rc = m_rcItem;
        duilib::CRenderEngine::DrawText(hDC, m_pManager, rc, m_sText, 0xFF000000, -1, _style);
    }

private:
    UINT _style;
};

class LayoutCheckTextStartTest : public duilib::test::DuiTest {
protected:
    duilib::test::HostWindow window;
};

// The lines of the new kind only: the text that does not fit is also found by the check of
// texts that do not fit, which is not what this test is about.
std::vector<std::string> startFindings(const std::vector<std::string>& findings) {
    std::vector<std::string> found;
    for (const std::string& finding : findings)
        if (finding.find("\" cut on both sides") != std::string::npos ||
            finding.find("\" cut at its start") != std::string::npos)
            found.push_back(finding);
    return found;
}

TEST_F(LayoutCheckTextStartTest, ALineThatShowsNoStartIsNamedWithTheSideItIsCutOn) {
    using namespace duilib;
    constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER;
    const wchar_t* kLong = L"Sunflower evening glow long";
    struct Case {
        const char* what;
        CControlUI* control;
        const char* finding;
    };
    auto* label = new CLabelUI;
    label->SetName(L"Label");
    label->SetAttribute(L"align", L"center");
    label->SetFixedWidth(60);
    label->SetText(kLong);
    const Case cases[] = {
        {"centred", new TextProbe(L"Centred", kLine | DT_CENTER, kLong), "Centred: text \"Sunflower evening glow long\" cut on both sides"},
        {"right-aligned", new TextProbe(L"Right", kLine | DT_RIGHT, kLong), "Right: text \"Sunflower evening glow long\" cut at its start"},
        {"left-aligned", new TextProbe(L"Left", kLine, kLong), nullptr},
        {"centred with an ellipsis", new TextProbe(L"Dots", kLine | DT_CENTER | DT_END_ELLIPSIS, kLong), nullptr},
        {"centred and short", new TextProbe(L"Short", kLine | DT_CENTER, L"Moon"), nullptr},
        {"a centred label", label, nullptr},
    };
    auto* column = new CVerticalLayoutUI;
    for (const Case& c : cases) {
        auto* row = new CHorizontalLayoutUI;
        row->SetFixedHeight(24);
        row->Add(c.control);
        column->Add(row);
    }
    ASSERT_NE(open(window, column, 300, 200), nullptr);
    const std::vector<std::string> found = startFindings(CheckLayout(column));
    for (const Case& c : cases) {
        const std::string name = duilib::test::narrow(c.control->GetName()) + ": ";
        std::vector<std::string> mine;
        for (const std::string& finding : found)
            if (finding.rfind(name, 0) == 0)
                mine.push_back(finding);
        if (c.finding == nullptr) {
            EXPECT_TRUE(mine.empty()) << c.what << "\n" << FindingLines(mine);
            continue;
        }
        ASSERT_EQ(mine.size(), 1u) << c.what << "\n" << FindingLines(found);
        EXPECT_EQ(mine[0].rfind(c.finding, 0), 0u) << c.what << ": " << mine[0];
    }
}

}  // namespace
}  // namespace zth::test
