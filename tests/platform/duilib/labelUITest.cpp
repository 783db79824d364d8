// Labels: the attributes and what they do to the drawn text, the text colours, auto width, auto
// height and Chinese text.
#include "platform/duilib/labelUI.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

constexpr UINT kDefaultStyle = DT_VCENTER | DT_SINGLELINE;
// A glyph that fills its box: its pixels show the text colour unblended.
constexpr const wchar_t* kBlock = L"\u2588\u2588";

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(LabelUITest, AttributesSetTheTextProperties) {
    struct Case {
        const wchar_t* attributes;
        UINT style;
        int font;
        DWORD textColor;
        DWORD disabledTextColor;
        RECT padding;
    };
    const Case cases[] = {
        {L"", kDefaultStyle, -1, 0, 0, {}},
        {L"align='center'", kDefaultStyle | DT_CENTER, -1, 0, 0, {}},
        {L"align='right'", kDefaultStyle | DT_RIGHT, -1, 0, 0, {}},
        {L"align='#center'", kDefaultStyle | DT_CENTER, -1, 0, 0, {}},
        {L"align='vcenter'", kDefaultStyle, -1, 0, 0, {}},
        {L"align='center' align='left'", kDefaultStyle, -1, 0, 0, {}},
        {L"align='right bottom'", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, -1, 0, 0, {}},
        {L"valign='top'", DT_SINGLELINE, -1, 0, 0, {}},
        {L"valign='top' valign='center'", kDefaultStyle, -1, 0, 0, {}},
        {L"endellipsis='true'", kDefaultStyle | DT_END_ELLIPSIS, -1, 0, 0, {}},
        {L"endellipsis='true' endellipsis='false'", kDefaultStyle, -1, 0, 0, {}},
        {L"multiline='true'", DT_VCENTER | DT_WORDBREAK, -1, 0, 0, {}},
        {L"font='3'", kDefaultStyle, 3, 0, 0, {}},
        {L"textcolor='#FF112233' disabledtextcolor='0x80445566'", kDefaultStyle, -1, 0xFF112233, 0x80445566, {}},
        {L"textcolor='#112233'", kDefaultStyle, -1, 0xFF112233, 0, {}},
        {L"textpadding='1, 2,3 ,4'", kDefaultStyle, -1, 0, 0, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CLabelUI label;
        label.ApplyAttributeList(c.attributes);
        const std::string input = narrow(c.attributes);
        EXPECT_EQ(label.GetTextStyle(), c.style) << input;
        EXPECT_EQ(label.GetFont(), c.font) << input;
        EXPECT_EQ(label.GetTextColor(), c.textColor) << input;
        EXPECT_EQ(label.GetDisabledTextColor(), c.disabledTextColor) << input;
        EXPECT_TRUE(sameRect(label.GetTextPadding(), c.padding)) << input << " " << show(label.GetTextPadding());
    }
}

class LabelDrawTest : public ControlTest {
protected:
    // A white window 300 wide with one 40-pixel row per label.
    void openRows(const std::vector<CLabelUI*>& labels) {
        auto* root = new CVerticalLayoutUI;
        root->SetBkColor(kWhite);
        for (CLabelUI* label : labels) {
            label->SetFixedHeight(40);
            root->Add(label);
        }
        openWith(root, 300, 40 * static_cast<int>(labels.size()) + 10);
    }
};

TEST_F(LabelDrawTest, AlignmentAndPaddingPlaceTheText) {
    struct Case {
        const wchar_t* attributes;
        // Where the text's ink may begin and end.
        int minLeft;
        int maxLeft;
        int minRight;
        int maxRight;
    };
    const Case cases[] = {
        {L"textpadding='10,0,10,0'", 10, 12, 0, 300},
        {L"textpadding='10,0,10,0' align='right'", 0, 300, 288, 290},
        {L"textpadding='40,0,0,0' align='center'", 0, 300, 0, 300},
    };
    std::vector<CLabelUI*> labels;
    for (const Case& c : cases) {
        auto* label = new CLabelUI;
        label->ApplyAttributeList(c.attributes);
        label->SetText(L"WWWW");
        labels.push_back(label);
    }
    openRows(labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const RECT box = ink(labels[i]->GetPos(), kWhite);
        const std::string input = narrow(cases[i].attributes);
        EXPECT_GE(box.left, cases[i].minLeft) << input << " " << show(box);
        EXPECT_LE(box.left, cases[i].maxLeft) << input << " " << show(box);
        EXPECT_GE(box.right, cases[i].minRight) << input << " " << show(box);
        EXPECT_LE(box.right, cases[i].maxRight) << input << " " << show(box);
    }
    // Centred in what the padding leaves: 40 to 300.
    const RECT centred = ink(labels[2]->GetPos(), kWhite);
    EXPECT_NEAR((centred.left + centred.right) / 2, 170, 2) << show(centred);
}

TEST_F(LabelDrawTest, TextColourFollowsTheEnabledState) {
    struct Case {
        const wchar_t* attributes;
        bool enabled;
        DWORD expected;
    };
    const Case cases[] = {
        {L"textcolor='#FFFF0000' disabledtextcolor='#FF0000FF'", true, 0xFFFF0000},
        {L"textcolor='#FFFF0000' disabledtextcolor='#FF0000FF'", false, 0xFF0000FF},
        // Without colours the manager's defaults apply.
        {L"", true, 0xFF000000},
        {L"", false, 0xFFA7A6AA},
    };
    std::vector<CLabelUI*> labels;
    for (const Case& c : cases) {
        auto* label = new CLabelUI;
        label->ApplyAttributeList(c.attributes);
        label->SetText(kBlock);
        label->SetEnabled(c.enabled);
        labels.push_back(label);
    }
    openRows(labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const RECT box = ink(labels[i]->GetPos(), kWhite);
        ASSERT_GT(box.right, box.left) << i;
        EXPECT_EQ(pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2), cases[i].expected)
            << narrow(cases[i].attributes) << " enabled " << cases[i].enabled;
    }
}

TEST_F(LabelDrawTest, AutoWidthFollowsTheText) {
    auto* label = new CLabelUI;
    label->ApplyAttributeList(L"textpadding='3,0,5,0' autoadaptwidth='true'");
    label->SetText(L"Hello");
    // Without a paint manager there is nothing to measure with.
    EXPECT_EQ(label->GetFixedWidth(), 0);
    auto* root = new CHorizontalLayoutUI;
    root->SetBkColor(kWhite);
    root->Add(label);
    root->Add(new CControlUI);
    openWith(root, 300, 40);

    const int hello = label->GetFixedWidth();
    EXPECT_EQ(hello, CRenderEngine::GetTextSize(nullptr, &pm(), L"Hello", -1, DT_SINGLELINE).cx + 8);
    EXPECT_EQ(label->GetWidth(), hello);
    label->SetText(L"Hello, wide world");
    backend->pumpUntilIdle();
    const int wide = label->GetFixedWidth();
    EXPECT_GT(wide, hello);
    EXPECT_EQ(label->GetWidth(), wide);
    // The whole text shows: its ink ends inside the label, before the right padding.
    const RECT box = ink(label->GetPos(), kWhite);
    EXPECT_LE(box.right, label->GetPos().right - 5 + 1) << show(box);
    label->SetText(L"");
    EXPECT_EQ(label->GetFixedWidth(), 8);

    // Switched off, the width stays as it was.
    label->SetText(L"Hello");
    label->SetAutoWidth(false);
    label->SetText(L"Hello, wide world");
    EXPECT_EQ(label->GetFixedWidth(), hello);
}

// A wrapped text in a column narrower than its lines once needed kept its fixed height and lost
// its last lines under the control below; with auto height it takes the room of its lines, and
// never less than its fixed height.
TEST_F(LabelDrawTest, AutoHeightTakesTheRoomOfTheWrappedLines) {
    struct Case {
        int columnWidth;
        bool grows;
    };
    const Case cases[] = {{600, false}, {160, true}, {90, true}};
    const wchar_t* text = L"Both lists hold as many pictures, at most 10 (6 at 10 minutes).";
    // Side by side, a column per case: the label over a control of its own.
    std::vector<std::pair<CLabelUI*, CControlUI*>> columns;
    auto* root = new CHorizontalLayoutUI;
    for (const Case& c : cases) {
        auto* label = new CLabelUI;
        label->ApplyAttributeList(L"multiline='true' height='24' padding='0,4,0,0' autocalcheight='true'");
        label->SetText(text);
        auto* below = new CControlUI;
        below->SetFixedHeight(20);
        auto* column = new CVerticalLayoutUI;
        column->SetFixedWidth(c.columnWidth);
        column->Add(label);
        column->Add(below);
        root->Add(column);
        columns.emplace_back(label, below);
    }
    root->Add(new CControlUI);
    openWith(root, 800, 400);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(cases[i].columnWidth);
        const RECT rc = columns[i].first->GetPos();
        EXPECT_EQ(rc.bottom - rc.top > 24, cases[i].grows) << show(rc);
        EXPECT_GE(rc.bottom - rc.top, 24) << show(rc);
        EXPECT_TRUE(CRenderEngine::TextFits(&pm(), rc, text, -1, columns[i].first->GetTextStyle())) << show(rc);
        EXPECT_EQ(columns[i].second->GetPos().top, rc.bottom) << show(columns[i].second->GetPos());
    }
}

TEST_F(LabelDrawTest, ChineseTextIsDrawn) {
    auto* label = new CLabelUI;
    label->SetText(L"主题中文名称");
    openRows({label});
    const RECT box = ink(label->GetPos(), kWhite);
    // Six glyphs of a 12-pixel face.
    EXPECT_GE(box.right - box.left, 6 * 10) << show(box);
    EXPECT_GE(box.bottom - box.top, 8) << show(box);
}

}  // namespace
}  // namespace zth::duilib::test
