// The text field: typing, the caret, the tip and the notifications.
#include "platform/duilib/editUI.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "platform/duilib/editMenu.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/textLayout.h"
#include "platform/win/cursors.h"
#include "platform/win/input.h"

namespace zth::duilib {

namespace {

// A field is never pushed.
const StateImages::Attribute kImageAttributes[] = {
    {L"normalimage", &StateImages::normal},
    {L"hotimage", &StateImages::hot},
    {L"focusedimage", &StateImages::focused},
    {L"disabledimage", &StateImages::disabled},
};

}  // namespace

CEditUI::CEditUI() : m_images(kImageAttributes, StateImages::Order::FocusedOverHot) {
    m_uTextStyle = DT_SINGLELINE | DT_VCENTER;
}

LPCTSTR CEditUI::GetClass() const { return L"EditUI"; }

LPVOID CEditUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Edit") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}

// Asks for Return besides being a tab stop; DoEvent turns that key into the "return" notification.
UINT CEditUI::GetControlFlags() const { return UIFLAG_TABSTOP | UIFLAG_WANTRETURN; }

// The label's SetText stops early when the text is the same, but the steps here still run, so
// setting an equal text also moves the caret to the end. No "textchanged" goes out, as
// textChangedByUser is not called.
void CEditUI::SetText(LPCTSTR pstrText) {
    CLabelUI::SetText(pstrText);
    m_editor.forgetChanges();
    m_editor.setCaret(m_sText, m_sText.GetLength());
    updateCaret();
    Invalidate();
}

void CEditUI::SetEnabled(bool bEnable) {
    // Dropped here so that a field enabled again does not start out hot from an earlier hover.
    if (!bEnable)
        m_bHot = false;
    CLabelUI::SetEnabled(bEnable);
    // Comes after the base call because updateCaret reads IsEnabled().
    updateCaret();
}

void CEditUI::SetReadOnly(bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    updateCaret();
    Invalidate();
}

void CEditUI::SetSel(int start, int end) {
    m_editor.select(m_sText, start, end);
    updateCaret();
    Invalidate();
}

void CEditUI::SetNumberOnly(bool bNumberOnly) { m_bNumberOnly = bNumberOnly; }

// Takes effect through limits() on later input; a text already longer than the new limit is not
// cut.
void CEditUI::SetMaxChar(UINT uMax) { m_uMaxChar = uMax; }

void CEditUI::SetTipValue(LPCTSTR pStrTipValue) {
    m_sTipValue = pStrTipValue;
    Invalidate();
}

void CEditUI::SetTipValueColor(LPCTSTR pStrColor) {
    m_dwTipValueColor = ParseColorAttribute(pStrColor);
    Invalidate();
}

void CEditUI::SetNormalImage(LPCTSTR pStrImage) { setImage(m_images.normal, pStrImage); }
void CEditUI::SetHotImage(LPCTSTR pStrImage) { setImage(m_images.hot, pStrImage); }
void CEditUI::SetFocusedImage(LPCTSTR pStrImage) { setImage(m_images.focused, pStrImage); }
void CEditUI::SetDisabledImage(LPCTSTR pStrImage) { setImage(m_images.disabled, pStrImage); }

// Const, yet it updates m_iScrollX, so painting, hit testing and caret placing share one scroll
// position. Example with a caret 1 wide, a field of 100 and a text of 180: a caret at 150 scrolls
// to 150 - 100 + 1 = 51; moving it back to 30 scrolls to 30.
POINT CEditUI::textOrigin() const {
    const RECT rc = textRect();
    const TextLayout layout(m_pManager, m_iFont, m_sText.str());
    const int width = rc.right - rc.left;
    const SIZE extent = layout.size();
    if (extent.cx <= width) {
        m_iScrollX = 0;
        return layout.originIn(rc, m_uTextStyle);
    }
    // Wider than the field: shown from the left, moved just enough to keep the caret in view.
    const int caretX = layout.charRect(m_editor.caret()).left;
    if (caretX - m_iScrollX > width - EditCaret::kWidth)
        m_iScrollX = caretX - width + EditCaret::kWidth;
    if (caretX < m_iScrollX)
        m_iScrollX = caretX;
    // Takes back scroll left over from a longer text. If the text shrinks to 120 in a field of
    // 100, a scroll of 81 drops to 21 (caret 1 wide), so no wide gap stays at the right.
    m_iScrollX = std::clamp(m_iScrollX, 0, extent.cx - width + EditCaret::kWidth);
    // The scroll counts from the left edge, so centring or right alignment must not shift the
    // origin as well.
    POINT origin = layout.originIn(rc, m_uTextStyle & ~(DT_CENTER | DT_RIGHT));
    origin.x -= m_iScrollX;
    return origin;
}

// Run this after anything that changes the text, caret, focus, enabled or read-only state. It may
// also change the scroll through textOrigin, so the callers that move the caret repaint too.
void CEditUI::updateCaret() {
    const HWND window = m_pManager != nullptr ? m_pManager->GetPaintWindow() : nullptr;
    const bool wanted = window != nullptr && IsFocused() && IsEnabled() && !m_bReadOnly;
    if (!wanted) {
        m_caret.release();
        return;
    }
    const TextLayout layout(m_pManager, m_iFont, m_sText.str());
    const POINT origin = textOrigin();
    m_caret.place(window, origin, layout.charRect(m_editor.caret()));
}

TextLimits CEditUI::limits() const {
    // Capped before the cast, since a UINT above INT_MAX would turn into a negative limit.
    return TextLimits{static_cast<int>(std::min<UINT>(m_uMaxChar, INT_MAX)), m_bNumberOnly, false};
}

int CEditUI::indexAt(POINT pt) const {
    const TextLayout layout(m_pManager, m_iFont, m_sText.str());
    const POINT origin = textOrigin();
    // The origin already contains the scroll: with origin.x at -40, a click at x 30 looks up x 70
    // in the layout.
    return layout.indexAt(pt.x - origin.x, pt.y - origin.y);
}

// Changed needs no caret update or repaint here, as textChangedByUser does both; outcomes other
// than Changed and Moved do nothing.
void CEditUI::apply(TextEditor::Outcome outcome) {
    if (outcome == TextEditor::Outcome::Changed) {
        textChangedByUser();
    } else if (outcome == TextEditor::Outcome::Moved) {
        updateCaret();
        Invalidate();
    }
}

void CEditUI::textChangedByUser() {
    // The editor works on m_sText directly, past CLabelUI::SetText, so the auto width has to be
    // refreshed here.
    updateAutoWidth();
    updateCaret();
    Invalidate();
    // Sent last, so that a handler reading the field finds its text, caret and fixed width up to
    // date.
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, DUI_MSGTYPE_TEXTCHANGED);
}

// A case that returns ends the handling here; one that breaks passes the event on to the label, as
// happens to menus and keys the editor answers with NotMine.
void CEditUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event) || followHover(event, m_bHot))
        return;
    switch (event.Type) {
    case UIEVENT_SETFOCUS:
        // The base handler goes first: updateCaret tests IsFocused(), so the focus must already
        // have changed when it runs.
        CLabelUI::DoEvent(event);
        m_editor.setCaret(m_sText, m_sText.GetLength());
        updateCaret();
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_SETFOCUS);
        return;
    case UIEVENT_KILLFOCUS:
        CLabelUI::DoEvent(event);
        // Without this, a drag whose release comes after the focus is gone could go on selecting.
        m_editor.endDrag();
        updateCaret();
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_KILLFOCUS);
        return;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
    case UIEVENT_MOUSEMOVE:
    case UIEVENT_BUTTONUP:
        // Only IsEnabled() is passed, not the read-only state, so text in a read-only field can
        // still be selected with the mouse. The callback keeps scroll and layout out of the
        // editor.
        apply(m_editor.pointer(m_sText, event, IsEnabled(), [this](POINT point) { return indexAt(point); }));
        return;
    case UIEVENT_SETCURSOR:
        win::SetCursor(win::LoadCursorW(nullptr, win::IDC_IBEAM));
        return;
    case UIEVENT_CONTEXTMENU: {
        const TextEditor::Outcome outcome =
            RunEditMenu(*this, event.ptMouse, m_editor, m_sText, IsEnabled() && !m_bReadOnly, limits());
        if (outcome == TextEditor::Outcome::NotMine)
            break;
        apply(outcome);
        return;
    }
    case UIEVENT_CHAR:
        // Control characters arrive as keys (UIEVENT_KEYDOWN).
        if (IsEnabled() && !m_bReadOnly && event.chKey >= L' ' && event.chKey != 0x7F)
            apply(m_editor.type(m_sText, event.chKey, limits()));
        return;
    case UIEVENT_KEYDOWN: {
        // Handled before the editor sees the key and reported in a read-only field too.
        if (IsKey(event, win::VK_RETURN)) {
            if (m_pManager != nullptr)
                m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
            return;
        }
        const TextEditor::Outcome outcome =
            m_editor.key(m_sText, event.chKey, win::IsKeyDown(win::VK_SHIFT), win::IsKeyDown(win::VK_CONTROL),
                         IsEnabled() && !m_bReadOnly, limits());
        if (outcome == TextEditor::Outcome::NotMine)
            break;
        apply(outcome);
        return;
    }
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (setImageAttribute(m_images, name, pstrValue))
        return;
    // A maxchar that is negative or not a number becomes 0, so "-5" does not wrap round to a huge
    // UINT.
    if (name == L"readonly")
        SetReadOnly(ParseBoolAttribute(pstrValue));
    else if (name == L"numberonly")
        SetNumberOnly(ParseBoolAttribute(pstrValue));
    else if (name == L"maxchar")
        SetMaxChar(static_cast<UINT>(std::max(0L, std::wcstol(pstrValue, nullptr, 10))));
    else if (name == L"tipvalue")
        SetTipValue(pstrValue);
    else if (name == L"tipvaluecolor")
        SetTipValueColor(pstrValue);
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CEditUI::PaintStatusImage(HDC hDC) {
    drawPicture(hDC, m_images.current(IsEnabled(), false, m_bHot, IsFocused()));
}

// CLabelUI::GetToolTip calls this as well, so a tip value too long for the field can show whole as
// the tooltip.
bool CEditUI::GetPaintedText(TPaintedText& text) const {
    const CDuiString& shown = m_sText.IsEmpty() ? m_sTipValue : m_sText;
    if (shown.IsEmpty())
        return false;
    const RECT rc = textRect();
    text = TPaintedText{shown, rc, m_iFont, shownTextStyle(shown, rc)};
    return true;
}

void CEditUI::PaintText(HDC hDC) {
    const RECT rc = textRect();
    // Scrolled text starts left of the rectangle and may run past its right edge; the clip keeps
    // it out of the padding.
    CRenderClip clip(hDC, rc);
    // Does not return after the tip, so a focused empty field still gets its caret drawn.
    if (m_sText.IsEmpty() && !m_sTipValue.IsEmpty()) {
        RECT tip = rc;
        CRenderEngine::DrawText(hDC, m_pManager, tip, m_sTipValue, m_dwTipValueColor, m_iFont,
                                shownTextStyle(m_sTipValue, rc));
    }
    const TextLayout layout(m_pManager, m_iFont, m_sText.str());
    const DWORD color = currentTextColor();
    // Out of editing, a text wider than the field shows its start and an ellipsis as a label
    // does, not the end the caret was last moved to.
    if (!IsFocused() && !m_sText.IsEmpty() && layout.size().cx > rc.right - rc.left) {
        RECT text = rc;
        CRenderEngine::DrawText(hDC, m_pManager, text, m_sText, color, m_iFont, shownTextStyle(m_sText, rc));
        return;
    }
    const POINT origin = textOrigin();
    // Painted before the text, so that the characters lie on top of the selection.
    if (IsFocused())
        EditCaret::paintSelection(hDC, layout, origin, m_editor.selection());
    if (!m_sText.IsEmpty())
        layout.draw(hDC, origin.x, origin.y, color);
    // The visible caret is this bar, drawn under the same focus, enabled and read-only conditions
    // as updateCaret uses, so the bar and the window's caret stay in step.
    if (IsFocused() && IsEnabled() && !m_bReadOnly) {
        CRenderEngine::DrawColor(hDC, EditCaret::barAt(origin, layout.charRect(m_editor.caret())), color);
    }
}

}  // namespace zth::duilib
