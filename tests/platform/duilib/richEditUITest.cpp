// Rich edits: the attributes and window styles, the scroll bar that long text brings, reading
// only, typing several lines, and centred lines.
#include "platform/duilib/richEditUI.h"

#include <gtest/gtest.h>

#include "platform/duilib/scrollBarUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// Checks rich edits in two ways: bare controls whose getters show what the attributes set, and one
// edit in an open window that takes clicks, keys and wheel turns through the backend. The window
// tests share the fixture's edit, and those that reuse it for several texts set it up again for
// each row. What depends on layout, such as the scroll bar and its range, is read only after the
// backend has been pumped until idle.
TEST(RichEditUITest, AttributesSetStyleAndLook) {
    struct Case {
        const wchar_t* attributes;
        LONG style;
        bool readOnly;
        bool multiLine;
    };
    // Styles are compared whole, so a stray bit fails a row. In the rows that set an attribute
    // twice the later value must clear the bit of the earlier one; left alignment has no bit of
    // its own, which leaves ES_MULTILINE alone.
    const Case cases[] = {
        {L"", ES_MULTILINE, false, true},
        {L"readonly='true'", ES_MULTILINE | ES_READONLY, true, true},
        {L"readonly='true' readonly='false'", ES_MULTILINE, false, true},
        {L"multiline='false'", 0, false, false},
        {L"align='center'", ES_MULTILINE | ES_CENTER, false, true},
        {L"align='right' align='left'", ES_MULTILINE, false, true},
    };
    for (const Case& c : cases) {
        CRichEditUI edit;
        edit.ApplyAttributeList(c.attributes);
        EXPECT_EQ(edit.GetWinStyle(), c.style) << narrow(c.attributes);
        EXPECT_EQ(edit.IsReadOnly(), c.readOnly) << narrow(c.attributes);
        EXPECT_EQ(edit.IsMultiLine(), c.multiLine) << narrow(c.attributes);
    }
    CRichEditUI edit;
    edit.ApplyAttributeList(L"vscrollbar='true' font='3' textcolor='#FF4B4F59' inset='2,2,2,2' rich='true'");
    EXPECT_NE(edit.GetVerticalScrollBar(), nullptr);
    EXPECT_EQ(edit.GetFont(), 3);
    EXPECT_EQ(edit.GetTextColor(), 0xFF4B4F59u);
    EXPECT_EQ(show(edit.GetInset()), "(2,2,2,2)");
    EXPECT_TRUE(edit.IsRich());
    EXPECT_EQ(narrow(edit.GetClass()), "RichEditUI");
    // The style a caller gives as a number: centred, several lines.
    edit.SetWinStyle(5);
    // 5 is 4 (ES_MULTILINE) plus 1 (ES_CENTER).
    EXPECT_EQ(edit.GetWinStyle(), ES_CENTER | ES_MULTILINE);
}

class RichEditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        edit = fixed(new CRichEditUI, L"summary", 200, 100);
        // The inset takes 2 above and 2 below, which leaves 96 of the height of 100 for text; the
        // scroll range check counts on this.
        edit->ApplyAttributeList(L"vscrollbar='true' inset='2,2,2,2'");
        openColumnOf({edit}, 300, 200);
    }

    CRichEditUI* edit = nullptr;
};

TEST_F(RichEditTest, LongTextBringsTheScrollBar) {
    CScrollBarUI* bar = edit->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* what;
        std::wstring text;
        bool scrolls;
    };
    std::wstring lines;
    for (int i = 0; i < 30; ++i)
        lines += L"line " + std::to_wstring(i) + L"\r\n";
    // 1000 characters without a line break, so only wrapping can make them taller than the edit.
    std::wstring words;
    for (int i = 0; i < 200; ++i)
        words += L"word ";
    // The same edit takes the rows in turn, so the empty text at the end also shows that the bar
    // hides again after long text.
    const Case cases[] = {
        {"one line", L"short", false},
        {"many lines", lines, true},
        {"one long paragraph wraps", words, true},
        {"empty", L"", false},
    };
    for (const Case& c : cases) {
        edit->SetText(c.text.c_str());
        backend->pumpUntilIdle();
        EXPECT_EQ(bar->IsVisible(), c.scrolls) << c.what;
        if (c.scrolls) {
            // The range is what does not fit: the text's height less the inner height.
            EXPECT_EQ(bar->GetScrollRange(), edit->GetTextHeight() - (100 - 4)) << c.what;
        }
    }
    // The wheel scrolls by lines.
    edit->SetText(lines.c_str());
    backend->pumpUntilIdle();
    backend->wheel(hwnd, 50, 50, -120);
    backend->wheel(hwnd, 50, 50, -120);
    EXPECT_EQ(edit->GetScrollPos().cy, 2 * bar->GetLineSize());
    // More than the 8 pixels a wheel step moves a plain list, so the step follows the height of a
    // text line.
    EXPECT_GT(bar->GetLineSize(), 8);
}

TEST_F(RichEditTest, ReadOnlyTakesNoTyping) {
    edit->SetText(L"report");
    edit->SetReadOnly(true);
    click(edit);
    type(L"x");
    key(win::VK_BACK);
    key(win::VK_RETURN);
    EXPECT_EQ(edit->GetText(), L"report");
    EXPECT_TRUE(recorder.of("textchanged").empty());
}

TEST_F(RichEditTest, TypingMakesLinesAndReportsEachChange) {
    click(edit);
    type(L"简介");
    key(win::VK_RETURN);
    type(L"two");
    key(win::VK_UP);
    type(L"!");
    EXPECT_EQ(edit->GetText(), L"简介!\ntwo");
    // Two characters, Return, three characters and the "!" make 2 + 1 + 3 + 1 = 7; the Up key
    // changes no text and must not count.
    EXPECT_EQ(recorder.of("textchanged").size(), 7u);
    // With several lines Return breaks the line and must not be reported as "return" as well.
    EXPECT_TRUE(recorder.of("return").empty());
    // Typing past the bottom keeps the caret's line in view.
    for (int i = 0; i < 20; ++i)
        key(win::VK_RETURN);
    // The caret stands after the "!", so the breaks went in above "two" and "end" lands on the
    // line before the last.
    type(L"end");
    backend->pumpUntilIdle();
    EXPECT_GT(edit->GetScrollPos().cy, 0);
    EXPECT_LE(backend->caretRect().bottom, edit->GetPos().bottom);
    EXPECT_GE(backend->caretRect().top, edit->GetPos().top);
}

TEST_F(RichEditTest, CentredStyleCentresTheLines) {
    // Full blocks fill their cells, so the bounds of the ink stand for the bounds of the line.
    edit->SetText(L"\u2588\u2588");
    const RECT left = ink(edit->GetPos(), kWhite);
    edit->SetWinStyle(ES_CENTER | ES_MULTILINE);
    const RECT centred = ink(edit->GetPos(), kWhite);
    EXPECT_LE(left.left, 4) << show(left);
    // The middle of an edit 200 wide is 100.
    EXPECT_NEAR((centred.left + centred.right) / 2, 100, 2) << show(centred);
}

TEST_F(RichEditTest, SelectionAndClipboardKeepLinesWhereTheAreaHasThem) {
    struct Case {
        const char* what;
        bool multiLine;
        bool readOnly;
        std::function<void()> input;
        const wchar_t* expectedText;
        const wchar_t* expectedClipboard;
    };
    // The text "one\n" has an empty second line where the input starts. A paste there gives
    // "one\ntwo\nthree", or only "two" added with a single line; Shift with Up and Home reaches
    // back to the start of "one", so the cut takes everything. Copied text keeps the bare "\n".
    const Case cases[] = {
        {"several lines paste with their breaks", true, false,
         [this] { backend->chord(hwnd, {win::VK_CONTROL, 'V'}); }, L"one\ntwo\nthree", L"two\r\nthree"},
        {"one line pastes its first line", false, false,
         [this] { backend->chord(hwnd, {win::VK_CONTROL, 'V'}); }, L"one\ntwo", L"two\r\nthree"},
        {"shift with up selects back to the line above and cuts it", true, false,
         [this] {
             backend->chord(hwnd, {win::VK_SHIFT, win::VK_UP});
             backend->chord(hwnd, {win::VK_SHIFT, win::VK_HOME});
             backend->chord(hwnd, {win::VK_CONTROL, 'X'});
         },
         L"", L"one\n"},
        {"read-only selects all and copies", true, true,
         [this] {
             backend->chord(hwnd, {win::VK_CONTROL, 'A'});
             backend->chord(hwnd, {win::VK_CONTROL, 'C'});
             backend->chord(hwnd, {win::VK_CONTROL, 'V'});
         },
         L"one\n", L"one\n"},
    };
    for (const Case& c : cases) {
        edit->SetMultiLine(c.multiLine);
        edit->SetReadOnly(c.readOnly);
        edit->SetText(L"one\n");
        click(edit);
        key(win::VK_END);
        // Set anew for each row and unlike the edit's text, so a cut or copy that did nothing
        // would show.
        backend->setClipboardText(L"two\r\nthree");
        c.input();
        EXPECT_EQ(narrow(edit->GetText()), narrow(c.expectedText)) << c.what;
        EXPECT_EQ(narrow(backend->clipboardText().value_or(L"-")), narrow(c.expectedClipboard)) << c.what;
    }
}

}  // namespace
}  // namespace zth::duilib::test
