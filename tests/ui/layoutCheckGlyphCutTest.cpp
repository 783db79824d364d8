// The layout check's finding of a one-line text whose glyphs its control cuts at the top or the
// bottom, on small generated trees at 1x and 2x: a label too low for the descenders of its font is
// named even while its text has none (a theme named "theme1" today, "errbig" tomorrow); a label of
// the height its line needs, and a multi-line text, are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/duiFixture.h"
#include "support/layoutCheck.h"

namespace zth::test {
namespace {

using duilib::CControlUI;

class LayoutCheckGlyphCutTest : public duilib::test::DuiTest, public ::testing::WithParamInterface<int> {
protected:
    duilib::test::HostWindow window;
};

// The lines of the new kind only.
std::vector<std::string> glyphFindings(const std::vector<std::string>& findings) {
    std::vector<std::string> found;
    for (const std::string& finding : findings)
        if (finding.find(": glyphs of text \"") != std::string::npos)
            found.push_back(finding);
    return found;
}

TEST_P(LayoutCheckGlyphCutTest, ALabelTooLowForItsFontsDescendersIsNamed) {
    backend->setScale(GetParam());
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* text;
        int height;
        const char* finding;
    };
    // The default font is 13 px high: its line with descenders needs some 17 px, its tallest and
    // deepest letters some 13 (a line moves to show them whole in a label as high as that).
    const Case cases[] = {
        {"a name without descenders, 11 high", L"Low", L"theme1", 11, "Low: glyphs of text \"theme1\" cut at the"},
        // Cut as it shows now: the finding of a text that does not fit names it, not this one.
        {"a name with descenders, 11 high", L"LowDeep", L"errbig", 11, nullptr},
        {"a name 24 high", L"Whole", L"errbig", 24, nullptr},
        {"digits only, which have no descenders", L"Digits", L"9.1.100", 11, nullptr},
    };
    auto* column = new duilib::CVerticalLayoutUI;
    for (const Case& c : cases) {
        auto* label = new duilib::CLabelUI;
        label->SetName(c.name);
        label->SetText(c.text);
        label->SetFixedWidth(120);
        label->SetFixedHeight(c.height);
        auto* row = new duilib::CHorizontalLayoutUI;
        row->SetFixedHeight(c.height);
        row->Add(label);
        column->Add(row);
    }
    // A label 24 high whose text padding leaves its line 12.
    auto* padded = new duilib::CLabelUI;
    padded->SetName(L"Padded");
    padded->SetText(L"theme1");
    padded->SetFixedWidth(120);
    padded->SetFixedHeight(24);
    padded->SetAttribute(L"textpadding", L"0,12,0,0");
    column->Add(padded);
    // Several lines, wrapped: not what this finding looks at.
    auto* wrapped = new duilib::CLabelUI;
    wrapped->SetName(L"Wrapped");
    wrapped->SetText(L"ab");
    wrapped->SetFixedWidth(120);
    wrapped->SetFixedHeight(12);
    wrapped->SetTextStyle(duilib::DT_WORDBREAK);
    column->Add(wrapped);

    ASSERT_NE(open(window, column, 300, 400), nullptr);
    const std::vector<std::string> found = glyphFindings(CheckLayout(column));
    const auto findingsOf = [&found](const std::string& name) {
        std::vector<std::string> mine;
        for (const std::string& finding : found)
            if (finding.rfind(name + ": ", 0) == 0)
                mine.push_back(finding);
        return mine;
    };
    for (const Case& c : cases) {
        const std::vector<std::string> mine = findingsOf(duilib::test::narrow(c.name));
        if (c.finding == nullptr) {
            EXPECT_TRUE(mine.empty()) << c.what << "\n" << FindingLines(mine);
            continue;
        }
        ASSERT_EQ(mine.size(), 1u) << c.what << "\n" << FindingLines(found);
        EXPECT_EQ(mine[0].rfind(c.finding, 0), 0u) << c.what << ": " << mine[0];
    }
    const std::vector<std::string> all = CheckLayout(column);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](const std::string& f) { return f.rfind("LowDeep: text \"errbig\" needs", 0) == 0; }))
        << FindingLines(all);
    const std::vector<std::string> pushed = findingsOf("Padded");
    ASSERT_EQ(pushed.size(), 1u) << FindingLines(found);
    EXPECT_EQ(pushed[0].rfind("Padded: glyphs of text \"theme1\" cut at the", 0), 0u) << pushed[0];
    EXPECT_TRUE(findingsOf("Wrapped").empty()) << FindingLines(found);
}

INSTANTIATE_TEST_SUITE_P(Scales, LayoutCheckGlyphCutTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

}  // namespace
}  // namespace zth::test
