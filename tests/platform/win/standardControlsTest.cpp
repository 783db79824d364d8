// The edit and button controls: typing, selection, and what their parent hears.
#include "platform/win/standardControls.h"

#include <gtest/gtest.h>

#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using StandardControlsTest = HeadlessTest;

// Checks the edit and button controls through what a user or the program does to them and what
// their parent then hears. Each test makes a control as a child of a dialog, acts on it through
// the backend or by messages, and reads the WM_COMMAND messages out of the journal, where
// codesFrom picks the notification codes of one control id. The journal keeps growing during a
// test, so it is cleared where earlier notifications would spoil a count.
HWND control(const wchar_t* className, const wchar_t* text, HWND parent, int id, RECT r) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), nullptr,
                           nullptr);
}

// WM_COMMAND packs the control id into the low word of wParam and the notification code into the
// high word; codes come out in the order they were sent.
std::vector<WORD> codesFrom(const std::vector<JournalEntry>& commands, int id) {
    std::vector<WORD> codes;
    for (const JournalEntry& e : commands)
        if (LOWORD(e.wParam) == id)
            codes.push_back(HIWORD(e.wParam));
    return codes;
}

TEST_F(StandardControlsTest, TheEditTakesTypingAndTellsItsParentOfEachChange) {
    struct Case {
        const char* name;
        std::function<void(HeadlessBackend&, HWND)> act;
        std::wstring expected;
    };
    // Each case starts from 12345 with the caret behind the 5: Left followed by one character
    // therefore gives 1234中5, and two backspaces leave 123.
    const Case cases[] = {
        {"typed at the end", [](HeadlessBackend& b, HWND e) { b.typeText(e, L"56"); }, L"1234556"},
        {"backspace", [](HeadlessBackend& b, HWND e) { b.typeText(e, L"\b\b"); }, L"123"},
        {"delete after home", [](HeadlessBackend& b, HWND e) { b.key(e, VK_HOME); b.key(e, VK_DELETE); }, L"2345"},
        {"typed after left", [](HeadlessBackend& b, HWND e) { b.key(e, VK_LEFT); b.typeText(e, L"中"); }, L"1234中5"},
        {"paste over all", [](HeadlessBackend& b, HWND e) { b.pasteText(e, L"ab"); }, L"ab"},
        {"control characters ignored", [](HeadlessBackend& b, HWND e) { b.typeText(e, L"\t\r"); }, L"12345"},
    };
    TestWindow windows(journal);
    const HWND parent = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    for (const Case& c : cases) {
        const HWND edit = control(L"EDIT", L"12345", parent, 706, {10, 10, 110, 32});
        backend->click(edit, 3, 3);
        EXPECT_EQ(GetFocus(), edit) << c.name;
        journal.clear();
        c.act(*backend, edit);
        EXPECT_EQ(GetWindowTextString(edit), c.expected) << c.name;
        const std::vector<WORD> codes = codesFrom(entries(WM_COMMAND), 706);
        // An expected text equal to the initial one means nothing changed, and then the parent
        // must hear nothing.
        if (c.expected == L"12345") {
            EXPECT_TRUE(codes.empty()) << c.name;
        } else {
            ASSERT_FALSE(codes.empty()) << c.name;
            EXPECT_EQ(codes.back(), EN_CHANGE) << c.name;
        }
        // The next case puts an edit with the same id in the same place, so this one has to go
        // first.
        DestroyWindow(edit);
    }
}

TEST_F(StandardControlsTest, SettingTheTextIsAChangeAndTheSelectionCanBeSet) {
    TestWindow windows(journal);
    const HWND parent = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    const HWND edit = control(L"EDIT", L"", parent, 7, {10, 10, 110, 32});
    journal.clear();
    SetWindowTextW(edit, L"ff00ff");
    EXPECT_EQ(codesFrom(entries(WM_COMMAND), 7), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    SendMessageW(edit, EM_SETSEL, 2, 4);
    const LRESULT selection = SendMessageW(edit, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(selection)), 2);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(selection)), 4);
    // The selection from 2 to 4 covers the two zeros of ff00ff, so replacing it gives ffAAff.
    SendMessageW(edit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(L"AA"));
    EXPECT_EQ(GetWindowTextString(edit), L"ffAAff");
}

TEST_F(StandardControlsTest, CtrlASelectsAllAndCtrlZUndoesTheUsersChangesOneAtATime) {
    TestWindow windows(journal);
    const HWND parent = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    const HWND edit = control(L"EDIT", L"", parent, 8, {10, 10, 110, 32});
    SetWindowTextW(edit, L"255");
    backend->click(edit, 3, 3);
    backend->chord(edit, {VK_CONTROL, 'A'});
    const LRESULT selection = SendMessageW(edit, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(selection)), 0);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(selection)), 3);
    backend->typeText(edit, L"12");
    backend->typeText(edit, L"\b");
    // The user has made three changes by now: 1 replaced the selected 255, 2 was added to give 12,
    // and the backspace left 1.
    EXPECT_EQ(GetWindowTextString(edit), L"1");
    journal.clear();
    // Back through each change to the text the program set, and no further.
    for (const wchar_t* expected : {L"12", L"1", L"255", L"255"}) {
        backend->chord(edit, {VK_CONTROL, 'Z'});
        EXPECT_EQ(GetWindowTextString(edit), expected);
    }
    // Three of the four undos change the text and send a pair each; the fourth finds nothing to
    // undo and sends nothing.
    EXPECT_EQ(codesFrom(entries(WM_COMMAND), 8),
              (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    // The selection came back with the text: typing replaces all of it.
    backend->typeText(edit, L"7");
    EXPECT_EQ(GetWindowTextString(edit), L"7");
    // A text the program sets starts afresh.
    SetWindowTextW(edit, L"0");
    backend->chord(edit, {VK_CONTROL, 'Z'});
    EXPECT_EQ(GetWindowTextString(edit), L"0");
}

TEST_F(StandardControlsTest, AButtonClicksOnlyWhenReleasedOverItself) {
    TestWindow windows(journal);
    const HWND parent = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    const HWND button = control(L"BUTTON", L"OK", parent, IDOK, {10, 150, 70, 174});
    backend->mouseDown(button, 5, 5);
    // The button is 60 wide, so x = 200 is outside it: the release sends no click but still gives
    // up the capture.
    backend->mouseUp(button, 200, 5);
    EXPECT_TRUE(codesFrom(entries(WM_COMMAND), IDOK).empty());
    EXPECT_EQ(GetCapture(), nullptr);
    backend->click(button, 5, 5);
    EXPECT_EQ(codesFrom(entries(WM_COMMAND), IDOK), (std::vector<WORD>{BN_CLICKED}));
}

}  // namespace
}  // namespace zth::win::test
