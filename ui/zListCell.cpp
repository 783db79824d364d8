// List cells: their colours, the hot state under the pointer and the enter and leave notifications.
#include "ui/zListCell.h"

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"

void ZListCell::setNormalColor(DWORD color) {
    _normalColor = color;
    Invalidate();
}

void ZListCell::setHotColor(DWORD color) {
    _hotColor = color;
    Invalidate();
}

void ZListCell::setSelectedColor(DWORD color) {
    _selectedColor = color;
    Invalidate();
}

bool ZListCell::setSelected(bool selected) {
    if (!IsEnabled())
        return false;
    // True means the state holds, not that it changed; a repeated call asks for no repaint.
    if (_selected == selected)
        return true;
    _selected = selected;
    Invalidate();
    return true;
}

void ZListCell::DoEvent(TEventUI& event) {
    // A cell that takes no mouse input hands the event to its parent, which can still act on it,
    // as the list body does with a press.
    if (IsMouseEvent(event.Type) && !IsMouseEnabled()) {
        if (m_pParent != nullptr)
            m_pParent->DoEvent(event);
        else
            CContainerUI::DoEvent(event);
        return;
    }
    // On a disabled cell Return is not consumed here and goes on to the container's handling.
    if (event.Type == UIEVENT_KEYDOWN && static_cast<WPARAM>(event.chKey) == zth::win::VK_RETURN && IsEnabled()) {
        Activate();
        Invalidate();
        return;
    }
    if (event.Type == UIEVENT_CONTEXTMENU && IsContextMenuUsed()) {
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
        return;
    }
    // A page may reload its list from these notifications: the body then hands this cell to the
    // paint manager's delayed clean-up, so it lives on until this event has ended.
    if (event.Type == UIEVENT_MOUSEENTER) {
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, kListItemMouseEnter);
        if (IsEnabled() && _hotTrack) {
            _state |= UISTATE_HOT;
            Invalidate();
        }
    } else if (event.Type == UIEVENT_MOUSELEAVE) {
        // Tests the state alone, not IsEnabled or _hotTrack: a cell disabled or switched off while
        // hot would otherwise keep its hot colour after the pointer has gone.
        if ((_state & UISTATE_HOT) != 0) {
            _state &= ~UISTATE_HOT;
            Invalidate();
        }
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, kListItemMouseLeave);
    }
    CContainerUI::DoEvent(event);
}

void ZListCell::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT area;
    if (!IntersectRect(&area, rcPaint, m_rcItem))
        return;
    {
        // The inner block ends the clip's lifetime before the children paint.
        CRenderClip clip(hDC, area);
        // Later fills cover earlier ones: with the default colours, whose alpha is FF, a cell both
        // hot and selected shows 0xFFE9E9E9 and nothing of 0xFFF4F4F4.
        if (_normalColor != 0)
            CRenderEngine::DrawColor(hDC, m_rcItem, _normalColor);
        if ((_state & UISTATE_HOT) != 0 && _hotColor != 0)
            CRenderEngine::DrawColor(hDC, m_rcItem, _hotColor);
        if (_selected && _selectedColor != 0)
            CRenderEngine::DrawColor(hDC, m_rcItem, _selectedColor);
    }
    CContainerUI::DoPaint(hDC, rcPaint);
}
