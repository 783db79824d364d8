// The edit, button and static controls.
#include "platform/win/standardControls.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/win/controlText.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/editHistory.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::win {

namespace {

// Offsets into the control's text, counted in wchar_t. selectionStart is the anchor and
// selectionEnd the caret, so start may be the greater of the two; code that cuts the text sorts
// both and clamps them to its length first. Equal offsets mean a bare caret.
struct EditState {
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
    EditHistory history;
};

// Per-control state of edits and buttons, dropped with the control. UI thread only.
std::map<HWND, EditState> g_edits;
// True from a press on the button to the next release. A button without an entry reads as not
// pressed, since operator[] makes a false one.
std::map<HWND, bool> g_pressedButtons;

// The message is sent, not posted: the parent's handler runs before this returns and may set the
// text or the selection again. Callers therefore bring their own state up to date first.
void notifyParent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (parent == nullptr)
        return;
    // MAKEWPARAM keeps 16 bits of the id: id 5 with EN_CHANGE arrives as 0x03000005.
    const int id = static_cast<int>(GetWindowLongPtrW(control, GWLP_ID));
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

// Keys that move between a dialog's controls or close it go on to the parent, which may act on them.
void passToParent(HWND control, WPARAM key, LPARAM flags) {
    if (const HWND parent = GetParent(control))
        SendMessageW(parent, WM_KEYDOWN, key, flags);
}

// How each class paints itself.
struct Look {
    // Draws a frame one pixel wide, whose colour tells whether the control has the focus.
    bool framed;
    COLORREF fill;
    // Read by StandardControlTextFits as well, so that the check measures the text with the
    // alignment it is painted with.
    bool centred;
};
constexpr Look kEditLook{true, RGB(255, 255, 255), false};
constexpr Look kButtonLook{true, RGB(255, 255, 255), true};
constexpr Look kStaticLook{false, kDialogFaceColour, false};

// Shared by the three classes: fill, then frame, then text, each over the one before. BeginPaint
// and EndPaint stay paired even when the DC has no cairo context.
void paint(HWND hwnd, const Look& look) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT box;
    GetClientRect(hwnd, &box);
    if (cairo_t* cr = GetDcCairo(dc)) {
        // Cairo takes each channel as 0 to 1: the 0xF0 of a label's face is 240 / 255, about 0.94.
        cairo_set_source_rgb(cr, GetRValue(look.fill) / 255.0, GetGValue(look.fill) / 255.0,
                             GetBValue(look.fill) / 255.0);
        cairo_paint(cr);
        if (look.framed) {
            // The focus shows in the frame's colour.
            if (GetFocus() == hwnd)
                cairo_set_source_rgb(cr, 0.0, 0.47, 0.84);
            else
                cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
            cairo_set_line_width(cr, 1);
            // A stroke lies half on each side of its path, so the half pixel makes it fill one row
            // of pixels instead of blurring over two. In a box of 100 x 20 the path runs from 0.5
            // to 99.5 and 19.5, which covers the outermost pixels.
            cairo_rectangle(cr, 0.5, 0.5, box.right - 1, box.bottom - 1);
            cairo_stroke(cr);
        }
        TextSelection selected;
        // An edit shows its selection while it has the focus.
        if (const auto edit = g_edits.find(hwnd); edit != g_edits.end() && GetFocus() == hwnd)
            selected = {std::min(edit->second.selectionStart, edit->second.selectionEnd),
                        std::max(edit->second.selectionStart, edit->second.selectionEnd)};
        DrawControlText(cr, box, GetWindowTextString(hwnd), look.centred ? TextAlign::Centre : TextAlign::Left,
                        RGB(0, 0, 0), false, selected);
    }
    EndPaint(hwnd, &ps);
}

// Puts in the text the user made, with the caret or selection given, and tells the parent.
void storeEdit(HWND edit, const std::wstring& content, std::size_t anchor, std::size_t caret) {
    // DefWindowProcW stores the text without the notifications that SetWindowTextW brings.
    DefWindowProcW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(content.c_str()));
    // The selection is set after the text and before the notifications, so a parent that asks for
    // either while handling EN_UPDATE or EN_CHANGE gets the new values. `state` is not used once
    // the parent has been called.
    EditState& state = g_edits[edit];
    state.selectionStart = anchor;
    state.selectionEnd = caret;
    InvalidateRect(edit, nullptr, true);
    notifyParent(edit, EN_UPDATE);
    notifyParent(edit, EN_CHANGE);
}

// Replaces the selection with `text`, remembering the text before for Ctrl+Z.
void replaceSelection(HWND edit, const std::wstring& text) {
    EditState& state = g_edits[edit];
    std::wstring content = GetWindowTextString(edit);
    // Sorts the two ends and keeps them inside the text: anchor 7 and caret 3 in a text of 5
    // characters give the range 3 to 5.
    const std::size_t start = std::min({state.selectionStart, state.selectionEnd, content.size()});
    const std::size_t end = std::min(std::max(state.selectionStart, state.selectionEnd), content.size());
    // Has to come before the replacement. The ends are recorded unsorted, so that undoing brings
    // the caret back on the side where it was.
    state.history.record({content, static_cast<int>(state.selectionStart), static_cast<int>(state.selectionEnd)});
    // An empty `text` deletes the range; an empty range inserts at the caret.
    content.replace(start, end - start, text);
    storeEdit(edit, content, start + text.size(), start + text.size());
}

void undo(HWND edit) {
    // Empty when nothing is left to undo; then neither the text changes nor does the parent hear
    // anything. The old text goes in through storeEdit and not replaceSelection, which would
    // record the undo as a new change.
    std::optional<EditHistory::State> before = g_edits[edit].history.undo();
    if (before)
        storeEdit(edit, before->text, static_cast<std::size_t>(before->anchor),
                  static_cast<std::size_t>(before->caret));
}

void moveCaret(HWND edit, WPARAM key) {
    // Other keys (Shift, Ctrl ...) leave the selection alone.
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_HOME && key != VK_END)
        return;
    EditState& state = g_edits[edit];
    const std::size_t length = GetWindowTextString(edit).size();
    // Movement starts from the caret end even when a range is selected: with 2 to 5 selected,
    // VK_LEFT leads to 4.
    std::size_t caret = std::min(state.selectionEnd, length);
    if (key == VK_LEFT && caret > 0)
        --caret;
    else if (key == VK_RIGHT && caret < length)
        ++caret;
    else if (key == VK_HOME)
        caret = 0;
    else if (key == VK_END)
        caret = length;
    // Drops the selection even where the caret cannot move further, as with VK_LEFT at 0.
    state.selectionStart = state.selectionEnd = caret;
}

// With a range selected both keys delete just that range, and `before` plays no part.
void deleteAtCaret(HWND edit, bool before) {
    EditState& state = g_edits[edit];
    const std::size_t length = GetWindowTextString(edit).size();
    if (state.selectionStart == state.selectionEnd) {
        const std::size_t caret = std::min(state.selectionEnd, length);
        // At the edge of the text there is nothing to delete. Going on would put an empty step in
        // the history and report a change that did not happen.
        if ((before && caret == 0) || (!before && caret == length))
            return;
        // Selects the one character to go, so that replaceSelection does the rest: with the caret
        // at 3, VK_BACK selects 2 to 3 and VK_DELETE 3 to 4.
        state.selectionStart = before ? caret - 1 : caret;
        state.selectionEnd = before ? caret : caret + 1;
    }
    replaceSelection(edit, L"");
}

// The text itself is kept by DefWindowProcW; this procedure keeps only the selection and the
// history beside it and reads the text back whenever it needs its length.
LRESULT editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // Stores the text first, so that the length read next is that of the new text and the
        // caret lands at its end.
        const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        const std::size_t length = GetWindowTextString(hwnd).size();
        // A text the program puts in is no edit to undo.
        g_edits[hwnd] = {length, length, {}};
        InvalidateRect(hwnd, nullptr, true);
        notifyParent(hwnd, EN_UPDATE);
        notifyParent(hwnd, EN_CHANGE);
        return result;
    }
    case WM_CHAR:
        // The backspace character has the same number as VK_BACK. Other characters below 0x20,
        // such as those of Tab, Enter and Ctrl+letter, are dropped: their keys are dealt with
        // under WM_KEYDOWN.
        if (wParam == VK_BACK)
            deleteAtCaret(hwnd, true);
        else if (wParam >= 0x20)
            replaceSelection(hwnd, std::wstring(1, static_cast<wchar_t>(wParam)));
        return 0;
    case WM_KEYDOWN:
        if (IsKeyDown(VK_CONTROL) && wParam == 'A') {
            SendMessageW(hwnd, EM_SETSEL, 0, -1);
            // EM_SETSEL only stores the selection, so the repaint is asked for here.
            InvalidateRect(hwnd, nullptr, true);
        } else if (IsKeyDown(VK_CONTROL) && wParam == 'Z') {
            undo(hwnd);
        } else if (wParam == VK_DELETE) {
            deleteAtCaret(hwnd, false);
        } else if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE) {
            passToParent(hwnd, wParam, lParam);
        } else {
            moveCaret(hwnd, wParam);
            InvalidateRect(hwnd, nullptr, true);
        }
        return 0;
    case EM_SETSEL: {
        const auto length = static_cast<std::ptrdiff_t>(GetWindowTextString(hwnd).size());
        // Anything outside the text means its end: in a text of 5 characters -1 and 9 both become
        // 5, while 3 stays. The cast to a signed type below turns a wParam of -1 back into a
        // negative number.
        const auto clampTo = [length](std::ptrdiff_t v) {
            return static_cast<std::size_t>(v < 0 || v > length ? length : v);
        };
        EditState& state = g_edits[hwnd];
        state.selectionStart = clampTo(static_cast<std::ptrdiff_t>(wParam));
        state.selectionEnd = clampTo(static_cast<std::ptrdiff_t>(lParam));
        return 0;
    }
    case EM_GETSEL: {
        const EditState& state = g_edits[hwnd];
        // Each offset gets 16 bits: a selection from 2 to 5 is returned as 0x00050002.
        return MAKELPARAM(static_cast<int>(state.selectionStart), static_cast<int>(state.selectionEnd));
    }
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        // Null counts as an empty text and so deletes the selection. The change can be undone like
        // a typed one.
        replaceSelection(hwnd, text ? text : L"");
        return 0;
    }
    case WM_LBUTTONDOWN: {
        const std::size_t length = GetWindowTextString(hwnd).size();
        EditState& state = g_edits[hwnd];
        // Set before the focus moves, so that what the focus change sets off finds the caret in
        // its new place.
        state.selectionStart = state.selectionEnd = length;
        SetFocus(hwnd);
        return 0;
    }
    case WM_SETFOCUS:
        InvalidateRect(hwnd, nullptr, true);
        notifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, true);
        notifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_PAINT: paint(hwnd, kEditLook); return 0;
    // The other messages make an entry on demand through operator[], so it is dropped here, at the
    // end of the window's life.
    case WM_NCDESTROY: g_edits.erase(hwnd); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT buttonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        g_pressedButtons[hwnd] = true;
        // With the capture the release comes here even when the pointer has left the button, so
        // the pressed flag does not stay set.
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        // The flag is read and cleared before the capture is released and the parent is told,
        // since either may run other code that sends this button messages.
        const bool pressed = g_pressedButtons[hwnd];
        g_pressedButtons[hwnd] = false;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        RECT box;
        GetClientRect(hwnd, &box);
        // Read as signed: under capture the pointer may be left of or above the button, and an x
        // of -3 would otherwise look like 65533 and not fail the test for 0.
        const int x = GET_X_LPARAM(lParam);
        const int y = GET_Y_LPARAM(lParam);
        // The right and bottom edges are exclusive: in a button 80 wide x = 79 clicks and x = 80
        // does not.
        if (pressed && x >= 0 && y >= 0 && x < box.right && y < box.bottom)
            notifyParent(hwnd, BN_CLICKED);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_TAB || wParam == VK_ESCAPE)
            passToParent(hwnd, wParam, lParam);
        return 0;
    case WM_KEYUP:
        // The click comes on the key's release, so a key held down, which repeats WM_KEYDOWN,
        // clicks once.
        if (wParam == VK_SPACE || wParam == VK_RETURN)
            notifyParent(hwnd, BN_CLICKED);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, true); return 0;
    case BM_CLICK: notifyParent(hwnd, BN_CLICKED); return 0;
    case WM_PAINT: paint(hwnd, kButtonLook); return 0;
    case WM_NCDESTROY: g_pressedButtons.erase(hwnd); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT staticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_PAINT: paint(hwnd, kStaticLook); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void registerClass(const wchar_t* name, WNDPROC proc) {
    // The members not set here keep the defaults of WNDCLASSEXW.
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = name;
    windowClass.lpfnWndProc = proc;
    RegisterClassExW(&windowClass);
}

}  // namespace

bool StandardControlTextFits(HWND control) {
    // Room enough for the three names compared below; a longer class name, cut to 15 characters,
    // can match none of them.
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    const std::wstring className = name;
    const Look* look = className == L"EDIT"     ? &kEditLook
                       : className == L"BUTTON" ? &kButtonLook
                       : className == L"STATIC" ? &kStaticLook
                                                : nullptr;
    if (look == nullptr)
        return true;
    RECT box;
    GetClientRect(control, &box);
    return ControlTextFits(box, GetWindowTextString(control), look->centred ? TextAlign::Centre : TextAlign::Left);
}

void RegisterStandardControls() {
    registerClass(L"EDIT", editProc);
    registerClass(L"BUTTON", buttonProc);
    registerClass(L"STATIC", staticProc);
}

}  // namespace zth::win
