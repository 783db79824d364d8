// The edits' context menu on a right click: which items the state of the edit and of the
// clipboard allows, what each item does to the text and the clipboard (within the edit's limits),
// dismissing it, and a page's own menu taking the place of the edit's.
#include "platform/duilib/editMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/duilib/editUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/win/clipboard.h"
#include "platform/win/focusCapture.h"
#include "platform/win/popupMenu.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

// Drives the context menu of a plain edit and a rich edit through simulated mouse and keyboard
// input. A test puts the control into a known state with prepare, then rightClick opens the menu
// and runs a script inside its modal loop; the script has to bring about the menu's end, by a
// choice, a dismissal or the closing of the window. Afterwards the test looks at the text,
// selection, clipboard, focus and recorded notifications. The fixture's window, edits, backend and
// recorder are shared by the cases of a table, so state has to be set again for each case.
enum class Kind { edit, richEdit };

class EditMenuTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        edit = fixed(new CEditUI, L"edit", 200, 30);
        area = fixed(new CRichEditUI, L"area", 200, 60);
        openColumnOf({edit, area}, 300, 200);
    }

    // One branch is cast to the base so that the two unrelated pointer types have a common type in
    // the conditional.
    CControlUI* control(Kind kind) const { return kind == Kind::edit ? static_cast<CControlUI*>(edit) : area; }

    void prepare(Kind kind, const wchar_t* text, TextRange selection, bool readOnly,
                 std::optional<std::wstring> clipboard) {
        // Focused before the selection is made, as after the user's click into it: the right
        // click then keeps the selection.
        control(kind)->SetFocus();
        // The selection is set last because its indices refer to the new text. Read-only does not
        // stop SetText, which is how the read-only case gets its "hello".
        if (kind == Kind::edit) {
            edit->SetReadOnly(readOnly);
            edit->SetText(text);
            edit->SetSel(selection.start, selection.end);
        } else {
            area->SetReadOnly(readOnly);
            area->SetText(text);
            area->SetSel(selection.start, selection.end);
        }
        // Passing no value leaves the clipboard as it was, whereas an empty string replaces its
        // content with empty text.
        if (clipboard)
            win::SetClipboardText(*clipboard);
    }

    TextRange selection(Kind kind) const { return kind == Kind::edit ? edit->GetSel() : area->GetSel(); }

    // Right-clicks the control and runs `script` with the menu window while the menu runs; false
    // when no menu came (a failure of the backend too).
    bool rightClick(CControlUI* target, const std::function<void(HWND)>& script) {
        bool shown = false;
        // The script is registered before the click because the menu's modal loop starts while the
        // click is being handled, and a loop that nobody expects is a failure.
        backend->expectModal([&](HWND menu) {
            shown = true;
            script(menu);
        });
        const POINT pt = centre(target);
        backend->mouseMove(hwnd, pt.x, pt.y);
        backend->click(hwnd, pt.x, pt.y, win::MouseButton::Right);
        backend->pumpUntilIdle();
        return shown;
    }

    // Clicks the item of the menu.
    void choose(HWND menu, UINT id) {
        // Ids run from 1 and positions from 0, so the item with id 3 is found at index 2.
        const RECT rc = win::PopupMenuItemRect(menu, static_cast<int>(id) - 1);
        const int x = (rc.left + rc.right) / 2;
        const int y = (rc.top + rc.bottom) / 2;
        // The coordinates are relative to the menu's own window, not to the edit's.
        backend->mouseMove(menu, x, y);
        backend->click(menu, x, y);
    }

    CEditUI* edit = nullptr;
    CRichEditUI* area = nullptr;
};

TEST_F(EditMenuTest, ItemsAreEnabledAsTheEditAndTheClipboardAllow) {
    struct Case {
        const char* what;
        const wchar_t* text;
        TextRange selection;
        bool readOnly;
        const wchar_t* clipboard;
        // Cut, Copy, Paste, Delete, Select All.
        std::vector<bool> enabled;
    };
    // Cut and Delete need a selection and a writable edit, Copy needs just the selection, and
    // Paste needs a writable edit and text on the clipboard. Select All needs text that is not yet
    // wholly selected: {0, 5} of "hello" disables it, and so does an empty text.
    const Case cases[] = {
        {"nothing selected, empty clipboard", L"hello", {2, 2}, false, L"", {false, false, false, false, true}},
        {"a selection and text to paste", L"hello", {1, 3}, false, L"x", {true, true, true, true, true}},
        {"read-only", L"hello", {1, 3}, true, L"x", {false, true, false, false, true}},
        {"all selected", L"hello", {0, 5}, false, L"", {true, true, false, true, false}},
        {"empty text", L"", {0, 0}, false, L"x", {false, false, true, false, false}},
    };
    for (Kind kind : {Kind::edit, Kind::richEdit}) {
        for (const Case& c : cases) {
            const std::string what = std::string(kind == Kind::edit ? "edit, " : "rich edit, ") + c.what;
            prepare(kind, c.text, c.selection, c.readOnly, c.clipboard);
            std::vector<win::PopupMenuItem> items;
            ASSERT_TRUE(rightClick(control(kind), [&](HWND menu) {
                // The items are copied out while the menu exists; Escape then ends the loop so
                // that rightClick can return.
                items = win::PopupMenuItems(menu);
                backend->key(menu, win::VK_ESCAPE);
            })) << what;
            // Stops here on a wrong count, since the loop below indexes the five expected flags by
            // the same position.
            ASSERT_EQ(items.size(), 5u) << what;
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_EQ(items[i].id, i + 1) << what;
                EXPECT_EQ(items[i].enabled, c.enabled[i]) << what << ": item " << i + 1;
            }
            EXPECT_EQ(selection(kind), c.selection) << what << ": a right click leaves the selection";
        }
    }
}

TEST_F(EditMenuTest, EachItemDoesItsWorkWithinTheEditsLimits) {
    struct Case {
        const char* what;
        const wchar_t* attributes;
        const wchar_t* text;
        TextRange selection;
        const wchar_t* clipboard;
        UINT command;
        const wchar_t* expectedText;
        const wchar_t* expectedClipboard;
        TextRange expectedSelection;
    };
    // Cutting {1, 3} from "hello" takes "el" and leaves the caret at 1. Pasting "1a2" into a
    // number-only "5" drops the letter and gives "512". With a maximum of 4 and three characters
    // present, only the x of "xyz" fits, so the caret ends at 4.
    const Case cases[] = {
        {"cut", L"", L"hello", {1, 3}, L"", kEditMenuCut, L"hlo", L"el", {1, 1}},
        {"copy", L"", L"hello", {1, 3}, L"", kEditMenuCopy, L"hello", L"el", {1, 3}},
        {"paste over the selection", L"", L"hello", {1, 3}, L"EE", kEditMenuPaste, L"hEElo", L"EE", {3, 3}},
        {"paste into a number-only edit", L"numberonly='true'", L"5", {1, 1}, L"1a2", kEditMenuPaste, L"512", L"1a2",
         {3, 3}},
        {"paste up to the maximum", L"maxchar='4'", L"abc", {3, 3}, L"xyz", kEditMenuPaste, L"abcx", L"xyz", {4, 4}},
        {"delete", L"", L"hello", {0, 2}, L"kept", kEditMenuDelete, L"llo", L"kept", {0, 0}},
        {"select all", L"", L"hello", {2, 2}, L"", kEditMenuSelectAll, L"hello", L"", {0, 5}},
    };
    for (const Case& c : cases) {
        // The same edit serves every case, so the number-only flag and the maximum left by an
        // earlier case are put back before the new attributes are applied.
        edit->SetNumberOnly(false);
        edit->SetMaxChar(255);
        edit->ApplyAttributeList(c.attributes);
        prepare(Kind::edit, c.text, c.selection, false, c.clipboard);
        // Cleared after prepare, so that only what the menu causes is counted.
        recorder.seen.clear();
        ASSERT_TRUE(rightClick(edit, [&](HWND menu) { choose(menu, c.command); })) << c.what;
        EXPECT_EQ(edit->GetText(), c.expectedText) << c.what;
        // The dash tells a clipboard without text apart from one holding an empty string.
        EXPECT_EQ(win::GetClipboardText().value_or(L"-"), c.expectedClipboard) << c.what;
        EXPECT_EQ(edit->GetSel(), c.expectedSelection) << c.what;
        // Copy and Select All leave the text alone and must report nothing; the other commands
        // report one change however many characters they touch.
        const bool changed = std::wstring(c.text) != c.expectedText;
        EXPECT_EQ(recorder.of("textchanged").size(), changed ? 1u : 0u) << c.what;
        EXPECT_TRUE(edit->IsFocused()) << c.what << ": the focus comes back to the edit";
        EXPECT_EQ(win::GetActiveWindow(), hwnd) << c.what << ": and the activation to its window";
        EXPECT_EQ(win::GetFocus(), hwnd) << c.what;
    }
}

TEST_F(EditMenuTest, EscapeAPressOutsideAndADisabledItemChangeNothing) {
    enum class Dismiss { escape, pressOutside, disabledItem };
    struct Case {
        const char* what;
        Dismiss dismiss;
    };
    const Case cases[] = {
        {"Escape", Dismiss::escape},
        {"a press outside", Dismiss::pressOutside},
        // Paste is disabled with nothing on the clipboard; the menu stays until Escape.
        {"a disabled item", Dismiss::disabledItem},
    };
    for (const Case& c : cases) {
        prepare(Kind::edit, L"hello", {1, 3}, false, L"");
        recorder.seen.clear();
        // Kept outside the script so that the window can be checked once the loop has ended.
        HWND shown = nullptr;
        ASSERT_TRUE(rightClick(edit, [&](HWND menu) {
            shown = menu;
            switch (c.dismiss) {
            // Leaves the switch for the Escape key sent below it.
            case Dismiss::escape: break;
            case Dismiss::pressOutside: {
                RECT rc{};
                win::GetWindowRect(menu, &rc);
                // An x of -20 lies left of the menu's window, at half its height. The press itself
                // dismisses the menu, so the script returns without sending Escape.
                backend->click(menu, -20, (rc.bottom - rc.top) / 2);
                return;
            }
            case Dismiss::disabledItem:
                choose(menu, kEditMenuPaste);
                // Pending messages are handled first, so a menu that wrongly closed on the
                // disabled item would already be gone when it is checked.
                backend->pumpUntilIdle();
                EXPECT_TRUE(win::IsWindow(menu)) << c.what;
                break;
            }
            backend->key(menu, win::VK_ESCAPE);
        })) << c.what;
        EXPECT_FALSE(win::IsWindow(shown)) << c.what;
        EXPECT_EQ(edit->GetText(), L"hello") << c.what;
        EXPECT_EQ(edit->GetSel(), (TextRange{1, 3})) << c.what;
        EXPECT_TRUE(recorder.of("textchanged").empty()) << c.what;
    }
}

// The edit's window going while the menu is up takes the menu with it; nothing touches the edit.
TEST_F(EditMenuTest, TheWindowClosingUnderTheMenuEndsItWithoutAChoice) {
    prepare(Kind::edit, L"hello", {1, 3}, false, L"x");
    HWND shown = nullptr;
    ASSERT_TRUE(rightClick(edit, [&](HWND menu) {
        shown = menu;
        // Runs inside the menu's modal loop. No key or choice follows, so rightClick gets back
        // only if the loop ends together with the window.
        win::DestroyWindow(hwnd);
    }));
    EXPECT_FALSE(win::IsWindow(shown));
    EXPECT_FALSE(win::IsWindow(hwnd));
}

TEST_F(EditMenuTest, ThePagesOwnMenuTakesThePlaceOfTheEdits) {
    // With this set, the right click is reported to the page as a "menu" notification from the
    // edit.
    edit->SetContextMenuUsed(true);
    const POINT pt = centre(edit);
    backend->mouseMove(hwnd, pt.x, pt.y);
    // No menu runs: the backend would fail a modal loop that nobody expects.
    backend->click(hwnd, pt.x, pt.y, win::MouseButton::Right);
    backend->pumpUntilIdle();
    EXPECT_EQ(win::FindWindowW(win::POPUPMENU_CLASS, nullptr), nullptr);
    // The count is asserted first because the next line reads element 0.
    ASSERT_EQ(recorder.of("menu").size(), 1u);
    EXPECT_EQ(recorder.of("menu")[0].sender, edit);
}

}  // namespace
}  // namespace zth::duilib::test
