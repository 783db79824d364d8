// Edits: typed and input-method text at the caret, one "textchanged" per change by the user and
// none from code, read-only, number-only and the length limit, the keys, focus reports, the
// caret the input method is told of, and the tip.
#include "platform/duilib/editUI.h"

#include <gtest/gtest.h>

#include <map>

#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// Tests the single-line edit from attribute parsing to painting. Apart from the first test, which
// needs no window, they run on a fixture with two edits in one window and send clicks, keys and
// typed text through a simulated backend. Results are read from the edit itself, from the
// recorder's list of notifications, from the backend's caret and clipboard, or from painted
// pixels. Input goes to whichever edit has the focus, so a click comes before typing, and the
// recorder is cleared where only later notifications should count.
TEST(EditUITest, AttributesSetTheEdit) {
    CEditUI edit;
    edit.ApplyAttributeList(
        L"readonly='true' numberonly='true' maxchar='8' tipvalue='Chinese Name' tipvaluecolor='0xffa4a4a4' "
        L"align='center' text='12' focusbordercolor='#FF007DFF'");
    // The string mixes two colour notations, 0x and #, and both come out as the same kind of
    // 32-bit value with alpha in the top byte.
    EXPECT_TRUE(edit.IsReadOnly());
    EXPECT_TRUE(edit.IsNumberOnly());
    EXPECT_EQ(edit.GetMaxChar(), 8u);
    EXPECT_EQ(narrow(edit.GetTipValue()), "Chinese Name");
    EXPECT_EQ(edit.GetTipValueColor(), 0xFFA4A4A4u);
    // Horizontal alignment is added to the single-line and vertically centred flags and does not
    // replace them.
    EXPECT_EQ(edit.GetTextStyle(), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    EXPECT_EQ(edit.GetText(), L"12");
    EXPECT_EQ(edit.GetFocusBorderColor(), 0xFF007DFFu);
    EXPECT_EQ(narrow(edit.GetClass()), "EditUI");
    // The tip colour also comes as code passes it.
    edit.SetTipValueColor(L"#FF102030");
    EXPECT_EQ(edit.GetTipValueColor(), 0xFF102030u);
}

// The second edit gives the focus somewhere to go and shows that input for the first does not
// reach it.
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
    // One notification comes for each character, not for each committed string: two strings of two
    // characters make four.
    ASSERT_EQ(changes.size(), 4u);
    for (const Seen& change : changes)
        EXPECT_EQ(change.sender, first);
    EXPECT_EQ(second->GetText(), L"");
}

TEST_F(EditTest, TypingRulesAndKeys) {
    // The input is a function so that a case can mix typed text with keys; changes is the number
    // of "textchanged" notifications it should cause.
    struct Case {
        const char* what;
        const wchar_t* attributes;
        const wchar_t* start;
        std::function<void()> input;
        const wchar_t* expected;
        int changes;
    };
    // A dropped character is not reported: "12a3.5" is six characters, but the letter and the
    // point are refused, which leaves "1235" and four reports. In the same way "abcdef" against a
    // maximum of 3 reports three changes.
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
             // The caret starts behind the text, so without Home the x would be appended.
             key(win::VK_HOME);
             type(L"x");
         },
         L"xabc", 1},
        {"delete after moving left", L"", L"abc",
         [this] {
             // Two steps left take the caret from 3 to 1, so Delete removes the b behind it and
             // leaves "ac".
             key(win::VK_LEFT);
             key(win::VK_LEFT);
             key(win::VK_DELETE);
         },
         L"ac", 1},
        {"backspace and delete at the ends change nothing", L"", L"ab",
         [this] {
             // Delete at the end and Backspace at the start have nothing to remove and must stay
             // silent, so the typed c is the single change.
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
        // A new edit for each case keeps attributes such as read-only or the maximum from reaching
        // the next one.
        auto* edit = new CEditUI;
        edit->ApplyAttributeList(c.attributes);
        edit->SetText(c.start);
        edit->SetFixedHeight(30);
        static_cast<CContainerUI*>(pm().GetRoot())->AddAt(edit, 0);
        // Lets the window take in the added edit, so that the click below finds it in its place.
        backend->pumpUntilIdle();
        click(edit);
        // Drops the focus notifications from the click, leaving those of the input.
        recorder.seen.clear();
        c.input();
        EXPECT_EQ(narrow(edit->GetText()), narrow(c.expected)) << c.what;
        EXPECT_EQ(count("textchanged"), c.changes) << c.what;
        // The column gets back its two edits before the next case adds another at index 0.
        static_cast<CContainerUI*>(pm().GetRoot())->Remove(edit);
        backend->pumpUntilIdle();
    }
}

TEST_F(EditTest, SetTextFromCodeReportsNothing) {
    click(first);
    // The edit has the focus here, which makes this the case where a change from code could be
    // mistaken for typing. The second edit covers the one without focus.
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
    // The point lies beside the 200 wide edits in a window 300 wide, so the click takes the focus
    // from the second edit without giving it to another.
    click(POINT{250, 80});
    // The whole log is compared, so order and absence count as well: the old edit loses the focus
    // before the new one gains it, and Return alone reports no text change.
    EXPECT_EQ(recorder.log(),
              (std::vector<std::string>{"setfocus:first", "return:first", "killfocus:first", "setfocus:second",
                                        "textchanged:second", "return:second", "killfocus:second"}));
}

TEST_F(EditTest, TheInputMethodIsToldWhereTheCaretIs) {
    click(first);
    // The caret belongs to the window, not to the edit, because the edits have no window handle of
    // their own in these calls.
    ASSERT_EQ(backend->caretOwner(), hwnd);
    const RECT empty = backend->caretRect();
    const RECT field = first->GetPos();
    EXPECT_GE(empty.left, field.left) << show(empty);
    EXPECT_GE(empty.top, field.top) << show(empty);
    EXPECT_LE(empty.bottom, field.bottom) << show(empty);
    type(L"中文");
    const RECT typed = backend->caretRect();
    // Two Chinese characters have to move the caret by more than ten pixels, so a caret that stays
    // at the field's start fails.
    EXPECT_GT(typed.left, empty.left + 10) << show(typed);
    // The caret follows the focus to the other edit and goes with it.
    click(second);
    EXPECT_GE(backend->caretRect().top, second->GetPos().top);
    // With no edit focused there must be no caret left for the input method to follow.
    click(POINT{250, 80});
    EXPECT_EQ(backend->caretOwner(), nullptr);
    // A focused edit that becomes disabled or read-only takes no more text.
    click(first);
    // The caret has to go at once, while the edit is still the one clicked last, and not just at
    // the next change of focus.
    first->SetEnabled(false);
    EXPECT_EQ(backend->caretOwner(), nullptr);
    click(second);
    second->SetReadOnly(true);
    EXPECT_EQ(backend->caretOwner(), nullptr);
}

TEST_F(EditTest, AClickPutsTheCaretAtThePointer) {
    first->SetText(L"0123456789");
    // One pixel inside the left edge is before the first character, giving index 0. The click near
    // the right edge lands beyond the ten digits, giving index 10.
    click(POINT{first->GetPos().left + 1, centre(first).y});
    EXPECT_EQ(first->GetCaretPos(), 0);
    click(POINT{first->GetPos().right - 2, centre(first).y});
    EXPECT_EQ(first->GetCaretPos(), 10);
}

TEST_F(EditTest, KeysAndTheMouseSelect) {
    struct Case {
        const char* what;
        std::function<void()> input;
        TextRange selection;
        int caret;
    };
    // Where a click puts the caret before each character, found by clicking along the edit.
    first->SetText(L"0123456789");
    // Maps a caret index to a point that produces it, so the drags below do not depend on the
    // font's widths.
    std::map<int, POINT> points;
    for (LONG x = first->GetPos().left; x < first->GetPos().right; ++x) {
        click(POINT{x, centre(first).y});
        // An index already in the map is not overwritten, so the leftmost point found for it is
        // kept.
        points.try_emplace(first->GetCaretPos(), POINT{x, centre(first).y});
    }
    // Ten characters have eleven caret places, 0 to 10. The lookup below throws for a missing
    // index, so the test stops here if one was not found.
    ASSERT_EQ(points.size(), 11u);
    const auto at = [&](int index) { return points.at(index); };
    // A selection is given with its smaller index first whichever way it was made, and the caret
    // tells which end moved. Dragging from 7 back to 3 gives {3, 7} with the caret at 3, while
    // dragging from 2 to 6 gives {2, 6} with the caret at 6.
    const Case cases[] = {
        {"shift with left", [this] { backend->chord(hwnd, {win::VK_SHIFT, win::VK_LEFT}); }, {9, 10}, 9},
        {"shift with home", [this] { backend->chord(hwnd, {win::VK_SHIFT, win::VK_HOME}); }, {0, 10}, 0},
        {"ctrl with a", [this] { backend->chord(hwnd, {win::VK_CONTROL, 'A'}); }, {0, 10}, 10},
        {"left collapses a selection to its start",
         [this] {
             backend->chord(hwnd, {win::VK_CONTROL, 'A'});
             // With everything selected and the caret at 10, Left goes to the selection's start at
             // 0 and not one step back to 9.
             key(win::VK_LEFT);
         },
         {0, 0}, 0},
        {"home then shift with end and shift with left",
         [this] {
             key(win::VK_HOME);
             backend->chord(hwnd, {win::VK_SHIFT, win::VK_END});
             // The fixed end stays at 0 from Home on, so the selection shrinks from {0, 10} to {0,
             // 9} instead of starting anew.
             backend->chord(hwnd, {win::VK_SHIFT, win::VK_LEFT});
         },
         {0, 9}, 9},
        {"a drag", [&] {
             backend->mouseDown(hwnd, at(2).x, at(2).y);
             backend->mouseMove(hwnd, at(6).x, at(6).y);
             backend->mouseUp(hwnd, at(6).x, at(6).y);
             // A move after the button is released must not stretch the selection to 8.
             backend->mouseMove(hwnd, at(8).x, at(8).y);
         },
         {2, 6}, 6},
        {"a drag backwards", [&] {
             backend->mouseDown(hwnd, at(7).x, at(7).y);
             backend->mouseMove(hwnd, at(3).x, at(3).y);
             backend->mouseUp(hwnd, at(3).x, at(3).y);
         },
         {3, 7}, 3},
    };
    for (const Case& c : cases) {
        first->SetText(L"0123456789");
        click(first);
        // Puts the caret at 10 with nothing selected, the start that cases such as {9, 10} for
        // Shift+Left rely on.
        key(win::VK_END);
        c.input();
        EXPECT_EQ(first->GetSel(), c.selection) << c.what << " " << first->GetSel().start << "-" << first->GetSel().end;
        EXPECT_EQ(first->GetCaretPos(), c.caret) << c.what;
    }
}

TEST_F(EditTest, ADoubleClickSelectsAWord) {
    first->SetText(L"#FF00AA name");
    click(first);
    // The caret's place at the text's end lies after "name".
    const RECT caret = backend->caretRect();
    // Four pixels left of the caret at the text's end is still inside the last word. In "#FF00AA
    // name" that word covers indices 8 to 11, hence {8, 12}.
    const POINT inName{caret.left - 4, centre(first).y};
    backend->mouseMove(hwnd, inName.x, inName.y);
    backend->doubleClick(hwnd, inName.x, inName.y);
    EXPECT_EQ(first->GetSel(), (TextRange{8, 12}));
}

TEST_F(EditTest, CopyCutAndPasteGoThroughTheClipboardWithinTheEditsLimits) {
    struct Case {
        const char* what;
        const wchar_t* attributes;
        const wchar_t* start;
        // Selected before the keys: [start, end).
        TextRange selection;
        // Two entries are a modifier and a key pressed together; a single entry is sent on its
        // own.
        std::vector<WPARAM> chord;
        const wchar_t* clipboardBefore;
        const wchar_t* expectedText;
        const wchar_t* expectedClipboard;
        int changes;
    };
    // The maximum counts what remains after the selection is taken out: "abcdef" less {0, 3}
    // leaves three of six places, so "1234" is cut to "123". A paste that leaves nothing to insert
    // also keeps the selected text, as with "abc" over a number-only "12". Ctrl+X in a read-only
    // edit still copies "ke" but erases nothing. The range {5, 1} shows that reversed ends select
    // the same characters as {1, 5}.
    const Case cases[] = {
        {"copy", L"", L"name #FF00AA", {5, 12}, {win::VK_CONTROL, 'C'}, L"", L"name #FF00AA", L"#FF00AA", 0},
        {"cut", L"", L"name #FF00AA", {4, 12}, {win::VK_CONTROL, 'X'}, L"", L"name", L" #FF00AA", 1},
        {"paste over the selection", L"", L"#000000", {1, 7}, {win::VK_CONTROL, 'V'}, L"FF00AA", L"#FF00AA",
         L"FF00AA", 1},
        {"paste at the caret", L"", L"ab", {1, 1}, {win::VK_SHIFT, win::VK_INSERT}, L"XY", L"aXYb", L"XY", 1},
        {"a pasted line break ends the pasted text", L"", L"", {0, 0}, {win::VK_CONTROL, 'V'}, L"one\r\ntwo",
         L"one", L"one\r\ntwo", 1},
        {"the maximum cuts the paste", L"maxchar='6'", L"abcd", {4, 4}, {win::VK_CONTROL, 'V'}, L"XYZ",
         L"abcdXY", L"XYZ", 1},
        {"the maximum counts the replaced selection", L"maxchar='6'", L"abcdef", {0, 3}, {win::VK_CONTROL, 'V'},
         L"1234", L"123def", L"1234", 1},
        {"a full edit takes no paste", L"maxchar='3'", L"abc", {3, 3}, {win::VK_CONTROL, 'V'}, L"d", L"abc", L"d",
         0},
        {"number-only keeps the digits", L"numberonly='true'", L"1", {1, 1}, {win::VK_CONTROL, 'V'}, L"2 px, 34",
         L"1234", L"2 px, 34", 1},
        {"number-only takes nothing from a paste without digits", L"numberonly='true'", L"12", {0, 2},
         {win::VK_CONTROL, 'V'}, L"abc", L"12", L"abc", 0},
        {"read-only copies", L"readonly='true'", L"keep", {0, 2}, {win::VK_CONTROL, 'C'}, L"", L"keep", L"ke", 0},
        {"read-only does not cut", L"readonly='true'", L"keep", {0, 2}, {win::VK_CONTROL, 'X'}, L"", L"keep",
         L"ke", 0},
        {"read-only takes no paste", L"readonly='true'", L"keep", {0, 4}, {win::VK_CONTROL, 'V'}, L"new", L"keep",
         L"new", 0},
        {"typing replaces the selection", L"", L"abcdef", {1, 5}, {'X'}, L"", L"aXf", L"", 1},
        {"delete erases the selection", L"", L"abcdef", {1, 5}, {win::VK_DELETE}, L"", L"af", L"", 1},
        {"backspace erases the selection", L"", L"abcdef", {5, 1}, {win::VK_BACK}, L"", L"af", L"", 1},
    };
    for (const Case& c : cases) {
        auto* edit = new CEditUI;
        edit->ApplyAttributeList(c.attributes);
        edit->SetText(c.start);
        edit->SetFixedHeight(30);
        static_cast<CContainerUI*>(pm().GetRoot())->AddAt(edit, 0);
        backend->pumpUntilIdle();
        click(edit);
        // Set after the click, because a click moves the caret and would drop the selection.
        edit->SetSel(c.selection.start, c.selection.end);
        backend->setClipboardText(c.clipboardBefore);
        recorder.seen.clear();
        // The letter goes in as typed text, since it is the character that replaces the selection;
        // Delete and Backspace are sent as keys.
        if (c.chord.size() == 1 && c.chord[0] == 'X')
            type(L"X");
        else if (c.chord.size() == 1)
            key(c.chord[0]);
        else
            backend->chord(hwnd, {c.chord[0], c.chord[1]});
        EXPECT_EQ(narrow(edit->GetText()), narrow(c.expectedText)) << c.what;
        EXPECT_EQ(narrow(backend->clipboardText().value_or(L"-")), narrow(c.expectedClipboard)) << c.what;
        EXPECT_EQ(count("textchanged"), c.changes) << c.what;
        static_cast<CContainerUI*>(pm().GetRoot())->Remove(edit);
        backend->pumpUntilIdle();
    }
}

TEST_F(EditTest, CtrlZUndoesTheUsersChangesOneAtATimeButNotTextsSetByCode) {
    const auto undo = [this] { backend->chord(hwnd, {win::VK_CONTROL, 'Z'}); };
    click(first);
    first->SetText(L"#FF0000");
    // A change from code is nothing to undo.
    undo();
    EXPECT_EQ(first->GetText(), L"#FF0000");
    // From here the user makes four changes: # replaces the selected text, 1 is added, Backspace
    // removes it, and the paste adds "23" in one go.
    backend->chord(hwnd, {win::VK_CONTROL, 'A'});
    type(L"#1");
    key(win::VK_BACK);
    backend->setClipboardText(L"23");
    backend->chord(hwnd, {win::VK_CONTROL, 'V'});
    EXPECT_EQ(first->GetText(), L"#23");
    recorder.seen.clear();
    // Undo goes back through "#", "#1" and "#" to the text set by code. The fifth press finds
    // nothing more and leaves it there.
    const wchar_t* const steps[] = {L"#", L"#1", L"#", L"#FF0000", L"#FF0000"};
    for (const wchar_t* expected : steps) {
        undo();
        EXPECT_EQ(narrow(first->GetText()), narrow(expected));
    }
    // Each undone change is reported as one; the last press had nothing left to undo.
    EXPECT_EQ(count("textchanged"), 4);
    // The selection comes back with the text: typing replaces the whole text selected by Ctrl+A.
    type(L"0");
    EXPECT_EQ(first->GetText(), L"0");
    // A read-only edit undoes nothing.
    first->SetReadOnly(true);
    // The typed 0 would be there to undo, so it is the read-only state that holds the text.
    undo();
    EXPECT_EQ(first->GetText(), L"0");
}

TEST_F(EditTest, TheSelectionIsPaintedWhileTheEditHasTheFocus) {
    // Spaces around the letters leave the highlight visible.
    first->SetText(L"  i  i");
    first->SetTextColor(0xFF000000);
    click(first);
    // Covers all six characters, including the spaces where the highlight shows without letters
    // over it.
    first->SetSel(0, 6);
    const RECT field = first->GetPos();
    bool highlighted = false;
    // The search ends at the first pixel in the selection colour, as one is enough to show that
    // the highlight is painted.
    for (int x = field.left; x < field.right && !highlighted; ++x)
        for (int y = field.top; y < field.bottom && !highlighted; ++y)
            highlighted = pixel(x, y) == EditCaret::kSelectionColor;
    EXPECT_TRUE(highlighted);
    // Moves the focus away without touching the first edit's text, so the highlight has to vanish
    // through the loss of focus alone.
    click(second);
    for (int x = field.left; x < field.right; ++x)
        for (int y = field.top; y < field.bottom; ++y)
            ASSERT_NE(pixel(x, y), EditCaret::kSelectionColor) << x << "," << y;
}

// A name too long for its read-only field shows its start and an ellipsis while the field is not
// being edited, as the picture cells' name fields do; the caret left at the end moves nothing.
TEST_F(EditTest, ATextWiderThanTheFieldShowsItsStartOutOfEditing) {
    for (const wchar_t* attributes : {L"readonly='true' endellipsis='true'", L"readonly='true'"}) {
        // Names the attributes in a failure message, since both rounds run the same checks.
        SCOPED_TRACE(narrow(attributes));
        first->ApplyAttributeList(attributes);
        first->SetTextColor(0xFFFF0000);
        // A block at the start, thin letters, then a run of blocks the field has no room for.
        first->SetText((L"\u2588" + std::wstring(60, L'i') + std::wstring(12, L'\u2588')).c_str());
        const RECT field = first->GetPos();
        const RECT text = ink(field, kWhite);
        ASSERT_GT(text.right, text.left);
        // The leading block is solid, so the leftmost ink marks where the text begins; a text
        // scrolled to its end could not be told apart without it.
        EXPECT_LT(text.left - field.left, 8) << "the start is shown";
        // Counts red in the last 40 columns of a field 30 high, which is 1200 pixels. Thin letters
        // or an ellipsis colour few of them, while the solid blocks from the text's end would
        // colour far more than the 150 allowed.
        int redAtTheEnd = 0;
        for (int x = field.right - 40; x < field.right; ++x)
            for (int y = field.top; y < field.bottom; ++y)
                redAtTheEnd += pixel(x, y) == 0xFFFF0000u ? 1 : 0;
        EXPECT_LT(redAtTheEnd, 150) << "the closing blocks stay out of sight";
    }
}

TEST_F(EditTest, TheTipShowsWhileTheTextIsEmpty) {
    first->SetTipValue(L"\u2588\u2588\u2588");
    first->SetTipValueColor(L"#FFFF0000");
    // Solid blocks are used for the tip so that the middle of its inked area is sure to have the
    // plain tip colour and not a blended edge.
    const RECT tip = ink(first->GetPos(), kWhite);
    ASSERT_GT(tip.right, tip.left);
    EXPECT_EQ(pixel((tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2), 0xFFFF0000u);
    first->SetText(L"x");
    // The ink is measured again because the one letter must replace the tip, not be drawn over it:
    // the area gets narrower, and the tip's old middle loses its colour.
    const RECT text = ink(first->GetPos(), kWhite);
    EXPECT_LT(text.right - text.left, tip.right - tip.left);
    EXPECT_NE(pixel((tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2), 0xFFFF0000u);
}

}  // namespace
}  // namespace zth::duilib::test
