// The push button: states, pictures, text colours and the click.
#include "platform/duilib/buttonUI.h"

#include <cwchar>

#include "platform/duilib/paintManagerUI.h"
#include "platform/win/cursors.h"

namespace zth::duilib {

// Turns mouse and key input into state bits and a click, and picks the picture and text colour
// from that state when painting. A press sets the captured and pushed bits, moving in or out of
// the button toggles the pushed one, and the release clears both before it may click. Mouse and
// keyboard both end in Activate, which is where the click is sent. Hover is kept apart in its own
// flag and merged in by the getter and the painting code.
CButtonUI::CButtonUI() { m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER; }

LPCTSTR CButtonUI::GetClass() const { return L"ButtonUI"; }

LPVOID CButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Button") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CButtonUI::GetControlFlags() const { return UIFLAG_TABSTOP | UIFLAG_WANTRETURN; }

// The base decides whether the button may act at all. Sending comes last, so no member is used
// after the handler has run.
bool CButtonUI::Activate() {
    if (!CLabelUI::Activate())
        return false;
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
    return true;
}

// Dropping the press here means that a button disabled while held down does not click when the
// mouse is released, since the release looks for the captured bit.
void CButtonUI::SetEnabled(bool bEnable) {
    if (!bEnable) {
        m_uButtonState &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
        m_bHot = false;
    }
    CLabelUI::SetEnabled(bEnable);
}

void CButtonUI::SetNormalImage(LPCTSTR pStrImage) { setImage(m_images.normal, pStrImage); }
void CButtonUI::SetHotImage(LPCTSTR pStrImage) { setImage(m_images.hot, pStrImage); }
void CButtonUI::SetPushedImage(LPCTSTR pStrImage) { setImage(m_images.pushed, pStrImage); }
void CButtonUI::SetFocusedImage(LPCTSTR pStrImage) { setImage(m_images.focused, pStrImage); }
void CButtonUI::SetDisabledImage(LPCTSTR pStrImage) { setImage(m_images.disabled, pStrImage); }

void CButtonUI::SetHotTextColor(DWORD dwColor) {
    m_dwHotTextColor = dwColor;
    Invalidate();
}

void CButtonUI::SetPushedTextColor(DWORD dwColor) {
    m_dwPushedTextColor = dwColor;
    Invalidate();
}

void CButtonUI::SetFocusedTextColor(DWORD dwColor) {
    m_dwFocusedTextColor = dwColor;
    Invalidate();
}

void CButtonUI::DoEvent(TEventUI& event) {
    // Forwarding to the parent and hover tracking come first; an event that either of them takes
    // does not reach the switch.
    if (mouseEventToParent(event) || followHover(event, m_bHot, true))
        return;
    switch (event.Type) {
    case UIEVENT_SETCURSOR:
        win::SetCursor(win::LoadCursorW(nullptr, m_bHandCursor ? win::IDC_HAND : win::IDC_ARROW));
        return;
    case UIEVENT_KEYDOWN:
        // Other keys leave the switch and go on to the label.
        if (IsKey(event, win::VK_SPACE) || IsKey(event, win::VK_RETURN)) {
            Activate();
            return;
        }
        break;
    case UIEVENT_BUTTONDOWN:
    // Windows reports the second press of a quick pair as a double click. Handling it as a press
    // lets both releases click.
    case UIEVENT_DBLCLICK:
        if (IsEnabled() && PtInRect(m_rcItem, event.ptMouse)) {
            // Captured means the press began on this button; pushed means the pointer is over it
            // now.
            m_uButtonState |= UISTATE_PUSHED | UISTATE_CAPTURED;
            Invalidate();
        }
        return;
    case UIEVENT_MOUSEMOVE:
        // Dragging off the button clears pushed but keeps captured, so dragging back shows it
        // pressed again. It repaints only when the bit changes.
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            const UINT before = m_uButtonState;
            if (PtInRect(m_rcItem, event.ptMouse))
                m_uButtonState |= UISTATE_PUSHED;
            else
                m_uButtonState &= ~UISTATE_PUSHED;
            if (before != m_uButtonState)
                Invalidate();
        }
        return;
    case UIEVENT_BUTTONUP:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            // The state is settled before the click: a handler may hide or remove the button.
            m_uButtonState &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
            Invalidate();
            // A release outside the button cancels the click.
            if (PtInRect(m_rcItem, event.ptMouse))
                Activate();
        }
        return;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    // Picture attributes are tried first; names not known here go on to the label with the
    // original arguments.
    if (setImageAttribute(m_images, name, pstrValue))
        return;
    if (name == L"hottextcolor")
        SetHotTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"pushedtextcolor")
        SetPushedTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"focusedtextcolor")
        SetFocusedTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"handcursor")
        SetHandCursor(ParseBoolAttribute(pstrValue));
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

// Pushed goes before hot and hot before focused. A colour of 0 counts as unset and passes to the
// next: a pushed, hot button with just a hot colour uses that one. A disabled button goes straight
// to the label's choice.
DWORD CButtonUI::currentTextColor() const {
    if (IsEnabled()) {
        if ((m_uButtonState & UISTATE_PUSHED) != 0 && m_dwPushedTextColor != 0)
            return m_dwPushedTextColor;
        if (m_bHot && m_dwHotTextColor != 0)
            return m_dwHotTextColor;
        if (IsFocused() && m_dwFocusedTextColor != 0)
            return m_dwFocusedTextColor;
    }
    return CLabelUI::currentTextColor();
}

void CButtonUI::PaintStatusImage(HDC hDC) { paintStateImage(hDC, false); }

// Takes the selection as an argument because the button has none of its own; PaintStatusImage
// passes false.
void CButtonUI::paintStateImage(HDC hDC, bool selected) {
    const bool pushed = (m_uButtonState & UISTATE_PUSHED) != 0;
    drawPicture(hDC, m_images.current(IsEnabled(), pushed, m_bHot, IsFocused(), selected));
}

}  // namespace zth::duilib
