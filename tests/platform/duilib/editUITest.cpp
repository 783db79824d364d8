// Edits: typed and input-method text at the caret, one "textchanged" per change by the user and
// none from code, read-only, number-only and the length limit, the keys, focus reports, the
// caret the input method is told of, and the tip.
#include "platform/duilib/editUI.h"

#include <gtest/gtest.h>

#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

TEST(EditUITest, AttributesSetTheEdit) {
    CEditUI edit;
    edit.ApplyAttributeList(
        L"readonly='true' numberonly='true' maxchar='8' tipvalue='Chinese Name' tipvaluecolor='0xffa4a4a4' "
        L"align='center' text='12' focusbordercolor='#FF007DFF'");
    EXPECT_TRUE(edit.IsReadOnly());
    EXPECT_TRUE(edit.IsNumberOnly());
    EXPECT_EQ(edit.GetMaxChar(), 8u);
    EXPECT_EQ(narrow(edit.GetTipValue()), "Chinese Name");
    EXPECT_EQ(edit.GetTipValueColor(), 0xFFA4A4A4u);
    EXPECT_EQ(edit.GetTextStyle(), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(edit.GetText(), L"12");
    EXPECT_EQ(edit.GetFocusBorderColor(), 0xFF007DFFu);
    EXPECT_EQ(narrow(edit.GetClass()), "EditUI");
    // The tip colour also comes as code passes it.
    edit.SetTipValueColor(L"#FF102030");
    EXPECT_EQ(edit.GetTipValueColor(), 0xFF102030u);
}

class EditTest : public ControlTest {
protected:
    // Two edits 200 x 30 one above the other: "first" and "second".
    void SetUp() override {
        ControlTest::SetUp();
        first = fixed(new CEditUI, L"first", 200, 30);
        second = fixed(new CEditUI, L"second", 200, 30);
        openColumnOf({first, second}, 300, 100);
    }

    int count(const std::string& type) const { return static_cast<int>(recorder.of(type).size()); }

    CEditUI* first = nullptr;
    CEditUI* second = nullptr;
};

TEST_F(EditTest, CommittedChineseTextArrives) {
    click(first);
    type(L"主题");
    type(L"名称");
    EXPECT_EQ(first->GetText(), L"主题名称");
    const std::vector<Seen> changes = recorder.of("textchanged");
    ASSERT_EQ(changes.size(), 4u);
    for (const Seen& change : changes)
        EXPECT_EQ(change.sender, first);
    EXPECT_EQ(second->GetText(), L"");
}

TEST_F(EditTest, TypingRulesAndKeys) {
    struct Case {
        const char* what;
        const wchar_t* attributes;
        const wchar_t* start;
        std::function<void()> input;
        const wchar_t* expected;
        int changes;
    };
    const Case cases[] = {
        {"plain typing", L"", L"", [this] { type(L"ab1"); }, L"ab1", 3},
        {"number only drops other characters", L"numberonly='true'", L"",
         [this] { type(L"12a3.5"); }, L"1235", 4},
        {"read-only takes nothing", L"readonly='true'", L"keep",
         [this] {
             type(L"xy");
             key(win::VK_BACK);
         },
         L"keep", 0},
        {"the limit stops typing", L"maxchar='3'", L"", [this] { type(L"abcdef"); }, L"abc", 3},
        {"backspace at the end", L"", L"abc",
         [this] {
             key(win::VK_BACK);
             key(win::VK_BACK);
         },
         L"a", 2},
        {"typing after home", L"", L"abc",
         [this] {
             key(win::VK_HOME);
             type(L"x");
         },
         L"xabc", 1},
        {"delete after moving left", L"", L"abc",
         [this] {
             key(win::VK_LEFT);
             key(win::VK_LEFT);
             key(win::VK_DELETE);
         },
         L"ac", 1},
        {"backspace and delete at the ends change nothing", L"", L"ab",
         [this] {
             key(win::VK_DELETE);
             key(win::VK_HOME);
             key(win::VK_BACK);
             key(win::VK_END);
             type(L"c");
         },
         L"abc", 1},
        {"control characters are not text", L"", L"", [this] { type(L"a\tb\x7f"); }, L"ab", 2},
    };
    for (const Case& c : cases) {
        auto* edit = new CEditUI;
        edit->ApplyAttributeList(c.attributes);
        edit->SetText(c.start);
        edit->SetFixedHeight(30);
        static_cast<CContainerUI*>(pm().GetRoot())->AddAt(edit, 0);
        backend->pumpUntilIdle();
        click(edit);
        recorder.seen.clear();
        c.input();
        EXPECT_EQ(narrow(edit->GetText()), narrow(c.expected)) << c.what;
        EXPECT_EQ(count("textchanged"), c.changes) << c.what;
        static_cast<CContainerUI*>(pm().GetRoot())->Remove(edit);
        backend->pumpUntilIdle();
    }
}

TEST_F(EditTest, SetTextFromCodeReportsNothing) {
    click(first);
    first->SetText(L"from code");
    second->SetText(L"also");
    EXPECT_EQ(count("textchanged"), 0);
    // Typing goes on after the text that code set.
    type(L"!");
    EXPECT_EQ(first->GetText(), L"from code!");
    EXPECT_EQ(count("textchanged"), 1);
}

TEST_F(EditTest, FocusAndReturnAreReported) {
    click(first);
    key(win::VK_RETURN);
    click(second);
    type(L"7");
    key(win::VK_RETURN);
    click(POINT{250, 80});
    EXPECT_EQ(recorder.log(),
              (std::vector<std::string>{"setfocus:first", "return:first", "killfocus:first", "setfocus:second",
                                        "textchanged:second", "return:second", "killfocus:second"}));
}

TEST_F(EditTest, TheInputMethodIsToldWhereTheCaretIs) {
    click(first);
    ASSERT_EQ(backend->caretOwner(), hwnd);
    const RECT empty = backend->caretRect();
    const RECT field = first->GetPos();
    EXPECT_GE(empty.left, field.left) << show(empty);
    EXPECT_GE(empty.top, field.top) << show(empty);
    EXPECT_LE(empty.bottom, field.bottom) << show(empty);
    type(L"中文");
    const RECT typed = backend->caretRect();
    EXPECT_GT(typed.left, empty.left + 10) << show(typed);
    // The caret follows the focus to the other edit and goes with it.
    click(second);
    EXPECT_GE(backend->caretRect().top, second->GetPos().top);
    click(POINT{250, 80});
    EXPECT_EQ(backend->caretOwner(), nullptr);
    // A focused edit that becomes disabled or read-only takes no more text.
    click(first);
    first->SetEnabled(false);
    EXPECT_EQ(backend->caretOwner(), nullptr);
    click(second);
    second->SetReadOnly(true);
    EXPECT_EQ(backend->caretOwner(), nullptr);
}

TEST_F(EditTest, AClickPutsTheCaretAtThePointer) {
    first->SetText(L"0123456789");
    click(POINT{first->GetPos().left + 1, centre(first).y});
    EXPECT_EQ(first->GetCaretPos(), 0);
    click(POINT{first->GetPos().right - 2, centre(first).y});
    EXPECT_EQ(first->GetCaretPos(), 10);
}

TEST_F(EditTest, TheTipShowsWhileTheTextIsEmpty) {
    first->SetTipValue(L"\u2588\u2588\u2588");
    first->SetTipValueColor(L"#FFFF0000");
    const RECT tip = ink(first->GetPos(), kWhite);
    ASSERT_GT(tip.right, tip.left);
    EXPECT_EQ(pixel((tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2), 0xFFFF0000u);
    first->SetText(L"x");
    const RECT text = ink(first->GetPos(), kWhite);
    EXPECT_LT(text.right - text.left, tip.right - tip.left);
    EXPECT_NE(pixel((tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2), 0xFFFF0000u);
}

}  // namespace
}  // namespace zth::duilib::test
