// The text area: wrapped lines, scrolling, typing and the caret.
#include "platform/duilib/richEditUI.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <memory>
#include <string>

#include "platform/duilib/editMenu.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/textLayout.h"
#include "platform/win/cursors.h"
#include "platform/win/input.h"

namespace zth::duilib {

namespace {

// ES_CENTER wins when both bits are set. DT_LEFT is zero, so left alignment is the absence of the
// other two and can't be tested with a mask.
UINT alignmentOf(LONG winStyle) {
    if ((winStyle & ES_CENTER) != 0)
        return DT_CENTER;
    if ((winStyle & ES_RIGHT) != 0)
        return DT_RIGHT;
    return DT_LEFT;
}

// Builds a new layout on every call. Painting, hit testing, caret placement and height all come
// through here with the inner rectangle's width, so that they agree on where lines break.
std::unique_ptr<TextLayout> layoutText(CPaintManagerUI* manager, int font, const CDuiString& text, LONG winStyle,
                                       int width) {
    auto layout = std::make_unique<TextLayout>(manager, font, text.str());
    // Without ES_MULTILINE the width is ignored and the text isn't wrapped.
    if ((winStyle & ES_MULTILINE) != 0)
        layout->setWrapWidth(width);
    layout->setAlignment(alignmentOf(winStyle));
    return layout;
}

}  // namespace

CRichEditUI::CRichEditUI() = default;

LPCTSTR CRichEditUI::GetClass() const { return L"RichEditUI"; }

LPVOID CRichEditUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"RichEdit") == 0)
        return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CRichEditUI::GetControlFlags() const { return UIFLAG_TABSTOP | UIFLAG_WANTRETURN; }

// The caret is set after the base call because its index comes from the new m_sText: "abc" puts it
// at 3. This does not go through textMoved or apply, so it neither scrolls to the caret nor sends
// DUI_MSGTYPE_TEXTCHANGED itself.
void CRichEditUI::SetText(LPCTSTR pstrText) {
    CContainerUI::SetText(pstrText);
    m_editor.forgetChanges();
    m_editor.setCaret(m_sText, m_sText.GetLength());
    NeedUpdate();
    updateCaret();
}

void CRichEditUI::SetSel(int start, int end) {
    m_editor.select(m_sText, start, end);
    textMoved();
}

void CRichEditUI::SetEnabled(bool bEnable) {
    CContainerUI::SetEnabled(bEnable);
    updateCaret();
}

// Read-only, multi-line and alignment are bits of this one style. Their setters come through here
// so that layout and caret follow each change.
void CRichEditUI::SetWinStyle(LONG lStyle) {
    m_lWinStyle = lStyle;
    NeedUpdate();
    updateCaret();
}

void CRichEditUI::SetReadOnly(bool bReadOnly) {
    SetWinStyle(bReadOnly ? m_lWinStyle | ES_READONLY : m_lWinStyle & ~ES_READONLY);
}

void CRichEditUI::SetMultiLine(bool bMultiLine) {
    SetWinStyle(bMultiLine ? m_lWinStyle | ES_MULTILINE : m_lWinStyle & ~ES_MULTILINE);
}

void CRichEditUI::SetFont(int index) {
    m_iFont = index;
    NeedUpdate();
}

void CRichEditUI::SetTextColor(DWORD dwTextColor) {
    m_dwTextColor = dwTextColor;
    Invalidate();
}

// Depends on the current inner width when the text wraps, so the control's rectangle has to be set
// first.
int CRichEditUI::GetTextHeight() const {
    const RECT inner = GetInnerRect();
    return layoutText(m_pManager, m_iFont, m_sText, m_lWinStyle, inner.right - inner.left)->size().cy;
}

// Where the layout's point (0, 0) lies in the window. With the inner top at 100 and a scroll of 30
// it is 70; add it to go from layout to window, subtract it to go back.
POINT CRichEditUI::textOrigin() const {
    const RECT inner = GetInnerRect();
    const SIZE scroll = GetScrollPos();
    return POINT{inner.left - scroll.cx, inner.top - scroll.cy};
}

// The rectangle is stored first, since the inner rectangle and the wrapped height measured below
// depend on it.
void CRichEditUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (m_pVerticalScrollBar != nullptr) {
        // A wheel notch or an arrow moves the text by one line.
        const int lineHeight = TextLayout(m_pManager, m_iFont, std::wstring()).size().cy;
        m_pVerticalScrollBar->SetLineSize(std::max(lineHeight, 1));
    }
    ProcessScrollBar(GetInnerRect(), 0, GetTextHeight());
}

// To be called after the text, caret or selection changes: it renews the scroll range, brings the
// caret into view, then places the caret and repaints.
void CRichEditUI::textMoved() {
    // Before the first layout there is nothing to scroll.
    if (!IsRectEmpty(m_rcItem)) {
        // The rectangle is unchanged; the call renews the scroll range for the current text before
        // a new scroll position is chosen.
        SetPos(m_rcItem, false);
        const RECT inner = GetInnerRect();
        const RECT caret = layoutText(m_pManager, m_iFont, m_sText, m_lWinStyle, inner.right - inner.left)->charRect(m_editor.caret());
        const SIZE scroll = GetScrollPos();
        int top = scroll.cy;
        // Scrolls by the least amount that shows the caret. With a view 100 high at scroll 0, a
        // caret from 110 to 130 gives 30; a caret already in view leaves the position alone.
        if (caret.top < top)
            top = caret.top;
        else if (caret.bottom > top + (inner.bottom - inner.top))
            top = caret.bottom - (inner.bottom - inner.top);
        if (top != scroll.cy)
            SetScrollPos(SIZE{scroll.cx, top});
    }
    // Has to follow the scrolling, because textOrigin reads the scroll position.
    updateCaret();
    Invalidate();
}

// Holds the caret only while the control is focused, enabled, writable and has a window. Whatever
// changes one of these conditions must call this again, or a stale caret stays.
void CRichEditUI::updateCaret() {
    const HWND window = m_pManager != nullptr ? m_pManager->GetPaintWindow() : nullptr;
    if (window == nullptr || !IsFocused() || !IsEnabled() || IsReadOnly()) {
        m_caret.release();
        return;
    }
    const RECT inner = GetInnerRect();
    const RECT caret = layoutText(m_pManager, m_iFont, m_sText, m_lWinStyle, inner.right - inner.left)->charRect(m_editor.caret());
    m_caret.place(window, textOrigin(), caret);
}

TextLimits CRichEditUI::limits() const { return TextLimits{INT_MAX, false, IsMultiLine()}; }

int CRichEditUI::indexAt(POINT pt) const {
    const RECT inner = GetInnerRect();
    const POINT origin = textOrigin();
    return layoutText(m_pManager, m_iFont, m_sText, m_lWinStyle, inner.right - inner.left)
        ->indexAt(pt.x - origin.x, pt.y - origin.y);
}

// Aims at the middle of the target line, at the caret's present x. A caret from 40 to 60 moving up
// gives 40 + 10 - 20 = 30, the middle of the line from 20 to 40. The x is taken anew each time, so
// passing through a short line can move the caret left for good.
void CRichEditUI::moveCaretByLines(int lines, bool extend) {
    const RECT inner = GetInnerRect();
    const auto layout = layoutText(m_pManager, m_iFont, m_sText, m_lWinStyle, inner.right - inner.left);
    const RECT caret = layout->charRect(m_editor.caret());
    const int lineHeight = std::max(1, static_cast<int>(caret.bottom - caret.top));
    const int y = caret.top + lineHeight / 2 + lines * lineHeight;
    int index = layout->indexAt(caret.left, y);
    if (y < 0)
        index = 0;
    else if (y >= layout->size().cy)
        index = m_sText.GetLength();
    m_editor.setCaret(m_sText, index, extend);
    textMoved();
}

// Moves of the caret and edits both refresh the view, but only Changed notifies. The notification
// goes last, when scrolling and caret already match the new text.
void CRichEditUI::apply(TextEditor::Outcome outcome) {
    if (outcome == TextEditor::Outcome::NotMine || outcome == TextEditor::Outcome::Nothing)
        return;
    textMoved();
    if (outcome == TextEditor::Outcome::Changed && m_pManager != nullptr)
        m_pManager->SendNotify(this, DUI_MSGTYPE_TEXTCHANGED);
}

// A case that returns has consumed the event; one that breaks hands it to the container.
void CRichEditUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event))
        return;
    const bool editable = IsEnabled() && !IsReadOnly();
    switch (event.Type) {
    case UIEVENT_SETFOCUS:
        // The base handles the focus change first, because updateCaret asks IsFocused.
        CControlUI::DoEvent(event);
        updateCaret();
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_SETFOCUS);
        return;
    case UIEVENT_KILLFOCUS:
        CControlUI::DoEvent(event);
        updateCaret();
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_KILLFOCUS);
        return;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
    case UIEVENT_MOUSEMOVE:
    case UIEVENT_BUTTONUP:
        // Takes IsEnabled rather than editable, so read-only text still gets pointer handling.
        apply(m_editor.pointer(m_sText, event, IsEnabled(), [this](POINT point) { return indexAt(point); }));
        return;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        return;
    case UIEVENT_SETCURSOR:
        win::SetCursor(win::LoadCursorW(nullptr, win::IDC_IBEAM));
        return;
    case UIEVENT_CONTEXTMENU: {
        const TextEditor::Outcome outcome =
            RunEditMenu(*this, event.ptMouse, m_editor, m_sText, editable, limits());
        if (outcome == TextEditor::Outcome::NotMine)
            break;
        apply(outcome);
        return;
    }
    case UIEVENT_CHAR:
        // Control characters and 0x7F are dropped here; Return is handled as a key below, so its
        // character must not be inserted as well.
        if (editable && event.chKey >= L' ' && event.chKey != 0x7F)
            apply(m_editor.type(m_sText, event.chKey, limits()));
        return;
    case UIEVENT_KEYDOWN: {
        // Return breaks the line in writable multi-line text and sends a notification in
        // single-line text, even when read-only. In read-only multi-line text it is swallowed.
        if (IsKey(event, win::VK_RETURN)) {
            if (IsMultiLine() && editable)
                apply(m_editor.type(m_sText, L'\n', limits()));
            else if (!IsMultiLine() && m_pManager != nullptr)
                m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
            return;
        }
        // Up and down need the wrapped layout, so they are handled before the editor sees the key.
        if (IsKey(event, win::VK_UP) || IsKey(event, win::VK_DOWN)) {
            moveCaretByLines(IsKey(event, win::VK_UP) ? -1 : 1, win::IsKeyDown(win::VK_SHIFT));
            return;
        }
        const TextEditor::Outcome outcome = m_editor.key(
            m_sText, event.chKey, win::IsKeyDown(win::VK_SHIFT), win::IsKeyDown(win::VK_CONTROL), editable, limits());
        if (outcome == TextEditor::Outcome::NotMine)
            break;
        apply(outcome);
        return;
    }
    default:
        break;
    }
    CContainerUI::DoEvent(event);
}

void CRichEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (name == L"readonly") {
        SetReadOnly(ParseBoolAttribute(pstrValue));
    } else if (name == L"multiline") {
        SetMultiLine(ParseBoolAttribute(pstrValue));
    } else if (name == L"rich") {
        SetRich(ParseBoolAttribute(pstrValue));
    } else if (name == L"align") {
        // Both bits are cleared before one is set: a leftover ES_CENTER would win over ES_RIGHT in
        // alignmentOf.
        const UINT style = ApplyAlignAttribute(alignmentOf(m_lWinStyle), pstrValue);
        LONG winStyle = m_lWinStyle & ~(ES_CENTER | ES_RIGHT);
        if ((style & DT_CENTER) != 0)
            winStyle |= ES_CENTER;
        else if ((style & DT_RIGHT) != 0)
            winStyle |= ES_RIGHT;
        SetWinStyle(winStyle);
    } else if (name == L"font") {
        SetFont(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"textcolor") {
        SetTextColor(ParseColorAttribute(pstrValue));
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

// Zero means no colour was set, and the manager's default applies.
DWORD CRichEditUI::currentTextColor() const {
    if (m_dwTextColor != 0)
        return m_dwTextColor;
    return m_pManager != nullptr ? m_pManager->GetDefaultFontColor() : 0;
}

// The clip lasts until the method returns and keeps scrolled lines inside the inner rectangle. The
// selection is painted first so that the text lies over it, and the caret bar last.
void CRichEditUI::PaintText(HDC hDC) {
    const RECT inner = GetInnerRect();
    CRenderClip clip(hDC, inner);
    const auto layout = layoutText(m_pManager, m_iFont, m_sText, m_lWinStyle, inner.right - inner.left);
    const POINT origin = textOrigin();
    const DWORD color = currentTextColor();
    if (IsFocused())
        EditCaret::paintSelection(hDC, *layout, origin, m_editor.selection());
    if (!m_sText.IsEmpty())
        layout->draw(hDC, origin.x, origin.y, color);
    // The same focus, enabled and read-only conditions as in updateCaret; keep the two in step.
    if (IsFocused() && IsEnabled() && !IsReadOnly()) {
        CRenderEngine::DrawColor(hDC, EditCaret::barAt(origin, layout->charRect(m_editor.caret())), color);
    }
}

}  // namespace zth::duilib
