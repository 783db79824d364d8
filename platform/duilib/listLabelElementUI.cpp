// The text item of drop-down lists.
#include "platform/duilib/listLabelElementUI.h"

#include <cwchar>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

// Turns the shared list item into one line of text that can be clicked. A press on an enabled item
// is remembered, and a release inside the item asks the owner to select it; the item never sets
// its own selected flag here. Measuring, drawing and reporting the text read the same list info,
// so font and padding agree among them.
LPCTSTR CListLabelElementUI::GetClass() const { return L"ListLabelElementUI"; }

LPVOID CListLabelElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ListLabelElement") == 0)
        return static_cast<CListLabelElementUI*>(this);
    return CListElementUI::GetInterface(pstrName);
}

void CListLabelElementUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event) || followHover(event, m_bHot))
        return;
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        m_bPushed = IsEnabled();
        return;
    case UIEVENT_BUTTONUP:
        if (m_bPushed) {
            // Cleared before the owner is called, so the press has ended by the time SelectItem
            // runs its own code.
            m_bPushed = false;
            if (IsEnabled() && PtInRect(m_rcItem, event.ptMouse) && m_pOwner != nullptr)
                m_pOwner->SelectItem(m_iIndex, true);
        }
        return;
    case UIEVENT_MOUSEMOVE:
        return;
    default:
        break;
    }
    CListElementUI::DoEvent(event);
}

SIZE CListLabelElementUI::EstimateSize(SIZE szAvailable) {
    if (m_cxyFixed.cy > 0)
        return m_cxyFixed;
    const TListInfoUI& info = listInfo();
    const SIZE text = CRenderEngine::GetTextSize(nullptr, m_pManager, m_sText, info.nFont, DT_SINGLELINE);
    // Text 16 high with a padding of 2 above and 2 below gives 20. Without a fixed width the item
    // takes the width offered.
    return SIZE{m_cxyFixed.cx > 0 ? m_cxyFixed.cx : szAvailable.cx,
                text.cy + info.rcTextPadding.top + info.rcTextPadding.bottom};
}

void CListLabelElementUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    // Also stores the visible part in m_rcPaint, which the clip below uses.
    if (!IntersectRect(&m_rcPaint, rcPaint, m_rcItem))
        return;
    CRenderClip clip(hDC, m_rcPaint);
    DrawItemBk(hDC, m_rcItem);
    DrawItemText(hDC, m_rcItem);
}

void CListLabelElementUI::DrawItemText(HDC hDC, const RECT& rcItem) {
    if (m_sText.IsEmpty())
        return;
    const TListInfoUI& info = listInfo();
    DWORD color = info.dwTextColor;
    // Disabled comes first, so a disabled item shows neither the selected nor the hot colour.
    if (!IsEnabled())
        color = info.dwDisabledTextColor != 0 ? info.dwDisabledTextColor
                                               : (m_pManager != nullptr ? m_pManager->GetDefaultDisabledColor() : 0);
    else if (m_bSelected && info.dwSelectedTextColor != 0)
        color = info.dwSelectedTextColor;
    else if (m_bHot && info.dwHotTextColor != 0)
        color = info.dwHotTextColor;
    // Reached with 0 when the list info names no colour for the state; the manager's default then
    // fills in.
    if (color == 0 && m_pManager != nullptr)
        color = m_pManager->GetDefaultFontColor();
    RECT rc = ShrinkRect(rcItem, info.rcTextPadding);
    CRenderEngine::DrawText(hDC, m_pManager, rc, m_sText, color, info.nFont, info.uTextStyle);
}

bool CListLabelElementUI::GetPaintedText(TPaintedText& text) const {
    if (m_sText.IsEmpty())
        return false;
    const TListInfoUI& info = listInfo();
    text = TPaintedText{m_sText, ShrinkRect(m_rcItem, info.rcTextPadding), info.nFont, info.uTextStyle};
    return true;
}

}  // namespace zth::duilib
